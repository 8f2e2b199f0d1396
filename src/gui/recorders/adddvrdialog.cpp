#include "recorders/adddvrdialog.h"

#include "ui_adddvrdialog.h"

#include <QFontMetrics>

AddDvrDialog::AddDvrDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_addDvrDialog>())
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui->setupUi(this);

    // The password field's hint is longer than the field in some languages:
    // the field grows to show it whole, and the form and the dialog with it.
    QLineEdit* password = ui->passwordEdit;
    const QFontMetrics metrics(password->font());
    // A line edit's size hint holds 17 'x' of text; the rest is frame and margins.
    const int frame = password->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    password->setMinimumWidth(frame + metrics.horizontalAdvance(password->placeholderText()) + 1);
    const int grow = ui->layoutWidget->minimumSizeHint().width() - ui->layoutWidget->width();
    if (grow > 0) {
        ui->layoutWidget->resize(ui->layoutWidget->width() + grow, ui->layoutWidget->height());
        resize(width() + grow, height());
    }
}

AddDvrDialog::~AddDvrDialog() = default;

void AddDvrDialog::acceptChecked()
{
    setChecking(false);
    closingAccepted = true;
    QDialog::done(Accepted);
    closingAccepted = false;
}

void AddDvrDialog::setChecking(bool on)
{
    if (checking == on)
        return;
    checking = on;
    setEnabled(!on);
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void AddDvrDialog::done(int result)
{
    if (result == Accepted && holdAccept && !closingAccepted) {
        if (!checking)
            emit submitted();
        return;
    }
    setChecking(false);
    QDialog::done(result);
}

QLineEdit* AddDvrDialog::ipAddressEdit() const { return ui->ipAddressEdit; }
QLineEdit* AddDvrDialog::portNumberEdit() const { return ui->portNumberEdit; }
QLineEdit* AddDvrDialog::userNameEdit() const { return ui->userNameEdit; }
QLineEdit* AddDvrDialog::passwordEdit() const { return ui->passwordEdit; }
QLineEdit* AddDvrDialog::deviceNameEdit() const { return ui->deviceNameEdit; }
