#ifndef TILEAUDIO_H
#define TILEAUDIO_H

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>

class DvrProxy;
class QAudioOutput;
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

    QAudioOutput* output = nullptr;
    QBuffer buffer;
    bool playing = false;
    QList<QMetaObject::Connection> connections;
};

#endif // TILEAUDIO_H
