/*
 * Builds and updates the bar under a tile's picture: a name label and an audio button side by side
 * in a layout. The label shows only while the bar is on and the text is non-empty. setText and
 * showBar each keep one of those two flags and work out the label's visibility from both, so they
 * may be called in any order.
 */
#include "live/tilenamebar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

// The label and the button are children of the tile; the layout is made without a parent.
TileNameBar::TileNameBar(QWidget* tile) : box(new QHBoxLayout), label(new QLabel(tile)), button(new QPushButton(tile))
{
    box->setContentsMargins(0, 0, 0, 0);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(10);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("QLabel{background:gray}"));
    button->setIcon(QIcon(QStringLiteral(":/mute.png")));
    // The button starts hidden, with the mute icon, until showAudioIcon(true).
    button->hide();
    button->setMaximumSize(25, 12);
    button->setStyleSheet(QStringLiteral("QPushButton{background-color:white}"));
    box->addWidget(label);
    box->addWidget(button);
}

void TileNameBar::setText(const QString& text)
{
    label->setText(text);
    hasText = !text.isEmpty();
    label->setVisible(barShown && hasText);
}

QString TileNameBar::text() const
{
    return label->text();
}

void TileNameBar::showBar(bool show)
{
    barShown = show;
    label->setVisible(show && hasText);
}

void TileNameBar::showAudioIcon(bool show)
{
    audioIconShown = show;
    button->setIcon(QIcon(QStringLiteral(":/mute.png")));
    button->setVisible(show);
}

void TileNameBar::setAudioPlaying(bool playing)
{
    // Only the icon changes here; the button stays shown or hidden as showAudioIcon left it.
    button->setIcon(QIcon(playing ? QStringLiteral(":/louder.png") : QStringLiteral(":/mute.png")));
}

void TileNameBar::setColour(const QString& colour)
{
    // This replaces the whole style sheet, so the constructor's gray background is gone after the
    // first call.
    label->setStyleSheet(QStringLiteral("QLabel{background:%1}").arg(colour));
}
