/*
 * Stacks the layout selector, the day calendar and, when one is given, the playback tree in a
 * margin-free column at most 275 pixels wide, and swallows context-menu events.
 */
#include "playback/rightpanewidget.h"

#include <QContextMenuEvent>
#include <QVBoxLayout>

#include "playback/dayselector.h"
#include "playback/layoutselector.h"

RightPaneWidget::RightPaneWidget(QWidget* treeWidget, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    layouts = new LayoutSelector;
    days = new DaySelector;
    box->addWidget(layouts, 0, Qt::AlignHCenter);
    box->addWidget(days);
    // addWidget reparents the tree to this pane.
    if (treeWidget)
        box->addWidget(treeWidget);
    setMaximumWidth(275);
}

void RightPaneWidget::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}
