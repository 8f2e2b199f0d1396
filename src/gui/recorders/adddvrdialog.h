#ifndef ADDDVRDIALOG_H
#define ADDDVRDIALOG_H

#include <QDialog>

#include <memory>

class QLineEdit;
class Ui_addDvrDialog;

// The form in which the user enters a recorder's address, command port,
// user name, password and display name (wide enough for the password hint
// in every language). It checks nothing: the device list
// prefills it, runs it and reads its five fields after OK.
class AddDvrDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddDvrDialog(QWidget* parent = nullptr);
    ~AddDvrDialog() override;

    QLineEdit* ipAddressEdit() const;
    QLineEdit* portNumberEdit() const;
    QLineEdit* userNameEdit() const;
    QLineEdit* passwordEdit() const;
    QLineEdit* deviceNameEdit() const;

private:
    // The generated form stays private to this class.
    std::unique_ptr<Ui_addDvrDialog> ui;
};

#endif // ADDDVRDIALOG_H
