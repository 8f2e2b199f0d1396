#ifndef ZELOPROCESSBACKUP_H
#define ZELOPROCESSBACKUP_H

// Locks of ZeloProcessBackup:
//
// | lock      | guards                                                     | nesting                   |
// |-----------|------------------------------------------------------------|---------------------------|
// | idMutex   | `host`, `backupSessionId`, `closePending`,                 | first                     |
// |           | `restorePending`; a cancel and the adoption of a new id    |                           |
// |           | are one section                                            |                           |
// | wakeMutex | the wake-up of the job's waits (`wakeCondition`)           | innermost; never taken    |
// |           |                                                            | while idMutex is held     |

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <functional>

#include <atomic>

#include "protocol/zelochannel.h"
#include "base/zeloenum.h"

class QFile;
class QTcpSocket;
class QThread;
class ZeloRecorderSession;

// The backup download worker of one recorder: a thread of its own with a
// connection of its own to the recorder's command port. A job asks the
// recorder to cut the recordings of some cameras over a time span into
// files, waits until they are ready, downloads them one by one into local
// files (resuming by byte offset after a broken connection), confirms each
// and then the whole backup.
//
// Jobs run one at a time, each as one call of backupVideoForCamera on the
// worker's thread. Every job ends in exactly one of: backupDownloadCompleted,
// backupOperationFailed, backupNetworkError, or nothing at all when it was
// cancelled (the proxy answers a cancel with its own backupCancelled).
//
// Every socket wait is bounded and is cut short by a cancel or by the
// destructor, so the destructor can join the thread.
class ZeloProcessBackup : public QObject
{
    Q_OBJECT
public:
    enum BackupState {
        BACKUP_STATE_READY = 0,
        BACKUP_STATE_ERROR = 1,
        BACKUP_STATE_DOWNLOAD_COMPLETE = 2,
        BACKUP_STATE_DOWNLOAD_IN_PROGRESS = 3,
        BACKUP_STATE_REQUEST_RECEIVED = 4,
        BACKUP_STATE_CANCELLING = 5,
        BACKUP_STATE_CANCELLED = 6
    };

    // The int of backupOperationFailed: the recorder's own codes (1 to 6,
    // higher ones pass through too) and the client's 7 to 9.
    enum BackupFailure {
        BACKUP_ERR_NVR_LOCAL_BACKUP = 1,
        BACKUP_ERR_OTHER_VIEWER = 2,
        BACKUP_ERR_INVALID_INTERVAL = 3,
        BACKUP_ERR_BACKUP_ID = 4,
        BACKUP_ERR_FILE_NAME = 5,
        BACKUP_ERR_CANCEL_FAILED = 6,
        BACKUP_ERR_INVALID_REPLY = 7,
        BACKUP_ERR_FILE_WRITE = 8,
        BACKUP_ERR_OFFLINE = 9
    };

    // The job's own pauses: between two state polls, between two attempts of
    // a failed exchange, and the look at the pause flag while paused.
    struct Timing {
        int pollMs = 1000;
        int retryMs = 1000;
        int pauseMs = 500;
    };
    static Timing timing();
    static void setTiming(const Timing& t);   // tests shorten them

    static constexpr int kChunkBytes = 8192;
    static constexpr int kTextReplySize = 256;
    static constexpr int kContentHeaderBytes = 64;

    // Asks the recorder, over the command connection, to cancel the backup
    // it named (any thread: it only queues the request).
    using CancelOnRecorder = std::function<void(const QString& backupSessionId)>;

    // Made on the GUI thread; moves itself to its own thread. `login` is the
    // command connection's login (read on the worker thread: logged in, the
    // session id); it outlives the worker, as does `cancelOnRecorder`. A
    // null `login` counts as never logged in.
    ZeloProcessBackup(const ZeloRecorderSession* login, CancelOnRecorder cancelOnRecorder, QString host, QString port,
                      QString recorderName, QObject* parent = nullptr);
    // Cancels the running job, ends the thread and waits for it.
    ~ZeloProcessBackup() override;

    // --- any thread -----------------------------------------------------------
    // Cancels the running job and every job queued so far.
    bool backupCancel();
    // The same, and returns the backup session id that the recorder has
    // given the running job (empty when none yet). If the id arrives only
    // after this call, the job has it cancelled on the recorder
    // (cancelOnRecorder).
    QString cancelJobs();
    // The proxy's command connection has closed / is back (host after lookup).
    void connectionClosed();
    void connectionRestored(QString host);
    void setPaused(bool pause);
    // Called by its owner right before it queues a job; the job's number.
    quint64 jobQueued();

    // --- worker thread ----------------------------------------------------------
    // The number of the job running now (jobs count from 1).
    quint64 runningJob() const { return currentJob; }

public slots:
    void backupVideoForCamera(qlonglong cameraBitMask, qlonglong timeval, int durationSecs, QString backupPath);

signals:
    void filegenerationProgress(int percent);
    void cameraFileEstimation(QString fileName, qlonglong estimateSize);
    void downloadProgress(qlonglong downloadSize);
    void backupCameraDownloadCompleted();
    void backupDownloadCompleted();
    void backupNetworkError();
    void backupOperationFailed(int errorCode);

private:
    enum class Ending { Completed, Failed, NetworkError };

    bool ConnectToHost();
    void DisconnectFromHost();
    void CheckForConnection();

    // One request line: the command, the login session id, `arguments`.
    // `needsBackupId` refuses to send without a backup session id; a
    // `cancellable` exchange is cut short by a cancel.
    ZeloEnum::eErrorType sendRequest(const char* command, const QString& arguments, bool needsBackupId,
                                     bool cancellable);
    // A request and its one-line reply.
    ZeloEnum::eErrorType exchange(const char* command, const QString& arguments, bool needsBackupId,
                                  QByteArray& reply, bool cancellable = true);
    ZeloChannel::AbortCheck waitAbort(bool cancellable) const;
    void logInvalid(const char* command, int bytes, const QByteArray& headerBytes = QByteArray()) const;
    ZeloEnum::eErrorType getBackupVideoForCameraApi(qint64 cameraBitMask, qint64 timeval, int durationSecs,
                                                    QString& backupId, int& errorCode);
    ZeloEnum::eErrorType getBackupStateApi(BackupState& state, int& errorCode);
    ZeloEnum::eErrorType getBackupFileNameApi(qint64& size, int& more, QString& name, int& errorCode);
    ZeloEnum::eErrorType getBackupFileContentApi(QString name, qint64& offset, int& errorCode);
    ZeloEnum::eErrorType backupDownloadCompleteApi(QString name, int& errorCode);
    ZeloEnum::eErrorType backupCompletedApi();

    bool waitForBackupReady(BackupState& state);
    bool getBackupState(BackupState& state);
    bool getBackupFileName(qint64& size, int& more, QString& name);
    bool getBackupFileContent(QString name);
    bool setBackupDownloadComplete(QString name);
    bool setBackupCompleted();
    // Runs one exchange until it succeeds, fails for good or the job stops:
    // an unusable reply or a recorder error code ends the job; a channel
    // failure reconnects and tries again.
    bool runWithRetry(const char* what, const std::function<ZeloEnum::eErrorType(int&)>& call);
    // After a failed exchange: true to try again (connection repaired as far
    // as possible, retry pause over), false when the job is to stop.
    bool prepareRetry();

    void processError();
    void processBackupOperationFailed(int code);
    void finishJob(Ending ending, int code = 0);
    bool backupfileReceieved(QFile& file, const char* data, int n);
    void flushProgress();
    // The local file of a reported name, inside the folder of the prefix
    // and not yet existing; empty when there is none.
    QString chooseLocalFile(const QString& reportedName) const;
    bool deleteBackupDownloadFile(QString path);
    // After a cancel: deletes the current file when this job made it and it
    // is not complete.
    void discardPartialFile();

    bool isCancelled() const;
    bool shouldStop() const;   // cancelled, failed or being destroyed
    // Waits up to `ms`; false when the job is to stop. A cancel, a resume or
    // the destructor ends the wait at once (wakeJob).
    bool pauseFor(int ms);
    void wakeJob();
    void setBackupSessionId(const QString& id);
    // Stores the id unless the job has been cancelled meanwhile.
    bool adoptBackupSessionId(const QString& id);
    QString currentHost() const;

    QTcpSocket* socket = nullptr;   // worker thread only
    QThread* workerThread = nullptr;
    // Whether the command connection is logged in, and its session id.
    bool loggedIn() const;
    QString loginSessionId() const;

    const ZeloRecorderSession* const login;
    const CancelOnRecorder cancelOnRecorder;
    QString host;                   // under idMutex
    QString port;
    QString recorderName;
    QString backupSessionId;        // written on the worker thread under idMutex
    QString backupPath;
    QString localFilePath;
    bool localFileCreated = false;  // this job made localFilePath
    qint64 fileSize = 0;            // as the recorder announced the current file
    bool connected = false;         // worker thread only
    bool jobFailed = false;         // worker thread only
    bool endingSent = false;        // the running job has sent its ending
    std::atomic<bool> paused{false};
    std::atomic<bool> destroying{false};
    std::atomic<quint64> jobsQueued{0};
    std::atomic<quint64> jobsStarted{0};
    std::atomic<quint64> cancelledUpTo{0};
    quint64 currentJob = 0;         // worker thread only
    bool closePending = false;      // under idMutex
    bool restorePending = false;    // under idMutex
    mutable QMutex idMutex;
    // Wakes the job's waits (pauseFor, the pause of a download) when its
    // flags change; innermost, never held while idMutex is taken.
    QMutex wakeMutex;
    QWaitCondition wakeCondition;
    QByteArray chunkBuffer;
    int count = 0;
    qint64 downloadSize = 0;
};

#endif // ZELOPROCESSBACKUP_H
