#ifndef ZELOCONNECTIONMANAGER_H
#define ZELOCONNECTIONMANAGER_H

// Locks of ZeloConnectionManager (no signal is emitted under any of them):
//
// | lock         | guards                                            | nesting                          |
// |--------------|---------------------------------------------------|----------------------------------|
// | proxiesMutex | `proxies` and their notify connections            | first; sleepMutex inside (detach |
// |              |                                                   | wakes and joins the tick thread) |
// | sleepMutex   | the tick thread's wait on `wake`                  | innermost                        |
// | portMutex    | `freePorts`                                       | alone                            |

#include <QAtomicInt>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

class ZeloDvrProxy;

// The one object all recorder proxies share: it emits notify() on a thread
// of its own at every housekeeping tick (15 s), connected to each registered
// proxy's update(), and keeps the pool of local UDP ports for RTP/RTCP.
class ZeloConnectionManager : public QThread
{
    Q_OBJECT
public:
    static ZeloConnectionManager* getInstance();

    void attach(ZeloDvrProxy* proxy);
    // Ends the tick thread when the last proxy leaves, and waits for it.
    void detach(ZeloDvrProxy* proxy);

    // Takes a port from the front of the pool; 0 when it is empty.
    quint16 getFreePort();
    // Returns a port to the end of the pool (ports up to 1024 are ignored,
    // ports already there are not added twice).
    void releasePort(quint16 port);

    int attachedCount();
    int freePortCount();

    // The housekeeping period, 15000 ms unless a test shortens it. Takes
    // effect at the next tick.
    static void setTickIntervalMs(int ms);
    static int tickIntervalMs();

    static const int kPortCount = 1000;
    static const quint16 kFirstPort = 25000;
    static const quint16 kPortStep = 10;
    // The pool in its initial order for a rotation start s (0..998).
    static QList<quint16> makePortPool(int s);

signals:
    void notify();

protected:
    void run() override;

private:
    ZeloConnectionManager();

    QHash<QString, ZeloDvrProxy*> proxies;
    QMutex proxiesMutex;
    QAtomicInt stopRequested;
    QList<quint16> freePorts;
    QMutex portMutex;
    QMutex sleepMutex;
    QWaitCondition wake;
};

#endif // ZELOCONNECTIONMANAGER_H
