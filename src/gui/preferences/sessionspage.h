#ifndef SESSIONSPAGE_H
#define SESSIONSPAGE_H

#include <QString>
#include <QWidget>

#include <memory>

class Ui_sessionsPageForm;

// Sessions page: session management on or off, what happens to an unsaved
// session on exit, and what is loaded at start ("Default", "Custom" with a
// session file, or "None").
class SessionsPage : public QWidget
{
    Q_OBJECT

public:
    explicit SessionsPage(QWidget* parent = nullptr);
    ~SessionsPage() override;

    bool getSessionsEnabled() const;
    void setSessionsEnabled(bool on);
    bool getSaveOnExit() const;
    void setSaveOnExit(bool on);
    bool getWarnOnExit() const;
    void setWarnOnExit(bool on);
    void setDontWarnOnExit(bool on);
    // The start-up type as the preferences store it: 0 the default
    // configuration, 1 a session file, 2 none (the combo box's entries in
    // this order); a type that is none of these changes nothing.
    int getStartupConfigType() const;
    void setStartupConfigType(int type);
    QString getStartupConfigFilename() const;
    void setStartupConfigFilename(const QString& name);

public slots:
    void sessionChecked();
    void comboIndexChanged(int index);
    void browse();

private:
    void enableFileControls(bool on);

    std::unique_ptr<Ui_sessionsPageForm> ui;
};

#endif // SESSIONSPAGE_H
