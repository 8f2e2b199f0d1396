#ifndef SESSIONPASSWORDDIALOG_H
#define SESSIONPASSWORDDIALOG_H

#include <QDialog>
#include <QString>

#include "ui_sessionpassworddialog.h"

class QPushButton;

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
