#ifndef TILEPLAYBACKFACE_H
#define TILEPLAYBACKFACE_H

#include <QList>
#include <QMetaObject>

class DvrStream;
class TilePlayback;
class ZeloStreamContextBase;

// What a tile's stream control asks of the tile's playback part: follow the
// playback reports of the tile's stream, forget or drop its context when the
// stream goes, go on once a fresh stream is set up (from another tile's
// playback or a start asked for), poll the position while the stream runs,
// and go live or refuse playback on the recorder's camera events.
//
// GUI thread only.
class TilePlaybackFace
{
public:
    // Connects the playback reports of `stream` (the tile's handle) to the
    // playback part; the stream control ends them with its own connections.
    virtual QList<QMetaObject::Connection> followStream(DvrStream* stream) = 0;

    // Forgets every playback of the tile (its context is already closed).
    virtual void reset() = 0;
    // The tile's playback context on its stream; null when none.
    virtual ZeloStreamContextBase* context() const = 0;
    // Drops the context pointer (the stream closed or never had it).
    virtual void forgetContext() = 0;
    // The stream was given back before the recorder answered the context.
    virtual void dropPendingContext() = 0;

    // Once the stream is set up, the tile goes on from the position of
    // `source` (another tile's playback, passed on as it came).
    virtual void continueFrom(TilePlayback* source) = 0;
    virtual void cancelContinueFromSource() = 0;
    // On a fresh stream: goes on from the source or starts at the asked
    // time; false when neither is pending (the stream starts live).
    virtual bool startOnFreshStream() = 0;

    // The playback position poll.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;

    virtual bool lastPlaybackFailed() const = 0;
    // The camera went offline (or came back) while the tile played back.
    virtual void setOfflineInPlayback(bool offline) = 0;
    // Closes the playback and shows live video again.
    virtual void showLive() = 0;
    // Tells the user the camera may not be played back.
    virtual void denyPlayback() = 0;

protected:
    ~TilePlaybackFace() = default;
};

#endif // TILEPLAYBACKFACE_H
