#ifndef SESSIONPASSWORDDIALOG_H
#define SESSIONPASSWORDDIALOG_H

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Form of the session-password dialog.
class Ui_PassDialog
{
public:
    QWidget* layoutWidget;
    QLabel* infoLabel;
    QFormLayout* formLayout;
    QLabel* passLabel;
    QLineEdit* passEdit;
    QLabel* rePassLabel;
    QLineEdit* rePassEdit;
    QDialogButtonBox* buttonBox;

    void setupUi(QDialog* PassDialog);
    void retranslateUi(QDialog* PassDialog);
};

// Asks Save Session As for an optional session password, typed twice. OK is
// enabled only while both fields hold the same text of at least four
// characters; Cancel or closing the window gives an empty password (the
// session is then saved with the built-in key).
class SessionPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SessionPasswordDialog(QWidget* parent = nullptr);

    // The password typed, when the dialog was accepted; else empty.
    QString getPassword() const;

public slots:
    void accept() override;
    void onTextChanged(const QString& txt);

private:
    Ui_PassDialog ui;
    bool passwordAccepted = false;
    QPushButton* okButton;
};

#endif // SESSIONPASSWORDDIALOG_H
