#ifndef TESTRECORDERAUDIO_H
#define TESTRECORDERAUDIO_H

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include "testrecorder.h"

// Teaches a TestRecorder the audio channel: "start_audio_stream" (live) and
// "start_play_audio_streaming" (playback) are answered with their echo, and
// the connection then belongs to the audio; the test sends audio bytes on it
// with push(). setRefuse() answers "ERROR" instead.
class TestRecorderAudio
{
public:
    struct Start {
        QString command;
        QStringList arguments;   // after the session id
        TestRecorder::ConnectionId connection = 0;
    };

    explicit TestRecorderAudio(TestRecorder* recorder);

    void setRefuse(bool refuse);
    QList<Start> starts() const;
    // Sends bytes on the connection of the latest start; false when it is
    // closed (or there was none).
    bool push(const QByteArray& bytes);
    TestRecorder::ConnectionId lastConnection() const;

private:
    QByteArray handle(const QStringList& t);

    TestRecorder* recorder;
    mutable QMutex mutex;
    QList<Start> list;
    bool refuse = false;
};

#endif // TESTRECORDERAUDIO_H
