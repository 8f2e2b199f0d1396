#ifndef ZELODVRSTATE_H
#define ZELODVRSTATE_H

#include <functional>

// Connection state of a recorder proxy. The states carry no data and are
// shared by every proxy; code compares state numbers, never pointers.
class ZeloDvrState
{
public:
    enum { STATE_CONNECTING = 0, STATE_CONNECTED = 1, STATE_DISCONNECTED = 3 };

    virtual ~ZeloDvrState() = default;
    // Reacts to a request to connect and returns the proxy's next state;
    // `queueConnect` queues the connect itself.
    virtual ZeloDvrState* connectToDvr(const std::function<void()>& queueConnect) = 0;
    virtual int getState() const = 0;
};

class ZeloDvrStateConnecting : public ZeloDvrState
{
public:
    static ZeloDvrState* getInstance();
    ZeloDvrState* connectToDvr(const std::function<void()>& queueConnect) override;
    int getState() const override { return STATE_CONNECTING; }
};

class ZeloDvrStateConnected : public ZeloDvrState
{
public:
    static ZeloDvrState* getInstance();
    ZeloDvrState* connectToDvr(const std::function<void()>& queueConnect) override;
    int getState() const override { return STATE_CONNECTED; }
};

// Only a disconnected proxy starts a connect: it queues a Connect request.
class ZeloDvrStateDisconnected : public ZeloDvrState
{
public:
    static ZeloDvrState* getInstance();
    ZeloDvrState* connectToDvr(const std::function<void()>& queueConnect) override;
    int getState() const override { return STATE_DISCONNECTED; }
};

#endif // ZELODVRSTATE_H
