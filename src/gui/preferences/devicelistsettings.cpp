/*
 * Forwards the device list's three settings to Preferences; the low-bandwidth flag defaults to on
 * when no Preferences instance exists.
 */
#include "preferences/devicelistsettings.h"

#include "preferences/preferences.h"

namespace DeviceListSettings {

int thumbnailUpdateMinutes()
{
    return Preferences::thumbnailUpdateMinutes();
}

bool useLowBandwidth()
{
    const Preferences* prefs = Preferences::instance();
    return prefs ? prefs->getUseWANonLAN() : true;
}

QString defaultRecorderPassword()
{
    return Preferences::defaultRecorderPassword();
}

} // namespace DeviceListSettings
