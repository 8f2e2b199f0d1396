/*
 * Sets up the tree's look and dragging once, then turns a left double-click into doubleClick() and
 * accepts every double-click without passing it to the base class, so no row expands or collapses.
 */
#include "recorders/devicetree.h"

#include <QMouseEvent>

DeviceTree::DeviceTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
    setMinimumWidth(0);
    setColumnCount(1);
    setIconSize(QSize(60, 40));
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setStyleSheet(QStringLiteral("QTreeView::item{ margin-top : 4px}"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAutoScroll(true);
}

void DeviceTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    event->accept();
}
