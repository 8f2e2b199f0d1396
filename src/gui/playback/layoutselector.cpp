/*
 * Builds a row of seven flat icon buttons and turns each click into a signal. The first six emit
 * selectedLayout with the grid side from 1 to 6, and the last emits playbackAll.
 */
#include "playback/layoutselector.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

LayoutSelector::LayoutSelector(QWidget* parent)
    : QWidget(parent)
{
    // The icon, tip and button arrays share one index order, and the connects below follow it too.
    // A new button needs all of them changed, plus the array size in the header.
    const char* const icons[7] = {":/icon1x1.png", ":/icon2x2.png", ":/icon3x3.png", ":/icon4x4.png",
                                  ":/icon5x5.png", ":/icon6x6.png", ":/showAll.png"};
    const QString tips[7] = {tr("1x1"), tr("2x2"), tr("3x3"), tr("4x4"), tr("5x5"), tr("6x6"),
                             tr("Playback all cameras")};
    auto* row = new QHBoxLayout(this);
    row->setSpacing(1);
    row->setContentsMargins(1, 10, 1, 1);
    for (int i = 0; i < 7; ++i) {
        buttons[i] = new QPushButton(this);
        buttons[i]->setFlat(true);
        buttons[i]->setIconSize(QSize(25, 25));
        buttons[i]->setIcon(QIcon(QString::fromLatin1(icons[i])));
        buttons[i]->setToolTip(tips[i]);
        row->addWidget(buttons[i]);
    }
    // The slots emit the side length, not the tile count: buttonL4pushed emits 2.
    connect(buttons[0], &QPushButton::clicked, this, &LayoutSelector::buttonL1pushed);
    connect(buttons[1], &QPushButton::clicked, this, &LayoutSelector::buttonL4pushed);
    connect(buttons[2], &QPushButton::clicked, this, &LayoutSelector::buttonL9pushed);
    connect(buttons[3], &QPushButton::clicked, this, &LayoutSelector::buttonL16pushed);
    connect(buttons[4], &QPushButton::clicked, this, &LayoutSelector::buttonL25pushed);
    connect(buttons[5], &QPushButton::clicked, this, &LayoutSelector::buttonL32pushed);
    connect(buttons[6], &QPushButton::clicked, this, &LayoutSelector::allButtonPushed);
}
