#include "recorders/dvrproxy.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>

#include <atomic>
#include <cstdio>
#include <memory>

#include "preferences/devicelistsettings.h"
#include "recorders/streamholder.h"
#include "recorders/recorderworker.h"
#include "common/prompter.h"
#include "protocol/zelodvrproxy.h"
#include "streams/zelostreambase.h"

using namespace ZeloEnum;

namespace {

DvrProxy::CoreCheck& coreCheck()
{
    static DvrProxy::CoreCheck check;
    return check;
}

} // namespace

DvrProxy::DvrProxy(QString ip, QString portText, QString user, QString pass, QString name, int recorderId,
                   QObject* parent)
    : QObject(parent), hostAddress(std::move(ip)), hostPort(std::move(portText)), loginUser(std::move(user)),
      loginPassword(std::move(pass)), shownName(std::move(name)), id(recorderId)
{
    // The queued relays need the meta types; registering is idempotent.
    static const bool registered = (registerMetaTypes(), true);
    Q_UNUSED(registered);
}

DvrProxy::~DvrProxy()
{
    // Handles still holding a shared stream lose it with the core.
    QSet<StreamHolder*> all;
    for (const QList<StreamHolder*>& list : std::as_const(holders)) {
        for (StreamHolder* h : list)
            all.insert(h);
    }
    holders.clear();
    startedHolders.clear();
    for (StreamHolder* h : std::as_const(all))
        h->detachFromProxy();
    if (!core)
        return;
    dropRelays();
    QObject::disconnect(core, nullptr, this, nullptr);
    ZeloDvrProxy* doomed = core;
    core = nullptr;
    // Its destructor joins the recorder thread, which may be in the middle
    // of a network exchange.
    RecorderWorker::post([doomed] { delete doomed; });
}

bool DvrProxy::waitForCoreTeardown(int timeoutMs)
{
    return RecorderWorker::waitForIdle(timeoutMs);
}

void DvrProxy::registerMetaTypes()
{
    ZeloEnum::registerMetaTypes();
    qRegisterMetaType<DvrProxy::StreamResolution>("DvrProxy::StreamResolution");
    qRegisterMetaType<QList<QString>>("QList<QString>");
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
}

void DvrProxy::setCoreCheck(CoreCheck check)
{
    coreCheck() = std::move(check);
}

namespace {
// A notice that comes with a check's answer, which may arrive while another
// box is up: shown after it.
void informWhenIdle(const QString& title, const QString& text)
{
    Prompter::whenIdle(QCoreApplication::instance(), [title, text] { Prompter::instance().inform(nullptr, title, text); });
}

// Maps the core's answer to a check result, with its notice. A refused login
// is told at once: the form that asked stays up for the user to correct it.
int checkResult(int answer, const QString& ip)
{
    switch (answer) {
    case ERR_NONE:
    case ERR_SERVER_UPGRADE_FOR_FEATURES:
        return DvrProxy::CHECK_USABLE;
    case ERR_LOGIN_FAILED:
        Prompter::instance().inform(
            nullptr, DvrProxy::tr("Login Failed"),
            DvrProxy::tr("Login to NVR '%1' failed. Please edit NVR user account and password information.")
                .arg(ip.toHtmlEscaped()));
        return DvrProxy::CHECK_LOGIN_REFUSED;
    case ERR_SERVER_UPGRADE_NEEDED:
        informWhenIdle(
            DvrProxy::tr("NVR Software Upgrade Required"),
            DvrProxy::tr("NVR '%1' cannot support all features available on this version of Zelo Viewer. We recommend you to "
               "update the NVR software.")
                .arg(ip.toHtmlEscaped()));
        return DvrProxy::CHECK_USABLE;
    case ERR_CLIENT_UPGRADE_NEEDED:
        informWhenIdle(
            DvrProxy::tr("Zelo Viewer Upgrade Recommended"),
            DvrProxy::tr("This version of Zelo Viewer cannot support all features of NVR '%1'. We recommend you update Zelo "
               "Viewer.")
                .arg(ip.toHtmlEscaped()));
        return DvrProxy::CHECK_USABLE;
    default:
        return DvrProxy::CHECK_FAILED;
    }
}
} // namespace

void DvrProxy::checkConnection(QString ip, QString portText, QString user, QString pass, QObject* context,
                               Checked checked)
{
    // The check blocks on the network for up to its connect time-out, so it
    // runs on the recorder worker. The worker only passes the answer on; the
    // guard and the continuation are read on the GUI thread alone. A context
    // gone before the answer takes the notices with it. The real check gives
    // up as soon as the worker is told to stop, so a recorder that never
    // answers cannot hold the program's end.
    const CoreCheck check = coreCheck() ? coreCheck() : CoreCheck([](QString i, QString p, QString u, QString pw) {
        return ZeloDvrProxy::checkConnection(i, p, u, pw, &RecorderWorker::stopping);
    });
    struct Pending {
        QPointer<QObject> context;
        Checked checked;
        QString ip;
    };
    auto pending = std::make_shared<Pending>(Pending{context, std::move(checked), ip});
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RecorderWorker::post([check, pending, ip, portText, user, pass]() mutable {
        const int answer = check(ip, portText, user, pass);
        // The last reference goes with the delivery, on the GUI thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [pending = std::move(pending), answer] {
            QApplication::restoreOverrideCursor();
            if (!pending->context)
                return;
            const int result = checkResult(answer, pending->ip);
            if (pending->context && pending->checked)
                pending->checked(result);
        }, Qt::QueuedConnection);
    });
}

ZeloEnum::eResolutionType DvrProxy::toCoreResolution(int res)
{
    switch (res) {
    case STREAM_RES_0: return eResolutionType(0);
    case STREAM_RES_LOW: return eResolutionType(1);
    case STREAM_RES_2: return eResolutionType(2);
    case STREAM_RES_3: return eResolutionType(3);
    case STREAM_RES_4: return eResolutionType(4);
    case STREAM_RES_5: return eResolutionType(10);
    case STREAM_RES_HIGH: return eResolutionType(11);
    default: return eResolutionType(1);
    }
}

DvrProxy::StreamResolution DvrProxy::fromCoreResolution(int res)
{
    switch (res) {
    case 0: return STREAM_RES_0;
    case 1: return STREAM_RES_LOW;
    case 2: return STREAM_RES_2;
    case 3: return STREAM_RES_3;
    case 4: return STREAM_RES_4;
    case 10: return STREAM_RES_5;
    case 11: return STREAM_RES_HIGH;
    default: return STREAM_RES_0;
    }
}

int DvrProxy::streamKey(int cameraNumber, eResolutionType res)
{
    return (cameraNumber << 16) | int(res);
}

// --- connection -----------------------------------------------------------------

void DvrProxy::connectToDvr()
{
    if (core)
        return;
    const bool lowBandwidth = DeviceListSettings::useLowBandwidth();
    core = new (std::nothrow)
        ZeloDvrProxy(hostAddress, hostPort, loginUser, loginPassword, shownName, lowBandwidth, nullptr);
    if (!core) {
        fputs("Could not allocate ZeloDvrProxy class. Internal error. Must exit.\n", stderr);
        return;
    }
    connect(core, &ZeloDvrProxy::dvrReady, this, &DvrProxy::slotDR);
    core->connectToDvr();
}

void DvrProxy::updateDeviceName(QString name)
{
    // The core keeps the name it was created with for its own log lines.
    shownName = name;
    emit dvrNameChanged(id);
}

void DvrProxy::signalClose()
{
    emit connectionClosed();
}

void DvrProxy::signalClosePhaseTwo()
{
    emit connectionClosedPhaseTwo();
}

void DvrProxy::markProxyForDeletion()
{
    if (core)
        core->markForDeletion();
}

void DvrProxy::pauseEverything()
{
    if (core)
        core->setPaused(true);
}

void DvrProxy::resumeEverything()
{
    if (core)
        core->setPaused(false);
}

void DvrProxy::slotDR(QString)
{
    if (!core)
        return;
    readyNow = true;
    connectRelays();
    emit dvrReady(id);
}

void DvrProxy::connectRelays()
{
    // What the GUI adds to the core's events: stream answers in the GUI's
    // resolutions, and version notices. The rest is followed from the core.
    if (relays.isEmpty()) {
        relays << connect(&core->streams(), &ZeloStreamRegistry::streamReady, this, &DvrProxy::slotSR)
               << connect(core, &ZeloDvrProxy::serverVersionChanged, this, &DvrProxy::handleServerVersionChange);
    }
}

void DvrProxy::dropRelays()
{
    for (const QMetaObject::Connection& c : std::as_const(relays))
        disconnect(c);
    relays.clear();
}

void DvrProxy::slotSR(eErrorType err, int cameraNumber, eResolutionType res, QString streamId)
{
    const StreamResolution r = fromCoreResolution(res);
    if (err == ERR_NONE)
        emit streamReady(cameraNumber, r, streamId);
    else
        emit streamSetupFailed(cameraNumber, r, streamId, tr("Stream setup failed"));
}

void DvrProxy::handleServerVersionChange(QString ip, eErrorType status)
{
    QString title;
    QString text;
    switch (status) {
    case ERR_SERVER_UPGRADE_NEEDED:
        title = tr("NVR Software Upgrade Required");
        text = tr("This version of Zelo Viewer cannot support NVR '%1'. Please update the NVR software.");
        break;
    case ERR_SERVER_UPGRADE_FOR_FEATURES:
        title = tr("Some Features Not Available");
        text = tr("Some features of Zelo Viewer may not be available with NVR '%1'.");
        break;
    case ERR_CLIENT_UPGRADE_NEEDED:
        title = tr("Zelo Viewer Upgrade Advised");
        text = tr("Please upgrade Zelo Viewer for a better experience with NVR '%1'.");
        break;
    default:
        return;
    }
    // Comes with a recorder's login, at any time: after the box that is up.
    text = text.arg(ip.toHtmlEscaped());
    Prompter::whenIdle(this, [title, text] { Prompter::instance().inform(nullptr, title, text); });
}

// --- streams --------------------------------------------------------------------

void DvrProxy::setupStream(int cameraNumber, StreamResolution res, QString& requestId, bool playback,
                           bool forceFramePull)
{
    if (!core || !readyNow)
        return;
    core->setupStreamAsync(cameraNumber, toCoreResolution(res), requestId, playback, forceFramePull);
}

ZeloStreamBase* DvrProxy::getStream(int cameraNumber, StreamResolution res, StreamHolder* holder)
{
    if (!core || !readyNow)
        return nullptr;
    const eResolutionType coreRes = toCoreResolution(res);
    const int key = streamKey(cameraNumber, coreRes);
    ZeloStreamBase* stream = streams.value(key);
    if (!stream) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        stream = core->streams().streamObject(cameraNumber, coreRes);
        QApplication::restoreOverrideCursor();
        if (stream && closing.contains(key)) {
            if (stream->uuid() == closing.value(key))
                return nullptr;   // being closed: the tile sets up again
            closing.remove(key);  // a new object since
        }
        if (!stream)
            return nullptr;   // nothing counted: the caller holds no stream
        streams.insert(key, stream);
    }
    refCounts[key] += 1;
    if (holder)
        holders[key].append(holder);
    return stream;
}

int DvrProxy::keyOf(const ZeloStreamBase* stream) const
{
    for (auto it = streams.constBegin(); it != streams.constEnd(); ++it) {
        if (it.value() == stream)
            return it.key();
    }
    return -1;
}

void DvrProxy::forgetHolder(StreamHolder* holder)
{
    for (auto it = holders.begin(); it != holders.end();) {
        it.value().removeAll(holder);
        if (it.value().isEmpty())
            it = holders.erase(it);
        else
            ++it;
    }
    for (auto it = startedHolders.begin(); it != startedHolders.end();) {
        it.value().remove(holder);
        if (it.value().isEmpty())
            it = startedHolders.erase(it);
        else
            ++it;
    }
}

void DvrProxy::closeLater(ZeloStreamBase* stream, StreamHolder* holder)
{
    if (!readyNow || !stream)
        return;
    const int key = keyOf(stream);
    if (key < 0 || !refCounts.contains(key)) {
        fputs("ERROR:: closeStream() ref. count\n", stderr);
        return;
    }
    if (holder) {
        const bool wasStarted = startedHolders.value(key).contains(holder);
        forgetHolder(holder);
        // A holder that leaves while started stops the stream when no other
        // started holder needs it.
        if (wasStarted && !startedHolders.contains(key) && refCounts.value(key) > 1)
            stream->stopStream();
    }
    const int count = refCounts.value(key);
    if (count <= 1) {
        refCounts.remove(key);
        streams.remove(key);
        holders.remove(key);
        startedHolders.remove(key);
        // Closed by the key it is registered under: electronic PTZ may have
        // switched the stream's own resolution since.
        if (core) {
            closing.insert(key, stream->uuid());
            core->closeStreamAsync(key >> 16, eResolutionType(key & 0xffff));
        }
    } else {
        refCounts[key] = count - 1;
    }
}

void DvrProxy::closeStream(int cameraNumber, StreamResolution res)
{
    if (!core)
        return;
    const eResolutionType coreRes = toCoreResolution(res);
    if (refCounts.contains(streamKey(cameraNumber, coreRes)))
        return;   // handles hold it; the last release closes it
    // A stream counted under another key (electronic PTZ switched its
    // resolution) is held as well.
    if (ZeloStreamBase* s = core->streams().streamObject(cameraNumber, coreRes)) {
        if (keyOf(s) >= 0)
            return;
    }
    core->closeStreamAsync(cameraNumber, coreRes);
}

int DvrProxy::holderStarted(StreamHolder* holder)
{
    const int key = keyOf(holder ? holder->sharedStream() : nullptr);
    if (key < 0)
        return 0;
    QSet<StreamHolder*>& set = startedHolders[key];
    set.insert(holder);
    return set.size();
}

int DvrProxy::holderStopped(StreamHolder* holder)
{
    const int key = keyOf(holder ? holder->sharedStream() : nullptr);
    if (key < 0 || !startedHolders.contains(key))
        return 0;
    QSet<StreamHolder*>& set = startedHolders[key];
    set.remove(holder);
    const int left = set.size();
    if (left == 0)
        startedHolders.remove(key);
    return left;
}

bool DvrProxy::isPacer(const StreamHolder* holder) const
{
    for (auto it = holders.constBegin(); it != holders.constEnd(); ++it) {
        if (!it.value().isEmpty() && it.value().first() == holder)
            return true;
    }
    return false;
}
