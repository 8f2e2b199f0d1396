#ifndef ZELOPROCESSAUDIOSTREAM_H
#define ZELOPROCESSAUDIOSTREAM_H

// Locks of ZeloProcessAudioStream:
//
// | lock  | guards                                                   | nesting                        |
// |-------|----------------------------------------------------------|--------------------------------|
// | mutex | the values of the next or running request (session ids, | alone; the proxy's audioMutex  |
// |       | camera, resolution)                                      | may be held around calls       |

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

#include "base/zeloenum.h"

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
// Start and stop are called on the GUI thread. Every wait of the thread is
// cut short by a stop, so a stop or the destructor joins it quickly.
class ZeloProcessAudioStream : public QThread
{
    Q_OBJECT
public:
    ZeloProcessAudioStream(QString host, QString port, QObject* parent = nullptr);
    // Stops the run and waits for the thread.
    ~ZeloProcessAudioStream() override;

    // The waits for the connection and for the start reply (10000 ms).
    static void setWaitMs(int ms);
    static int waitMs();
    // The longest block read at once.
    static const int kMaxBlockBytes = 65536;

    void startLiveAudioStream(QString loginSessionId, int cameraNumber, ZeloEnum::eResolutionType resolution);
    void stopLiveAudioStream(QString loginSessionId, int cameraNumber, ZeloEnum::eResolutionType resolution);
    void startPlaybackAudioStream(QString loginSessionId, QString playbackSessionId);
    void stopPlaybackAudioStream(QString loginSessionId, QString playbackSessionId);

    bool isConnected() const { return connected; }

signals:
    // `samples` holds sampleSize bytes: sampleSize / 2 samples of value 0.
    void nextAudioFrame(QByteArray samples, int sampleSize);
    void audioNetworkError();

public slots:
    // A socket error of the running connection (run on the channel thread).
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

    bool ConnectToHost(QTcpSocket& socket);
    ZeloEnum::eErrorType sendLiveStreamApi(QTcpSocket& socket, const Request& r);
    ZeloEnum::eErrorType sendPlaybackStreamApi(QTcpSocket& socket, const Request& r);
    ZeloEnum::eErrorType sendStartCommand(QTcpSocket& socket, const QString& command, const QString& line);
    void startRun();
    void stopRun();
    // Reports a failure of the running connection once per run.
    void reportNetworkError();

    QString host;
    QString port;
    mutable QMutex mutex;   // guards the values of the next or running request
    QString loginSessionId;
    QString playbackSessionId;
    int cameraNumber = -1;
    // Before the first live start the playback path (with an empty session
    // id) falls back to the low resolution.
    ZeloEnum::eResolutionType resolution = ZeloEnum::RES_LOW;
    std::atomic<bool> connected{false};
    std::atomic<bool> networkError{false};
    std::atomic<bool> stopRequested{false};
    std::atomic<int> runCameraNumber{-1};
};

#endif // ZELOPROCESSAUDIOSTREAM_H
