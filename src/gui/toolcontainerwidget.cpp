/*
 * Builds the tool container under the given parent and starts it hidden.
 */
#include "toolcontainerwidget.h"

ToolContainerWidget::ToolContainerWidget(QWidget* parent)
    : QWidget(parent)
{
    hide();
}
