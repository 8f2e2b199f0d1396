/*
 * Takes a password typed twice and hands it out only after OK. Both fields feed one slot that
 * enables OK when they match and hold at least minimumPasswordLength characters, and accept()
 * records the acceptance that getPassword() checks.
 */
#include "app/sessionpassworddialog.h"

#include <QPushButton>

namespace {
constexpr int minimumPasswordLength = 4;
}

SessionPasswordDialog::SessionPasswordDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui.passEdit, &QLineEdit::textChanged, this, &SessionPasswordDialog::onTextChanged);
    connect(ui.rePassEdit, &QLineEdit::textChanged, this, &SessionPasswordDialog::onTextChanged);
    okButton = ui.buttonBox->button(QDialogButtonBox::Ok);
    // Both fields start empty, so OK starts disabled; only onTextChanged turns it on.
    okButton->setEnabled(false);
}

void SessionPasswordDialog::accept()
{
    passwordAccepted = true;
    QDialog::accept();
}

void SessionPasswordDialog::onTextChanged(const QString&)
{
    // Checked on every change, an emptied field included: a field cleared
    // after the two matched must not leave OK enabled.
    const QString pass = ui.passEdit->text();
    okButton->setEnabled(pass.size() >= minimumPasswordLength && pass == ui.rePassEdit->text());
}

QString SessionPasswordDialog::getPassword() const
{
    // Reject never sets passwordAccepted, so Cancel yields an empty QString even when text was
    // typed.
    return passwordAccepted ? ui.passEdit->text() : QString();
}
