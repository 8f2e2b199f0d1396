/*
 * Makes rows draggable and reports left double-clicks as doubleClick(); no double-click event
 * reaches the base tree's handler.
 */
#include "recorders/playbackdvrtreewidget.h"

#include <QMouseEvent>

PlaybackDvrTreeWidget::PlaybackDvrTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
}

void PlaybackDvrTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    event->accept();
}
