#include "preferences/liveoptions.h"

#include <QSettings>

#include "preferences/preferences.h"

#include <algorithm>

namespace {
LiveOptions::Reader& reader()
{
    static LiveOptions::Reader r;
    return r;
}
std::function<void()>& modifiedHook()
{
    static std::function<void()> h;
    return h;
}
int modifiedCount = 0;

int readValue(const char* key, int defaultValue)
{
    if (reader())
        return reader()(key, defaultValue);
    if (const Preferences* prefs = Preferences::instance()) {
        const QLatin1String k(key);
        if (k == QLatin1String("Layout/showCameraNames"))
            return prefs->getShowCameraNames();
        if (k == QLatin1String("Layout/newLayoutIfNeeded"))
            return prefs->getNewLayoutIfNeeded();
        if (k == QLatin1String("Layout/warnDeleteLayout"))
            return prefs->getWarnDeleteLayout();
        if (k == QLatin1String("Tour/tourSelected"))
            return prefs->getTourSelected();
        if (k == QLatin1String("Tour/tourTime"))
            return prefs->getTourTime();
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Preferences::settingsOrganisation(),
                       Preferences::settingsApplication());
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return defaultValue;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return 1;
    if (text == QLatin1String("false"))
        return 0;
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : defaultValue;
}
} // namespace

bool LiveOptions::showCameraNames()
{
    return readValue("Layout/showCameraNames", 0) != 0;
}

bool LiveOptions::newLayoutIfNeeded()
{
    return readValue("Layout/newLayoutIfNeeded", 0) != 0;
}

bool LiveOptions::warnDeleteLayout()
{
    return readValue("Layout/warnDeleteLayout", 1) != 0;
}

bool LiveOptions::tourSelected()
{
    return readValue("Tour/tourSelected", 0) != 0;
}

int LiveOptions::tourTime()
{
    return std::min(120, std::max(5, readValue("Tour/tourTime", 10)));
}

void LiveOptions::setReader(Reader r)
{
    reader() = std::move(r);
}

void LiveOptions::markSessionModified()
{
    ++modifiedCount;
    if (modifiedHook())
        modifiedHook()();
}

void LiveOptions::setSessionModifiedHook(std::function<void()> hook)
{
    modifiedHook() = std::move(hook);
}

int LiveOptions::sessionModifiedCount()
{
    return modifiedCount;
}

static void initLiveViewResources()
{
    Q_INIT_RESOURCE(liveview);
    Q_INIT_RESOURCE(zelogui);
}

void LiveOptions::initResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        initLiveViewResources();
    }
}
