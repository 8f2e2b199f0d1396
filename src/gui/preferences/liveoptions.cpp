#include "preferences/liveoptions.h"

#include <QtGlobal>

namespace {
std::function<void()>& modifiedHook()
{
    static std::function<void()> h;
    return h;
}
int modifiedCount = 0;

} // namespace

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
