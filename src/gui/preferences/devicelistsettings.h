#ifndef DEVICELISTSETTINGS_H
#define DEVICELISTSETTINGS_H

#include <QString>

// What the device list reads of the preferences, all from the Preferences
// model: the thumbnail refresh period, the low-bandwidth flag and the password
// used when a recorder is added with an empty one.
//
// The device list reads all of it on the GUI thread (its tick included);
// thumbnailUpdateMinutes() may also be called from any other thread, the
// rest is GUI thread only.
namespace DeviceListSettings {

// Thumbnail refresh period in minutes, -1 for never (30 by default):
// Preferences::thumbnailUpdateMinutes().
int thumbnailUpdateMinutes();

// Low-bandwidth mode for recorder connections (always on).
bool useLowBandwidth();

// The recorders' factory password: Preferences::defaultRecorderPassword().
QString defaultRecorderPassword();

} // namespace DeviceListSettings

#endif // DEVICELISTSETTINGS_H
