#ifndef ACTIVITYREQUESTS_H
#define ACTIVITYREQUESTS_H

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include "common/camerakey.h"

class PlaybackDisplay;
class QTimer;

// The activity-graph requests of the playback viewer: which 24-hour window
// the graph shows, which cameras still wait for their answer, and when an
// unanswered request is given up. While any request is out the viewer turns
// away changes to its grid.
//
// Owned by the PlaybackManager; GUI thread only.
class ActivityRequests : public QObject
{
    Q_OBJECT
public:
    static constexpr int Samples = 7200;

    explicit ActivityRequests(QObject* parent = nullptr);

    void setDisplay(PlaybackDisplay* display);
    // How long a request may stay unanswered (30 s by default).
    void setTimeoutMs(int ms);

    QDateTime windowStart() const { return start; }
    void setWindowStart(const QDateTime& at) { start = at; }

    QList<CameraKey> pendingCameras() const { return pending.keys(); }
    bool isPending(CameraKey camera) const { return pending.contains(camera); }
    // True, after telling the user, while a request is out.
    bool refuseWhileBusy();
    void showBusy();

    // Asks the display for the camera's activity from `from`; false when it
    // could not be sent (nothing is then pending for the camera).
    bool request(int tile, CameraKey camera, const QDateTime& from);
    // Asks for every occupied tile; true when any request left.
    bool requestAll(const QDateTime& from);
    // The answer came, or the camera left: nothing pending for it any more.
    void forget(CameraKey camera);
    void clear();

public slots:
    // The graph asks again for a tile's data of the current window.
    void requestForTile(int tile, int samples);

private:
    void expire();

    QPointer<PlaybackDisplay> display;
    QDateTime start;
    QMap<CameraKey, qint64> pending;   // camera -> when its request left (ms of clock)
    QTimer* timer;
    QElapsedTimer clock;
    int timeoutMs = 30000;
};

#endif // ACTIVITYREQUESTS_H
