#ifndef ZELOCONNECTIONMANAGER_H
#define ZELOCONNECTIONMANAGER_H

// Locks of ZeloConnectionManager (no signal is emitted under any of them):
//
// | lock           | guards                                 | nesting |
// |----------------|----------------------------------------|---------|
// | recordersMutex | `recorders` and their tick connections | alone   |
// | portMutex      | `freePorts`                            | alone   |

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>

class ZeloManagedRecorder;

// The one object all recorder proxies share: at every housekeeping tick
// (15 s) it emits notify(), which reaches each attached recorder's
// housekeep(), and it keeps the pool of local UDP ports for RTP/RTCP. It
// knows recorders only as ZeloManagedRecorder.
//
// No thread of its own: the tick is a QTimer of the application's main
// thread (where the object lives), running while at least one recorder is
// attached. notify() is emitted there and reaches each recorder's
// housekeep() on that recorder's own thread (queued), where the re-login
// waits on the network.
//
// Threads: attach, detach, the port pool and the counts from any thread;
// tick() on the main thread (the timer's, or a test's).
class ZeloConnectionManager : public QObject
{
    Q_OBJECT
public:
    static ZeloConnectionManager* getInstance();

    // Any thread. The tick runs from the first attach to the last detach.
    // A recorder attached twice is ticked once.
    void attach(ZeloManagedRecorder* recorder);
    void detach(ZeloManagedRecorder* recorder);

    // Takes a port from the front of the pool; 0 when it is empty.
    quint16 getFreePort();
    // Returns a port to the end of the pool (ports up to 1024 are ignored,
    // ports already there are not added twice).
    void releasePort(quint16 port);

    int attachedCount();
    int freePortCount();
    // Whether the housekeeping tick runs (a recorder is attached). Any thread.
    bool isTicking() const { return ticking.load(); }

    // The housekeeping period, 15000 ms unless a test shortens it. Takes
    // effect at the next tick.
    static void setTickIntervalMs(int ms);
    static int tickIntervalMs();

    static constexpr int kPortCount = 1000;
    static constexpr quint16 kFirstPort = 25000;
    static constexpr quint16 kPortStep = 10;
    // The pool in its initial order for a rotation start s (0..998).
    static QList<quint16> makePortPool(int s);

    // One housekeeping tick, as the timer gives it: emits notify() to every
    // attached recorder. Main thread.
    void tick();

signals:
    void notify();

private:
    ZeloConnectionManager();
    // Start and stop the timer as `ticking` says; on the main thread.
    void startTicking();
    void stopTicking();

    QHash<ZeloManagedRecorder*, QMetaObject::Connection> recorders;
    QMutex recordersMutex;
    std::atomic<bool> ticking{false};   // written under recordersMutex
    QList<quint16> freePorts;
    QMutex portMutex;
    QTimer timer;   // main thread only
};

#endif // ZELOCONNECTIONMANAGER_H
