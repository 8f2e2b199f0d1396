/*
 * Keeps a recorder's camera map and name, fetches them over the command channel, and serves reads
 * from any thread. fetchCameraList merges a parsed list into the map under camerasMutex and
 * collects the numbers of cameras that were added, removed, renamed, or changed status or
 * permission. sendChangeSignals later emits one signal per collected number and empties those
 * lists. Thumbnails are fetched one camera at a time by cameraThumbnailApi and copied into each
 * camera by storeThumbnail, with a timer on this object's thread driving periodic refreshes. Each
 * getter locks separately, so a series of getter calls may see different lists.
 */
#include "protocol/zelocamerainventory.h"

#include <QMutexLocker>
#include <QTcpSocket>
#include <QTimer>
#include <QVector>

#include <memory>

#include "QsLog.h"
#include "protocol/zelocamera.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zelorecordersession.h"
#include "protocol/zeloproxyreply.h"
#include "protocol/zeloreply.h"

using namespace ZeloEnum;

// Neither pointer is deleted here; the fetch and thumbnail methods use both.
ZeloCameraInventory::ZeloCameraInventory(ZeloCommandChannel* c, ZeloRecorderSession* s)
    : channel(c)
    , session(s)
{
}

ZeloCameraInventory::~ZeloCameraInventory()
{
    // Deletes every camera object the map holds.
    clear();
}

// --- getters (any thread) ------------------------------------------------------------

template <typename T, typename Read>
T ZeloCameraInventory::readCamera(int cameraNumber, T fallback, Read read) const
{
    // The lock is held while read runs, so clear cannot delete the camera meanwhile, and each
    // getter copies its value out before the lock drops.
    QMutexLocker lock(&camerasMutex);
    const ZeloCamera* cam = cameras.value(cameraNumber);
    return cam ? read(cam) : fallback;
}

QString ZeloCameraInventory::cameraName(int cameraNumber) const
{
    return readCamera(cameraNumber, QString(), [](const ZeloCamera* cam) { return QString(cam->name()); });
}

QString ZeloCameraInventory::cameraRawName(int cameraNumber) const
{
    return readCamera(cameraNumber, QString(), [](const ZeloCamera* cam) { return QString(cam->rawName()); });
}

int ZeloCameraInventory::cameraStatus(int cameraNumber) const
{
    return readCamera(cameraNumber, int(CAM_STATUS_UNKNOWN), [](const ZeloCamera* cam) { return int(cam->status()); });
}

int ZeloCameraInventory::cameraType(int cameraNumber) const
{
    // 2 means no such camera, distinct from the analog kind 0 and the IP kind 1.
    return readCamera(cameraNumber, 2, [](const ZeloCamera* cam) { return int(cam->getType()); });
}

int ZeloCameraInventory::cameraPermission(int cameraNumber) const
{
    return readCamera(cameraNumber, int(PERM_NO_CAMERA), [](const ZeloCamera* cam) { return int(cam->permission()); });
}

int ZeloCameraInventory::cameraFlags(int cameraNumber) const
{
    QMutexLocker lock(&camerasMutex);
    ZeloCamera* cam = cameras.value(cameraNumber);
    if (!cam)
        return 0;
    // The PTZ getters return 0 when available, hence the negations. A backup getter of 0 sets the
    // allowed flag.
    int flags = 0;
    if (cam->permission() == PERM_DENIED)
        flags |= ZeloProtocol::CAMFLAG_PERM_DENIED;
    if (cam->getPlaybackPermission())
        flags |= ZeloProtocol::CAMFLAG_PLAYBACK_DENIED;
    if (!cam->getAnalogPTZPermission())
        flags |= ZeloProtocol::CAMFLAG_PAN_TILT;
    if (!cam->getPTZZoomPermission())
        flags |= ZeloProtocol::CAMFLAG_ZOOM;
    if (!cam->getPTZIrisPermission())
        flags |= ZeloProtocol::CAMFLAG_IRIS;
    if (!cam->getPTZFocusPermission())
        flags |= ZeloProtocol::CAMFLAG_FOCUS;
    if (!cam->getPTZPresetPermission())
        flags |= ZeloProtocol::CAMFLAG_PRESET;
    if (cam->isAudioEnabled())
        flags |= ZeloProtocol::CAMFLAG_AUDIO;
    if (!cam->getBackupPermission())
        flags |= ZeloProtocol::CAMFLAG_BACKUP_ALLOWED;
    return flags;
}

bool ZeloCameraInventory::contains(int cameraNumber) const
{
    QMutexLocker lock(&camerasMutex);
    return cameras.contains(cameraNumber);
}

int ZeloCameraInventory::numCameras() const
{
    QMutexLocker lock(&camerasMutex);
    return cameras.size();
}

QList<int> ZeloCameraInventory::cameraNumbers() const
{
    QMutexLocker lock(&camerasMutex);
    return cameras.keys();
}

ZeloCameraInventory::eErrorType ZeloCameraInventory::cameraThumbnail(int cameraNumber, uchar** data,
                                                                    int& length) const
{
    *data = nullptr;
    length = 0;
    // Lock order: camerasMutex here, then the camera's thumbnailMutex inside getThumbnail,
    // matching the nesting the camera header allows.
    QMutexLocker lock(&camerasMutex);
    ZeloCamera* cam = cameras.value(cameraNumber);
    if (!cam)
        return ERR_CAMERA_NOT_FOUND;
    return cam->getThumbnail(data, length);
}

QByteArray ZeloCameraInventory::cameraThumbnail(int cameraNumber) const
{
    uchar* data = nullptr;
    int length = 0;
    if (cameraThumbnail(cameraNumber, &data, length) != ERR_NONE || !data)
        return QByteArray();
    // Frees the new[] buffer with delete[] once QByteArray has made its own copy.
    const std::unique_ptr<uchar[]> owned(data);
    return QByteArray(reinterpret_cast<const char*>(data), length);
}

QString ZeloCameraInventory::dvrName() const
{
    QMutexLocker lock(&camerasMutex);
    return recorderName;
}

int ZeloCameraInventory::storeThumbnailInterval(int secs)
{
    // Clamps below 1 to 0 (timer off), above a day to 86400, and 1..4 up to 5, so 3 gives 5, 0
    // gives 0 and 100000 gives 86400. The value is only stored; startThumbnailTimer applies it.
    if (secs < 1)
        secs = 0;
    else if (secs > 86400)
        secs = 86400;
    else if (secs < 5)
        secs = 5;
    intervalSecs = secs;
    return secs;
}

// --- the list (proxy thread) -------------------------------------------------------------

ZeloCameraInventory::eErrorType ZeloCameraInventory::dvrNameApi(QString& name)
{
    // Cleared first, so on any error the caller gets an empty string while recorderName keeps its
    // old value.
    name.clear();
    const QString command = QStringLiteral("get_dvr_name");
    QByteArray reply;
    // A malformed reply is an error and keeps the name we have.
    const eErrorType err = channel->simpleCommand(
        command, command + QLatin1Char(' ') + session->sessionId() + QLatin1Char('\n'), 2, nullptr, &reply);
    if (err != ERR_NONE)
        return err;
    if (ZeloProxyReply::parseDvrName(reply, name) != ERR_NONE)
        return ERR_INVALID_RESPONSE;
    // Written under camerasMutex because dvrName reads it from other threads.
    QMutexLocker camLock(&camerasMutex);
    recorderName = name;
    return ERR_NONE;
}

ZeloCameraInventory::eErrorType ZeloCameraInventory::fetchCameraList()
{
    const QString command = QStringLiteral("get_camera_info");
    const QString request = command + QLatin1Char(' ') + session->sessionId() + QLatin1Char('\n');
    // Parsed under the exchange lock, the list merged under camerasMutex inside it.
    return channel->ask(request, ZeloProtocol::kCameraListReplySize,
                        [&](const QByteArray& reply) { return takeCameraList(command, reply); });
}

ZeloCameraInventory::eErrorType ZeloCameraInventory::takeCameraList(const QString& command, const QByteArray& reply)
{
    const QStringList t = ZeloReply::tokens(reply);
    int count = 0;
    QVector<ZeloReply::CameraEntry> entries;
    // A checkEcho count of 2 demands the echoed command plus the count token. Either failure logs
    // the raw reply and leaves the map untouched.
    if (ZeloReply::checkEcho(t, command, 2) != ERR_NONE || ZeloReply::parseCameraList(t, count, entries) != ERR_NONE) {
        channel->logInvalid(command, reply, true);
        return ERR_INVALID_RESPONSE;
    }

    QMutexLocker camLock(&camerasMutex);
    const int serverMajor = session->serverMajor();
    // Versions up to 2.1 count as old: 1.9 and 2.1 are old, while 2.2 and 3.0 are not.
    const bool oldServer = serverMajor < 2 || (serverMajor == 2 && session->serverMinor() <= 1);
    // While reconnecting to an old server, a list shorter than the one held is refused and the
    // held cameras stay. The counter lets 15 refusals through (values 0..14), after which a
    // shorter list is merged. Nothing here resets the counter.
    if (reconnecting && oldServer && count < cameras.size() && rejectedCameraListCount <= 14) {
        ++rejectedCameraListCount;
        // The log shows the command and the short count in place of the reply.
        channel->logInvalid(command, (command + QLatin1Char(' ') + QString::number(count)).toUtf8(), true);
        return ERR_INVALID_RESPONSE;
    }

    ZeloProxyReply::CameraChanges changes;
    ZeloProxyReply::mergeCameraList(cameras, entries, session->isFirstConnect(), changes);
    // Unlocked before the bookkeeping because cameraStatus in the loop below locks camerasMutex
    // again, and a plain QMutex is not recursive.
    camLock.unlock();
    // Status changes are replaced while the other lists append, so only the latest fetch's status
    // changes are kept, while earlier unsent additions, removals and renames remain.
    statusChangedCameras = changes.status;
    addedCameras += changes.added;
    removedCameras += changes.removed;
    nameChangedCameras += changes.renamed;
    permissionChangedCameras += changes.permission;
    for (int number : std::as_const(changes.status))
        QLOG_DEBUG() << (cameraStatus(number) == CAM_STATUS_OFFLINE ? "changed camera status: OFFLINE"
                                                                    : "changed camera status: ONLINE");
    return ERR_NONE;
}

void ZeloCameraInventory::sendChangeSignals(bool isDvrOffline)
{
    // Emits in a fixed order: added, removed, renamed, status, then permission. Names, status and
    // flags are read at emit time, so listeners see current values. All five lists are emptied at
    // the end.
    const QString name = channel->logName();
    for (int number : std::as_const(addedCameras)) {
        emit cameraAdded(number);
        QLOG_DEBUG() << name << " camera added " << number;
    }
    for (int number : std::as_const(removedCameras)) {
        emit cameraRemoved(number);
        QLOG_DEBUG() << name << " camera removed " << number;
    }
    for (int number : std::as_const(nameChangedCameras)) {
        const QString cameraText = cameraName(number);
        emit cameraNameChanged(number, cameraText);
        QLOG_DEBUG() << name << " camera name changed " << number << cameraText;
    }
    for (int number : std::as_const(statusChangedCameras)) {
        const int status = cameraStatus(number);
        emit cameraStatusChanged(number, eCameraStatus(status), isDvrOffline);
        QLOG_DEBUG() << name << " camera status changed " << number << status;
    }
    for (int number : std::as_const(permissionChangedCameras)) {
        const int flags = cameraFlags(number);
        emit cameraPermissionChanged(number, flags);
        QLOG_DEBUG() << name << " camera permission changed " << number << flags;
    }
    addedCameras.clear();
    removedCameras.clear();
    nameChangedCameras.clear();
    statusChangedCameras.clear();
    permissionChangedCameras.clear();
}

void ZeloCameraInventory::markAllOffline()
{
    // Rebuilt from scratch with only the cameras that were not already offline, so exactly those
    // are reported.
    statusChangedCameras.clear();
    {
        QMutexLocker camLock(&camerasMutex);
        for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
            if (it.value()->status() != CAM_STATUS_OFFLINE) {
                it.value()->setStatus(CAM_STATUS_OFFLINE);
                statusChangedCameras.append(it.key());
            }
        }
    }
    // Called after the lock scope closes because sendChangeSignals reads cameras through getters
    // that lock camerasMutex.
    sendChangeSignals(true);
}

void ZeloCameraInventory::markChangedOffline()
{
    {
        QMutexLocker camLock(&camerasMutex);
        for (int number : std::as_const(statusChangedCameras)) {
            ZeloCamera* cam = cameras.value(number);
            if (cam && cam->status() != CAM_STATUS_OFFLINE)
                cam->setStatus(CAM_STATUS_OFFLINE);
        }
    }
    // The list is forgotten without any signal being emitted.
    statusChangedCameras.clear();
}

void ZeloCameraInventory::clear()
{
    QMutexLocker lock(&camerasMutex);
    // Copies the map, empties it, then deletes from the copy, so the map never holds a deleted
    // pointer.
    const auto records = cameras;
    cameras.clear();
    qDeleteAll(records);
}

// --- thumbnails (proxy thread) --------------------------------------------------------------

ZeloCameraInventory::eErrorType ZeloCameraInventory::cameraThumbnailApi(int cameraNumber, uchar** data, int& length)
{
    *data = nullptr;
    length = 0;
    // The list changes on this thread only (fetchCameraList), so the camera
    // read here is still the one when the request goes out.
    const QString rawName = cameraRawName(cameraNumber);
    // Checked separately because cameraRawName also returns an empty string for an unknown camera.
    if (!contains(cameraNumber))
        return ERR_CAMERA_NOT_FOUND;
    const QString request = QStringLiteral("get_thumbnail ") + session->sessionId() + QLatin1Char(' ')
        + QString::number(cameraNumber) + QLatin1Char(' ') + rawName + QLatin1Char('\n');
    // On success, data holds a new[] buffer that the caller frees. The lambda only logs, choosing
    // its message by the failure kind.
    return channel->askBlock(request, ZeloProtocol::kMaxThumbnailBytes, data, length,
                             [&](eErrorType err, const ZeloChannel::BlockInfo& info) {
        const QString& name = channel->logName();
        if (err == ERR_RECEIVE_FAILED) {
            // Stalled means repeated empty reads; any other receive failure gets the channel's
            // generic log.
            if (info.stalled)
                QLOG_ERROR() << name << "camera-" << cameraNumber
                             << " get_thumbnail - 0 byte response recived even after several retry";
            else
                channel->logReceiveError();
        } else if (err == ERR_INVALID_RESPONSE) {
            if (info.badLength)
                QLOG_ERROR() << name << "camera-" << cameraNumber << " invalid data length received in tn API "
                             << QString::number(info.announced);
            QLOG_ERROR() << name << "camera-" << cameraNumber << " get_thumbnail - invalid response - bytes recvd: "
                         << QString::number(info.firstBytes.size()) << " Buffer Data: "
                         << ZeloCommandChannel::printable(info.firstBytes.left(16).toHex());
        }
        // A refusal line leaves the channel in step; anything else that
        // failed may still be arriving and would answer the next camera's
        // request: askBlock marks the link broken then.
    });
}

void ZeloCameraInventory::storeThumbnail(int cameraNumber, const uchar* data, int length)
{
    QMutexLocker camLock(&camerasMutex);
    // A camera removed since the request went out is skipped, and its bytes are dropped.
    if (ZeloCamera* cam = cameras.value(cameraNumber))
        cam->setThumbnail(data, length);
}

ZeloCameraInventory::eErrorType ZeloCameraInventory::updateThumbnails()
{
    // Returns success without work when disconnected, broken or paused, so a timer tick just waits
    // for the next one.
    if (!channel->isConnected() || channel->isBroken() || session->isPaused())
        return ERR_NONE;
    QList<int> numbers;
    {
        // Numbers are collected under the lock and the requests are sent afterwards, so no network
        // wait holds camerasMutex.
        QMutexLocker camLock(&camerasMutex);
        for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
            if (it.value()->status() == CAM_STATUS_ONLINE)
                numbers.append(it.key());
        }
    }
    for (int number : std::as_const(numbers)) {
        uchar* data = nullptr;
        int length = 0;
        const eErrorType err = cameraThumbnailApi(number, &data, length);
        if (err == ERR_INVALID_RESPONSE && !channel->isBroken())
            continue;   // this camera refused (hidden, no picture); the channel is in step, the others go on
        // Any other failure, or a refusal that broke the channel, ends the round and is returned.
        // The remaining cameras wait for the next tick.
        if (err != ERR_NONE)
            return err;
        storeThumbnail(number, data, length);
        delete[] data;
        // No per-camera signal during the first connect.
        if (!session->isFirstConnect())
            emit thumbnailUpdated(number);
    }
    return ERR_NONE;
}

void ZeloCameraInventory::updateMissingThumbnails()
{
    QList<int> numbers;
    {
        QMutexLocker camLock(&camerasMutex);
        for (auto it = cameras.cbegin(); it != cameras.cend(); ++it) {
            // Picks every camera without a picture, whether online or not, unlike
            // updateThumbnails.
            if (!it.value()->isThumbnailAvailable())
                numbers.append(it.key());
        }
    }
    for (int number : std::as_const(numbers)) {
        uchar* data = nullptr;
        int length = 0;
        // Failures are skipped without checking whether the channel broke, so each later camera is
        // still asked.
        if (cameraThumbnailApi(number, &data, length) != ERR_NONE)
            continue;
        storeThumbnail(number, data, length);
        delete[] data;
        emit thumbnailUpdated(number);
    }
}

void ZeloCameraInventory::createThumbnailTimer()
{
    delete thumbnailTimer;   // on our own thread
    // Parentless: it is deleted explicitly here or in deleteThumbnailTimer. The connection's
    // context is this, so it ends with the inventory.
    thumbnailTimer = new QTimer();
    QObject::connect(thumbnailTimer, &QTimer::timeout, this, [this] { updateThumbnails(); });
}

void ZeloCameraInventory::startThumbnailTimer()
{
    // Uses whatever storeThumbnailInterval last stored, where 0 means stop.
    applyThumbnailInterval(intervalSecs.load());
}

void ZeloCameraInventory::applyThumbnailInterval(int secs)
{
    if (!thumbnailTimer)
        return;
    // start() restarts a running timer, so 30 seconds becomes a fresh 30000 ms period.
    if (secs > 0)
        thumbnailTimer->start(secs * 1000);
    else
        thumbnailTimer->stop();
}

void ZeloCameraInventory::stopThumbnailTimer()
{
    if (thumbnailTimer)
        thumbnailTimer->stop();
}

void ZeloCameraInventory::deleteThumbnailTimer()
{
    if (!thumbnailTimer)
        return;
    thumbnailTimer->stop();
    delete thumbnailTimer;   // we are on its thread
    // Nulled so later start, stop or apply calls return without acting.
    thumbnailTimer = nullptr;
}
