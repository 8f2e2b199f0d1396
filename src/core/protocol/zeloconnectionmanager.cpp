#include "protocol/zeloconnectionmanager.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTime>

#include "QsLog.h"
#include "protocol/zelodvrproxy.h"

namespace {
QAtomicInt gTickMs(15000);
}

ZeloConnectionManager* ZeloConnectionManager::getInstance()
{
    // Created once, on whichever thread asks first; never destroyed.
    static ZeloConnectionManager* instance = [] {
        auto* m = new ZeloConnectionManager();
        m->start(QThread::InheritPriority);
        return m;
    }();
    return instance;
}

void ZeloConnectionManager::setTickIntervalMs(int ms)
{
    gTickMs.storeRelaxed(ms > 0 ? ms : 15000);
}

int ZeloConnectionManager::tickIntervalMs()
{
    return gTickMs.loadRelaxed();
}

QList<quint16> ZeloConnectionManager::makePortPool(int s)
{
    QList<quint16> pool;
    pool.reserve(kPortCount);
    for (int k = 0; k < kPortCount; ++k) {
        const int pos = (s + k) % kPortCount;
        const quint16 port = quint16(kFirstPort + kPortStep * k);
        if (pos >= pool.size())
            pool.append(port);
        else
            pool.insert(pos, port);
    }
    return pool;
}

ZeloConnectionManager::ZeloConnectionManager()
    : QThread(nullptr)
    , stopRequested(0)
{
    // A random rotation of the pool, so that consecutive runs of the
    // application do not reuse the same ports first.
    const int secs = QTime(0, 0).secsTo(QTime::currentTime());
    QRandomGenerator rng(quint32(secs) ^ QRandomGenerator::system()->generate());
    freePorts = makePortPool(int(rng.bounded(999u)));
}

void ZeloConnectionManager::attach(ZeloDvrProxy* proxy)
{
    QMutexLocker lock(&proxiesMutex);
    const QString key = proxy->proxyId().toString();
    if (!proxies.contains(key)) {
        proxies.insert(key, proxy);
        connect(this, SIGNAL(notify()), proxy, SLOT(update()));
    }
    if (!proxies.isEmpty() && !isRunning()) {
        stopRequested.storeRelease(0);   // a finished stop must not end the new run
        start(QThread::InheritPriority);
    }
}

void ZeloConnectionManager::detach(ZeloDvrProxy* proxy)
{
    QMutexLocker lock(&proxiesMutex);
    const QString key = proxy->proxyId().toString();
    if (proxies.remove(key) > 0)
        disconnect(this, SIGNAL(notify()), proxy, SLOT(update()));
    if (proxies.isEmpty()) {
        stopRequested.storeRelease(1);
        {
            QMutexLocker sleepLock(&sleepMutex);
            wake.wakeAll();
        }
        wait();
    }
}

int ZeloConnectionManager::attachedCount()
{
    QMutexLocker lock(&proxiesMutex);
    return proxies.size();
}

quint16 ZeloConnectionManager::getFreePort()
{
    QMutexLocker lock(&portMutex);
    return freePorts.isEmpty() ? 0 : freePorts.takeFirst();
}

void ZeloConnectionManager::releasePort(quint16 port)
{
    QMutexLocker lock(&portMutex);
    if (port <= 1024)
        return;
    if (freePorts.contains(port)) {
        QLOG_DEBUG() << objectName() << " releasePort() - port is already in the freePool list " << port;
        return;
    }
    freePorts.append(port);
}

int ZeloConnectionManager::freePortCount()
{
    QMutexLocker lock(&portMutex);
    return freePorts.size();
}

void ZeloConnectionManager::run()
{
    // Sleeps on a wait condition instead of whole seconds, so that a stop
    // takes effect at once rather than at the end of a one-second sleep.
    QDeadlineTimer next(tickIntervalMs());
    while (!stopRequested.loadAcquire()) {
        {
            QMutexLocker lock(&sleepMutex);
            if (!stopRequested.loadAcquire() && !next.hasExpired())
                wake.wait(&sleepMutex, next);
        }
        if (stopRequested.loadAcquire())
            break;
        if (next.hasExpired()) {
            emit notify();
            next.setRemainingTime(tickIntervalMs());
        }
    }
    stopRequested.storeRelease(0);
}
