#include "preferences/liveoptions.h"

#include "preferences/preferences.h"

namespace {
std::function<void()>& modifiedHook()
{
    static std::function<void()> h;
    return h;
}
int modifiedCount = 0;

} // namespace

// Without a live Preferences object (tests of the live view alone) the
// answers are the preferences' defaults.

bool LiveOptions::showCameraNames()
{
    const Preferences* prefs = Preferences::instance();
    return prefs && prefs->getShowCameraNames();
}

bool LiveOptions::newLayoutIfNeeded()
{
    const Preferences* prefs = Preferences::instance();
    return prefs && prefs->getNewLayoutIfNeeded();
}

bool LiveOptions::warnDeleteLayout()
{
    const Preferences* prefs = Preferences::instance();
    return !prefs || prefs->getWarnDeleteLayout();
}

bool LiveOptions::tourSelected()
{
    const Preferences* prefs = Preferences::instance();
    return prefs && prefs->getTourSelected();
}

int LiveOptions::tourTime()
{
    const Preferences* prefs = Preferences::instance();
    return prefs ? prefs->getTourTime() : 10;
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
