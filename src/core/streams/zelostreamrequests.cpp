/*
 * Holds a stream's start and stop requests under one lock and hands them out one at a time,
 * collapsing bursts to the newest.
 */
#include "streams/zelostreamrequests.h"

#include <QMutexLocker>

void ZeloStreamRequests::post(const Request& request)
{
    QMutexLocker lock(&requestLock);
    requests.append(request);
}

std::optional<ZeloStreamRequests::Request> ZeloStreamRequests::takeNext(int& dropped)
{
    QMutexLocker lock(&requestLock);
    dropped = 0;
    if (requests.isEmpty())
        return std::nullopt;
    Request kept = requests.takeFirst();
    // With [a,b,c,d]: a is taken, three remain, so d is kept and dropped is 3; with [a,b], a runs
    // and b waits.
    if (requests.size() >= 2) {
        dropped = requests.size();
        kept = requests.takeLast();
        requests.clear();
    }
    return kept;
}

void ZeloStreamRequests::clear()
{
    QMutexLocker lock(&requestLock);
    requests.clear();
}
