#ifndef ZELOSTREAMCUSTOM_H
#define ZELOSTREAMCUSTOM_H

// Locks of ZeloStreamCustom (no signal is emitted under them; the request
// pacer's lock is taken with none of them held):
//
// | lock               | guards                                      | nesting                       |
// |--------------------|---------------------------------------------|-------------------------------|
// | sessionLock        | opening and closing the session (the stream | before the context table's    |
// |                    | thread's own)                               | contextLock                   |
// | pendingFramesLock  | pendingFrames (the proxy thread hands the   | innermost, alone              |
// |                    | answers over)                               |                               |

#include <QList>
#include <QMutex>

#include <memory>

#include "streams/zeloprocessstreambase.h"
#include "streams/zelorequestpacer.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamsession.h"

// The frame-pull stream of every recorder camera: its thread asks the proxy
// for one frame at a time over the command channel, recognises H.264 or JPEG
// from the bytes, decodes through the matching payload processor and hands
// the pictures to the GUI. It paces itself against the GUI, honours paused
// playback and frame stepping, and reconnects when the stream freezes.
//
// Asking once per frame: a request goes out when the next frame is due,
// reckoned from the camera's frame period, which the stream learns from the
// replies (a "nothing to send" reply lengthens it and backs the next try
// off; a frame shortens it a little). At most one request is outstanding;
// its reply wakes the thread, which decodes at once. While the video runs,
// the thread hands its next request to the request pacer
// (ZeloRequestPacer), which sends it when due: the thread sleeps once per
// frame. Paused, it sends its requests itself, so that a frame step goes
// out at once.
//
// Its session (ZeloStreamSession, driven by the run loop) is the frame
// requests of one context: the run loop opens it for the current context,
// and the context table numbers it; every request carries that number.
//
// Threads: the session calls, the processor and everything under "Stream
// thread only" run on the stream's thread; sendFrame with a session on the
// proxy thread; the scheduled requests on the pacer's thread; the getters
// from any thread.
class ZeloStreamCustom : public ZeloStreamBase, private ZeloStreamSession
{
    Q_OBJECT
public:
    ZeloStreamCustom(ZeloStreamOwner* owner, int cameraNumber, ZeloEnum::eResolutionType res, QUuid uuid,
                     QObject* parent = nullptr);
    ~ZeloStreamCustom() override;

    // Proxy thread: the answer to a needFrame of session `asker` (a frame
    // without buffer when nothing came). Taken, and the stream thread woken,
    // only while that session is open: the answer to a pull of a closed
    // session is dropped, and neither the frames nor the pacing of the
    // session open now see it.
    using ZeloStreamBase::sendFrame;
    void sendFrame(ZeloFrame frame, ZeloPullSession asker) override;
    int getStreamProtocolType() const override { return STREAM_PROTOCOL_CUSTOM; }
    QString getStreamType() override { return QStringLiteral("Custom"); }

    // The freeze check's period in units of 10 ms (6000 = 60 s); tests
    // shorten it.
    static void setFreezePassesForTesting(int passes);

    // The frame period learnt from the replies, in milliseconds.
    double learntPeriodMs() const { return publishedPeriodMs.load(); }

signals:
    void needFrame(int cameraNumber, eResolutionType res, bool spspps, QString hKey, ZeloPullSession session);

private:
    // The session (stream thread, from the run loop).
    eErrorType openSession(const ZeloStreamContexts::Opening& opening) override;
    void sessionStarted() override;
    void sessionPass() override;
    void closeSession() override;
    Failure openFailure(eErrorType err) override;

    // What a reply turned out to be.
    // Failed: the pull got no answer (connection lost, reply broken or
    // cut short); it says nothing about the camera's pace.
    enum class Reply { Picture, Empty, Dropped, Failed };
    Reply processVideoFrame(ZeloFrame frame);
    bool chooseProcessor(const ZeloFrame& frame);
    void takeReply(Reply reply);
    void requestIfDue();
    void checkFreeze();
    QDeadlineTimer nextWake() const;
    void sendRequest();
    // Hands the next request to the pacer for nextRequestMs.
    void scheduleRequest();
    // Takes a request back from the pacer; false when it went out already.
    bool unscheduleRequest();

    // This stream's share of the pacer (its thread ends with the last share).
    const std::shared_ptr<ZeloRequestPacer> pacer = ZeloRequestPacer::acquire();
    QMutex sessionLock;
    QList<ZeloFrame> pendingFrames;
    QMutex pendingFramesLock;
    QMetaObject::Connection frameRequests;   // needFrame to the owner, while a session is open

    // Stream thread only.
    std::unique_ptr<ZeloProcessStreamBase> processor;   // chosen by codec, kept across sessions
    bool needSpsPps = false;
    bool outstanding = false;       // a request waits for its reply (or for the pacer)
    bool scheduled = false;         // the outstanding request was handed to the pacer
    bool heldBack = false;          // the consumer is behind: sleep until it takes a frame
    int extraRequests = 0;          // requests after the last regular one while paused
    bool pausedIdle = false;        // paused, nothing more to ask until a step or a resume
    int receivedFrameCount = 0;     // frames with data since the session opened
    int countAtLastCheck = 0;
    qint64 sentAtMs = 0;            // when the outstanding request went out
    qint64 nextRequestMs = 0;       // when the next request is due
    qint64 lastFreezeCheckMs = 0;
    double periodMs = 40;           // learnt frame period (25 fps to start with)
    int emptyStreak = 0;            // "nothing to send" replies in a row

    // The pacer found the display behind at the due time and sent nothing.
    std::atomic<bool> scheduleSkipped{false};
    std::atomic<double> publishedPeriodMs{40};
};

#endif // ZELOSTREAMCUSTOM_H
