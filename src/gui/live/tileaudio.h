#ifndef TILEAUDIO_H
#define TILEAUDIO_H

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>

#include <memory>

class DvrProxy;
class QAudioFormat;
class ZeloStreamContextBase;

// The sound of one tile's camera: asks the recorder for the camera's audio
// (live or of the tile's playback), keeps the samples in a bounded buffer
// and plays them on the default output device, made on first use.
//
// GUI thread only.
class TileAudio : public QObject
{
    Q_OBJECT
public:
    explicit TileAudio(QObject* parent = nullptr);
    ~TileAudio() override;

    // Backlog limit in bytes: older samples are dropped beyond it.
    static constexpr int kBacklogLimit = 16000;   // half a second
    // Tests run without an audio device: with this on, audio starts without
    // an output and its blocks only fill the buffer.
    static void setOutputlessForTesting(bool on);
    // The format every tile plays: 8000 Hz, 2 channels, signed 16-bit
    // little-endian PCM (what the recorder's G.711 decoder gives).
    static QAudioFormat format();
    // Whether the machine has a default audio output device.
    static bool hasOutputDevice();

    // Starts the sound of `playback` when given, otherwise (when `live`) of
    // the live camera. False when there is no output device: nothing started.
    bool start(DvrProxy* proxy, ZeloStreamContextBase* playback, bool live, int cameraNumber, bool highRes);
    // Stops what start() started; `playback` as it is now.
    void stop(DvrProxy* proxy, ZeloStreamContextBase* playback, int cameraNumber, bool highRes);
    bool isPlaying() const { return playing; }
    // Bytes waiting in the buffer (not yet played).
    int backlog() const;

public slots:
    void receive(QByteArray samples, int sampleSize);

signals:
    // The recorder's audio connection failed.
    void networkError();

private:
    bool ensureOutput();

    // The default device's output (QAudioOutput or QAudioSink), made on
    // first use.
    class Output;
    std::unique_ptr<Output> output;
    QBuffer buffer;
    bool playing = false;
    QList<QMetaObject::Connection> connections;
};

#endif // TILEAUDIO_H
