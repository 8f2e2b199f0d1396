#include "protocol/zeloconnectionmanager.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>
#include <QTime>

#include "QsLog.h"
#include "protocol/zelomanagedrecorder.h"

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

void ZeloConnectionManager::attach(ZeloManagedRecorder* recorder)
{
    QMutexLocker lock(&recordersMutex);
    if (!recorders.contains(recorder)) {
        // The receiver's thread runs the tick: queued from the main thread.
        recorders.insert(recorder, connect(this, &ZeloConnectionManager::notify, recorder->housekeepingReceiver(),
                                           [recorder] { recorder->housekeep(); }));
    }
    if (!ticking.exchange(true))
        QMetaObject::invokeMethod(this, &ZeloConnectionManager::startTicking, Qt::AutoConnection);
}

void ZeloConnectionManager::detach(ZeloManagedRecorder* recorder)
{
    QMutexLocker lock(&recordersMutex);
    const auto it = recorders.find(recorder);
    if (it != recorders.end()) {
        disconnect(it.value());
        recorders.erase(it);
    }
    if (recorders.isEmpty() && ticking.exchange(false))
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
    // A recorder attached since the stop was asked for keeps the run going.
    if (!ticking.load())
        timer.stop();
}

int ZeloConnectionManager::attachedCount()
{
    QMutexLocker lock(&recordersMutex);
    return recorders.size();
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
