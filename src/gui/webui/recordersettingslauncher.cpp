/*
 * Opens the settings window of the single recorder selected in the live device tree, and tells the
 * user through the prompter why when it cannot. open() checks in turn that exactly one top-level
 * row is selected and that its recorder's proxy is ready. It then either raises the settings
 * window already running or has the container launch a new one. The constructor ties the container
 * to the device list, so the windows of a recorder are cleaned up when that recorder goes.
 */
#include "webui/recordersettingslauncher.h"

#include <QTextDocument>
#include <QTreeWidgetItem>

#include "common/prompter.h"
#include "recorders/devicetree.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"

RecorderSettingsLauncher::RecorderSettingsLauncher(DvrTreeWidgetManager* deviceList)
    : list(deviceList)
{
    // The container is the receiver, so the connection lives as long as the container; only the
    // windows of the recorder that is leaving are cleaned up, and other recorders' windows stay.
    QObject::connect(list, &DvrTreeWidgetManager::recorderGoing, &container, [this](DvrProxy* proxy) {
        if (container.isSettingsWindowRunning() && container.recorderName() == proxy->deviceName())
            container.cleanupDVRSettingsWindows();
    });
}

bool RecorderSettingsLauncher::open()
{
    const QString title = tr("Open Settings");
    const QString window = tr("NVR Settings");
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItem* item : list->liveTree()->selectedItems()) {
        // Child rows are skipped, so only top-level recorder rows count towards the one-selection
        // rule.
        if (!item->parent())
            rows.append(item);
    }
    if (rows.isEmpty()) {
        Prompter::instance().inform(list, title, tr("Please select a NVR before attempting this operation."));
        return false;
    }
    if (rows.size() >= 2) {
        Prompter::instance().inform(list, title, tr("Please select only one NVR for this operation."));
        return false;
    }
    // A missing proxy and one that is not ready both give the same offline message.
    auto* proxy = qobject_cast<DvrProxy*>(list->getDvrProxy(DeviceTreeRows::recorderOfRow(rows.first())));
    if (!proxy || !proxy->isReady()) {
        Prompter::instance().inform(
            list, title, tr("The NVR you selected is currently offline. Please try again when it is online."));
        return false;
    }
    // One settings window runs at a time: if it belongs to another recorder the user is asked to
    // close it first, and in both cases the open window is raised and open() reports true.
    if (container.isSettingsWindowRunning()) {
        if (container.recorderName() != proxy->deviceName()) {
            Prompter::instance().inform(
                list, title,
                Qt::convertFromPlainText(
                    tr("A %1 window for NVR '%2' is open. Please close it before opening %3 for NVR '%4'.")
                        .arg(window, container.recorderName(), window, proxy->deviceName()),
                    Qt::WhiteSpaceNormal));
        }
        container.bringSettingsWindowToForeground();
        return true;
    }
    // A nonzero launch result is reported to the user, yet open() still returns true.
    if (container.launchSettingsWindow(list, proxy) != 0)
        Prompter::instance().inform(list, title, tr("There was an error in opening the %1 window.").arg(window));
    return true;
}
