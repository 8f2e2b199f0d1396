#ifndef STARTUPDIALOG_H
#define STARTUPDIALOG_H

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// Form of the welcome dialog.
class Ui_welcomeDialog
{
public:
    QWidget* layoutWidget;
    QLabel* welcomeLabel;
    QLabel* messageLabel;
    QPushButton* newSessionButton;
    QPushButton* openSessionButton;

    void setupUi(QDialog* welcomeDialog);
    void retranslateUi(QDialog* welcomeDialog);
};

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
    void on_newSessionButton_clicked();
    void on_openSessionButton_clicked();

private:
    Ui_welcomeDialog ui;
};

#endif // STARTUPDIALOG_H
