#ifndef ZELOREQUEST_H
#define ZELOREQUEST_H

#include <functional>

// A command object carrying the arguments of one operation from the thread
// that asks for it to the proxy thread that performs it. Created under the
// queue's lock, executed once (or discarded) and deleted by the queue.
// It knows nothing of the parts: the requests that run a part's handler are
// in zeloproxyrequests.h, and a part queues its own work as a call.
class ZeloRequest
{
public:
    enum Type {
        TYPE_CONNECT = 0,
        TYPE_DESTROY_PROXY = 2,
        TYPE_SETUP_THUMBNAIL_UPDATE = 3,
        TYPE_SETUP_STREAM = 4,
        TYPE_CLOSE_STREAM = 5,
        TYPE_ENABLE_STREAM = 6,
        TYPE_START_STREAM = 7,
        TYPE_STOP_STREAM = 8,
        TYPE_SETUP_PLAYBACK = 9,
        TYPE_CLOSE_PLAYBACK = 10,
        TYPE_CHANGE_PLAYBACK = 11,
        TYPE_PAUSE_PLAYBACK = 12,
        TYPE_ADVANCE_FRAME_PLAYBACK = 13,
        TYPE_GET_HTTP_PORT = 14,
        TYPE_EXECUTE_APTZ = 15,
        TYPE_EXECUTE_EPTZ_CHANGE_RES = 16,
        TYPE_GET_CURRENT_PLAYBACK_TIME = 19,
        TYPE_GET_ACTIVITY_GRAPH = 20,
        TYPE_GET_RECORDED_DATES = 21,
        TYPE_GET_ESTIMATED_BACKUP_SIZE = 22,
        TYPE_BACKUP_CANCEL = 23,
        TYPE_CALL = 24
    };

    virtual ~ZeloRequest() = default;
    // Runs the handler; returns its result code (not used by the queues).
    virtual int execute() = 0;
    virtual int getType() const = 0;
};

// Work handed to the proxy thread as it is: the proxy's own (a
// connection-state step), or a part's (under the type of its operation),
// in the same queue and order as every other request.
class ZeloRequestCall : public ZeloRequest
{
public:
    explicit ZeloRequestCall(std::function<int()> work, int type = TYPE_CALL) : work(std::move(work)), type(type) {}
    int execute() override { return work(); }
    int getType() const override { return type; }
private:
    std::function<int()> work;
    int type;
};

#endif // ZELOREQUEST_H
