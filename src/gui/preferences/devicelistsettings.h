#ifndef DEVICELISTSETTINGS_H
#define DEVICELISTSETTINGS_H

#include <QString>

// The values the device list reads from the application's settings: the
// thumbnail refresh period and the low-bandwidth flag (from the preferences)
// and the password used when a recorder is added with an empty one.
//
// thumbnailUpdateMinutes() may be called from any thread (the ticker reads
// it): it answers a copy of the preference that the GUI thread refreshes
// (syncFromPreferences), so the ticker never reaches into the preferences
// object, which may go before it. The rest is GUI thread only.
namespace DeviceListSettings {

// Thumbnail refresh period in minutes, -1 for never (30 by default).
int thumbnailUpdateMinutes();
void setThumbnailUpdateMinutes(int minutes);
// Copies the thumbnail preference of the live Preferences object (nothing
// without one). GUI thread.
void syncFromPreferences();

// Low-bandwidth mode for recorder connections (always on).
bool useLowBandwidth();

// The recorders' factory password, used for an empty password field:
// key "Devices/DefaultPassword" of the application's settings store, whose
// default comes from the application's built-in defaults resource.
QString defaultRecorderPassword();

} // namespace DeviceListSettings

#endif // DEVICELISTSETTINGS_H
