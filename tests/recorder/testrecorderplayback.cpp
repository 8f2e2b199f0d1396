/*
 * Adds recorded-video playback and PTZ commands to a TestRecorder. The constructor installs one
 * handler per command, and the destructor removes them all. Playback sessions live in a hash under
 * ids PB1, PB2 and so on; each holds a camera, a speed, a position clock, pending single steps and
 * an index into that camera's frame list. Open creates a session, start sets its speed and seeks,
 * frame_advance queues steps, get_play_frame hands out frames and moves the clock, and close
 * removes it. All of that state and the test settings sit under `mutex`, because handlers run on
 * the recorder's thread while tests call the setters and getters from their own.
 */
#include "testrecorderplayback.h"

#include <QMutexLocker>
#include <QStringList>

#include "testrecorder.h"

namespace {
// Reply for short requests, unknown sessions, and handlers that run after this object is gone.
const QByteArray kError("ERROR\n");
// Each served playback frame moves the session's clock by this much: three frames from 1000 ms
// leave it at 1120 ms.
const qint64 kFrameStepMsec = 40;
}

TestRecorderPlayback::TestRecorderPlayback(TestRecorder* r)
    : recorder(r)
{
    // Every handler runs only while this object lives (see the destructor).
    const auto install = [this](const QString& command, TestRecorder::Handler handler) {
        // Recorded so that the destructor clears exactly the commands installed here.
        commands << command;
        // The wrapper keeps its own copy of the shared guard, so it can still check `alive` after
        // this object is destroyed. It holds the guard lock for the whole handler run, which is
        // what lets the destructor wait for a running handler.
        recorder->setHandler(command, [g = guard, handler](const QStringList& t) {
            QMutexLocker alive(&g->lock);
            return g->alive ? handler(t) : kError;
        });
    };
    // open_play_streaming <sid> <res> <cam> <name> <framePull>
    install(QStringLiteral("open_play_streaming"), [this](const QStringList& t) {
        if (t.size() < 6)
            return kError;
        QMutexLocker lock(&mutex);
        // The limit counts sessions on all cameras together: with the default 16, the seventeenth
        // open gets "ERROR 5" until one closes.
        if (sessions.size() >= maxSessions)
            return QByteArray("ERROR 5\n");
        // nextId only grows, so ids are never reused: after PB1 closes, the next open still gets a
        // new number.
        const QString id = QStringLiteral("PB%1").arg(nextId++);
        Session s;
        s.camera = t.at(3).toInt();
        // A new session starts paused, overriding the struct default of 100, so get_play_frame
        // serves nothing until start gives it a speed or frame_advance gives it steps.
        s.speed = 0;
        sessions.insert(id, s);
        return QStringLiteral("open_play_streaming :554/playback/%1 %1\n").arg(id).toUtf8();
    });
    // start_play_streaming <sid> <pbsid> <speed> <time> <seektype>
    install(QStringLiteral("start_play_streaming"), [this](const QStringList& t) {
        if (t.size() < 6)
            return kError;
        QMutexLocker lock(&mutex);
        auto it = sessions.find(t.at(2));
        if (it == sessions.end())
            return kError;
        // Text that is not a number parses as 0, so a garbled speed pauses the session and a
        // garbled seek type acts as a relative seek.
        const int speed = t.at(3).toInt();
        const qint64 time = t.at(4).toLongLong();
        const int seek = t.at(5).toInt();
        // -1 keeps the current speed, so a start can seek without changing the rate.
        if (speed != -1)
            it->speed = speed;
        // Seek type 3 sets the position and type 0 adds to it: from 5000 ms, a time of 2000 gives
        // 2000 or 7000. Any other type leaves the position alone.
        if (seek == 3)
            it->positionMsec = time;
        else if (seek == 0)
            it->positionMsec += time;
        return QByteArray("start_play_streaming\n");
    });
    install(QStringLiteral("frame_advance_play_streaming"), [this](const QStringList& t) {
        if (t.size() < 4)
            return kError;
        QMutexLocker lock(&mutex);
        auto it = sessions.find(t.at(2));
        if (it == sessions.end())
            return kError;
        // Steps accumulate, and they are consumed only while the speed is 0.
        it->pendingSteps += t.at(3).toInt();
        return QByteArray("frame_advance_play_streaming\n");
    });
    install(QStringLiteral("get_play_streaming_params"), [this](const QStringList& t) {
        if (t.size() < 3)
            return kError;
        QMutexLocker lock(&mutex);
        auto it = sessions.find(t.at(2));
        if (it == sessions.end())
            return kError;
        // 9999 means no override; any other value from setReportedSpeed replaces the session's own
        // speed in the reply.
        const int speed = reportedSpeed != 9999 ? reportedSpeed : it->speed;
        // A camera that never had setFrames called reports codec 1.
        return QStringLiteral("get_play_streaming_params %1 %2 %3\n")
            .arg(it->positionMsec)
            .arg(speed)
            .arg(codecs.value(it->camera, 1))
            .toUtf8();
    });
    install(QStringLiteral("close_play_streaming"), [this](const QStringList& t) {
        if (t.size() < 3)
            return kError;
        QMutexLocker lock(&mutex);
        // remove returns how many entries it removed, so closing an unknown or already closed id
        // is an error.
        if (sessions.remove(t.at(2)) == 0)
            return kError;
        return QByteArray("close_play_streaming\n");
    });
    install(QStringLiteral("get_play_frame"), [this](const QStringList& t) {
        if (t.size() < 3)
            return kError;
        QMutexLocker lock(&mutex);
        auto it = sessions.find(t.at(2));
        // Unlike the other commands, an unknown session gets the empty block "0 " here rather than
        // ERROR.
        if (it == sessions.end())
            return QByteArray("0 ");
        const QList<QByteArray> list = frames.value(it->camera);
        if (list.isEmpty())
            return QByteArray("0 ");
        // While paused, each frame costs one pending step; at any nonzero speed, every request
        // gets a frame.
        if (it->speed == 0) {
            if (it->pendingSteps <= 0)
                return QByteArray("0 ");
            --it->pendingSteps;
        }
        // Frames loop: with three pictures, next values 0, 1, 2, 3 serve pictures 0, 1, 2, 0.
        const QByteArray frame = list.at(it->next % list.size());
        ++it->next;
        it->positionMsec += kFrameStepMsec;
        ++served;
        return QByteArray::number(frame.size()) + ' ' + frame;
    });
    // Playback never offers parameter sets.
    install(QStringLiteral("get_play_spspps"), [](const QStringList&) { return QByteArray("0 "); });
    const QStringList ptz = {QStringLiteral("ptz_pan_tilt_start"), QStringLiteral("ptz_pan_tilt_stop"),
                             QStringLiteral("ptz_focus_start"),    QStringLiteral("ptz_focus_stop"),
                             QStringLiteral("ptz_zoom_start"),     QStringLiteral("ptz_zoom_stop"),
                             QStringLiteral("ptz_iris_start"),     QStringLiteral("ptz_iris_stop"),
                             QStringLiteral("ptz_goto_preset_position")};
    // Each PTZ command echoes its own name, whatever its arguments.
    for (const QString& cmd : ptz)
        install(cmd, [cmd](const QStringList&) { return cmd.toUtf8() + '\n'; });
    install(QStringLiteral("change_resolution"), [this](const QStringList& t) {
        // Exactly five tokens are required, so a name that splits into two tokens is refused.
        if (t.size() != 5)   // sid, resolution, camera, one name token
            return kError;
        QMutexLocker lock(&mutex);
        return changeResolutionReply.isEmpty() ? QByteArray("change_resolution\n") : changeResolutionReply;
    });
}

TestRecorderPlayback::~TestRecorderPlayback()
{
    {
        // Taking the lock first lets a handler already inside its wrapper finish; any later call
        // sees false and answers kError.
        QMutexLocker alive(&guard->lock);   // waits for a handler in progress
        guard->alive = false;
    }
    for (const QString& command : std::as_const(commands))
        recorder->setHandler(command, {});
}

// Live sessions keep their `next` index, which is taken modulo the new list's size.
void TestRecorderPlayback::setFrames(int camera, const QList<QByteArray>& f, int codecWire)
{
    QMutexLocker lock(&mutex);
    frames.insert(camera, f);
    codecs.insert(camera, codecWire);
}

void TestRecorderPlayback::setMaxSessions(int max)
{
    QMutexLocker lock(&mutex);
    maxSessions = max;
}

void TestRecorderPlayback::setReportedSpeed(int speed)
{
    QMutexLocker lock(&mutex);
    reportedSpeed = speed;
}

void TestRecorderPlayback::setChangeResolutionReply(const QByteArray& raw)
{
    QMutexLocker lock(&mutex);
    changeResolutionReply = raw;
}

// Ids come back in hash order, not in the order they were opened.
QList<QString> TestRecorderPlayback::openSessions() const
{
    QMutexLocker lock(&mutex);
    return sessions.keys();
}

// An unknown id gives a default Session: camera 0, speed 100.
TestRecorderPlayback::Session TestRecorderPlayback::session(const QString& id) const
{
    QMutexLocker lock(&mutex);
    return sessions.value(id);
}

int TestRecorderPlayback::framesServed() const
{
    QMutexLocker lock(&mutex);
    return served;
}
