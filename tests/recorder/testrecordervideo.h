#ifndef TESTRECORDERVIDEO_H
#define TESTRECORDERVIDEO_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <memory>
#include <QPair>

class TestRecorder;

// Teaches a TestRecorder the live-stream commands: start_stream,
// stop_stream, get_streaming_params, get_spspps and get_frame. Each camera
// and resolution (as sent on the wire) serves a list of frames in a loop:
// H.264 access units with start codes, or JPEG pictures.
class TestRecorderVideo
{
public:
    struct Source {
        int codecWire = 0;        // 0 H.264, 1 MJPEG, as get_streaming_params reports it
        QByteArray spsPps;        // SPS then an 8-byte PPS, both with 00 00 00 01
        QList<QByteArray> frames; // served in order, then again from the start
    };

    explicit TestRecorderVideo(TestRecorder* recorder);
    // Takes its handlers off the recorder, after any of them still running
    // on the recorder's thread has returned: the recorder may outlive the
    // video and keep answering (unknown commands, then).
    ~TestRecorderVideo();

    // Frames of an Annex-B clip, one access unit per frame.
    static Source h264(const QByteArray& annexB);
    static Source jpeg(const QList<QByteArray>& pictures);

    void setSource(int camera, int wireResolution, const Source& source);
    // While frozen, get_frame answers "0 " (nothing to send).
    void setFrozen(bool frozen);
    // Paces every stream like a camera at `fps` frames per second: get_frame
    // answers "0 " (nothing to send) until the next frame is due; a client
    // that falls behind gets at most two frames of backlog. 0 (the default)
    // serves a frame for every request.
    void setFrameRate(int fps);
    // get_frame requests answered, with a frame or with nothing.
    int frameRequests() const;
    // get_frame works without a start_stream (as after a recorder restart
    // that kept its streams); off by default.
    void setServeUnstarted(bool serve);

    bool isStarted(int camera, int wireResolution) const;
    int framesServed(int camera, int wireResolution) const;
    int startCount() const;

private:
    using Key = QPair<int, int>;
    struct State {
        Source source;
        bool started = false;
        int next = 0;
        int served = 0;
        QElapsedTimer pace;   // started by the first paced request
        qint64 pacedServed = 0;
    };
    // Under the mutex: whether a paced stream has a frame due.
    bool frameDue(State& st) const;
    static bool parseKey(const QStringList& tokens, Key& key);

    // Shared with the handlers: they run only while `alive`, holding `lock`.
    struct Guard {
        QMutex lock;
        bool alive = true;
    };
    std::shared_ptr<Guard> guard = std::make_shared<Guard>();
    QStringList commands;   // the handlers this video installed

    TestRecorder* recorder;
    mutable QMutex mutex;
    QHash<Key, State> streams;
    bool frozen = false;
    bool serveUnstarted = false;
    int frameRate = 0;
    int requests = 0;
    int starts = 0;
};

#endif // TESTRECORDERVIDEO_H
