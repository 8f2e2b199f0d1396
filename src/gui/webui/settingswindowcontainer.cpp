/*
 * Tracks a recorder's settings windows as guarded pointers, so a deleted window reads as null.
 * launchSettingsWindow creates the main window and registers it. Each registered window's
 * settingsWindowCreated signal registers the pop-ups it opens in the same way, and its
 * settingsWindowDestroyed signal unregisters that window and schedules its deletion.
 * cleanupDVRSettingsWindows closes and releases whatever is still listed.
 */
#include "webui/settingswindowcontainer.h"

#include <QWidget>

#include "QsLog.h"
#include "recorders/dvrproxy.h"
#include "webui/settingswindow.h"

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
    // A window deleted elsewhere leaves a null entry, which does not count as running.
    for (const QPointer<QWidget>& w : std::as_const(settingsWindows)) {
        if (w)
            return true;
    }
    return false;
}

int SettingsWindowContainer::launchSettingsWindow(QWidget* parent, DvrProxy* proxy)
{
    // Without a proxy the name becomes empty, replacing the previous launch's name.
    dvrName = proxy ? proxy->deviceName() : QString();
    auto* window = new (std::nothrow) SettingsWindow(parent, dvrName);
    if (!window) {
        QLOG_ERROR() << "DVR setting browser window object creation is failed due of out of memory!!!";
        return 1;
    }
    window->setWindowFlags(Qt::WindowFlags(int(window->windowFlags()) & 0x0FFFFFFF));
    // Registered before the page starts loading, so every pop-up the page later opens is announced
    // to this container.
    updateSettingsWindowCreated(window);
    bringSettingsWindowToForeground();
    window->loadDVRLoginPage(proxy);
    return 0;
}

void SettingsWindowContainer::bringSettingsWindowToForeground()
{
    for (const QPointer<QWidget>& w : std::as_const(settingsWindows)) {
        if (!w)
            continue;
        if (w->isMinimized())
            w->showNormal();
        w->activateWindow();
        w->raise();
        w->show();
    }
}

void SettingsWindowContainer::cleanupDVRSettingsWindows()
{
    // Iterates a copy of a list that is already cleared, so nothing that runs during a close can
    // change the loop or meet an entry twice.
    const QList<QPointer<QWidget>> windows = settingsWindows;
    settingsWindows.clear();
    for (const QPointer<QWidget>& w : windows) {
        if (!w)
            continue;
        // Released here, whatever the close answers.
        disconnect(w, nullptr, this, nullptr);
        w->close();
        w->deleteLater();
    }
}

void SettingsWindowContainer::updateSettingsWindowCreated(QWidget* settingsWnd)
{
    // Only SettingsWindow objects are tracked; any other widget is ignored.
    auto* window = qobject_cast<SettingsWindow*>(settingsWnd);
    if (!window)
        return;
    connect(window, &SettingsWindow::settingsWindowCreated, this,
            &SettingsWindowContainer::updateSettingsWindowCreated);
    connect(window, &SettingsWindow::settingsWindowDestroyed, this,
            &SettingsWindowContainer::updateSettingsWindowDestroyed);
    settingsWindows.append(window);
}

void SettingsWindowContainer::updateSettingsWindowDestroyed(QWidget* settingsWnd)
{
    // Walks backwards so that removeAt does not skip the next entry; null entries are pruned on
    // the way.
    for (int i = settingsWindows.size() - 1; i >= 0; --i) {
        if (settingsWindows[i] == settingsWnd || !settingsWindows[i])
            settingsWindows.removeAt(i);
    }
    if (settingsWnd) {
        // Disconnected first, so this window can no longer register or unregister anything while
        // its deletion is pending.
        disconnect(settingsWnd, nullptr, this, nullptr);
        settingsWnd->deleteLater();
    }
}
