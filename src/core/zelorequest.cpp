#include "zelorequest.h"

#include "zelodvrproxy.h"

int ZeloRequestConnect::execute()
{
    proxy->doConnect();
    return 0;
}

int ZeloRequestDestroyProxy::execute()
{
    proxy->doDestroy();
    return 0;
}

int ZeloRequestSetupThumbnailUpdate::execute()
{
    proxy->doSetupThumbnailUpdate();
    return 0;
}

int ZeloRequestGetRecordedDates::execute()
{
    proxy->doGetDVRRecordedDates();
    return 0;
}
