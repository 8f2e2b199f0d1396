#ifndef ZELOSIDECHANNELS_H
#define ZELOSIDECHANNELS_H

// Locks of ZeloSideChannels (none is held while a signal is emitted, and
// none while a channel's thread is joined):
//
// | lock        | guards                                  | nesting                                    |
// |-------------|-----------------------------------------|--------------------------------------------|
// | audioMutex  | `audio`                                 | before the channel's sessionMutex          |
// | backupMutex | `backup`, `backupJobsFollowed`          | alone (the channel's sessionMutex aside)   |

#include <QList>
#include <QMutex>
#include <QString>

#include "base/zeloenum.h"

class ZeloCommandChannel;
class ZeloRecorderSession;
class ZeloDvrProxy;
class ZeloProcessAudioStream;
class ZeloProcessBackup;
class ZeloStreamContextBase;

// The recorder's connections beside the command channel, each with a thread
// of its own: the audio channel and the backup worker. Their signals reach
// the proxy's signals; a backup job's only while the GUI still follows it.
//
// Threads: start, stop, pause and cancel come from the GUI thread; the
// teardown and the reconnect notices from the proxy thread; the relays run
// on the backup worker's thread.
class ZeloSideChannels
{
public:
    typedef ZeloEnum::eErrorType eErrorType;

    ZeloSideChannels(ZeloDvrProxy* proxy, ZeloCommandChannel* channel, ZeloRecorderSession* session, QString deviceName);
    ~ZeloSideChannels();
    ZeloSideChannels(const ZeloSideChannels&) = delete;
    ZeloSideChannels& operator=(const ZeloSideChannels&) = delete;

    // The delay between a reconnect and the backup worker's reconnect.
    static void setBackupRestoreDelayMs(int ms);
    static int backupRestoreDelayMs();

    // === GUI thread ===============================================================
    void startAudioStream(int cameraNumber, bool highRes);
    void stopAudioStream(int cameraNumber, bool highRes);
    void startAudioPlayback(ZeloStreamContextBase* context);
    void stopAudioPlayback(ZeloStreamContextBase* context);
    // Queues a download with the worker (made on first use); false when the
    // recorder has no backup.
    bool queueBackup();
    void pauseBackup(bool pause);
    // Nothing more of the queued jobs reaches the GUI; the recorder's id of
    // the running one (empty when it has none yet).
    QString cancelBackupJobs();

    // === Any thread ===============================================================
    bool hasAudioChannel();
    bool audioChannelRunning();
    bool hasBackupWorker();

    // === Proxy thread ===============================================================
    eErrorType doBackupCancel(const QString& backupSessionId);
    void linkLost();
    // The worker is told that the recorder is back.
    void restoreBackupConnection();
    // Teardown (disconnect and destroy); joins the channels' threads.
    void deleteAudioChannel();
    void deleteBackupWorker();

private:
    void connectAudio();
    eErrorType backupCancelApi(const QString& backupSessionId, int& result);
    // Whether the worker's running job is one the GUI follows (its signal
    // may pass); `ending` stops following it.
    bool backupRelayOpen(bool ending);

    ZeloDvrProxy* const proxy;
    ZeloCommandChannel* const channel;
    ZeloRecorderSession* const session;
    const QString deviceName;

    // Under their locks (table at the top).
    QMutex audioMutex;
    ZeloProcessAudioStream* audio = nullptr;
    QMutex backupMutex;
    ZeloProcessBackup* backup = nullptr;
    QList<quint64> backupJobsFollowed;   // numbers of jobs whose signals pass
};

#endif // ZELOSIDECHANNELS_H
