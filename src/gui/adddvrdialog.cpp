/*
 * Builds the recorder entry form as a tool window that has only a title and a close button.
 */
#include "adddvrdialog.h"

AddDvrDialog::AddDvrDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui.setupUi(this);
}
