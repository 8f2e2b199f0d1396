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
    pbToolbar = new PBToolbar;
    activityWidget = new ActivityWidget;
    box->addWidget(pbToolbar);
    box->addWidget(activityWidget);
}

void BottomPaneWidget::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}
