#include "app/startupdialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void Ui_welcomeDialog::setupUi(QDialog* welcomeDialog)
{
    if (welcomeDialog->objectName().isEmpty())
        welcomeDialog->setObjectName(QStringLiteral("welcomeDialog"));
    welcomeDialog->resize(433, 242);
    layoutWidget = new QWidget(welcomeDialog);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(QRect(10, 10, 411, 221));
    auto* box = new QVBoxLayout(layoutWidget);
    box->setContentsMargins(0, 0, 0, 0);

    welcomeLabel = new QLabel(layoutWidget);
    welcomeLabel->setObjectName(QStringLiteral("welcomeLabel"));
    QFont big = welcomeLabel->font();
    big.setPointSize(15);
    welcomeLabel->setFont(big);
    welcomeLabel->setTextFormat(Qt::RichText);
    welcomeLabel->setAlignment(Qt::AlignCenter);
    box->addWidget(welcomeLabel);

    messageLabel = new QLabel(layoutWidget);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    QFont medium = messageLabel->font();
    medium.setPointSize(11);
    messageLabel->setFont(medium);
    messageLabel->setAlignment(Qt::AlignCenter);
    box->addWidget(messageLabel);

    newSessionButton = new QPushButton(layoutWidget);
    newSessionButton->setObjectName(QStringLiteral("newSessionButton"));
    box->addWidget(newSessionButton);
    openSessionButton = new QPushButton(layoutWidget);
    openSessionButton->setObjectName(QStringLiteral("openSessionButton"));
    box->addWidget(openSessionButton);

    retranslateUi(welcomeDialog);
}

void Ui_welcomeDialog::retranslateUi(QDialog* welcomeDialog)
{
    welcomeDialog->setWindowTitle(QCoreApplication::translate("welcomeDialog", "Welcome"));
    welcomeLabel->setText(QCoreApplication::translate("welcomeDialog", "Welcome to Zelo Viewer"));
    messageLabel->setText(QCoreApplication::translate("welcomeDialog", "What would you like to do?"));
    newSessionButton->setText(QCoreApplication::translate("welcomeDialog", "Start a new session"));
    openSessionButton->setText(QCoreApplication::translate("welcomeDialog", "Open an existing session"));
}

StartupDialog::StartupDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.newSessionButton, &QPushButton::clicked, this, &StartupDialog::on_newSessionButton_clicked);
    connect(ui.openSessionButton, &QPushButton::clicked, this, &StartupDialog::on_openSessionButton_clicked);
}

void StartupDialog::on_newSessionButton_clicked()
{
    accept();
    emit newSession();
}

void StartupDialog::on_openSessionButton_clicked()
{
    accept();
    emit openSession();
}
