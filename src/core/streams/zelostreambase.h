#ifndef ZELOSTREAMBASE_H
#define ZELOSTREAMBASE_H

// Locks of ZeloStreamBase (no signal is emitted and the owner is not called
// under any of them: the owner posts its requests by a signal):
//
// | lock           | guards                                  | nesting                                  |
// |----------------|-----------------------------------------|------------------------------------------|
// | startStopLock  | doStartStream, doStopStream and update  | first: before the context table's        |
// |                | (one at a time)                         | contextLock and the run loop's wakeLock  |
//
// The parts keep their own locks (their headers have the tables): the
// start and stop requests (ZeloStreamRequests), the contexts and sessions
// (ZeloStreamContexts), the frame output (ZeloFrameOutput), the run loop's
// waits (ZeloStreamRunLoop), the ePTZ settings (ZeloEPTZSettings).

#include <QMutex>
#include <QSize>
#include <QString>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <memory>

#include "base/zeloenum.h"
#include "streams/zeloeptzrenderer.h"
#include "streams/zeloframe.h"
#include "streams/zeloframeoutput.h"
#include "streams/zeloplaybackreports.h"
#include "streams/zeloplaybackstate.h"
#include "streams/zelopullsession.h"
#include "streams/zelostreamcontexts.h"
#include "streams/zelostreamid.h"
#include "streams/zelostreamrequests.h"
#include "streams/zelostreamrunloop.h"

class ZeloProcessStreamBase;
class ZeloStreamContextBase;
class ZeloStreamOwner;
class ZeloStreamSession;

// One camera stream at one resolution, shared by every tile that shows it.
// It knows its owner (a recorder's proxy, or the IP camera tool's owner)
// only as a ZeloStreamOwner. The object belongs to its owner's thread,
// where its start and stop requests run; its own thread runs the run loop
// (ZeloStreamRunLoop) over the session of its kind (ZeloStreamSession,
// which the kind implements: frame pulling, RTSP), decodes, and hands
// pictures to the GUI through nextFrame; it also renders the last picture
// again when a held ePTZ key stepped the crop (the steps come from
// ZeloEPTZSettings' own thread).
//
// The stream is the face its callers see; its parts do the work:
//   ZeloStreamContexts  the contexts and sessions: which context is current,
//                       which session is open for which, what a frame
//                       request is for (contexts(), for the questions)
//   ZeloPlaybackReports what the owner reports of playback, and the signals
//                       the GUI follows it by (playback())
//   ZeloStreamRunLoop   the thread's loop, its waits and its state
//                       (runLoop(), for the state and the wake-ups)
//   ZeloFrameOutput     the display size, pictures ready to paint, the last
//                       picture
//   ZeloEptzRenderer    the crop (its settings: eptz(), which the core's
//                       playback suite and the GUI's tile suites read;
//                       nothing in src/ does) and the resolution ePTZ asks
//                       for
//   ZeloStreamRequests  the start and stop requests on their way
//
// A frame is handed on through ePTZ (cropped unless the crop is the whole
// picture) and the frame output (a JPEG picture made ready to paint at the
// display size). Every frame says what it is (ZeloFrame::format): a
// consumer needs nothing of the stream to read it.
//
// Pacing duty of a frame's consumer: every frame emitted by nextFrame has
// raised the current context's count of frames waiting for display; the
// consumer (a tile) calls decrementFrameQueueCount() once for every frame it
// receives, after it has taken it. A frame-pull stream asks for no frame
// while more than 2 frames wait, so a consumer that stops taking frames
// stops the pulling; decrementFrameQueueCount() wakes the stream.
class ZeloStreamBase : public QThread
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eResolutionType eResolutionType;
    using PlaybackState = ZeloPlaybackState;

    enum { STREAM_PROTOCOL_RTSP = 0, STREAM_PROTOCOL_CUSTOM = 1 };

    // `session`: the kind's session, which the run loop drives (the kind
    // itself; it is not used before the thread runs). `liveAddress`: where
    // the live video comes from (the camera's URL, or the kind's name for a
    // frame-pull stream).
    ZeloStreamBase(ZeloStreamOwner* owner, int cameraNumber, ZeloEnum::eResolutionType resolution, QUuid uuid,
                   ZeloStreamSession& session, const QString& liveAddress, QObject* parent = nullptr);
    ~ZeloStreamBase() override;

    static QString getStreamName(int cameraNumber, ZeloEnum::eResolutionType res);
    static bool isHighRes(ZeloEnum::eResolutionType res);
    static bool isHardwareDecodingSupported() { return false; }

    // Stream thread (the kind): a finished picture. Frames are shared
    // handles, by value.
    virtual void sendFrame(ZeloFrame frame);
    // The owner's thread: the answer to a frame pull that `asker` asked
    // for (a frame without buffer when nothing came). A frame-pull stream
    // takes it only while that session is open; others ignore it.
    virtual void sendFrame(ZeloFrame frame, ZeloPullSession asker);
    virtual void sendAudioFrame(const qint16* sample, int sampleSize);
    // Any thread: STREAM_PROTOCOL_RTSP or STREAM_PROTOCOL_CUSTOM, and the
    // kind's name ("RTSP", "Custom").
    virtual int getStreamProtocolType() const = 0;
    virtual QString getStreamType() = 0;
    // Any thread: queued requests dropped, a running loop told to end.
    virtual void cleanup();
    // Owner's thread: a start (for a tile) or a stop, as queued.
    virtual eErrorType doStartStream(QString tileID);
    virtual eErrorType doStopStream();
    // Any thread: the last picture (ERR_NO_DATA: none yet).
    eErrorType getLastFrame(ZeloFrame& out) const;
    // Any thread: the size at which `consumer` shows this stream's pictures
    // (an empty size: it shows them no more).
    void setDisplaySize(const void* consumer, QSize size) { output.setDisplaySize(consumer, size); }
    // Any thread (the consumer, for every frame it took).
    void decrementFrameQueueCount();

    // The stream's parts, each of whose calls says which thread may make
    // it: the contexts (the questions about them, and the owner's changes
    // that tell nobody: codec, playback state, back to live), the owner's
    // playback reports and their signals, the run loop (its state, its
    // wake-ups), the ePTZ settings.
    ZeloStreamContexts& contexts() { return streamContexts; }
    ZeloPlaybackReports& playback() { return playbackReports; }
    ZeloStreamRunLoop& runLoop() { return loop; }
    ZeloEPTZSettings& eptz() { return eptzRenderer.settings(); }

    // --- playback (GUI thread; the answers come back through playback()) ---
    eErrorType goPlayback(ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec, ZeloEnum::eTimeSeekType seekType,
                          QString tileID);
    eErrorType goPlayback(ZeloStreamContextBase* context);
    // Starts `context` again at `speed` from `timeMsec` (as `seekType`
    // reads it); the request is stored in the context first.
    eErrorType goPlayback(ZeloStreamContextBase* context, ZeloEnum::ePlaybackSpeedType speed,
                          ZeloEnum::eTimeSeekType seekType, qint64 timeMsec);
    int changePlayback(ZeloStreamContextBase* context, ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec,
                       ZeloEnum::eTimeSeekType seekType);
    int advancePlaybackFrame(ZeloStreamContextBase* context, unsigned int count);
    int closePlayback(ZeloStreamContextBase* context);
    int goLive();
    void getCurrentPlaybackTime(ZeloStreamContextBase* context);
    // Asks the recorder for a camera's activity samples; the answer comes
    // back as receivedActivityData.
    void getActivityGraphData(int cameraNumber, qint64 startTime, int durationSecs, int samples);

    // --- electronic PTZ (GUI thread; the refusal: owner's thread) ---
    void enableEPTZ(bool enable);
    void executeEPTZCommand(QString tileID, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op);
    // The recorder refused a resolution change: go back to what is in force.
    void eptzResolutionChangeFailed(int requested, int previous);

    // --- the stream's state, as its owner, the GUI and the kinds see it (any thread) ---
    int cameraNumber() const { return id.camera; }
    // The key the stream is registered under: its camera and the resolution
    // it was made for (ZeloStreamId::keyOf), whatever resolution ePTZ
    // switched to.
    const QString& hashKey() const { return id.key; }
    // Tells two objects made for the same camera and resolution apart.
    QUuid uuid() const { return id.uuid; }
    // The resolution in force (ePTZ switches it; a refused switch puts it back).
    eResolutionType resolution() const { return eResolutionType(currentResolution.load()); }
    // How the owner serves the stream (frame pulling or RTSP).
    ZeloEnum::eStreamApiType streamApiType() const { return ZeloEnum::eStreamApiType(apiType.load()); }
    // The recorder started this live stream (a camera's RTSP stream: from
    // its set-up); until then no live frame is asked for.
    bool isStreamEnabled() const { return streamEnabled; }

    // --- the owner's calls (owner's thread) ---
    // At set-up, before the stream is shared: how the owner serves it, and
    // whether the recorder serves this live stream already.
    void setServedAs(ZeloEnum::eStreamApiType kind, bool enabled);
    // The recorder started the live stream the stream asked for
    // (ZeloStreamOwner::askToEnableStream). A run loop waiting for it opens
    // at once.
    void recorderStartedStream();
    // The connection to the recorder dropped. The session is reopened, and
    // live frames wait until the recorder starts the stream again.
    void connectionLost();
    // As the owner goes: the stream's signals are silenced, it stops without
    // pausing its playback on the recorder (the owner is asked nothing
    // more), and its queued start and stop requests are dropped. The owner
    // deletes it next.
    void stopAsOwnerEnds();

signals:
    void nextFrame(ZeloFrame frame);
    void nextAudioFrame(const qint16* sample, int sampleSize);
    void streamInterrupted();
    void streamConnected();
    void streamStopped();
    void requestPosted();

public:
    // Any thread: both only queue a request (to the owner's thread).
    virtual eErrorType startStream(QString tileID);
    virtual eErrorType stopStream();
    // Any thread: the session is broken; the run loop reopens it.
    void processNetworkError();
    // Owner's thread, at its periodic tick: an active stream's thread is
    // running, and a live stream the recorder has not started is asked for.
    void update();

protected:
    // The stream's thread: the run loop.
    void run() override;
    // Any thread: the owner as the stream sees it (online and paused state,
    // host, port pool, frame and playback requests); fixed at construction,
    // null for a stream of no owner (tests).
    ZeloStreamOwner* owner() const { return streamOwner; }
    QString logPrefix() const;
    // Stream thread: the payload processor of a codec (the H.264 one with
    // its decoder, handed the display target); null for a codec this client
    // cannot show.
    std::unique_ptr<ZeloProcessStreamBase> makeProcessor(int codec);
    // Owner's thread, in the kinds' destructors: the run loop ends and the
    // stream's thread is joined.
    void endRunLoop();

private:
    using PlaybackStart = ZeloStreamContexts::PlaybackStart;
    // Stores `start` in the context (when given) and asks the owner to
    // start the context as it then stands.
    eErrorType askPlaybackStart(ZeloStreamContextBase* context, const PlaybackStart* start);
    // The last picture again, cropped as the settings now stand, handed on
    // and counted like any other (stream thread; GUI thread as ePTZ goes off).
    void renderLastPicture();

    ZeloStreamOwner* const streamOwner;
    const ZeloStreamId id;
    std::atomic<int> currentResolution;                       // eResolutionType
    std::atomic<int> apiType{ZeloEnum::STREAM_API_RTSP};      // eStreamApiType
    std::atomic<bool> streamEnabled{false};
    std::atomic<bool> ownerEnding{false};   // set once, by the owner as it goes
    QMutex startStopLock;
    ZeloStreamRequests requests;
    ZeloStreamContexts streamContexts;
    ZeloPlaybackReports playbackReports;
    ZeloFrameOutput output;
    ZeloEptzRenderer eptzRenderer;
    ZeloStreamRunLoop loop;
};

#endif // ZELOSTREAMBASE_H
