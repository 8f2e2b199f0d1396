#include "common/liveresources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE wants.
static void initLiveViewResources()
{
    Q_INIT_RESOURCE(liveview);
    Q_INIT_RESOURCE(zelogui);
}

namespace LiveResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initLiveViewResources();
    }
}

} // namespace LiveResources
