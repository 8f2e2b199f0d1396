#ifndef DVRSTREAM_H
#define DVRSTREAM_H

#include <QByteArray>
#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include "recorders/dvrproxy.h"
#include "recorders/streamholder.h"
#include "base/zeloenum.h"
#include "streams/zeloframe.h"
#include "streams/zeloplaybackstate.h"

class ZeloStreamBase;
class ZeloStreamContextBase;

// A tile's counted handle on a shared recorder stream. It takes one
// reference on the stream of its camera and resolution from the recorder's
// DvrProxy, relays the stream's signals to the tile (frames and audio only
// while started) and forwards playback, electronic PTZ and activity
// requests.
//
// A handle is never deleted by its tile: close() gives the reference back
// and puts the handle on the application's deletion list, whose collector
// deletes it once its stream reported stopped, or at the latest on the
// twelfth sweep. Handles therefore have no QObject parent; the `owner`
// given at construction is only watched: should it be destroyed while the
// handle is still open, the handle closes itself.
//
// GUI thread only.
class DvrStream : public QObject, public StreamHolder
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;

    DvrStream(QObject* owner, DvrProxy* proxy, int cameraNumber, DvrProxy::StreamResolution res);
    ~DvrStream() override;

    int getLastFrame(ZeloFrame& frame) const;
    // The size the holder shows the pictures at (empty: not shown); the
    // stream delivers live pictures ready to paint at that size.
    void setDisplaySize(QSize size);

    int goLive();
    int goPlayback(ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec, ZeloEnum::eTimeSeekType seekType,
                   QString tileID);
    int goPlayback(ZeloStreamContextBase* ctx);
    // Starts `ctx` again at `speed` from `timeMsec` (as `seekType` reads it).
    int goPlayback(ZeloStreamContextBase* ctx, ZeloEnum::ePlaybackSpeedType speed, ZeloEnum::eTimeSeekType seekType,
                   qint64 timeMsec);
    // The context's speed, seek kind, position and the rest, read under the
    // stream's lock (empty without a stream or context).
    ZeloPlaybackState playbackState(ZeloStreamContextBase* ctx);
    int changePlayback(ZeloStreamContextBase* ctx, ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec,
                       ZeloEnum::eTimeSeekType seekType);
    int advanceFrames(ZeloStreamContextBase* ctx, unsigned int count);
    ZeloStreamContextBase* getPlaybackContext(QString tileID);
    void closePlayback(ZeloStreamContextBase* ctx);
    void getCurrentPlaybackTime(ZeloStreamContextBase* ctx);
    bool playbackPositionInfoAvailable();
    void getActivityGraphData(int cameraNumber, qint64 startTime, int durationSecs, int samples);
    void executePTZCommand(QString tileID, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op);
    void enableEPTZ(bool on);

    // The shared stream this handle holds, or null once released or
    // detached; DvrProxy reads it through StreamHolder to count the holders.
    ZeloStreamBase* sharedStream() const override { return stream; }
    // State the recorder proxy suite reads.
    bool hasStream() const { return stream != nullptr; }
    bool isStopped() const { return stopped; }

    // Called by the recorder's DvrProxy when its core goes away: the shared
    // stream object is about to be freed, so the handle drops it.
    void detachFromProxy() override;

public slots:
    bool startStream(QString tileID);
    bool stopStream();
    void close();

signals:
    void nextFrame(ZeloFrame frame);
    // sampleSize bytes of 16-bit samples, owned by the QByteArray.
    void nextAudioFrame(QByteArray samples, int sampleSize);
    void streamInterrupted();
    void streamConnected();
    void streamStopped();
    void playbackContextReady(eErrorType err, QString tileID);
    void playbackTimeUpdate(qlonglong curPlayTimeMsec);
    // The recorder paused the playback of `tileID` after a stop and its
    // position is saved (playbackPositionInfoAvailable()).
    void playbackPositionSaved(QString tileID);
    void receivedActivityData(ZeloFrame data, QDateTime dateTime);

private slots:
    void slotNF(ZeloFrame frame);
    void slotAF(QByteArray samples, int sampleSize);
    void slotSI();
    void slotSR();
    void slotSS();

private:
    void connectRelays();
    void dropRelays();
    // Gives the reference back (once).
    void release();

    bool stopped = false;
    QPointer<DvrProxy> proxy;
    int cameraNumber;
    int resolution;
    bool started = false;
    ZeloStreamBase* stream = nullptr;
    QList<QMetaObject::Connection> relays;
};

#endif // DVRSTREAM_H
