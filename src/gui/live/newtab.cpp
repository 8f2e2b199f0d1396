/*
 * Builds the page for opening a new layout: a two-row grid of six tool buttons, each wired through
 * its own slot to a size-specific signal, and a drop target for drags. The buttons array keeps the
 * buttons so button() can hand them out by dimension. All three drag handlers check the drag's
 * source against deviceTree through fromTree, so every drag is refused until setDeviceTree is
 * called. An accepted drop emits dropReceived with the drag's text.
 */
#include "live/newtab.h"

#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMimeData>
#include <QToolButton>

NewTab::NewTab(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    QHBoxLayout* box = new QHBoxLayout(this);
    QGroupBox* group = new QGroupBox(tr("Select a Layout"), this);
    QGridLayout* grid = new QGridLayout(group);
    const QString texts[6] = {tr("1x1"), tr("2x2"), tr("3x3"), tr("4x4"), tr("5x5"), tr("6x6")};
    // Runs parallel to texts: index i serves the (i+1)x(i+1) button.
    void (NewTab::*handlers[6])() = {&NewTab::button1x1Slot, &NewTab::button2x2Slot, &NewTab::button3x3Slot,
                                  &NewTab::button4x4Slot, &NewTab::button5x5Slot, &NewTab::button6x6Slot};
    for (int i = 0; i < 6; ++i) {
        QToolButton* b = new QToolButton(group);
        b->setText(texts[i]);
        // The resource name repeats the dimension: for i = 2 it is ":/icon3x3.png".
        b->setIcon(QIcon(QStringLiteral(":/icon%1x%1.png").arg(i + 1)));
        b->setIconSize(QSize(80, 80));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Two rows of three: i = 4 lands at row 1, column 1.
        grid->addWidget(b, i / 3, i % 3);
        connect(b, &QToolButton::clicked, this, handlers[i]);
        buttons[i] = b;
    }
    box->addWidget(group);
}

QToolButton* NewTab::button(int dimension) const
{
    // Dimensions 1 to 6 map to indexes 0 to 5; 0, 7 or a negative value give null.
    return dimension >= 1 && dimension <= 6 ? buttons[dimension - 1] : nullptr;
}

void NewTab::button1x1Slot() { emit button1x1Triggered(); }
void NewTab::button2x2Slot() { emit button2x2Triggered(); }
void NewTab::button3x3Slot() { emit button3x3Triggered(); }
void NewTab::button4x4Slot() { emit button4x4Triggered(); }
void NewTab::button5x5Slot() { emit button5x5Triggered(); }
void NewTab::button6x6Slot() { emit button6x6Triggered(); }

static bool fromTree(QDropEvent* event, QWidget* tree)
{
    // A null tree refuses everything; otherwise only drags started by that very widget pass.
    return tree && event->source() == tree;
}

void NewTab::dragEnterEvent(QDragEnterEvent* event)
{
    if (!fromTree(event, deviceTree)) {
        event->ignore();
        return;
    }
    // A copy, so the source keeps its row.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void NewTab::dragMoveEvent(QDragMoveEvent* event)
{
    // Checked again on each move so the cursor keeps showing whether a drop would be taken here.
    if (!fromTree(event, deviceTree)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void NewTab::dropEvent(QDropEvent* event)
{
    if (!fromTree(event, deviceTree)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Without mime data an empty text is sent; the tile number is always 0 from this page.
    emit dropReceived(event->mimeData() ? event->mimeData()->text() : QString(), 0);
}
