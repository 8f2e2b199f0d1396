#include "app/sessionpassworddialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int minimumPasswordLength = 4;
}

void Ui_PassDialog::setupUi(QDialog* PassDialog)
{
    if (PassDialog->objectName().isEmpty())
        PassDialog->setObjectName(QStringLiteral("PassDialog"));
    PassDialog->resize(439, 152);
    layoutWidget = new QWidget(PassDialog);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(QRect(10, 10, 421, 137));
    auto* box = new QVBoxLayout(layoutWidget);
    box->setContentsMargins(0, 0, 0, 0);

    infoLabel = new QLabel(layoutWidget);
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    box->addWidget(infoLabel);

    formLayout = new QFormLayout;
    formLayout->setObjectName(QStringLiteral("formLayout"));
    passLabel = new QLabel(layoutWidget);
    passLabel->setObjectName(QStringLiteral("passLabel"));
    passEdit = new QLineEdit(layoutWidget);
    passEdit->setObjectName(QStringLiteral("passEdit"));
    passEdit->setEchoMode(QLineEdit::Password);
    rePassLabel = new QLabel(layoutWidget);
    rePassLabel->setObjectName(QStringLiteral("rePassLabel"));
    rePassEdit = new QLineEdit(layoutWidget);
    rePassEdit->setObjectName(QStringLiteral("rePassEdit"));
    rePassEdit->setEchoMode(QLineEdit::Password);
    formLayout->addRow(passLabel, passEdit);
    formLayout->addRow(rePassLabel, rePassEdit);
    box->addLayout(formLayout);

    buttonBox = new QDialogButtonBox(layoutWidget);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box->addWidget(buttonBox);

    retranslateUi(PassDialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, PassDialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, PassDialog, &QDialog::reject);
}

void Ui_PassDialog::retranslateUi(QDialog* PassDialog)
{
    PassDialog->setWindowTitle(QCoreApplication::translate("PassDialog", "Session Password"));
    infoLabel->setText(
        QCoreApplication::translate("PassDialog", "You may provide a password or click Cancel to save without it"));
    passLabel->setText(QCoreApplication::translate("PassDialog", "Password:"));
    rePassLabel->setText(QCoreApplication::translate("PassDialog", "Re-type Password:"));
}

SessionPasswordDialog::SessionPasswordDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.passEdit, &QLineEdit::textChanged, this, &SessionPasswordDialog::onTextChanged);
    connect(ui.rePassEdit, &QLineEdit::textChanged, this, &SessionPasswordDialog::onTextChanged);
    okButton = ui.buttonBox->button(QDialogButtonBox::Ok);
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
    return passwordAccepted ? ui.passEdit->text() : QString();
}
