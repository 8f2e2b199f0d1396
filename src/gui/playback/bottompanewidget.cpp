/*
 * Stacks the playback tool bar above the activity graph with two-pixel side margins, and swallows
 * context-menu requests.
 */
#include "playback/bottompanewidget.h"

#include <QContextMenuEvent>
#include <QVBoxLayout>

#include "playback/activity/activitywidget.h"
#include "playback/pbtoolbar.h"

BottomPaneWidget::BottomPaneWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(2, 0, 2, 0);
    toolbar = new PBToolbar;
    activity = new ActivityWidget;
    box->addWidget(toolbar);
    box->addWidget(activity);
}

void BottomPaneWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // An accepted event is not passed on to the parent widgets, so no menu opens over the pane.
    event->accept();
}
