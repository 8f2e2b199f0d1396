#include "protocol/zelodvrstate.h"

#include "protocol/zelodvrproxy.h"

ZeloDvrState* ZeloDvrStateConnecting::getInstance()
{
    static ZeloDvrStateConnecting instance;
    return &instance;
}

ZeloDvrState* ZeloDvrStateConnecting::connectToDvr(ZeloDvrProxy*)
{
    return this;
}

ZeloDvrState* ZeloDvrStateConnected::getInstance()
{
    static ZeloDvrStateConnected instance;
    return &instance;
}

ZeloDvrState* ZeloDvrStateConnected::connectToDvr(ZeloDvrProxy*)
{
    return this;
}

ZeloDvrState* ZeloDvrStateDisconnected::getInstance()
{
    static ZeloDvrStateDisconnected instance;
    return &instance;
}

ZeloDvrState* ZeloDvrStateDisconnected::connectToDvr(ZeloDvrProxy* proxy)
{
    proxy->connectToDvrAsync();
    return ZeloDvrStateConnecting::getInstance();
}
