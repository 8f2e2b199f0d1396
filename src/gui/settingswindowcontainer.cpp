/*
 * Tracks windows through guarded pointers, so a window deleted elsewhere reads as null and every
 * loop skips it; destruction closes and schedules deletion of the windows still alive.
 */
#include "settingswindowcontainer.h"

#include <QWidget>

SettingsWindowContainer::SettingsWindowContainer(QObject* parent)
    : QObject(parent)
{
}

SettingsWindowContainer::~SettingsWindowContainer()
{
    cleanupDVRSettingsWindows();
}

bool SettingsWindowContainer::isSettingsWindowRunning()
{
    // True as soon as one tracked window still exists; an empty list gives false.
    for (const QPointer<QWidget>& w : qAsConst(windows)) {
        if (w)
            return true;
    }
    return false;
}

int SettingsWindowContainer::launchSettingsWindow(QWidget*, DvrProxy*)
{
    // The settings browser is not part of this build yet.
    return 1;
}

void SettingsWindowContainer::bringSettingsWindowToForeground()
{
    for (const QPointer<QWidget>& w : qAsConst(windows)) {
        if (!w)
            continue;
        // A minimized window is restored first, since raising it alone would leave it minimized.
        if (w->isMinimized())
            w->showNormal();
        w->activateWindow();
        w->raise();
        w->show();
    }
}

void SettingsWindowContainer::cleanupDVRSettingsWindows()
{
    for (const QPointer<QWidget>& w : qAsConst(windows)) {
        if (w) {
            w->close();
            w->deleteLater();
        }
    }
    windows.clear();
}
