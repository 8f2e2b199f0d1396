#ifndef ZELOSTREAMBASE_H
#define ZELOSTREAMBASE_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QUuid>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <optional>

#include "base/zeloenum.h"
#include "streams/zeloeptzrenderer.h"
#include "streams/zeloframe.h"
#include "streams/zeloframeoutput.h"
#include "streams/zeloplaybackstate.h"
#include "streams/zelopullsession.h"
#include "streams/zelostreamcontexts.h"

class QImage;

class ZeloProcessStreamBase;
class ZeloStreamContextBase;
class ZeloStreamOwner;

// One camera stream at one resolution, shared by every tile that shows it.
// It knows its owner (a recorder's proxy, or the IP camera tool's owner)
// only as a ZeloStreamOwner. The object belongs to its owner's thread,
// where its start and stop requests run; its own thread runs the network loop of the concrete stream
// (frame pulling or RTSP), decodes, and hands pictures to the GUI through
// nextFrame; it also renders the last picture again when a held ePTZ key
// stepped the crop (the steps come from ZeloEPTZSettings' own thread).
//
// The run loop is this class's: it opens the concrete stream's session,
// lets it receive (sessionPass) while the session is open, closes it on a
// network error or a context switch, and retries a failed open after a wait
// that doubles with every failure in a row (retryBackoff) until an open
// succeeds. It waits on a condition (wakeRunLoop), never in polling steps;
// a step of a held ePTZ key wakes it in any of its waits (offline, paused,
// backing off, after a mode change) to render the last picture again.
//
// Pacing duty of a frame's consumer: every frame emitted by nextFrame has
// raised the current context's count of frames waiting for display; the
// consumer (a tile) calls decrementFrameQueueCount() once for every frame it
// receives, after it has taken it. A frame-pull stream asks for no frame
// while more than 2 frames wait, so a consumer that stops taking frames
// stops the pulling; decrementFrameQueueCount() wakes the stream.
//
// Locks (nesting order: top before bottom; none is held while a signal is
// emitted or the owner is called: the owner posts its requests by a signal):
//   requestLock    requests (start and stop requests)
//   startStopLock  doStartStream, doStopStream, update
//   sessionLock    the concrete stream's session (open, close, receiving)
//   (contextLock   the context table's, ZeloStreamContexts)
//   (frameLock, displayLock: the frame output's, each alone, ZeloFrameOutput)
//   wakeLock       wakePending, resumePending (innermost; let go while an
//                  idle wait renders an ePTZ step)
//
// What is handed on: ePTZ (ZeloEptzRenderer) crops a picture when the
// crop is not the whole picture; the frame output (ZeloFrameOutput) makes a
// JPEG picture ready to paint at the display size and keeps the last
// picture. Every frame says what it is (ZeloFrame::format): a consumer
// needs nothing of the stream to read it.
class ZeloStreamBase : public QThread
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eResolutionType eResolutionType;

    enum { STREAM_PROTOCOL_RTSP = 0, STREAM_PROTOCOL_CUSTOM = 1 };

    // `liveAddress`: where the live video comes from (the camera's URL, or
    // the kind's name for a frame-pull stream).
    ZeloStreamBase(ZeloStreamOwner* owner, int cameraNumber, ZeloEnum::eResolutionType resolution, QUuid uuid,
                   const QString& liveAddress, QObject* parent = nullptr);
    ~ZeloStreamBase() override;

    static QString getStreamName(int cameraNumber, ZeloEnum::eResolutionType res);
    // The key a stream of that camera and resolution is registered under.
    static QString registryKey(int cameraNumber, ZeloEnum::eResolutionType res);
    static bool isHighRes(ZeloEnum::eResolutionType res);
    static bool isHardwareDecodingSupported() { return false; }

    // A finished picture. Frames are shared handles, by value.
    virtual void sendFrame(ZeloFrame frame);
    // The owner's thread: the answer to a frame pull that `asker` asked
    // for (a frame without buffer when nothing came). A frame-pull stream
    // takes it only while that session is open; others ignore it.
    virtual void sendFrame(ZeloFrame frame, ZeloPullSession asker);
    virtual void sendAudioFrame(const qint16* sample, int sampleSize);
    virtual int getStreamProtocolType() const = 0;
    virtual QString getStreamType() = 0;
    virtual void cleanup();
    virtual eErrorType doStartStream(QString tileID);
    virtual eErrorType doStopStream();
    // STREAM_FORMAT_RGB or STREAM_FORMAT_JPEG, from the processor in use;
    // before there is one, STREAM_FORMAT_RGB after an error line (once).
    // What one frame holds is that frame's format(), not this.
    virtual int getStreamFormat();
    virtual eErrorType openSession() = 0;
    virtual void closeSession() = 0;

    eErrorType getLastFrame(ZeloFrame& out) const;

    // Any thread: the size at which `consumer` shows this stream's pictures
    // (an empty size: it shows them no more).
    void setDisplaySize(const void* consumer, QSize size) { output.setDisplaySize(consumer, size); }
    void decrementFrameQueueCount();
    // Times the run loop went to sleep in waitForWork since construction
    // (for tests and benchmarks: a stream that spins shows it here).
    qint64 waitsForWork() const { return waitCount.load(); }

    // The stream's contexts and sessions: which context is current, the
    // playback contexts and their state, what a frame request is for. Each
    // of its calls says which thread may make it.
    ZeloStreamContexts& contexts() { return streamContexts; }

    void updateActivityData(const ZeloFrame& data, QDateTime dateTime);

    // --- playback (GUI thread) ---
    eErrorType goPlayback(ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec, ZeloEnum::eTimeSeekType seekType,
                          QString tileID);
    eErrorType goPlayback(ZeloStreamContextBase* context);
    // Starts `context` again at `speed` from `timeMsec` (as `seekType`
    // reads it); the request is stored in the context under contextLock.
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

    // --- playback (proxy thread) ---
    eErrorType createPlaybackContext(QString url, QString sessionId, bool urlAsIs, QString tileID);
    void notifyPlaybackReady(ZeloStreamContextBase* context, QString tileID, ZeloEnum::eErrorType err);
    int changePlaybackContext(ZeloStreamContextBase* context);
    int destroyPlaybackContext(ZeloStreamContextBase* context);
    void setPlayPositionSaved(bool saved, QString tileID);
    // Stores the position in the playback context of that recorder session
    // (not whichever context happens to be current) and reports it.
    void updatePlaybackTime(qint64 curPlayTimeMsec, const QString& sessionId = QString());

    // Playback fields of one context as the recorder reported them. Only the
    // context table writes its contexts: the proxy hands a state over with
    // applyPlaybackState (any thread; taken under the table's lock, and the
    // run loop is woken so that a pause, resume or frame step acts at once).
    // The GUI reads a tile's speed, seek kind and position as a snapshot
    // (contexts().playbackState).
    using PlaybackState = ZeloPlaybackState;
    void applyPlaybackState(ZeloStreamContextBase* ctx, const PlaybackState& state);

    // --- electronic PTZ ---
    void enableEPTZ(bool enable);
    void executeEPTZCommand(QString tileID, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op);
    // The recorder refused a resolution change: go back to what is in force.
    void eptzResolutionChangeFailed(int requested, int previous);
    // The crop and its stepping (any thread, see ZeloEPTZSettings).
    ZeloEPTZSettings& eptz() { return eptzRenderer.settings(); }

    // Wait before the next open after `failures` failed opens in a row:
    // the base doubled per failure, at most the cap. Process-wide; tests
    // shorten them.
    struct RetryBackoff {
        int baseMs = 1000;
        int capMs = 10000;
        int waitMs(int failures) const;
    };
    static RetryBackoff retryBackoff();
    static void setRetryBackoff(const RetryBackoff& backoff);
    // How often a stream whose owner is offline or paused looks again
    // (1000 ms); process-wide, tests lengthen it.
    static void setIdlePollMs(int ms);

    // --- the stream's state, as its owner, the GUI and the other parts see it ---
    // Any thread: fixed at construction.
    int cameraNumber() const { return camera; }
    // The key the stream is registered under: its camera and the resolution
    // it was made for (registryKey), whatever resolution ePTZ switched to.
    const QString& hashKey() const { return key; }
    // Tells two objects made for the same camera and resolution apart.
    QUuid uuid() const { return streamUuid; }

    // Any thread: the resolution in force (ePTZ switches it; a refused
    // switch puts it back).
    eResolutionType resolution() const { return eResolutionType(currentResolution.load()); }
    // Any thread: how the owner serves the stream (frame pulling or RTSP).
    ZeloEnum::eStreamApiType streamApiType() const { return ZeloEnum::eStreamApiType(apiType.load()); }
    // Any thread: started and not stopped since; the run loop runs, or is
    // about to.
    bool isActive() const { return active; }
    // Any thread: the stream's thread has left its run loop (or never ran).
    bool threadStopped() const { return threadState == ZeloEnum::STREAM_THREAD_STOPPED; }
    // Any thread: the concrete stream's session is open.
    bool isSessionOpen() const { return sessionOpen; }
    // Any thread: the last stop of a live stream, or the recorder's pause of
    // a playback one, is done (setPlayPositionSaved); a start clears it.
    bool isPlayPositionSaved() const { return playPositionSaved; }
    // Any thread: the recorder started this live stream (a camera's RTSP
    // stream: from its set-up); until then no live frame is asked for.
    bool isStreamEnabled() const { return streamEnabled; }

    // Owner's thread, at set-up, before the stream is shared: how the owner
    // serves it.
    void setStreamApiType(ZeloEnum::eStreamApiType kind) { apiType = kind; }
    // Owner's thread, at set-up, before the stream's thread runs: the
    // recorder (or the camera) serves this live stream.
    void markStreamEnabled() { streamEnabled = true; }
    // Owner's thread: the recorder started the live stream the stream asked
    // for (ZeloStreamOwner::askToEnableStream). A run loop waiting for it
    // opens at once (resumeNow).
    void recorderStartedStream();
    // Owner's thread: the connection to the recorder dropped. The session is
    // reopened (processNetworkError), and live frames wait until the
    // recorder starts the stream again.
    void connectionLost();
    // Owner's thread, as the owner goes: the stream's signals are silenced,
    // it stops without pausing its playback on the recorder (the owner is
    // asked nothing more), and its queued start and stop requests are
    // dropped. The owner deletes it next.
    void stopAsOwnerEnds();

signals:
    void nextFrame(ZeloFrame frame);
    void nextAudioFrame(const qint16* sample, int sampleSize);
    void streamInterrupted();
    void streamConnected();
    void streamStopped();
    void playbackStreamContextReady(eErrorType err, QString tileID);
    void playbackStreamContextChanged(QString tileID);
    void playbackStreamContextClosed(QString tileID);
    void playbackStreamPaused(QString tileID);
    void playbackTimeUpdate(qlonglong curPlayTimeMsec);
    void receivedActivityData(ZeloFrame data, QDateTime dateTime);
    void requestPosted();

public slots:
    virtual eErrorType startStream(QString tileID);
    virtual eErrorType stopStream();
    void processNetworkError();
    // Owner's thread, at its periodic tick: an active stream's thread is
    // running, and a live stream the recorder has not started is asked for.
    void update();

public:
    // Any thread: the run loop has something to do (a frame arrived, the GUI
    // took a frame, a state changed, a stop); it stops waiting at once.
    void wakeRunLoop();
    // Any thread: the owner logged in, or the recorder started this
    // stream. A run loop waiting for either (offline, or backing off after
    // a failed open) opens at once, and its back-off starts over.
    void resumeNow();

private slots:
    void executeRequest();

protected:
    // The shared run loop; see the class comment.
    void run() override;
    // One step of an open session: receive (or pull) and process, waiting
    // at most briefly. Stream thread.
    virtual void sessionPass() = 0;
    // Called on the stream thread after every successful open; writes the
    // start line (and may emit streamConnected).
    virtual void sessionStarted() = 0;
    // Log text of a failed open (the error text, quoted by the log).
    virtual QString openFailureText(eErrorType err);
    // The first words of a failed open's log line.
    virtual const char* openFailureLead() const = 0;
    // Any thread: the owner as the stream sees it (online and paused state,
    // host, port pool, frame and playback requests); fixed at construction,
    // null for a stream of no owner (tests).
    ZeloStreamOwner* owner() const { return streamOwner; }
    // Stream thread (the kinds' openSession and closeSession): the session
    // opened or closed.
    void setSessionOpen(bool open) { sessionOpen = open; }
    // Any thread: a network error or a freeze was seen, and the run loop has
    // not opened the session again since.
    bool hasNetworkError() const { return networkError; }
    // Stream thread, within a session pass: the session is broken; the run
    // loop closes and reopens it at its next turn (it is the caller, so it
    // is not woken). Other threads call processNetworkError.
    void noteNetworkError() { networkError = true; }
    // Owner's thread, in the destructors: the run loop ends and the stream's
    // thread is joined.
    void endRunLoop();
    // Whether the proxy lets the stream open: logged in, video not paused.
    bool proxyOnline() const;

    // The payload processor of a codec (the H.264 one with its decoder);
    // null for a codec this client cannot show.
    std::unique_ptr<ZeloProcessStreamBase> makeProcessor(int codec);
    void setProcessor(std::unique_ptr<ZeloProcessStreamBase> p);
    std::unique_ptr<ZeloProcessStreamBase> processor;   // stream thread only

    // Waits up to `ms`; returns early (false) once the stream is no longer
    // active.
    bool sleepWhileActive(int ms);
    // The same, and returns early when resumeNow() was called (since the
    // last such return); `resumed` tells which.
    bool sleepUntilResumed(int ms, bool& resumed);
    // Both: a step of a held ePTZ key meanwhile is rendered at once (the
    // wait goes on after it).
    bool idleWait(int ms, bool untilResumed, bool& resumed);
    // Waits until wakeRunLoop is called (or was called since the last wait)
    // or the deadline passes.
    void waitForWork(QDeadlineTimer deadline);
    // The loop's end: stopping, session closed, stopped, streamStopped.
    void finishRun();
    QString logPrefix() const;

    QMutex startStopLock;
    QMutex sessionLock;
    // A start (for a tile) or a stop, queued to the owner's thread.
    struct StartStopRequest {
        bool start = false;
        QString tileId;
    };
    QList<StartStopRequest> requests;
    QMutex requestLock;
    // A step of the crop waits to be rendered by the run loop.
    std::atomic<bool> eptzRenderPending{false};


    QMutex wakeLock;                 // guards wakePending; innermost lock
    QWaitCondition wakeCondition;
    bool wakePending = false;
    bool resumePending = false;      // guarded by wakeLock
    std::atomic<qint64> waitCount{0};


private:
    using PlaybackStart = ZeloStreamContexts::PlaybackStart;
    // Stores `start` in the context (when given) and asks the owner to
    // start the context as it then stands; the lock is left before the ask.
    eErrorType askPlaybackStart(ZeloStreamContextBase* context, const PlaybackStart* start);

    // Any thread (the ePTZ stepping thread, or the pressing one): the crop
    // stepped; the run loop renders the last picture with it at its next
    // turn (one rendering for any number of steps since the last).
    void eptzStepped();
    // The last picture again, cropped as the settings now stand, handed on
    // and counted like any other (stream thread; GUI thread as ePTZ goes off).
    void renderLastPicture();

    // The state above, written only through this class's calls. Atomics are
    // read by other threads (owner, GUI, the stream's own thread).
    ZeloStreamOwner* const streamOwner;
    const int camera;
    const QString key;
    const QUuid streamUuid;
    std::atomic<int> currentResolution;                       // eResolutionType
    std::atomic<int> apiType{ZeloEnum::STREAM_API_RTSP};      // eStreamApiType
    std::atomic<int> threadState{ZeloEnum::STREAM_THREAD_STOPPED};   // stream thread writes
    std::atomic<bool> active{false};
    std::atomic<bool> networkError{false};
    std::atomic<bool> modeChanged{false};   // another context became current
    std::atomic<bool> sessionOpen{false};
    std::atomic<bool> playPositionSaved{false};
    std::atomic<bool> proxyDestroying{false};   // stopAsOwnerEnds: no pause on the recorder
    std::atomic<bool> streamEnabled{false};
    ZeloStreamContexts streamContexts;
    ZeloFrameOutput output;
    ZeloEptzRenderer eptzRenderer;
};

#endif // ZELOSTREAMBASE_H
