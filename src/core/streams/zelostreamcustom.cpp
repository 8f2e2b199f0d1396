#include "streams/zelostreamcustom.h"

#include <algorithm>
#include <QMutexLocker>

#include <chrono>
#include <memory>

#include "QsLog.h"
#include "base/zeloerror.h"
#include "streams/zelostreamowner.h"
#include "streams/zeloprocessstreambase.h"
#include "streams/zelorequestpacer.h"

using namespace ZeloEnum;

namespace {
std::atomic<int> gFreezeMs{60000};

// Learning the frame period: a frame shortens it a little, a "nothing to
// send" reply lengthens it more, so that about one request in twenty
// comes back empty once the period is found.
constexpr double kShrinkPerFrame = 0.99;
constexpr double kGrowPerEmpty = 1.25;
constexpr double kShortestPeriodMs = 5;
constexpr double kLongestPeriodMs = 1000;
// After an empty reply the next try comes a quarter period later, doubling
// while the replies stay empty, at most this much later.
constexpr qint64 kLongestEmptyBackoffMs = 250;
// The longest the thread sleeps without being woken (freeze check).
constexpr qint64 kLongestWaitMs = 1000;
// Scheduled requests of all streams go out on a common grid of this many
// milliseconds, so that the proxy finds several due at once and sends
// them in one write (a frame is asked for at most this much later).
constexpr qint64 kRequestGridMs = 5;

// One time base for every stream of the process.
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 onGrid(qint64 ms)
{
    return (ms + kRequestGridMs - 1) / kRequestGridMs * kRequestGridMs;
}
} // namespace

void ZeloStreamCustom::setFreezePassesForTesting(int passes)
{
    gFreezeMs = passes > 0 ? passes * 10 : 60000;
}

ZeloStreamCustom::ZeloStreamCustom(ZeloStreamOwner* p, int camera, ZeloEnum::eResolutionType res, QUuid id, QObject* parent)
    : ZeloStreamBase(p, camera, res, id, *this, QStringLiteral("Custom"), parent)
{
}

ZeloStreamCustom::~ZeloStreamCustom()
{
    cleanup();
    endRunLoop();
    pacer->cancel(this);
    processor.reset();
    {
        QMutexLocker lock(&pendingFramesLock);
        pendingFrames.clear();
    }
}

ZeloStreamBase::eErrorType ZeloStreamCustom::openSession(const ZeloStreamContexts::Opening& opening)
{
    bool connected = false;
    {
        QMutexLocker lock(&sessionLock);
        if (!owner() || !owner()->ownerOnline())
            return ERR_NVR_OFFLINE;
        if (opening.live && !isStreamEnabled()) {
            owner()->askToEnableStream(this);
            return ERR_STREAM_NOT_READY;
        }
        const int codec = opening.codec;
        const QByteArray& sps = opening.sps;
        const QByteArray& pps = opening.pps;
        {
            QMutexLocker pendingLock(&pendingFramesLock);
            pendingFrames.clear();
        }
        if (!frameRequests) {
            ZeloStreamOwner* o = owner();
            frameRequests = connect(this, &ZeloStreamCustom::needFrame, this,
                                    [o](int camera, eResolutionType res, bool spspps, const QString& key,
                                        ZeloPullSession session) {
                                        o->requestFrame(camera, res, spspps, key, session);
                                    },
                                    Qt::DirectConnection);
        }
        outstanding = false;
        scheduled = false;
        scheduleSkipped = false;
        extraRequests = 0;
        emptyStreak = 0;
        nextRequestMs = nowMs();   // the first request goes at once

        // The processor follows the context's codec when it is known (a
        // playback context may carry another codec than the live one);
        // otherwise the first frame's bytes choose it.
        const int format = codec == CODEC_H264 ? STREAM_FORMAT_RGB : codec == CODEC_MJPEG ? STREAM_FORMAT_JPEG : -1;
        if (format >= 0 && (!processor || processor->getStreamFormat() != format))
            processor = makeProcessor(codec);
        // Parameter sets are asked for only while an H.264 session lacks them
        // (a request of an earlier session must not carry over).
        needSpsPps = false;
        if (processor && codec == CODEC_H264) {
            if (!sps.isEmpty())
                processor->setSpsPps(sps);
            if (!pps.isEmpty())
                processor->setSpsPps(pps);
            needSpsPps = !processor->isSpsPpsValid();
        }
        if (processor) {
            processor->openDecoder();
            connected = true;
        }
    }
    if (connected)
        emit streamConnected();
    return ERR_NONE;
}

void ZeloStreamCustom::closeSession()
{
    unscheduleRequest();
    if (frameRequests)
        disconnect(frameRequests);
    frameRequests = QMetaObject::Connection();
    // The run loop has ended the session's number: from here a pull of it
    // still on its way is not sent (pullTarget), and an answer to one is
    // not taken (sendFrame). Answers taken before are dropped here.
    QMutexLocker lock(&sessionLock);
    if (processor)
        processor->closeDecoder();
    contexts().clearFrameQueueCount();
    outstanding = false;
    QMutexLocker pendingLock(&pendingFramesLock);
    pendingFrames.clear();
}

ZeloStreamSession::Failure ZeloStreamCustom::openFailure(eErrorType err)
{
    return Failure{" failed to open custom session - ", ZeloError::getInstance()->errorString(err)};
}

void ZeloStreamCustom::sessionStarted()
{
    QLOG_INFO() << logPrefix() << objectName() << " stream started.";
    receivedFrameCount = 0;
    countAtLastCheck = 0;
    lastFreezeCheckMs = nowMs();
}

void ZeloStreamCustom::sendFrame(ZeloFrame frame, ZeloPullSession asker)
{
    bool closed = false;
    {
        // Checked and appended under the lock that closeSession clears the
        // list under after the session's end: no answer of a closed session
        // stays.
        QMutexLocker lock(&pendingFramesLock);
        if (!runLoop().isActive())
            return;
        closed = !contexts().isOpenSession(asker);
        if (!closed)
            pendingFrames.append(frame);
    }
    if (!closed)
        runLoop().wake();
    else if (frame.data())
        QLOG_DEBUG() << logPrefix() << objectName() << " dropped the answer to a pull of a closed session";
}

// --- one pass: replies, freeze check, the next request, wait ---------------------

void ZeloStreamCustom::sessionPass()
{
    QList<ZeloFrame> replies;
    {
        QMutexLocker lock(&pendingFramesLock);
        replies.swap(pendingFrames);
    }
    for (const ZeloFrame& frame : std::as_const(replies))
        takeReply(processVideoFrame(frame));
    checkFreeze();
    if (runLoop().hasNetworkError())
        return;
    requestIfDue();
    runLoop().waitForWork(nextWake());
}

void ZeloStreamCustom::takeReply(Reply reply)
{
    outstanding = false;
    scheduled = false;
    const qint64 now = nowMs();
    if (reply == Reply::Empty) {
        if (++emptyStreak == 1)
            periodMs = qMin(kLongestPeriodMs, periodMs * kGrowPerEmpty);
        publishedPeriodMs = periodMs;
        const qint64 first = qMax<qint64>(2, qint64(periodMs / 4));
        nextRequestMs = onGrid(now + qMin(kLongestEmptyBackoffMs, first << qMin(emptyStreak - 1, 8)));
        return;
    }
    if (reply == Reply::Failed) {
        // The next pull at the camera's pace; the learnt period stays.
        nextRequestMs = onGrid(qMax(now, sentAtMs + qint64(periodMs)));
        return;
    }
    emptyStreak = 0;
    if (reply == Reply::Picture) {
        periodMs = qMax(kShortestPeriodMs, periodMs * kShrinkPerFrame);
        publishedPeriodMs = periodMs;
        nextRequestMs = onGrid(sentAtMs + qint64(periodMs));
    } else {
        nextRequestMs = now;   // parameter sets or a dropped frame: the picture is still due
    }
}

void ZeloStreamCustom::requestIfDue()
{
    heldBack = false;
    pausedIdle = false;
    if (scheduleSkipped.exchange(false)) {
        outstanding = false;   // nothing went out: the request is still due
        scheduled = false;
    }
    // Paused after the request was handed over: it is taken back, so that
    // a frame step is not queued behind it.
    if (scheduled && contexts().currentContextPaused() && unscheduleRequest())
        outstanding = false;
    if (outstanding)
        return;
    // Pacing: hold back while the GUI is more than two frames behind; it
    // wakes the thread when it takes one, so the thread sleeps until then
    // (however overdue the next request is).
    if (contexts().getFrameQueuedCount() > 2) {
        heldBack = true;
        QLOG_DEBUG() << objectName() << " Delayed issuing get_frame() due to slow GUI rendering, trying later..";
        countAtLastCheck = receivedFrameCount;   // no freeze while held back
        lastFreezeCheckMs = nowMs();
        return;
    }
    // Another context became current since the session opened: a request
    // sent now would be answered to this session, whose close drops the
    // answer; the next session asks.
    const ZeloStreamContexts::Request request = contexts().nextRequest();
    if (!request.forOpenSession)
        return;
    const bool paused = request.paused;
    const bool due = nowMs() >= nextRequestMs;
    if (request.frameStep) {   // this request takes the step
        extraRequests = 0;
        sendRequest();
    } else if (!paused) {
        extraRequests = 0;
        if (due)
            sendRequest();
        else
            scheduleRequest();
    } else if (extraRequests <= 2) {
        // Paused: a few more requests after the last regular one collect
        // the pictures the recorder still had on its way.
        if (due) {
            ++extraRequests;
            sendRequest();
        }
    } else {
        // Paused with nothing left to collect: the loop sleeps until a step
        // or a resume wakes it, instead of waking at once for a request
        // that is long due and never sent.
        pausedIdle = true;
    }
}

void ZeloStreamCustom::sendRequest()
{
    outstanding = true;
    sentAtMs = nowMs();
    emit needFrame(cameraNumber(), resolution(), needSpsPps, hashKey(), contexts().openPullSession());
}

void ZeloStreamCustom::scheduleRequest()
{
    outstanding = true;
    scheduled = true;
    sentAtMs = nextRequestMs;
    const int camera = cameraNumber();
    const eResolutionType res = resolution();
    const bool spspps = needSpsPps;
    const QString key = hashKey();
    const ZeloPullSession session = contexts().openPullSession();
    const auto due = ZeloRequestPacer::Clock::time_point(std::chrono::milliseconds(nextRequestMs));
    // Runs on the pacer's thread. The display may have fallen behind
    // meanwhile: then nothing is sent and the run loop asks again once a
    // frame is taken.
    pacer->schedule(this, due, [this, camera, res, spspps, key, session] {
        if (contexts().getFrameQueuedCount() > 2) {
            scheduleSkipped = true;
            runLoop().wake();
            return;
        }
        emit needFrame(camera, res, spspps, key, session);
    });
}

bool ZeloStreamCustom::unscheduleRequest()
{
    if (!scheduled)
        return false;
    scheduled = false;
    return pacer->cancel(this);
}

void ZeloStreamCustom::checkFreeze()
{
    const qint64 now = nowMs();
    if (now - lastFreezeCheckMs < gFreezeMs.load())
        return;
    lastFreezeCheckMs = now;
    if (contexts().currentContextPaused() || receivedFrameCount != countAtLastCheck) {
        countAtLastCheck = receivedFrameCount;
        return;
    }
    if (runLoop().hasNetworkError())
        return;
    QLOG_WARN() << logPrefix() << objectName() << " stream froze, retrying...";
    runLoop().noteNetworkError();
    emit streamInterrupted();
    QLOG_TRACE() << logPrefix() << objectName() << " emited streamInterrupted signal.";
}

QDeadlineTimer ZeloStreamCustom::nextWake() const
{
    qint64 wait = kLongestWaitMs;
    if (!outstanding && !heldBack && !pausedIdle)
        wait = std::clamp<qint64>(nextRequestMs - nowMs(), 0, kLongestWaitMs);
    wait = qMin<qint64>(wait, qMax<qint64>(0, lastFreezeCheckMs + gFreezeMs.load() - nowMs()));
    return QDeadlineTimer(wait);
}

// --- one reply ----------------------------------------------------------------------

bool ZeloStreamCustom::chooseProcessor(const ZeloFrame& frame)
{
    const int codec = ZeloProcessStreamBase::frameCodec(frame.data(), frame.length());
    const bool h264 = codec == CODEC_H264;
    if (!h264 && codec != CODEC_MJPEG)
        return false;
    const int format = h264 ? STREAM_FORMAT_RGB : STREAM_FORMAT_JPEG;
    if (!processor || processor->getStreamFormat() != format) {
        processor = makeProcessor(h264 ? CODEC_H264 : CODEC_MJPEG);
        processor->openDecoder();
        emit streamConnected();
    }
    return true;
}

ZeloStreamCustom::Reply ZeloStreamCustom::processVideoFrame(ZeloFrame frame)
{
    const bool hasData = frame.data() && frame.length() > 0;
    if (!hasData) {
        if (!processor) {
            QLOG_ERROR() << logPrefix() << objectName() << " internal error - no process stream object";
            runLoop().noteNetworkError();
        }
        return frame.type() == FRAME_NONE ? Reply::Failed : Reply::Empty;
    }
    ++receivedFrameCount;
    if (frame.length() < 4 || !chooseProcessor(frame))
        return Reply::Dropped;

    bool parameterSets = false;
    if (processor->getStreamFormat() == STREAM_FORMAT_RGB && frame.length() >= 5 && frame.length() <= 99) {
        const QByteArray block(reinterpret_cast<const char*>(frame.data()), frame.length());
        contexts().storeParameterSets(block);
        processor->setSpsPps(block);
        needSpsPps = !processor->isSpsPpsValid();
        parameterSets = true;
    }
    const ZeloFramePtr picture = processor->processVideoFrame(frame);
    if (picture) {
        ZeloStreamBase::sendFrame(*picture);
        return Reply::Picture;
    }
    return parameterSets ? Reply::Dropped : Reply::Picture;
}
