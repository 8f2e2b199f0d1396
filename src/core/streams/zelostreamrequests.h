#ifndef ZELOSTREAMREQUESTS_H
#define ZELOSTREAMREQUESTS_H

// Locks of ZeloStreamRequests (no signal is emitted under it):
//
// | lock         | guards     | nesting                |
// |--------------|------------|------------------------|
// | requestLock  | requests   | alone: nothing inside  |

#include <QList>
#include <QMutex>
#include <QString>

#include <optional>

// A stream's start and stop requests on their way to its owner's thread:
// posted from any thread, taken on the owner's thread one per queued
// signal. A burst collapses to the newest request, so the owner's thread
// never runs a long chain of starts and stops.
class ZeloStreamRequests
{
public:
    struct Request {
        bool start = false;   // a start (for tileId), else a stop
        QString tileId;
    };

    // Any thread.
    void post(const Request& request);
    // Owner's thread: the request to run now, or none. The oldest one; when
    // two or more more wait behind it, the newest instead, and the others
    // are dropped (`dropped` says how many).
    std::optional<Request> takeNext(int& dropped);
    // Any thread: every waiting request is dropped.
    void clear();

private:
    QMutex requestLock;
    QList<Request> requests;
};

#endif // ZELOSTREAMREQUESTS_H
