#ifndef ZELOPROCESSAUDIOSTREAM_H
#define ZELOPROCESSAUDIOSTREAM_H

// Locks of ZeloProcessAudioStream:
//
// | lock  | guards                                                    | nesting                        |
// |-------|-----------------------------------------------------------|--------------------------------|
// | mutex | the request: its values (session ids, camera, resolution),| alone; the proxy's audioMutex  |
// |       | sessionWanted, writes of `latest` and `quitting`; `wake`  | may be held around calls       |
// |       | waits on it                                               |                                |
//
// `latest` and `quitting` are atomics so that the waits of a session can ask
// "is there a newer request?" without the lock.

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

#include "base/zeloenum.h"
#include "protocol/zelochannel.h"

class QTcpSocket;

// The audio channel of one recorder: a thread with a TCP connection of its
// own to the recorder's command port. A start asks for the live audio of a
// camera ("start_audio_stream") or the audio of a playback session
// ("start_play_audio_streaming"); the recorder then sends a plain byte
// stream until the connection is closed, which is how a stop ends it.
//
// The recorder's audio format is not decoded: every block of n bytes
// received becomes n silent 16-bit samples, handed out by nextAudioFrame as
// a QByteArray of 2n zero bytes (the receiver owns its copy, nothing to free).
//
// The thread lives as long as the object: it waits for a request, runs one
// session (one connection) until it ends by itself or a newer request comes,
// and waits again. Start and stop only store the request and wake the
// thread; they never wait for it, so the GUI thread may call them. Every
// wait of a session is cut short by a newer request; only the destructor
// joins the thread.
class ZeloProcessAudioStream : public QThread
{
    Q_OBJECT
public:
    // Any thread.
    ZeloProcessAudioStream(QString host, QString port, QObject* parent = nullptr);
    // Ends the running session (its connection is closed) and joins the
    // thread; every wait of the session is cut short, so this is quick.
    ~ZeloProcessAudioStream() override;

    // The waits for the connection and for the start reply (10000 ms).
    static void setWaitMs(int ms);
    static int waitMs();
    // The longest block read at once.
    static constexpr int kMaxBlockBytes = 65536;

    // Any thread (the GUI's through the proxy); none of them waits. A start
    // while a session runs leaves that session as it is; a start after a
    // stop, or after the session ended by itself, opens a new one (and ends
    // the old one if still going). A start returns the number of the run
    // whose blocks answer it (the signals carry it); runs are numbered from 1.
    quint64 startLiveAudioStream(QString loginSessionId, int cameraNumber, ZeloEnum::eResolutionType resolution);
    void stopLiveAudioStream(QString loginSessionId, int cameraNumber, ZeloEnum::eResolutionType resolution);
    quint64 startPlaybackAudioStream(QString loginSessionId, QString playbackSessionId);
    void stopPlaybackAudioStream(QString loginSessionId, QString playbackSessionId);

    // Any thread. A session is asked for and has not ended (by a stop, a
    // failure or the recorder closing the connection). A session that ends
    // by itself says so before it reports its failure.
    bool isSessionActive() const;
    // Any thread. The running session's connection is open.
    bool isConnected() const { return connected; }

signals:
    // Both emitted on the channel thread, no lock held; at most one
    // audioNetworkError per session. `run` is the number of the run (the
    // start) the session serves.
    // `samples` holds sampleSize bytes: sampleSize / 2 samples of value 0.
    void nextAudioFrame(QByteArray samples, int sampleSize, quint64 run);
    void audioNetworkError(quint64 run);

public slots:
    // A socket error of the running connection (channel thread).
    void processNetworkError(QAbstractSocket::SocketError error);

protected:
    void run() override;

private:
    struct Request {
        QString loginSessionId;
        QString playbackSessionId;
        int cameraNumber = -1;
        ZeloEnum::eResolutionType resolution = ZeloEnum::RES_LOW;
    };

    // Channel thread; each wait ends early when `abort` says so.
    bool ConnectToHost(QTcpSocket& socket, const ZeloChannel::AbortCheck& abort);
    ZeloEnum::eErrorType sendLiveStreamApi(QTcpSocket& socket, const Request& r, const ZeloChannel::AbortCheck& abort);
    ZeloEnum::eErrorType sendPlaybackStreamApi(QTcpSocket& socket, const Request& r,
                                               const ZeloChannel::AbortCheck& abort);
    ZeloEnum::eErrorType sendStartCommand(QTcpSocket& socket, const QString& command, const QString& line,
                                          const ZeloChannel::AbortCheck& abort);
    // Channel thread: one session, from connecting to closing.
    void runSession(const Request& r, quint64 request);
    // True when the session of `request` is to end: a newer request is
    // waiting or the object is going. Lock-free; checked by every wait.
    bool superseded(quint64 request) const;
    // Under `mutex`: records a new request and wakes the thread; returns the
    // latest request's number.
    quint64 postRequestLocked(bool start);
    // Reports a failure of the running connection once per session, after
    // marking the session ended (unless a newer request came meanwhile).
    void reportNetworkError();

    const QString host;
    const QString port;
    mutable QMutex mutex;
    QWaitCondition wake;
    // The latest request's number; a session runs for the request it took.
    std::atomic<quint64> latest{0};
    std::atomic<bool> quitting{false};
    // The latest request is a start whose session has not ended by itself.
    bool sessionWanted = false;
    QString loginSessionId;
    QString playbackSessionId;
    int cameraNumber = -1;
    // Before the first live start the playback path (with an empty session
    // id) falls back to the low resolution.
    ZeloEnum::eResolutionType resolution = ZeloEnum::RES_LOW;
    // Channel thread writes, any thread reads.
    std::atomic<bool> connected{false};
    std::atomic<bool> networkError{false};
    std::atomic<int> runCameraNumber{-1};
    // Channel thread only: the request the running session serves.
    quint64 runRequest = 0;
};

#endif // ZELOPROCESSAUDIOSTREAM_H
