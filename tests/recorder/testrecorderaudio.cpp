/*
 * Records every audio start request together with the connection it came on, and answers it with
 * its own command name or with "ERROR". push() then sends audio bytes on the connection of the
 * latest recorded start.
 */
#include "testrecorderaudio.h"

#include <QMutexLocker>

TestRecorderAudio::TestRecorderAudio(TestRecorder* r)
    : recorder(r)
{
    // Both commands share one handler, which runs on the recorder's thread; the mutex guards list
    // and refuse against calls from the test thread.
    recorder->setHandler(QStringLiteral("start_audio_stream"), [this](const QStringList& t) { return handle(t); });
    recorder->setHandler(QStringLiteral("start_play_audio_streaming"),
                         [this](const QStringList& t) { return handle(t); });
}

void TestRecorderAudio::setRefuse(bool r)
{
    QMutexLocker lock(&mutex);
    refuse = r;
}

QList<TestRecorderAudio::Start> TestRecorderAudio::starts() const
{
    QMutexLocker lock(&mutex);
    return list;
}

TestRecorder::ConnectionId TestRecorderAudio::lastConnection() const
{
    QMutexLocker lock(&mutex);
    return list.isEmpty() ? 0 : list.last().connection;
}

bool TestRecorderAudio::push(const QByteArray& bytes)
{
    const TestRecorder::ConnectionId connection = lastConnection();
    return connection != 0 && recorder->push(connection, bytes);
}

QByteArray TestRecorderAudio::handle(const QStringList& t)
{
    QMutexLocker lock(&mutex);
    Start s;
    s.command = t.first();
    s.arguments = t.mid(2);
    s.connection = recorder->currentConnection();
    list.append(s);
    if (refuse)
        return QByteArrayLiteral("ERROR\n");
    // The echo is the bare command name, without the session id or arguments.
    return t.first().toUtf8() + '\n';
}
