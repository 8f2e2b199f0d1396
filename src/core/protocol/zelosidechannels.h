#ifndef ZELOSIDECHANNELS_H
#define ZELOSIDECHANNELS_H

// Locks of ZeloSideChannels (none is held while a signal is emitted, and
// none while a channel's thread is joined):
//
// | lock        | guards                                  | nesting                                    |
// |-------------|-----------------------------------------|--------------------------------------------|
// | audioMutex  | `audio`, `audioChannels`, `audioRun`    | before the channel's sessionMutex and the  |
// |             |                                         | audio channel's own lock                   |
// | backupMutex | `backup`, `backupJobsFollowed`          | alone (the channel's sessionMutex aside)   |

#include <QList>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

#include "base/zeloenum.h"

class ZeloCommandChannel;
class ZeloRecorderSession;
class ZeloProcessAudioStream;
class ZeloProcessBackup;
class ZeloStreamContextBase;

// The recorder's connections beside the command channel, each with a thread
// of its own: the audio channel and the backup worker. Their signals are
// relayed as this object's: the audio's only while they belong to the run
// of the latest start that has not been stopped (blocks of a stopped run
// still waiting on the proxy thread never reach the next tile to start
// audio), a backup job's only while the GUI still follows it.
//
// Threads: start, stop, pause and cancel come from the GUI thread; the
// teardown and the reconnect notices from the proxy thread, which this
// object lives on; the backup relays run on the backup worker's thread. The
// const members and the signals are its face to the GUI (the proxy hands it
// out, ZeloDvrProxy::sideChannels()).
class ZeloSideChannels : public QObject
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;
    // Queues "backup_cancel" for a backup the recorder named (any thread).
    using CancelPoster = std::function<void(const QString& backupSessionId)>;

    ZeloSideChannels(ZeloCommandChannel* channel, ZeloRecorderSession* session, QString deviceName,
                     CancelPoster postCancel);
    ~ZeloSideChannels() override;
    ZeloSideChannels(const ZeloSideChannels&) = delete;
    ZeloSideChannels& operator=(const ZeloSideChannels&) = delete;

    // The delay between a reconnect and the backup worker's reconnect; a
    // seam for the suites: the backup suite shortens it.
    static void setBackupRestoreDelayMs(int ms);
    static int backupRestoreDelayMs();

    // === GUI thread ===============================================================
    // The audio calls hand the request to the audio channel's thread and
    // return; none waits for the network or for that thread.
    void startAudioStream(int cameraNumber, bool highRes);
    void stopAudioStream(int cameraNumber, bool highRes);
    void startAudioPlayback(ZeloStreamContextBase* context);
    void stopAudioPlayback(ZeloStreamContextBase* context);
    // Queues a download with the worker (made on first use) and tells it
    // (startBackupVideoForCamera); false when the recorder has no backup.
    bool startBackup(qint64 cameraBitMask, qint64 timeval, int durationSecs, const QString& backupPath);
    void pauseBackup(bool pause);
    // Nothing more of the queued jobs reaches the GUI; the recorder's id of
    // the running one (empty when it has none yet).
    QString cancelBackupJobs();

    // === Any thread ===============================================================
    bool hasAudioChannel() const;
    // The audio channel has a session asked for that has not ended.
    bool audioChannelRunning() const;
    bool hasBackupWorker() const;

    // === Proxy thread ===============================================================
    eErrorType doBackupCancel(const QString& backupSessionId);
    void linkLost();
    // The command channel broke: a running audio channel is told
    // (audioNetworkError).
    void audioLinkBroken();
    // The worker is told that the recorder is back.
    void restoreBackupConnection();
    // Teardown (disconnect and destroy); joins the channels' threads.
    void deleteAudioChannel();
    void deleteBackupWorker();

signals:
    // Audio: emitted on the proxy thread. `samples` holds sampleSize bytes
    // of silent 16-bit samples.
    void nextAudioFrame(QByteArray samples, int sampleSize);
    void audioNetworkError();
    // Backup: emitted on the GUI thread (start) or on the backup worker's
    // thread (the others).
    void startBackupVideoForCamera(qlonglong cameraBitMask, qlonglong timeval, int durationSecs,
                                   QString cameraBackupPath);
    void cameraFileEstimation(QString fileName, qlonglong estimateSize);
    void filegenerationProgress(int percent);
    void downloadProgress(qlonglong downloadSize);
    void backupCameraDownloadCompleted();
    void backupDownloadCompleted();
    void backupNetworkError();
    void backupOperationFailed(int errorCode);

private:
    bool queueBackup();
    // Under audioMutex: the channel, made and connected on first use.
    void ensureAudio();
    // Proxy thread: whether what the channel numbered `channelNumber` sent
    // for `run` may pass.
    bool audioRunOpen(quint64 channelNumber, quint64 run);
    eErrorType backupCancelApi(const QString& backupSessionId, int& result);
    // Whether the worker's running job is one the GUI follows (its signal
    // may pass); `ending` stops following it.
    bool backupRelayOpen(bool ending);

    ZeloCommandChannel* const channel;
    ZeloRecorderSession* const session;
    const QString deviceName;
    const CancelPoster postCancel;

    // Under their locks (table at the top).
    mutable QMutex audioMutex;
    ZeloProcessAudioStream* audio = nullptr;
    quint64 audioChannels = 0;   // channels made so far; the latest is `audio`
    quint64 audioRun = 0;        // the run of the latest start; 0 after a stop
    mutable QMutex backupMutex;
    ZeloProcessBackup* backup = nullptr;
    QList<quint64> backupJobsFollowed;   // numbers of jobs whose signals pass
};

#endif // ZELOSIDECHANNELS_H
