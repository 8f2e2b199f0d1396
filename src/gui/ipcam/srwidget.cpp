/*
 * A search-result tree that starts a drag of its selected row once the left button moves the
 * platform's drag distance from where it was pressed. The drag carries only the "IPCDrop: " text
 * and the row's icon, and the tile recognises that prefix.
 */
#include "ipcam/srwidget.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "common/prompter.h"

SRWidget::SRWidget(QWidget* parent)
    : QTreeWidget(parent)
{
}

void SRWidget::mousePressEvent(QMouseEvent* event)
{
    // The press point is kept for the distance test in mouseMoveEvent.
    if (event->button() == Qt::LeftButton)
        dragStartPosition = event->pos();
    QTreeWidget::mousePressEvent(event);
}

void SRWidget::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton)
        && (event->pos() - dragStartPosition).manhattanLength() >= QApplication::startDragDistance())
        performDrag();
    QTreeWidget::mouseMoveEvent(event);
}

void SRWidget::performDrag()
{
    const QList<QTreeWidgetItem*> rows = selectedItems();
    // No drag starts unless exactly one row is selected.
    if (rows.size() != 1)
        return;
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("IPCDrop: "));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(rows.first()->icon(0).pixmap(30, 30));
    Prompter::instance().drag(drag, Qt::MoveAction);
}
