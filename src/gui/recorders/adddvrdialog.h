#ifndef ADDDVRDIALOG_H
#define ADDDVRDIALOG_H

#include <QDialog>

#include <memory>

class QLineEdit;
class Ui_addDvrDialog;

// The form in which the user enters a recorder's address, command port,
// user name, password and display name (wide enough for the password hint
// in every language). It checks nothing itself: the device list prefills
// it, opens it and checks its five fields when the user presses OK.
//
// With holdAccept on, OK does not close the form: it emits submitted() and
// the form stays up until its owner closes it (acceptChecked) or the user
// cancels; while the owner checks (setChecking) it takes no input.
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

    void setHoldAccept(bool hold) { holdAccept = hold; }
    // Closes the form as accepted (its values passed the owner's checks).
    void acceptChecked();
    // Disabled under a wait cursor while on; OK is ignored meanwhile.
    void setChecking(bool on);

    void done(int result) override;

signals:
    // OK pressed while holdAccept is on.
    void submitted();

private:
    // The generated form stays private to this class.
    std::unique_ptr<Ui_addDvrDialog> ui;
    bool holdAccept = false;
    bool checking = false;
    bool closingAccepted = false;
};

#endif // ADDDVRDIALOG_H
