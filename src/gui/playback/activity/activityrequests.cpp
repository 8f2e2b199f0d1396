/*
 * Tracks the cameras whose activity request is still unanswered, keyed by camera, each with its
 * send time on a monotonic clock. One single-shot timer is armed for the earliest expiry. request
 * records the camera before sending and drops it again if the send fails. forget and clear stop
 * the timer once nothing is pending. expire drops entries older than the limit and re-arms the
 * timer for the next one. refuseWhileBusy lets the viewer turn down grid changes while anything is
 * pending.
 */
#include "playback/activity/activityrequests.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include "playback/playbackdisplay.h"

ActivityRequests::ActivityRequests(QObject* parent) : QObject(parent), timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &ActivityRequests::expire);
    // Pending times are milliseconds on this clock, counted from construction.
    clock.start();
}

void ActivityRequests::setDisplay(PlaybackDisplay* d)
{
    display = d;
}

void ActivityRequests::setTimeoutMs(int ms)
{
    // The limit is at least 1 ms. A zero-length start makes expire re-check all pending entries on
    // the next event loop pass.
    timeoutMs = std::max(1, ms);
    // Requests already out are measured against the new limit.
    if (timer->isActive())
        timer->start(0);
}

void ActivityRequests::showBusy()
{
    PlaybackDisplay::showInfo(
        QCoreApplication::translate("PlaybackManager", "Activity Data Generation In Progress"),
        QCoreApplication::translate("PlaybackManager",
                                    "Please wait until data generation is complete to perform this operation."));
}

bool ActivityRequests::refuseWhileBusy()
{
    if (pending.isEmpty())
        return false;
    showBusy();
    return true;
}

bool ActivityRequests::request(int tile, CameraKey camera, const QDateTime& from)
{
    if (!camera.isValid() || !display)
        return false;
    // A repeated request for a pending camera restarts its age. A running timer is not restarted,
    // so an earlier deadline is not pushed back.
    pending[camera] = clock.elapsed();
    if (!timer->isActive())
        timer->start(timeoutMs);
    const bool sent = display->getActivityGraphData(tile, Samples, from);
    if (!sent)
        forget(camera);
    return sent;
}

bool ActivityRequests::requestAll(const QDateTime& from)
{
    if (!display)
        return false;
    bool sent = false;
    QList<int> tiles;
    display->getOccupiedTiles(tiles);
    for (int tile : tiles) {
        if (!display)
            break;
        // The request comes first in the OR so that it runs even after an earlier tile was sent.
        // The guarded display pointer is checked on each pass in case it becomes null.
        sent = request(tile, display->getCameraKey(tile), from) || sent;
    }
    return sent;
}

void ActivityRequests::forget(CameraKey camera)
{
    pending.remove(camera);
    if (pending.isEmpty())
        timer->stop();
}

void ActivityRequests::clear()
{
    pending.clear();
    timer->stop();
}

// This request is not recorded as pending and uses the stored window start.
void ActivityRequests::requestForTile(int tile, int samples)
{
    if (display)
        display->getActivityGraphData(tile, samples, start);
}

// For example, with a 30000 ms limit and entries aged 31000 and 12000, the first is dropped and
// the timer is re-armed for 18000 ms.
void ActivityRequests::expire()
{
    // A request without an answer (recorder offline, lost stream) must not
    // block the viewer for good.
    const qint64 at = clock.elapsed();
    qint64 next = -1;
    for (auto it = pending.begin(); it != pending.end();) {
        const qint64 age = at - it.value();
        if (age >= timeoutMs) {
            it = pending.erase(it);
        } else {
            const qint64 left = timeoutMs - age;
            next = next < 0 ? left : std::min(next, left);
            ++it;
        }
    }
    if (next >= 0)
        timer->start(int(next));
}
