/*
 * Gives each state one shared instance, built on first use as a function-local static. Only the
 * disconnected state acts on a connect request: it runs the queued connect and moves to
 * connecting. The connecting and connected states stay as they are.
 */
#include "protocol/zelodvrstate.h"

ZeloDvrState* ZeloDvrStateConnecting::getInstance()
{
    static ZeloDvrStateConnecting instance;
    return &instance;
}

ZeloDvrState* ZeloDvrStateConnecting::connectToDvr(const std::function<void()>&)
{
    return this;
}

ZeloDvrState* ZeloDvrStateConnected::getInstance()
{
    static ZeloDvrStateConnected instance;
    return &instance;
}

ZeloDvrState* ZeloDvrStateConnected::connectToDvr(const std::function<void()>&)
{
    return this;
}

ZeloDvrState* ZeloDvrStateDisconnected::getInstance()
{
    static ZeloDvrStateDisconnected instance;
    return &instance;
}

ZeloDvrState* ZeloDvrStateDisconnected::connectToDvr(const std::function<void()>& queueConnect)
{
    queueConnect();
    return ZeloDvrStateConnecting::getInstance();
}
