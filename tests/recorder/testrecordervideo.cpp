#include "testrecordervideo.h"

#include <QMutexLocker>
#include <QStringList>

#include "clips.h"
#include "testrecorder.h"

namespace {
const QByteArray kError("ERROR\n");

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
    recorder->setHandler(QStringLiteral("start_stream"), [this](const QStringList& t) {
        Key key;
        if (!parseKey(t, key))
            return kError;
        QMutexLocker lock(&mutex);
        if (!streams.contains(key))
            return kError;
        streams[key].started = true;
        ++starts;
        return echo(QStringLiteral("start_stream"));
    });
    recorder->setHandler(QStringLiteral("stop_stream"), [this](const QStringList& t) {
        Key key;
        if (!parseKey(t, key))
            return kError;
        QMutexLocker lock(&mutex);
        if (!streams.contains(key))
            return kError;
        streams[key].started = false;
        return echo(QStringLiteral("stop_stream"));
    });
    recorder->setHandler(QStringLiteral("get_streaming_params"), [this](const QStringList& t) {
        Key key;
        if (!parseKey(t, key))
            return kError;
        QMutexLocker lock(&mutex);
        if (!streams.contains(key))
            return kError;
        return QByteArray("get_streaming_params ") + QByteArray::number(streams[key].source.codecWire) + '\n';
    });
    recorder->setHandler(QStringLiteral("get_spspps"), [this](const QStringList& t) {
        Key key;
        if (!parseKey(t, key))
            return kError;
        QMutexLocker lock(&mutex);
        if (!streams.contains(key) || streams[key].source.spsPps.isEmpty())
            return QByteArray("0 ");
        return block(streams[key].source.spsPps);
    });
    recorder->setHandler(QStringLiteral("get_frame"), [this](const QStringList& t) {
        Key key;
        if (!parseKey(t, key))
            return kError;
        QMutexLocker lock(&mutex);
        auto it = streams.find(key);
        if (it == streams.end() || (!it->started && !serveUnstarted) || frozen || it->source.frames.isEmpty())
            return QByteArray("0 ");
        const QByteArray frame = it->source.frames.at(it->next);
        it->next = (it->next + 1) % it->source.frames.size();
        ++it->served;
        return block(frame);
    });
}

bool TestRecorderVideo::parseKey(const QStringList& t, Key& key)
{
    // <command> <sid> <res> <camera> <name>
    if (t.size() < 5)
        return false;
    bool okRes = false;
    bool okCam = false;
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
        while (start < nal.size() && nal.at(start) == 0)
            ++start;
        if (start >= nal.size() - 1)
            continue;
        const int type = quint8(nal.at(start + 1)) & 0x1f;
        const QByteArray unit = QByteArray("\x00\x00\x00\x01", 4) + nal.mid(start + 1);
        if (type == 7 && sps.isEmpty())
            sps = unit;
        else if (type == 8 && pps.isEmpty())
            pps = unit;
    }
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
