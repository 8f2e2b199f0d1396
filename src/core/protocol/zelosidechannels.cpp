/*
 * Owns the audio channel and the backup worker, each created on first use under its own mutex and
 * each running its own thread. Audio frames and errors reach this object's signals only while the
 * sender's channel number matches the latest channel and its run number matches the latest start.
 * Backup signals pass only while the worker's running job is in the followed list. For teardown,
 * the pointer is taken and cleared under the lock and deleted outside it, because deletion joins
 * the worker's thread. backup_cancel is a text command sent on the command channel.
 */
#include "protocol/zelosidechannels.h"

#include <QMutexLocker>

#include <atomic>

#include "QsLog.h"
#include "protocol/zelobackupreply.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zelorecordersession.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zeloprocessaudiostream.h"
#include "protocol/zeloprocessbackup.h"
#include "streams/zelostreamcontext.h"

using namespace ZeloEnum;

namespace {
// An atomic shared by the whole process, so the setter and getter may be called from any thread;
// it starts at 7000 ms.
std::atomic<int> gBackupRestoreDelayMs{7000};
const char* const kBackupCancelCmd = "backup_cancel";
} // namespace

ZeloSideChannels::ZeloSideChannels(ZeloCommandChannel* c, ZeloRecorderSession* s, QString name, CancelPoster cancel)
    : channel(c)
    , session(s)
    , deviceName(std::move(name))
    , postCancel(std::move(cancel))
{
}

// Audio is torn down first, then backup; each deletion joins its worker's thread.
ZeloSideChannels::~ZeloSideChannels()
{
    deleteAudioChannel();
    deleteBackupWorker();
}

void ZeloSideChannels::setBackupRestoreDelayMs(int ms)
{
    gBackupRestoreDelayMs = ms;
}

int ZeloSideChannels::backupRestoreDelayMs()
{
    return gBackupRestoreDelayMs.load();
}

// --- audio channel -------------------------------------------------------------------------

void ZeloSideChannels::ensureAudio()
{
    if (audio)
        return;
    // Both channels are created from the command channel's known host and port.
    audio = new ZeloProcessAudioStream(channel->knownHost(), channel->port());
    audioRun = 0;   // a new channel numbers its runs from 1 again
    // Example: channel 1 is deleted and channel 2 is created; a block from channel 1 still queued
    // carries number 1, no longer matches audioChannels, and is dropped.
    const quint64 number = ++audioChannels;
    // Queued to this object's thread (the proxy's); what comes for another
    // run than the latest start's goes no further.
    QObject::connect(audio, &ZeloProcessAudioStream::nextAudioFrame, this,
                     [this, number](QByteArray samples, int sampleSize, quint64 run) {
                         if (audioRunOpen(number, run))
                             emit nextAudioFrame(samples, sampleSize);
                     });
    QObject::connect(audio, &ZeloProcessAudioStream::audioNetworkError, this, [this, number](quint64 run) {
        if (audioRunOpen(number, run))
            emit audioNetworkError();
    });
}

bool ZeloSideChannels::audioRunOpen(quint64 channelNumber, quint64 run)
{
    QMutexLocker lock(&audioMutex);
    // Example: a start returns run 3, then a stop sets audioRun to 0, so a queued block tagged 3
    // fails; the next start returns 4, and only blocks tagged 4 pass.
    return audio && channelNumber == audioChannels && run == audioRun;
}

void ZeloSideChannels::startAudioStream(int cameraNumber, bool highRes)
{
    QMutexLocker lock(&audioMutex);
    // ensureAudio requires audioMutex to be held, and this call provides it.
    ensureAudio();
    // The run is stored under audioMutex, so audioRunOpen on the proxy thread sees either the old
    // run or the new one, never a mix.
    audioRun = audio->startLiveAudioStream(session->currentLoginSessionId(), cameraNumber,
                                           highRes ? RES_HIGH : RES_LOW);
}

void ZeloSideChannels::stopAudioStream(int cameraNumber, bool highRes)
{
    QMutexLocker lock(&audioMutex);
    if (!audio)
        return;
    audio->stopLiveAudioStream(session->currentLoginSessionId(), cameraNumber, highRes ? RES_HIGH : RES_LOW);
    // Setting the run to 0 shuts the relay for blocks of the stopped run that are still queued.
    audioRun = 0;
}

void ZeloSideChannels::startAudioPlayback(ZeloStreamContextBase* context)
{
    // A null context is logged, and no channel is created.
    if (!context) {
        QLOG_ERROR() << channel->logName() << " Creation of audio stream object has failed, please retry";
        return;
    }
    QMutexLocker lock(&audioMutex);
    ensureAudio();
    audioRun = audio->startPlaybackAudioStream(session->currentLoginSessionId(), context->sessionId());
}

void ZeloSideChannels::stopAudioPlayback(ZeloStreamContextBase* context)
{
    if (!context)
        return;
    QMutexLocker lock(&audioMutex);
    if (!audio)
        return;
    audio->stopPlaybackAudioStream(session->currentLoginSessionId(), context->sessionId());
    audioRun = 0;
}

bool ZeloSideChannels::hasAudioChannel() const
{
    QMutexLocker lock(&audioMutex);
    return audio != nullptr;
}

bool ZeloSideChannels::audioChannelRunning() const
{
    QMutexLocker lock(&audioMutex);
    return audio && audio->isSessionActive();
}

void ZeloSideChannels::audioLinkBroken()
{
    // hasAudioChannel takes the lock and releases it before the emit, so no lock is held while the
    // signal is emitted.
    if (hasAudioChannel())
        emit audioNetworkError();
}

void ZeloSideChannels::deleteAudioChannel()
{
    ZeloProcessAudioStream* doomed = nullptr;
    {
        QMutexLocker lock(&audioMutex);
        doomed = audio;
        audio = nullptr;
    }
    // The delete happens after the lock is released. From now on audioRunOpen fails, because
    // `audio` is null.
    delete doomed;   // ends its session and joins its thread (every wait is cut short)
}

// --- backup worker -------------------------------------------------------------------------

bool ZeloSideChannels::startBackup(qint64 cameraBitMask, qint64 timeval, int durationSecs, const QString& backupPath)
{
    // queueBackup records the job number before the worker is told, so the relays are already open
    // for the job's first signals.
    if (!queueBackup())
        return false;
    // No lock is held: the worker takes the job on its own thread.
    emit startBackupVideoForCamera(cameraBitMask, timeval, durationSecs, backupPath);
    return true;
}

bool ZeloSideChannels::queueBackup()
{
    // Without the feature, no worker is created and nothing is queued.
    if (!(session->features() & ZeloProtocol::FEATURE_BACKUP))
        return false;
    QMutexLocker lock(&backupMutex);
    if (!backup) {
        backup = new ZeloProcessBackup(session, postCancel, channel->knownHost(), channel->port(), deviceName);
        // The queued connection runs the job on the worker's thread, not on the GUI thread.
        QObject::connect(this, &ZeloSideChannels::startBackupVideoForCamera, backup,
                         &ZeloProcessBackup::backupVideoForCamera, Qt::QueuedConnection);
        // Connected once. The relays run on the worker's thread and let
        // through only the jobs the GUI still follows.
        QObject::connect(
            backup, &ZeloProcessBackup::cameraFileEstimation, this,
            [this](QString fileName, qlonglong estimateSize) {
                // These are direct connections, so each relay runs inside the worker's emission
                // and backupRelayOpen can ask which job is running. Progress signals pass false
                // and keep following the job.
                if (backupRelayOpen(false))
                    emit cameraFileEstimation(fileName, estimateSize);
            },
            Qt::DirectConnection);
        QObject::connect(
            backup, &ZeloProcessBackup::filegenerationProgress, this,
            [this](int percent) {
                if (backupRelayOpen(false))
                    emit filegenerationProgress(percent);
            },
            Qt::DirectConnection);
        QObject::connect(
            backup, &ZeloProcessBackup::downloadProgress, this,
            [this](qlonglong downloadSize) {
                if (backupRelayOpen(false))
                    emit downloadProgress(downloadSize);
            },
            Qt::DirectConnection);
        QObject::connect(
            backup, &ZeloProcessBackup::backupCameraDownloadCompleted, this,
            [this] {
                if (backupRelayOpen(false))
                    emit backupCameraDownloadCompleted();
            },
            Qt::DirectConnection);
        QObject::connect(
            backup, &ZeloProcessBackup::backupDownloadCompleted, this,
            [this] {
                // Completion, network error and failure pass true, which stops following the job
                // once its last signal has passed.
                if (backupRelayOpen(true))
                    emit backupDownloadCompleted();
            },
            Qt::DirectConnection);
        QObject::connect(
            backup, &ZeloProcessBackup::backupNetworkError, this,
            [this] {
                if (backupRelayOpen(true))
                    emit backupNetworkError();
            },
            Qt::DirectConnection);
        QObject::connect(
            backup, &ZeloProcessBackup::backupOperationFailed, this,
            [this](int errorCode) {
                if (backupRelayOpen(true))
                    emit backupOperationFailed(errorCode);
            },
            Qt::DirectConnection);
    }
    // Each successful call adds one job number, so every startBackup is followed separately.
    backupJobsFollowed.append(backup->jobQueued());
    return true;
}

void ZeloSideChannels::pauseBackup(bool pause)
{
    QMutexLocker lock(&backupMutex);
    if (backup)
        backup->setPaused(pause);
}

QString ZeloSideChannels::cancelBackupJobs()
{
    QMutexLocker lock(&backupMutex);
    // The list is cleared before the worker reacts, so no relay from any queued job passes from
    // now on; with no worker, an empty id is returned.
    backupJobsFollowed.clear();
    return backup ? backup->cancelJobs() : QString();
}

bool ZeloSideChannels::hasBackupWorker() const
{
    QMutexLocker lock(&backupMutex);
    return backup != nullptr;
}

bool ZeloSideChannels::backupRelayOpen(bool ending)
{
    // This lock is taken inside the worker's emission, which is why the worker is deleted outside
    // the lock.
    QMutexLocker lock(&backupMutex);
    if (!backup)
        return false;
    // We are on the worker's thread, inside one of its emissions.
    const int i = backupJobsFollowed.indexOf(backup->runningJob());
    // The running job is not followed, because it was cancelled or the running job is unknown, so
    // its signal is dropped.
    if (i < 0)
        return false;
    if (ending)
        backupJobsFollowed.removeAt(i);
    return true;
}

ZeloSideChannels::eErrorType ZeloSideChannels::doBackupCancel(const QString& backupSessionId)
{
    if (!(session->features() & ZeloProtocol::FEATURE_BACKUP))
        return ERR_FEATURE_NOT_SUPPORTED;
    int result = 0;
    // The parsed result is discarded; only the error code is returned.
    return backupCancelApi(backupSessionId, result);
}

ZeloSideChannels::eErrorType ZeloSideChannels::backupCancelApi(const QString& backupSessionId, int& result)
{
    const QString command = QLatin1String(kBackupCancelCmd);
    // With an empty id nothing is sent: a missing link or login reports its own error, otherwise
    // ERR_NO_SESSION.
    if (backupSessionId.isEmpty()) {
        // Nothing to cancel; a link or login that is missing is still the error told.
        const eErrorType err = channel->checkSession();
        return err != ERR_NONE ? err : ERR_NO_SESSION;
    }
    // The request is one line: "backup_cancel", the login session id and the recorder's backup id.
    const QString request =
        command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ') + backupSessionId + QLatin1Char('\n');
    // The parser writes `result` through the reference captured by the lambda; a reply that does
    // not parse is logged and becomes ERR_INVALID_RESPONSE.
    return channel->ask(request, ZeloProtocol::kTextReplySize, [&](const QByteArray& reply) {
        if (ZeloBackupReply::parseCancel(reply, result) != ERR_NONE) {
            channel->logInvalidSize(command, reply);
            return ERR_INVALID_RESPONSE;
        }
        return ERR_NONE;
    }, {ZeloCommandChannel::Link::Session, ZeloCommandChannel::Trace::Quiet});
}

void ZeloSideChannels::linkLost()
{
    // Only the backup worker is told here; audio learns of a broken link through audioLinkBroken.
    QMutexLocker lock(&backupMutex);
    if (backup)
        backup->connectionClosed();
}

void ZeloSideChannels::restoreBackupConnection()
{
    QMutexLocker lock(&backupMutex);
    // The worker is given the channel's current host.
    if (backup)
        backup->connectionRestored(channel->host());
}

void ZeloSideChannels::deleteBackupWorker()
{
    ZeloProcessBackup* worker = nullptr;
    {
        QMutexLocker lock(&backupMutex);
        worker = backup;
        backup = nullptr;
        // The followed list is cleared under the lock, so relays fired during teardown all fail.
        backupJobsFollowed.clear();
    }
    if (worker) {
        // The worker is told the connection closed before it is deleted and its thread joined.
        worker->connectionClosed();
        delete worker;   // cancels its job and joins its thread
    }
}
