#ifndef TESTRECORDERPLAYBACK_H
#define TESTRECORDERPLAYBACK_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <memory>
#include <QString>

class TestRecorder;

// Teaches a TestRecorder recorded video and PTZ: open/start/frame-advance/
// params/close of playback sessions, get_play_frame from a list of pictures
// with a position clock, the PTZ commands and change_resolution.
class TestRecorderPlayback
{
public:
    struct Session {
        int camera = 0;
        int speed = 100;
        qint64 positionMsec = 0;
        int pendingSteps = 0;
        int next = 0;
    };

    explicit TestRecorderPlayback(TestRecorder* recorder);
    // Takes its handlers off the recorder once none of them runs any more.
    ~TestRecorderPlayback();

    // Pictures served by get_play_frame for a camera (complete JPEGs or
    // H.264 access units), and the codec reported for its sessions.
    void setFrames(int camera, const QList<QByteArray>& frames, int codecWire = 1);
    void setMaxSessions(int max);             // beyond it: "ERROR 5"
    void setReportedSpeed(int speed);         // params report this instead of the real speed; 9999 = off
    void setChangeResolutionReply(const QByteArray& raw);   // empty = echo

    QList<QString> openSessions() const;
    Session session(const QString& id) const;
    int framesServed() const;

private:
    struct Guard {
        QMutex lock;
        bool alive = true;
    };
    std::shared_ptr<Guard> guard = std::make_shared<Guard>();
    QStringList commands;

    TestRecorder* recorder;
    mutable QMutex mutex;
    QHash<int, QList<QByteArray>> frames;
    QHash<int, int> codecs;
    QHash<QString, Session> sessions;
    int nextId = 1;
    int maxSessions = 16;
    int reportedSpeed = 9999;
    int served = 0;
    QByteArray changeResolutionReply;
};

#endif // TESTRECORDERPLAYBACK_H
