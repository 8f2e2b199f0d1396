#include "preferences/devicelistsettings.h"

#include <QSettings>

#include "preferences/preferences.h"

#include <atomic>

namespace {
std::atomic<int> updateMinutes{30};
}

namespace DeviceListSettings {

int thumbnailUpdateMinutes()
{
    return updateMinutes.load();
}

void setThumbnailUpdateMinutes(int minutes)
{
    updateMinutes = minutes;
}

void syncFromPreferences()
{
    if (const Preferences* prefs = Preferences::instance())
        setThumbnailUpdateMinutes(prefs->getUpdateTime());
}

bool useLowBandwidth()
{
    const Preferences* prefs = Preferences::instance();
    return prefs ? prefs->getUseWANonLAN() : true;
}

QString defaultRecorderPassword()
{
    const QSettings builtIn(QStringLiteral(":/devicelist-defaults.ini"), QSettings::IniFormat);
    const QString fallback = builtIn.value(QStringLiteral("Devices/DefaultPassword")).toString();
    const QSettings store;
    return store.value(QStringLiteral("Devices/DefaultPassword"), fallback).toString();
}

} // namespace DeviceListSettings
