/*
 * Adds the live-stream commands to a TestRecorder. Each handler reads the resolution and camera
 * from the request, looks up that stream's State under `mutex`, and either returns a fixed reply
 * when no source was set or runs the command's callback on the State. get_frame walks a Source's
 * frames in a loop. It is gated by start_stream, the frozen and serve-unstarted switches, and the
 * optional pacing in frameDue. h264 and jpeg build a Source, which setSource binds to a camera and
 * resolution. A shared Guard lets the destructor wait for a running handler and disable all of
 * them before clearing them from the recorder.
 */
#include "testrecordervideo.h"

#include <QMutexLocker>
#include <QStringList>

#include <functional>

#include "clips.h"
#include "testrecorder.h"

namespace {
const QByteArray kError("ERROR\n");

// The binary reply format: "abc" becomes "3 abc", with no line end.
QByteArray block(const QByteArray& payload)
{
    return QByteArray::number(payload.size()) + ' ' + payload;
}

QByteArray echo(const QString& command)
{
    return command.toUtf8() + '\n';
}
} // namespace

TestRecorderVideo::TestRecorderVideo(TestRecorder* r)
    : recorder(r)
{
    // Every command names "<sid> <res> <camera> <name>": look the stream up
    // under the lock and answer `missing` when the camera has no source.
    const auto onStream = [this](const QString& command, QByteArray missing,
                                 std::function<QByteArray(State&)> answer) {
        commands << command;
        // The wrapper copies the guard, and it touches `this` only while `alive` is true under the
        // guard lock.
        recorder->setHandler(command, [this, g = guard, missing, answer](const QStringList& t) {
            QMutexLocker alive(&g->lock);
            if (!g->alive)
                return kError;
            Key key;
            // A garbled resolution or camera gets ERROR for every command, get_frame included.
            if (!parseKey(t, key))
                return kError;
            QMutexLocker lock(&mutex);
            auto it = streams.find(key);
            // `missing` is ERROR for start, stop and params, and "0 " for spspps and frame. The
            // callback runs with `mutex` held, so it may change the State directly.
            return it == streams.end() ? missing : answer(*it);
        });
    };
    onStream(QStringLiteral("start_stream"), kError, [this](State& st) {
        st.started = true;
        // Counts every start_stream on every stream, repeats included.
        ++starts;
        return echo(QStringLiteral("start_stream"));
    });
    onStream(QStringLiteral("stop_stream"), kError, [](State& st) {
        st.started = false;
        return echo(QStringLiteral("stop_stream"));
    });
    onStream(QStringLiteral("get_streaming_params"), kError, [](State& st) {
        return QByteArray("get_streaming_params ") + QByteArray::number(st.source.codecWire) + '\n';
    });
    onStream(QStringLiteral("get_spspps"), QByteArray("0 "), [](State& st) {
        return st.source.spsPps.isEmpty() ? QByteArray("0 ") : block(st.source.spsPps);
    });
    onStream(QStringLiteral("get_frame"), QByteArray("0 "), [this](State& st) {
        // Counted before any check, so refused requests count too.
        ++requests;
        // frameDue comes last, so pacing credit is spent only on a frame that is actually sent.
        if ((!st.started && !serveUnstarted) || frozen || st.source.frames.isEmpty() || !frameDue(st))
            return QByteArray("0 ");
        const QByteArray frame = st.source.frames.at(st.next);
        st.next = (st.next + 1) % st.source.frames.size();
        ++st.served;
        return block(frame);
    });
}

TestRecorderVideo::~TestRecorderVideo()
{
    {
        QMutexLocker alive(&guard->lock);   // waits for a handler in progress
        guard->alive = false;
    }
    for (const QString& command : std::as_const(commands))
        recorder->setHandler(command, {});
}

bool TestRecorderVideo::frameDue(State& st) const
{
    // With pacing off, every request gets a frame.
    if (frameRate <= 0)
        return true;
    // The clock starts at the first paced request, not at setSource or start_stream.
    if (!st.pace.isValid()) {
        st.pace.start();
        st.pacedServed = 0;
    }
    // At 25 fps, due is 1 from 0 to 39 ms and 2 at 40 ms.
    const qint64 due = st.pace.elapsed() * frameRate / 1000 + 1;   // the first frame at once
    if (st.pacedServed >= due)
        return false;
    // Raising the count to due-2 caps the backlog. After a 1000 ms gap at 25 fps, due is 26 and
    // the count jumps to 24, so only two more back-to-back requests get frames.
    st.pacedServed = qMax(st.pacedServed + 1, due - 2);
    return true;
}

void TestRecorderVideo::setFrameRate(int fps)
{
    QMutexLocker lock(&mutex);
    frameRate = fps;
    // Restarts pacing on every stream at its next request.
    for (State& st : streams)
        st.pace.invalidate();
}

int TestRecorderVideo::frameRequests() const
{
    QMutexLocker lock(&mutex);
    return requests;
}

bool TestRecorderVideo::parseKey(const QStringList& t, Key& key)
{
    // <command> <sid> <res> <camera> <name>
    if (t.size() < 5)
        return false;
    bool okRes = false;
    bool okCam = false;
    // The resolution is token 2 and the camera token 3; they are stored as (camera, resolution) to
    // match setSource.
    key.second = t.at(2).toInt(&okRes);
    key.first = t.at(3).toInt(&okCam);
    return okRes && okCam;
}

TestRecorderVideo::Source TestRecorderVideo::h264(const QByteArray& annexB)
{
    Source s;
    s.codecWire = 0;
    s.frames = TestClips::accessUnits(annexB);
    QByteArray sps;
    QByteArray pps;
    for (const QByteArray& nal : TestClips::splitAnnexB(annexB)) {
        int start = 0;
        // Skips the start code's zero bytes, leaving `start` on its last byte with the NAL header
        // right after it.
        while (start < nal.size() && nal.at(start) == 0)
            ++start;
        // A unit with nothing after its start code has no header and is skipped.
        if (start >= nal.size() - 1)
            continue;
        // The low five bits of the header give the NAL type: 7 is SPS, 8 is PPS.
        const int type = quint8(nal.at(start + 1)) & 0x1f;
        const QByteArray unit = QByteArray("\x00\x00\x00\x01", 4) + nal.mid(start + 1);
        // Only the first SPS and the first PPS are kept, each with a four-byte start code.
        if (type == 7 && sps.isEmpty())
            sps = unit;
        else if (type == 8 && pps.isEmpty())
            pps = unit;
    }
    // Empty when the clip has neither, so get_spspps answers "0 ".
    s.spsPps = sps + pps;
    return s;
}

TestRecorderVideo::Source TestRecorderVideo::jpeg(const QList<QByteArray>& pictures)
{
    Source s;
    s.codecWire = 1;
    s.frames = pictures;
    return s;
}

void TestRecorderVideo::setSource(int camera, int wireResolution, const Source& source)
{
    QMutexLocker lock(&mutex);
    // Creates the stream if needed. Only the frame index restarts; started, served and the pacing
    // state carry over.
    State& st = streams[Key(camera, wireResolution)];
    st.source = source;
    st.next = 0;
}

void TestRecorderVideo::setFrozen(bool f)
{
    QMutexLocker lock(&mutex);
    frozen = f;
}

void TestRecorderVideo::setServeUnstarted(bool serve)
{
    QMutexLocker lock(&mutex);
    serveUnstarted = serve;
}

// An unknown stream reads as a default State: not started, nothing served.
bool TestRecorderVideo::isStarted(int camera, int wireResolution) const
{
    QMutexLocker lock(&mutex);
    return streams.value(Key(camera, wireResolution)).started;
}

int TestRecorderVideo::framesServed(int camera, int wireResolution) const
{
    QMutexLocker lock(&mutex);
    return streams.value(Key(camera, wireResolution)).served;
}

int TestRecorderVideo::startCount() const
{
    QMutexLocker lock(&mutex);
    return starts;
}
