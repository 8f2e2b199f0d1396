#ifndef SETTINGSWINDOWCONTAINER_H
#define SETTINGSWINDOWCONTAINER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class DvrProxy;
class QWidget;

// The open recorder settings browser windows of one recorder, named by
// recorderName(): the main window and every pop-up its pages opened, directly or
// through other pop-ups. It owns them (releases them with deleteLater).
// Held by value in the device list manager. GUI thread.
class SettingsWindowContainer : public QObject
{
    Q_OBJECT
public:
    explicit SettingsWindowContainer(QObject* parent = nullptr);
    ~SettingsWindowContainer() override;

    // True while at least one window (pop-ups included) is open.
    bool isSettingsWindowRunning();
    // Opens the recorder's main settings window, shows all windows in front
    // and starts loading the recorder's web interface; the windows are the
    // recorder's from then on. 0 on success, 1 when the window could not be
    // created.
    int launchSettingsWindow(QWidget* parent, DvrProxy* proxy);
    void bringSettingsWindowToForeground();
    // Closes and releases every listed window, each once; the list is empty
    // afterwards (a window busy with a download is released all the same).
    void cleanupDVRSettingsWindows();

    // The name of the recorder whose windows these are (of the last launch).
    QString recorderName() const { return dvrName; }

public slots:
    void updateSettingsWindowCreated(QWidget* settingsWnd);
    void updateSettingsWindowDestroyed(QWidget* settingsWnd);

private:
    QString dvrName;
    QList<QPointer<QWidget>> settingsWindows;
};

#endif // SETTINGSWINDOWCONTAINER_H
