/*
 * Makes the tree's rows draggable and turns a left double-click into doubleClick(), accepting
 * every double-click event.
 */
#include "recorders/livedvrtreewidget.h"

#include <QMouseEvent>

LiveDvrTreeWidget::LiveDvrTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
}

void LiveDvrTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    event->accept();
}
