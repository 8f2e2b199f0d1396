#ifndef STARTUPDIALOG_H
#define STARTUPDIALOG_H

#include <QDialog>

#include "ui_startupdialog.h"

// The welcome dialog shown at start when no session is loaded automatically:
// start a new session or open an existing one. Each button closes the dialog
// (accepted) and then emits its signal; closing the window emits nothing.
class StartupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StartupDialog(QWidget* parent = nullptr);

signals:
    void newSession();
    void openSession();

private slots:
    // Connected by pointer; an on_<button>_clicked name would have setupUi
    // connect it a second time.
    void newSessionClicked();
    void openSessionClicked();

private:
    Ui_welcomeDialog ui;
};

#endif // STARTUPDIALOG_H
