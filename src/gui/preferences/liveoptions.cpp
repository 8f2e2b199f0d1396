/*
 * Registers two compiled-in resource bundles at most once per process, guarded by a function-local
 * flag.
 */
#include "preferences/liveoptions.h"

#include <QtGlobal>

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
