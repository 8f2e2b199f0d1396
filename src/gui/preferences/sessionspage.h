#ifndef SESSIONSPAGE_H
#define SESSIONSPAGE_H

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Form of the Sessions page of the preferences dialog.
class Ui_sessionsPageForm
{
public:
    QGroupBox* groupBox;
    QCheckBox* enableSessionsCheckBox;
    QLabel* label;
    QComboBox* startupSessionComboBox;
    QLabel* label_2;
    QLineEdit* sessionFileLineEdit;
    QPushButton* browseButton;
    QRadioButton* warnRadioButton;
    QRadioButton* saveRadioButton;
    QRadioButton* doNotWarnRadioButton;

    void setupUi(QWidget* sessionsPageForm);
    void retranslateUi(QWidget* sessionsPageForm);
};

// Sessions page: session management on or off, what happens to an unsaved
// session on exit, and what is loaded at start ("Default", "Custom" with a
// session file, or "None").
class SessionsPage : public QWidget
{
    Q_OBJECT

public:
    explicit SessionsPage(QWidget* parent = nullptr);

    bool getSessionsEnabled() const;
    void setSessionsEnabled(bool on);
    bool getSaveOnExit() const;
    void setSaveOnExit(bool on);
    bool getWarnOnExit() const;
    void setWarnOnExit(bool on);
    void setDontWarnOnExit(bool on);
    // The start-up type by the combo box's text; a text that is none of the
    // entries changes nothing.
    QString getStartupConfigType() const;
    void setStartupConfigType(const QString& type);
    QString getStartupConfigFilename() const;
    void setStartupConfigFilename(const QString& name);

public slots:
    void sessionChecked();
    void comboIndexChanged(int index);
    void browse();

private:
    void enableFileControls(bool on);

    Ui_sessionsPageForm ui;
};

#endif // SESSIONSPAGE_H
