#include "bottompanewidget.h"

#include <QContextMenuEvent>
#include <QVBoxLayout>

#include "activitywidget.h"
#include "pbtoolbar.h"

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
