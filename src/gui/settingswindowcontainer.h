#ifndef SETTINGSWINDOWCONTAINER_H
#define SETTINGSWINDOWCONTAINER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class DvrProxy;
class QWidget;

// The open recorder settings browser windows (and their pop-ups) of one
// recorder, named by `dvrName`. Held by value in the device list manager.
class SettingsWindowContainer : public QObject
{
    Q_OBJECT
public:
    explicit SettingsWindowContainer(QObject* parent = nullptr);
    ~SettingsWindowContainer() override;

    bool isSettingsWindowRunning();
    // 0 on success, 1 when the window could not be created.
    int launchSettingsWindow(QWidget* parent, DvrProxy* proxy);
    void bringSettingsWindowToForeground();
    void cleanupDVRSettingsWindows();

    QString dvrName;

private:
    QList<QPointer<QWidget>> windows;
};

#endif // SETTINGSWINDOWCONTAINER_H
