/*
 * Turns a camera's IPv4 address into an RTSP URL and builds a stream for it on one worker thread,
 * which the owner starts when constructed and joins when destroyed. Streams are deleted by a
 * blocking queued call on that thread, and stream ports come from the connection manager's pool.
 */
#include "rtsp/zeloipcameraowner.h"

#include <QHostAddress>
#include <QThread>
#include <QUuid>

#include <atomic>

#include "QsLog.h"
#include "protocol/zeloconnectionmanager.h"
#include "rtsp/zelostreamrtsp.h"

namespace {
// Shared by every owner in the process; atomic so that a setter and readers on other threads do
// not race.
std::atomic<int> gRtspPort{554};
}

ZeloIPCameraOwner::ZeloIPCameraOwner(QObject* parent)
    : QObject(parent)
    , thread(new QThread())
{
    ZeloEnum::registerMetaTypes();
    setObjectName(QStringLiteral("DVR-"));   // leads the streams' log lines, as it always did
    thread->setObjectName(QStringLiteral("IPC-Streams"));
    thread->start(QThread::InheritPriority);
}

ZeloIPCameraOwner::~ZeloIPCameraOwner()
{
    thread->quit();
    // quit() only asks the event loop to end; wait() blocks until it has, before the unique_ptr
    // deletes the thread.
    thread->wait();
}

QString ZeloIPCameraOwner::cameraUrl(const QString& ip, ZeloEnum::eResolutionType res)
{
    QHostAddress a;
    // The round trip through toString() rejects text that parses but does not print back
    // identically, so only the canonical dotted form passes.
    if (!a.setAddress(ip) || a.protocol() != QAbstractSocket::IPv4Protocol || a.toString() != ip)
        return QString();
    return QStringLiteral("rtsp://%1:%2/video/%3").arg(ip).arg(gRtspPort.load()).arg(int(res) > 9 ? 0 : 1);
}

void ZeloIPCameraOwner::setRtspPort(quint16 port)
{
    gRtspPort = port;
}

ZeloStreamBase* ZeloIPCameraOwner::setupStream(const QString& ip, ZeloEnum::eResolutionType res)
{
    const QString url = cameraUrl(ip, res);
    if (url.isEmpty()) {
        QLOG_ERROR() << objectName() << " Create an new IPC camera stream failed - invalid address " << ip;
        return nullptr;
    }
    auto* stream = new ZeloStreamRTSP(this, 0, res, url, QUuid::createUuid(), nullptr);
    stream->moveToThread(thread.get());
    stream->setServedAs(ZeloEnum::STREAM_API_RTSP, true);
    QLOG_INFO() << objectName() << " Create an new IPC camera stream: " << ip << " is done.";
    return stream;
}

void ZeloIPCameraOwner::deleteStreams(const QList<ZeloStreamBase*>& streams)
{
    if (streams.isEmpty())
        return;
    // The streams' objects belong to the owner's thread; a stream's own
    // thread uses this owner (port pool) until its destructor has joined it.
    QObject context;
    // Must not be called on the owner's thread, because a blocking queued call to its own thread
    // deadlocks.
    context.moveToThread(thread.get());
    QMetaObject::invokeMethod(&context, [streams] { qDeleteAll(streams); }, Qt::BlockingQueuedConnection);
}

QThread* ZeloIPCameraOwner::ownerThread() const
{
    return thread.get();
}

quint16 ZeloIPCameraOwner::takeStreamPort()
{
    return ZeloConnectionManager::getInstance()->getFreePort();
}

void ZeloIPCameraOwner::returnStreamPort(quint16 port)
{
    ZeloConnectionManager::getInstance()->releasePort(port);
}
