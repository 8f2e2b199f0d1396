#ifndef RECORDERSETTINGSLAUNCHER_H
#define RECORDERSETTINGSLAUNCHER_H

#include <QCoreApplication>

#include "webui/settingswindowcontainer.h"

class DvrTreeWidgetManager;

// Open Settings: the settings browser of the recorder selected in the live
// device tree, one recorder's windows at a time. The windows of a recorder
// close when it leaves the device list.
//
// GUI thread only; no locks. Its texts are the device list's.
class RecorderSettingsLauncher
{
    Q_DECLARE_TR_FUNCTIONS(DvrTreeWidgetManager)
public:
    explicit RecorderSettingsLauncher(DvrTreeWidgetManager* list);

    // False when nothing was opened or brought forward (the user was told).
    bool open();
    SettingsWindowContainer& windows() { return container; }

private:
    DvrTreeWidgetManager* list;
    SettingsWindowContainer container;
};

#endif // RECORDERSETTINGSLAUNCHER_H
