/*
 * Stacks the given device tree above a new tool container in a vertical splitter that fills this
 * widget.
 */
#include "app/leftpanewidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "live/toolcontainerwidget.h"

LeftPaneWidget::LeftPaneWidget(QWidget* deviceTree, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout;
    paneSplitter = new QSplitter(Qt::Vertical);
    // Created without a parent; adding it to the splitter below reparents it.
    toolContainer = new ToolContainerWidget(nullptr);
    paneSplitter->addWidget(deviceTree);
    paneSplitter->addWidget(toolContainer);
    layout->addWidget(paneSplitter);
    setLayout(layout);
}
