/*
 * Each button closes the dialog as accepted before emitting its signal, so a receiver that opens
 * another window finds this dialog already finished.
 */
#include "app/startupdialog.h"

#include <QPushButton>

StartupDialog::StartupDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.newSessionButton, &QPushButton::clicked, this, &StartupDialog::newSessionClicked);
    connect(ui.openSessionButton, &QPushButton::clicked, this, &StartupDialog::openSessionClicked);
}

void StartupDialog::newSessionClicked()
{
    accept();
    emit newSession();
}

void StartupDialog::openSessionClicked()
{
    accept();
    emit openSession();
}
