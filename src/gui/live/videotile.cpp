/*
 * Implements the mouse, drag-and-drop, show/hide and right-click handling that every video tile
 * shares, and hands the tile-specific parts to the virtual hooks. A left press toggles the
 * selection and records where it happened. Moving the mouse far enough from there undoes that
 * toggle and starts a drag. Entry, move and drop are all judged by acceptsDrag.
 */
#include "live/videotile.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include "common/prompter.h"

VideoTile::VideoTile(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

bool VideoTile::takePress(QMouseEvent*)
{
    return false;
}

void VideoTile::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // takePress runs first, so a tile that takes the press itself skips selection. Unselectable
    // tiles and other buttons stop here too, after the event was already accepted.
    if (takePress(event) || !selectable() || event->button() != Qt::LeftButton)
        return;
    // A right press is answered by the context menu event that follows.
    pressPosition = event->pos();
    toggleSelection();
}

void VideoTile::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (selectable() && event->button() == Qt::LeftButton)
        leftDoubleClicked();
}

void VideoTile::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!selectable() || !(event->buttons() & Qt::LeftButton))
        return;
    // pressPosition is set only by a selecting left press, so the drag distance is measured from
    // it.
    if ((event->pos() - pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    // The press toggled the selection; a drag leaves it as it was.
    toggleSelection();
    performDrag();
}

void VideoTile::performDrag()
{
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData());
    drag->setPixmap(dragPicture());
    // The drag loop may delete the tile, so droppedNowhere is called only if the tile still exists
    // and no target took the drop.
    QPointer<VideoTile> self(this);
    const Qt::DropAction action = Prompter::instance().drag(drag, Qt::MoveAction);   // Qt releases the drag
    if (self && action == Qt::IgnoreAction)
        droppedNowhere();
}

// Entry and move answer alike.
void VideoTile::answerDrag(QDragMoveEvent* event)
{
    if (event->mimeData() && acceptsDrag(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void VideoTile::dragEnterEvent(QDragEnterEvent* event)
{
    answerDrag(event);
}

void VideoTile::dragMoveEvent(QDragMoveEvent* event)
{
    answerDrag(event);
}

void VideoTile::dropEvent(QDropEvent* event)
{
    if (!event->mimeData() || !acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropped(event);
}

void VideoTile::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The flag is set before the hook, so shown() and hidden() read the new value.
    st.tileVisible = true;
    shown();
}

void VideoTile::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    st.tileVisible = false;
    hidden();
}

void VideoTile::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint at = event->globalPos();
    event->accept();
    // The tile may be gone once its menu is closed.
    if (!showMenu(at))
        event->ignore();
}
