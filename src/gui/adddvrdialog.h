#ifndef ADDDVRDIALOG_H
#define ADDDVRDIALOG_H

#include <QDialog>

#include "ui_adddvrdialog.h"

// The form in which the user enters a recorder's address, command port,
// user name, password and display name (wide enough for the password hint
// in every language). It checks nothing: the device list
// prefills it, runs it and reads the five fields of `ui` after OK.
class AddDvrDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddDvrDialog(QWidget* parent = nullptr);

    Ui_addDvrDialog ui;
};

#endif // ADDDVRDIALOG_H
