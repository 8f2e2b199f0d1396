#include "protocol/zeloconnectionmanager.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>
#include <QTime>

#include "QsLog.h"
#include "protocol/zelodvrproxy.h"

namespace {
QAtomicInt gTickMs(15000);
}

ZeloConnectionManager* ZeloConnectionManager::getInstance()
{
    // Created once, on whichever thread asks first, and handed to the main
    // thread, whose event loop runs the timer; never destroyed.
    static ZeloConnectionManager* instance = [] {
        auto* m = new ZeloConnectionManager();
        if (QCoreApplication* app = QCoreApplication::instance())
            m->moveToThread(app->thread());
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
    : timer(this)
{
    connect(&timer, &QTimer::timeout, this, &ZeloConnectionManager::tick);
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
    if (!ticking.exchange(true))
        QMetaObject::invokeMethod(this, &ZeloConnectionManager::startTicking, Qt::AutoConnection);
}

void ZeloConnectionManager::detach(ZeloDvrProxy* proxy)
{
    QMutexLocker lock(&proxiesMutex);
    const QString key = proxy->proxyId().toString();
    if (proxies.remove(key) > 0)
        disconnect(this, SIGNAL(notify()), proxy, SLOT(update()));
    if (proxies.isEmpty() && ticking.exchange(false))
        QMetaObject::invokeMethod(this, &ZeloConnectionManager::stopTicking, Qt::AutoConnection);
}

void ZeloConnectionManager::startTicking()
{
    // A new run: the first tick one whole current interval from now, even
    // when a stop of the last run is still on its way here.
    if (ticking.load())
        timer.start(tickIntervalMs());
}

void ZeloConnectionManager::stopTicking()
{
    // A proxy attached since the stop was asked for keeps the run going.
    if (!ticking.load())
        timer.stop();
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

void ZeloConnectionManager::tick()
{
    timer.setInterval(tickIntervalMs());
    emit notify();
}
