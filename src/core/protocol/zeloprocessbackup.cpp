/*
 * Downloads a recorder's video backup into local files, on a worker thread of its own and over a
 * TCP connection that carries one text request line and one reply at a time. A job,
 * backupVideoForCamera, starts the backup and polls its state until the recorder is ready. Then,
 * for each file, it asks for the name and size, streams the content into a new local file,
 * confirms that file, and at the end marks the whole backup completed. Along the way it emits
 * progress and at most one ending signal. Other threads reach the running job only through
 * counters and flags guarded by idMutex or atomics, and every wait of the job wakes on
 * wakeCondition. Failed exchanges, other than invalid replies and recorder error codes, are
 * retried after a connection check, and a file transfer resumes at the offset already written.
 */
#include "protocol/zeloprocessbackup.h"

#include <functional>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>

#include "QsLog.h"
#include "protocol/zelobackupreply.h"
#include "protocol/zelochannel.h"
#include "protocol/zelorecordersession.h"

using namespace ZeloEnum;

namespace {

// Guards gTiming, which every instance shares; timing() hands out a copy, so a job reads
// consistent values even while setTiming runs on another thread.
QMutex gTimingMutex;
ZeloProcessBackup::Timing gTiming;

// Each request line begins with one of these words, then the login session id and the arguments,
// as built in sendRequest.
const char* const kStartCmd = "backup_video_for_camera";
const char* const kStateCmd = "backup_get_state";
const char* const kFileNameCmd = "backup_get_file_name";
const char* const kContentCmd = "backup_get_file_content";
const char* const kFileDoneCmd = "backup_download_complete";
const char* const kBackupDoneCmd = "backup_completed";

} // namespace

ZeloProcessBackup::Timing ZeloProcessBackup::timing()
{
    QMutexLocker lock(&gTimingMutex);
    return gTiming;
}

void ZeloProcessBackup::setTiming(const Timing& t)
{
    QMutexLocker lock(&gTimingMutex);
    gTiming = t;
}

// The object is moved to workerThread here, so calls queued to it run there one after another. The
// thread has no parent and is deleted by the destructor.
ZeloProcessBackup::ZeloProcessBackup(const ZeloRecorderSession* s, CancelOnRecorder cancel, QString h, QString pt,
                                     QString name, QObject* parent)
    : QObject(parent)
    , login(s)
    , cancelOnRecorder(std::move(cancel))
    , host(std::move(h))
    , port(std::move(pt))
    , recorderName(std::move(name))
{
    // Allocated once and reused by every content read, which never reads more than kChunkBytes at
    // a time.
    chunkBuffer.resize(kChunkBytes);
    workerThread = new QThread();
    workerThread->setObjectName(QStringLiteral("Backup"));
    moveToThread(workerThread);
    workerThread->start(QThread::InheritPriority);
}

bool ZeloProcessBackup::loggedIn() const
{
    return login && login->isLoggedIn();
}

QString ZeloProcessBackup::loginSessionId() const
{
    return login ? login->currentLoginSessionId() : QString();
}

ZeloProcessBackup::~ZeloProcessBackup()
{
    // Every wait of a job looks at this flag, so the running job ends within
    // a short slice and the thread can be joined.
    destroying = true;
    wakeJob();
    if (workerThread) {
        workerThread->quit();
        workerThread->wait();
    }
    delete socket;   // the job deletes it on its thread; this is only a fallback
    socket = nullptr;
    delete workerThread;
    workerThread = nullptr;
}

// ============================================================================
// Calls from other threads
// ============================================================================

bool ZeloProcessBackup::backupCancel()
{
    {
        QMutexLocker lock(&idMutex);
        // Cancels every job numbered up to the larger count. For example, with 3 queued and 1
        // started, cancelledUpTo becomes 3: job 1 stops, jobs 2 and 3 return as soon as they
        // start, and a job numbered 4 later runs normally.
        cancelledUpTo = std::max(jobsQueued.load(), jobsStarted.load());
    }
    wakeJob();
    return true;
}

QString ZeloProcessBackup::cancelJobs()
{
    // One critical section with adoptBackupSessionId: either the cancel sees
    // the id (and the caller tells the recorder), or the job sees the cancel.
    QString id;
    {
        QMutexLocker lock(&idMutex);
        cancelledUpTo = std::max(jobsQueued.load(), jobsStarted.load());
        // Read in the same section that sets the cancel. An empty id means the recorder has not
        // yet named the running backup (or it is over), and the job then meets the cancel in
        // adoptBackupSessionId.
        id = backupSessionId;
    }
    wakeJob();
    return id;
}

void ZeloProcessBackup::wakeJob()
{
    // Holding wakeMutex while waking pairs with pauseFor, which holds it from its check to its
    // wait, so a wake sent after a flag is set cannot fall between them.
    QMutexLocker lock(&wakeMutex);
    wakeCondition.wakeAll();
}

quint64 ZeloProcessBackup::jobQueued()
{
    // Callers count each job they queue, so a cancel also reaches jobs still waiting in the queue.
    // The job's own number comes from jobsStarted when it begins.
    return ++jobsQueued;
}

void ZeloProcessBackup::connectionClosed()
{
    QMutexLocker lock(&idMutex);
    // Only flags: the job's thread acts on them in CheckForConnection at its next retry. Each call
    // clears the other flag, so the latest call wins.
    closePending = true;
    restorePending = false;
}

void ZeloProcessBackup::connectionRestored(QString h)
{
    QMutexLocker lock(&idMutex);
    // Changed under idMutex because ConnectToHost reads the host through currentHost on the job's
    // thread.
    host = std::move(h);
    closePending = false;
    restorePending = true;
}

void ZeloProcessBackup::setPaused(bool pause)
{
    // Read by the content loop, whose read waits also end on a pause, so the pause takes hold at
    // once.
    paused = pause;
    wakeJob();
}

QString ZeloProcessBackup::currentHost() const
{
    QMutexLocker lock(&idMutex);
    return host;
}

void ZeloProcessBackup::setBackupSessionId(const QString& id)
{
    QMutexLocker lock(&idMutex);
    backupSessionId = id;
}

bool ZeloProcessBackup::adoptBackupSessionId(const QString& id)
{
    QMutexLocker lock(&idMutex);
    // Check and store happen under idMutex, the same lock cancelJobs uses, so exactly one side
    // sees the other.
    if (isCancelled())
        return false;
    backupSessionId = id;
    return true;
}

bool ZeloProcessBackup::isCancelled() const
{
    // currentJob is 0 before any job has run, so nothing counts as cancelled then. With currentJob
    // 4 and cancelledUpTo 3, the job runs.
    return destroying || (currentJob != 0 && currentJob <= cancelledUpTo);
}

bool ZeloProcessBackup::shouldStop() const
{
    // A job that has failed also ends every wait and loop, just as a cancel does.
    return jobFailed || isCancelled();
}

bool ZeloProcessBackup::pauseFor(int ms)
{
    // Clamped because a negative value would make QDeadlineTimer never expire; 0 expires at once,
    // so the call only re-checks the stop state. Returns true when the job may go on.
    const QDeadlineTimer deadline(std::max(0, ms));
    QMutexLocker lock(&wakeMutex);
    while (!shouldStop() && !deadline.hasExpired())
        wakeCondition.wait(&wakeMutex, deadline);
    return !shouldStop();
}

// ============================================================================
// The job
// ============================================================================

void ZeloProcessBackup::backupVideoForCamera(qlonglong cameraBitMask, qlonglong timeval, int durationSecs,
                                             QString path)
{
    // Every piece of per-job state is reset here, because the same object runs one job after
    // another on its thread.
    currentJob = ++jobsStarted;
    jobFailed = false;
    endingSent = false;
    paused = false;
    count = 0;
    downloadSize = 0;
    setBackupSessionId(QString());
    backupPath = path;
    localFilePath.clear();
    // Cancelled while it waited in the queue: the cancel has already been answered
    // the cancel, so the job neither runs nor says anything.
    if (isCancelled())
        return;

    // The do/while(false) lets each failure break out to the shared cleanup at the end.
    do {
        if (!loggedIn()) {
            QLOG_ERROR() << "start backup video API has failed with empty session ID";
            processBackupOperationFailed(BACKUP_ERR_OFFLINE);
            break;
        }
        if (!ConnectToHost()) {
            finishJob(Ending::NetworkError);
            break;
        }
        QString id;
        int code = 0;
        const eErrorType err = getBackupVideoForCameraApi(cameraBitMask, timeval, durationSecs, id, code);
        // The object is being destroyed, so the job goes quietly without an ending signal.
        if (destroying)
            break;
        // The start is never retried: any failure of its exchange, including a send or receive
        // failure, ends the job through processError as an invalid reply.
        if (err != ERR_NONE) {
            QLOG_ERROR() << "start backup video API has failed with return code:" << int(err);
            processError();
            break;
        }
        if (code != 0) {
            QLOG_ERROR() << "start backup video API has failed with error code:" << code;
            processBackupOperationFailed(code);
            break;
        }
        // Fails only when a cancel covers this job, which is why the recorder is then told
        // directly using the id just received.
        if (!adoptBackupSessionId(id)) {
            // The cancel came while the recorder was being asked: it could
            // not name this backup, so tell the recorder now.
            if (cancelOnRecorder)
                cancelOnRecorder(id);
            break;
        }
        // Each pass handles one file. The loop ends on a stop, on any failed step, or after the
        // last file.
        while (!shouldStop()) {
            BackupState state = BACKUP_STATE_REQUEST_RECEIVED;
            if (!waitForBackupReady(state))
                break;
            qint64 size = 0;
            int more = 0;
            QString name;
            if (!getBackupFileName(size, more, name) || shouldStop())
                break;
            if (!getBackupFileContent(name) || shouldStop())
                break;
            if (!setBackupDownloadComplete(name) || shouldStop())
                break;
            emit backupCameraDownloadCompleted();
            // The recorder has another file for this backup; the next pass polls the state again
            // before asking for its name.
            if (more != 0)
                continue;
            if (setBackupCompleted())
                finishJob(Ending::Completed);
            break;
        }
        // Cleared so that a cancelJobs after this point reports no id for a backup that is over.
        setBackupSessionId(QString());
    } while (false);

    // DisconnectFromHost deletes only a connected socket; the delete below covers a socket whose
    // connect failed, and deleting null does nothing.
    DisconnectFromHost();
    delete socket;   // also one whose connect failed; it belongs to this thread
    socket = nullptr;
    connected = false;
}

bool ZeloProcessBackup::waitForBackupReady(BackupState& state)
{
    int progress = 0;
    for (;;) {
        if (shouldStop())
            return false;
        if (!getBackupState(state))
            return false;
        if (state == BACKUP_STATE_READY)
            return true;
        if (state == BACKUP_STATE_ERROR) {
            QLOG_ERROR() << "Getting backup state API reported a failed backup, state:" << int(state);
            processError();
            return false;
        }
        if (shouldStop())
            return false;
        // One step per poll, from 0 up to 99, then no more. A backup that needs more than 100
        // polls stays at 99 until READY.
        if (progress <= 99)
            emit filegenerationProgress(progress++);
        // Timing is read afresh on each poll, so setTiming also reaches a job that is already
        // running.
        if (!pauseFor(timing().pollMs))
            return false;
    }
}

bool ZeloProcessBackup::prepareRetry()
{
    if (shouldStop())
        return false;
    // May end the job itself on a non-transient socket error; pauseFor then returns false at once,
    // because the job has failed.
    CheckForConnection();
    return pauseFor(timing().retryMs);
}

// Sorts each attempt three ways. An invalid reply fails the job as BACKUP_ERR_INVALID_REPLY, a
// recorder error code fails it with that code, and any other error (send, receive, connection, no
// session) is retried after prepareRetry until a stop.
bool ZeloProcessBackup::runWithRetry(const char* what, const std::function<ZeloEnum::eErrorType(int&)>& call)
{
    for (;;) {
        int code = 0;
        const eErrorType err = call(code);
        if (err == ERR_INVALID_RESPONSE) {
            QLOG_ERROR() << what << "API has failed with return code:" << int(ERR_INVALID_RESPONSE);
            processError();
            return false;
        }
        if (err == ERR_NONE && code != 0) {
            QLOG_ERROR() << what << "API has failed with error code:" << code;
            processBackupOperationFailed(code);
            return false;
        }
        if (err == ERR_NONE)
            return true;
        if (!prepareRetry())
            return false;
    }
}

bool ZeloProcessBackup::getBackupState(BackupState& state)
{
    return runWithRetry("Getting backup state", [&](int& code) { return getBackupStateApi(state, code); });
}

bool ZeloProcessBackup::getBackupFileName(qint64& size, int& more, QString& name)
{
    if (!runWithRetry("Getting backup file name",
                      [&](int& code) { return getBackupFileNameApi(size, more, name, code); }))
        return false;
    // Each file starts with localFileCreated false, so its first content read creates the file
    // with NewOnly.
    localFilePath = chooseLocalFile(name);
    localFileCreated = false;
    fileSize = size;
    // Empty when backupPath is empty, when the name leads out of the target folder, or when all
    // 1000 candidate names are taken; the job then fails as a write failure.
    if (localFilePath.isEmpty()) {
        QLOG_ERROR() << " backup file name cannot be used in the target folder:" << ZeloBackupReply::safeFileName(name);
        processBackupOperationFailed(BACKUP_ERR_FILE_WRITE);
        return false;
    }
    emit cameraFileEstimation(localFilePath, size);
    return true;
}

bool ZeloProcessBackup::getBackupFileContent(QString name)
{
    // Kept outside the loop because getBackupFileContentApi advances it by reference, so a retry
    // asks the recorder to resume where the previous read stopped.
    qint64 offset = 0;
    for (;;) {
        int code = 0;
        const eErrorType err = getBackupFileContentApi(name, offset, code);
        // Checked first, because the API returns ERR_NONE when a cancel cuts its header read
        // short.
        if (isCancelled()) {
            discardPartialFile();
            return false;
        }
        if (err == ERR_BACKUP_FILE_WRITE_FAILED) {
            // Failure code 8 has gone out already.
            QLOG_ERROR() << "Getting backup file content API has failed in writing backup content:"
                         << int(ERR_BACKUP_FILE_WRITE_FAILED);
            return false;
        }
        if (err == ERR_INVALID_RESPONSE) {
            QLOG_ERROR() << "Getting backup file content API has failed with return code:" << int(ERR_INVALID_RESPONSE);
            processError();
            return false;
        }
        if (err == ERR_NONE && code != 0) {
            QLOG_ERROR() << "Getting backup file content API has failed with error code:" << code;
            processBackupOperationFailed(code);
            return false;
        }
        if (err == ERR_NONE) {
            // The bytes of this file since the last report go out now, so the
            // reports of a file add up to its size.
            flushProgress();
            return true;
        }
        // A false return means a stop: a failed job keeps its partial file, while a cancelled one
        // deletes it.
        if (!prepareRetry()) {
            // Cancelled while the broken transfer waited for its retry or
            // for the resumed reply: the part already written goes too.
            if (isCancelled())
                discardPartialFile();
            return false;
        }
    }
}

void ZeloProcessBackup::discardPartialFile()
{
    // Nothing was written for this file, so there is nothing to delete.
    if (!localFileCreated)
        return;
    const qint64 have = QFileInfo(localFilePath).size();
    // For example, with fileSize 500 and 500 bytes on disk the file is kept; with 300 bytes on
    // disk it is deleted. When no size was reported (0), any partial file is deleted.
    if (fileSize > 0 && have >= fileSize)
        return;   // complete: kept, as a cancel after the last byte keeps it
    deleteBackupDownloadFile(localFilePath);
    localFileCreated = false;
    count = 0;
    downloadSize = 0;
}

bool ZeloProcessBackup::setBackupDownloadComplete(QString name)
{
    return runWithRetry("Setting backup file download completed",
                        [&](int& code) { return backupDownloadCompleteApi(name, code); });
}

bool ZeloProcessBackup::setBackupCompleted()
{
    return runWithRetry("Setting backup completed", [&](int&) { return backupCompletedApi(); });
}

void ZeloProcessBackup::processError()
{
    // Marking the job failed makes every later wait and exchange stop. Clearing the id means a
    // cancel from now on has no backup to name.
    jobFailed = true;
    setBackupSessionId(QString());
    QLOG_ERROR() << " backup API socket received invalid response string error: ";
    finishJob(Ending::Failed, BACKUP_ERR_INVALID_REPLY);
}

void ZeloProcessBackup::processBackupOperationFailed(int code)
{
    // Code 0 is the recorder's success value, so nothing is reported.
    if (code == 0)
        return;
    jobFailed = true;
    setBackupSessionId(QString());
    QLOG_ERROR() << " backup process Backup Operation Failed error code: " << code;
    finishJob(Ending::Failed, code);
}

void ZeloProcessBackup::finishJob(Ending ending, int code)
{
    // Set before the checks below, so even a suppressed ending stops the job's loops.
    if (ending != Ending::Completed)
        jobFailed = true;
    // One ending per job, and none for a cancelled one.
    if (endingSent || isCancelled())
        return;
    endingSent = true;
    switch (ending) {
    case Ending::Completed:
        emit backupDownloadCompleted();
        break;
    case Ending::Failed:
        emit backupOperationFailed(code);
        break;
    case Ending::NetworkError:
        emit backupNetworkError();
        break;
    }
}

bool ZeloProcessBackup::backupfileReceieved(QFile& file, const char* data, int n)
{
    // A short write fails the job with BACKUP_ERR_FILE_WRITE, which the caller sees as
    // ERR_BACKUP_FILE_WRITE_FAILED.
    if (file.write(data, n) != n) {
        processBackupOperationFailed(BACKUP_ERR_FILE_WRITE);
        return false;
    }
    downloadSize += n;
    // A report goes out on every 102nd chunk. Chunks 1 to 101 raise count from 0 to 101; chunk 102
    // finds count above 100 and reports the bytes of all 102 chunks. flushProgress sends what is
    // left at the end of a file.
    if (count > 100) {
        emit downloadProgress(downloadSize);
        count = 0;
        downloadSize = 0;
    } else {
        ++count;
    }
    return true;
}

void ZeloProcessBackup::flushProgress()
{
    // Reset even when nothing is sent, so the next file's reports start from zero.
    if (downloadSize > 0)
        emit downloadProgress(downloadSize);
    count = 0;
    downloadSize = 0;
}

QString ZeloProcessBackup::chooseLocalFile(const QString& reportedName) const
{
    if (backupPath.isEmpty())
        return QString();
    const QFileInfo prefix(backupPath);
    const QString folder = prefix.absolutePath();
    const QString base = ZeloBackupReply::safeFileName(reportedName);
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? base.left(dot) : base;
    const QString suffix = dot > 0 ? base.mid(dot) : QString();
    for (int n = 0; n < 1000; ++n) {
        const QString name = n == 0 ? base : stem + QStringLiteral(" (%1)").arg(n) + suffix;
        // backupPath acts as a prefix, not a folder. For example, "/data/cam" with "clip.mp4"
        // gives "/data/cam-clip.mp4", then "/data/cam-clip (1).mp4" and so on. A name with no dot,
        // or only a leading one, gets numbered at its end.
        const QString candidate = QDir::cleanPath(prefix.absoluteFilePath() + QLatin1Char('-') + name);
        const QFileInfo info(candidate);
        // A name that cleanPath moves out of the prefix's folder ends the search with no file at
        // all, rather than trying further numbers.
        if (info.absolutePath() != folder)
            return QString();
        // A file that is already there belongs to someone else: never
        // overwrite or delete it, take the next free name.
        if (!info.exists() && !info.isSymLink())
            return candidate;
    }
    return QString();
}

bool ZeloProcessBackup::deleteBackupDownloadFile(QString path)
{
    return QFile::remove(path);
}

// ============================================================================
// Connection
// ============================================================================

bool ZeloProcessBackup::ConnectToHost()
{
    // An open connection is reused across exchanges and files.
    if (connected && socket && socket->state() == QAbstractSocket::ConnectedState)
        return true;
    connected = false;
    if (!loggedIn())
        return false;
    // A fresh socket for every attempt, so its error tells about this one.
    delete socket;
    socket = new QTcpSocket();
    const QString h = currentHost();
    // Only a cancel cuts the connect wait short; pausing does not.
    const ZeloChannel::AbortCheck abort = [this] { return isCancelled(); };
    // A port that does not parse gives 0, and the connect then fails.
    if (ZeloChannel::connectSocket(socket, h, quint16(port.toInt(nullptr, 10)), abort)) {
        connected = true;
        QLOG_ERROR() << " Backup socket connected to ip:" << h << ":" << port;
    } else if (!isCancelled()) {
        QLOG_ERROR() << " Backup socket failed to connect - " << socket->errorString();
    }
    return connected;
}

void ZeloProcessBackup::DisconnectFromHost()
{
    if (!connected || !socket)
        return;
    // abort drops the connection at once, without waiting for unsent data.
    socket->abort();
    connected = false;
    QLOG_ERROR() << " Backup socket connection closed - ";
    delete socket;
    socket = nullptr;
}

void ZeloProcessBackup::CheckForConnection()
{
    if (socket && loggedIn()) {
        const QAbstractSocket::SocketError e = socket->error();
        // These errors count as passing; any other error means the recorder cannot be reached this
        // way.
        const bool transient = e == QAbstractSocket::UnknownSocketError || e == QAbstractSocket::SocketTimeoutError
            || e == QAbstractSocket::RemoteHostClosedError || e == QAbstractSocket::NetworkError;
        if (!transient) {
            // The recorder cannot be reached this way any more: the job ends
            // here instead of retrying for ever without its backup.
            QLOG_ERROR() << " backup network socket error: " << e;
            jobFailed = true;
            setBackupSessionId(QString());
            finishJob(Ending::NetworkError);
            return;
        }
        // The socket is replaced when it is unconnected or shows a known error; an
        // UnknownSocketError on a socket that is still connected leaves it in place.
        if (socket->state() == QAbstractSocket::UnconnectedState || e != QAbstractSocket::UnknownSocketError) {
            DisconnectFromHost();
            ConnectToHost();
        }
    }
    bool close = false;
    bool restore = false;
    {
        // Taken and cleared in one section, so each close or restore is acted on once.
        QMutexLocker lock(&idMutex);
        close = closePending;
        restore = restorePending;
        closePending = false;
        restorePending = false;
    }
    if (close)
        DisconnectFromHost();
    else if (restore)
        ConnectToHost();
}

// ============================================================================
// Exchanges
// ============================================================================

ZeloEnum::eErrorType ZeloProcessBackup::sendRequest(const char* command, const QString& arguments,
                                                    bool needsBackupId, bool cancellable)
{
    // Once a job has failed, no further request goes out on its connection.
    if (!connected || jobFailed)
        return ERR_CONNECTION_FAILED;
    const QString sid = loginSessionId();
    if (sid.isEmpty() || (needsBackupId && backupSessionId.isEmpty()))
        return ERR_NO_SESSION;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return ERR_SEND_FAILED;
    // The arguments start with their own blank, giving for example "backup_get_state <login id>
    // <backup id>" ending in a line feed.
    const QString line = QLatin1String(command) + QLatin1Char(' ') + sid + arguments + QLatin1Char('\n');
    if (!ZeloChannel::sendAll(socket, line.toUtf8(), waitAbort(cancellable)))
        return ERR_SEND_FAILED;
    return ERR_NONE;
}

ZeloChannel::AbortCheck ZeloProcessBackup::waitAbort(bool cancellable) const
{
    // Cancellable waits end on a cancel; the others end only when the object is destroyed, so a
    // reply that is still needed is read to the end.
    if (cancellable)
        return [this] { return isCancelled(); };
    return [this] { return destroying.load(); };
}

ZeloEnum::eErrorType ZeloProcessBackup::exchange(const char* command, const QString& arguments, bool needsBackupId,
                                                 QByteArray& reply, bool cancellable)
{
    reply.clear();
    const eErrorType err = sendRequest(command, arguments, needsBackupId, cancellable);
    if (err != ERR_NONE)
        return err;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return ERR_RECEIVE_FAILED;
    const ZeloChannel::LineResult r =
        ZeloChannel::readLine(socket, kTextReplySize - 1, reply, waitAbort(cancellable));
    if (r == ZeloChannel::LineFailed)
        return ERR_RECEIVE_FAILED;
    if (r == ZeloChannel::LineTooLong) {
        logInvalid(command, kTextReplySize);
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

void ZeloProcessBackup::logInvalid(const char* command, int bytes, const QByteArray& headerBytes) const
{
    // Replies may carry the backup session id: only their size is logged,
    // and for a content header a short hex prefix.
    if (headerBytes.isEmpty())
        QLOG_ERROR() << objectName() << QString::fromLatin1(command) << " - invalid response - bytes recvd: "
                     << QString::number(bytes);
    else
        QLOG_ERROR() << objectName() << QString::fromLatin1(command) << " - invalid response - bytes recvd: "
                     << QString::number(bytes) << " Buffer data: "
                     << QString::fromLatin1(headerBytes.left(16).toHex());
}

ZeloEnum::eErrorType ZeloProcessBackup::getBackupVideoForCameraApi(qint64 cameraBitMask, qint64 timeval,
                                                                   int durationSecs, QString& backupId,
                                                                   int& errorCode)
{
    // Not cut short by a cancel: only the reply names the backup that the
    // recorder has to be told to cancel.
    const QString args = QLatin1Char(' ') + QString::number(cameraBitMask) + QLatin1Char(' ')
        + QString::number(timeval) + QLatin1Char(' ') + QString::number(durationSecs);
    QByteArray reply;
    // No backup id is required yet, since this reply is what names the backup.
    const eErrorType err = exchange(kStartCmd, args, false, reply, false);
    if (err != ERR_NONE)
        return err;
    // A reply that parses is returned even when it carries a non-zero error code; the caller
    // decides what that means.
    if (ZeloBackupReply::parseStart(reply, backupId, errorCode) != ERR_NONE) {
        logInvalid(kStartCmd, reply.size());
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

ZeloEnum::eErrorType ZeloProcessBackup::getBackupStateApi(BackupState& state, int& errorCode)
{
    QByteArray reply;
    const eErrorType err = exchange(kStateCmd, QLatin1Char(' ') + backupSessionId, false, reply);
    if (err != ERR_NONE)
        return err;
    int value = 0;
    if (ZeloBackupReply::parseState(reply, value, errorCode) != ERR_NONE) {
        logInvalid(kStateCmd, reply.size());
        return ERR_INVALID_RESPONSE;
    }
    // The parsed number is taken as a BackupState as it stands; waitForBackupReady acts only on
    // READY and ERROR and keeps polling on any other value.
    state = BackupState(value);
    return ERR_NONE;
}

ZeloEnum::eErrorType ZeloProcessBackup::getBackupFileNameApi(qint64& size, int& more, QString& name, int& errorCode)
{
    QByteArray reply;
    const eErrorType err = exchange(kFileNameCmd, QLatin1Char(' ') + backupSessionId, true, reply);
    if (err != ERR_NONE)
        return err;
    if (ZeloBackupReply::parseFileName(reply, errorCode, size, more, name) != ERR_NONE) {
        logInvalid(kFileNameCmd, reply.size());
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

ZeloEnum::eErrorType ZeloProcessBackup::getBackupFileContentApi(QString name, qint64& offset, int& errorCode)
{
    // Reset so that every early return leaves 0, which callers treat as "no recorder error".
    errorCode = 0;
    const QString args = QLatin1Char(' ') + backupSessionId + QLatin1Char(' ') + name + QLatin1Char(' ')
        + QString::number(offset);
    eErrorType result = sendRequest(kContentCmd, args, true, true);
    if (result != ERR_NONE)
        return result;

    // The header is read up to its third blank (or a line feed), however it
    // was split; the raw bytes after it are left for the loop below.
    QByteArray header;
    const ZeloChannel::HeaderResult hr =
        ZeloChannel::readHeader(socket, 3, kContentHeaderBytes, header, waitAbort(true));
    // A header read cut short by a cancel is not a receive failure; the caller checks isCancelled
    // before anything else.
    if (hr == ZeloChannel::HeaderFailed)
        return isCancelled() ? ERR_NONE : ERR_RECEIVE_FAILED;
    // The announced length may not exceed what is left of the file. For example, with fileSize
    // 1000 and offset 600, at most 400 bytes are allowed; with no known size, the cap is
    // kMaxContentBytes.
    const qint64 maxLength = fileSize > 0 ? fileSize - offset : ZeloBackupReply::kMaxContentBytes;
    qint64 length = 0;
    if (hr == ZeloChannel::HeaderTooLong
        || ZeloBackupReply::parseContentHeader(header, maxLength, errorCode, length) != ERR_NONE) {
        // For a header that is too long, a peek of the buffered bytes is logged instead, since
        // nothing was parsed.
        const QByteArray shown = hr == ZeloChannel::HeaderTooLong ? socket->peek(kContentHeaderBytes) : header;
        logInvalid(kContentCmd, shown.size(), shown.isEmpty() ? QByteArray("-") : shown);
        ZeloChannel::drain(socket);
        return ERR_INVALID_RESPONSE;
    }

    QFile file(localFilePath);
    // Unbuffered: every chunk is in the file once written, so what a broken
    // connection leaves is exactly what the offset says.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered
        | (localFileCreated ? QIODevice::Append : QIODevice::NewOnly);
    // On the first read NewOnly fails if a file has appeared at that path, so no one else's file
    // is overwritten. On a resume the file must hold exactly offset bytes, or the transfer fails
    // rather than leaving a gap or an overlap.
    if (!file.open(mode) || file.size() != offset) {
        processBackupOperationFailed(BACKUP_ERR_FILE_WRITE);
        return ERR_BACKUP_FILE_WRITE_FAILED;
    }
    localFileCreated = true;

    qint64 remaining = length;
    // A pause stops the reads at once, also in the middle of a wait.
    const ZeloChannel::AbortCheck abort = [this] { return isCancelled() || paused.load(); };
    char* chunk = chunkBuffer.data();
    while (remaining > 0) {
        if (isCancelled())
            break;
        // The connection was dropped, or the job failed, while the transfer ran; the caller
        // retries and resumes at offset.
        if (!connected || jobFailed) {
            result = ERR_CONNECTION_FAILED;
            break;
        }
        // Waits in slices of at most pauseMs, then loops back so the connection and cancel checks
        // run again while paused.
        if (paused) {
            const QDeadlineTimer wake(std::max(1, timing().pauseMs));
            QMutexLocker lock(&wakeMutex);
            while (paused && !wake.hasExpired() && !isCancelled())
                wakeCondition.wait(&wakeMutex, wake);
            continue;
        }
        // Reads never go past remaining, so bytes that follow this content on the socket are left
        // unread.
        const qint64 n = ZeloChannel::readSome(socket, chunk, std::min<qint64>(kChunkBytes, remaining), abort);
        if (n == 0)
            continue;   // cancelled or paused: seen at the top
        if (n < 0) {
            QLOG_ERROR() << "Backup recv failed:" << socket->errorString();
            result = ERR_RECEIVE_FAILED;
            break;
        }
        if (!backupfileReceieved(file, chunk, int(n))) {
            result = ERR_BACKUP_FILE_WRITE_FAILED;
            break;
        }
        // Advanced only after the write succeeds, so offset always equals the bytes in the file.
        offset += n;
        remaining -= n;
    }
    file.close();
    // A pause ends with this content read; the next read starts unpaused unless setPaused is
    // called again.
    paused = false;
    // A complete read is never discarded here; a cancel mid-transfer deletes the part written,
    // subject to the size check in discardPartialFile.
    if (remaining > 0 && isCancelled())
        discardPartialFile();
    return result;
}

ZeloEnum::eErrorType ZeloProcessBackup::backupDownloadCompleteApi(QString name, int& errorCode)
{
    QByteArray reply;
    const eErrorType err =
        exchange(kFileDoneCmd, QLatin1Char(' ') + backupSessionId + QLatin1Char(' ') + name, true, reply);
    if (err != ERR_NONE)
        return err;
    // As with the other replies, a recorder error code is passed on to runWithRetry rather than
    // treated as a parse failure.
    if (ZeloBackupReply::parseDownloadComplete(reply, errorCode) != ERR_NONE) {
        logInvalid(kFileDoneCmd, reply.size());
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

ZeloEnum::eErrorType ZeloProcessBackup::backupCompletedApi()
{
    QByteArray reply;
    const eErrorType err = exchange(kBackupDoneCmd, QLatin1Char(' ') + backupSessionId, true, reply);
    if (err != ERR_NONE)
        return err;
    // This reply carries no error code, so the lambda in setBackupCompleted leaves code at 0 and
    // only a failed exchange or parse can stop completion.
    if (ZeloBackupReply::parseCompleted(reply) != ERR_NONE) {
        logInvalid(kBackupDoneCmd, reply.size());
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}
