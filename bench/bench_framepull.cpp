// Frames per second and CPU time per frame delivered by the frame-pull path
// (proxy, stream threads, decoder path, queued delivery to a display on the
// main thread) from the test recorder on loopback, for several numbers of
// concurrent streams; against the CPU time per picture of decoding alone at
// the same pace (as many threads, each decoding one picture per frame
// period), running side by side with the pull in the same measuring window,
// and for reference back to back in a tight loop, measured in the same run.
//
// The test recorder serves one clip (tests/data/cif.h264, 352x240, unless
// --clip names another) on every camera from a thread of this process,
// paced like a camera at --fps frames per second (25 unless told; 0 serves
// a frame for every request): until a frame is due it answers "nothing to
// send". Requests per delivered frame tell how well the streams ask once
// per frame. Its CPU time stands for the recorder's and is taken out
// of the viewer's figures (it is printed on its own). Each stream's frames
// go to a sink on the main thread that lowers the stream's count of frames
// waiting for display, as a tile does after painting.
//
// Usage: bench_framepull [--seconds S] [--streams 1,9,16,36] [--clip cif|hd|low] [--fps N]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <pthread.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <vector>

#include "clips.h"
#include "queuedspy.h"
#include "testrecorder.h"
#include "testrecordervideo.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "streams/zeloframe.h"
#include "streams/zeloprocessstreamh264.h"
#include "streams/zelostreambase.h"
#include "streams/zelovdec264.h"

using namespace ZeloEnum;

namespace {

constexpr double kTargetRequestsPerFrame = 1.1;

qint64 clockNs(clockid_t clock)
{
    timespec ts{};
    if (clock_gettime(clock, &ts) != 0)
        return 0;
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

QString us(double ns, int decimals = 1) { return QString::number(ns / 1e3, 'f', decimals); }

// CPU clocks of the threads involved, found from signals each thread
// emits itself (direct connections run on the emitting thread).
class ThreadClocks
{
public:
    enum Role { Recorder, Proxy, Stream, Paced, RoleCount };

    void note(Role role)
    {
        clockid_t clock;
        if (pthread_getcpuclockid(pthread_self(), &clock) != 0)
            return;
        QMutexLocker lock(&mutex);
        clocks[role].insert(quintptr(pthread_self()), clock);
    }
    // CPU time of every noted thread of `role`, summed.
    qint64 read(Role role)
    {
        QMutexLocker lock(&mutex);
        qint64 sum = 0;
        for (clockid_t clock : std::as_const(clocks[role]))
            sum += clockNs(clock);
        return sum;
    }
    int count(Role role)
    {
        QMutexLocker lock(&mutex);
        return clocks[role].size();
    }

private:
    QMutex mutex;
    QHash<quintptr, clockid_t> clocks[RoleCount];
};

// A tile's side of the delivery: counts pictures and lowers the stream's
// count of frames waiting for display.
class Sink : public QObject
{
    Q_OBJECT
public:
    explicit Sink(ZeloStreamBase* s) : stream(s)
    {
        connect(stream, SIGNAL(nextFrame(ZeloFrame)), this, SLOT(onFrame(ZeloFrame)), Qt::QueuedConnection);
    }
    qint64 frames = 0;
    int width = 0;

public slots:
    void onFrame(ZeloFrame frame)
    {
        stream->decrementFrameQueueCount();
        width = frame.width();
        ++frames;
    }

private:
    ZeloStreamBase* stream;
};

struct Snapshot {
    qint64 wallNs = 0;
    qint64 processNs = 0;
    qint64 mainNs = 0;
    qint64 threadNs[ThreadClocks::RoleCount] = {};
    qint64 frames = 0;
    long pageFaults = 0;   // minor faults of the whole process

    static Snapshot take(ThreadClocks& clocks, const std::vector<std::unique_ptr<Sink>>& sinks,
                         const QElapsedTimer& wall)
    {
        Snapshot s;
        s.wallNs = wall.nsecsElapsed();
        s.processNs = clockNs(CLOCK_PROCESS_CPUTIME_ID);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        s.pageFaults = usage.ru_minflt;
        s.mainNs = clockNs(CLOCK_THREAD_CPUTIME_ID);
        for (int r = 0; r < ThreadClocks::RoleCount; ++r)
            s.threadNs[r] = clocks.read(ThreadClocks::Role(r));
        for (const auto& sink : sinks)
            s.frames += sink->frames;
        return s;
    }
};

// CPU per picture of the decoder path alone: the frame-pull stream's
// processor and decoder, opened with the parameter sets, fed the clip's
// access units in a loop for at least `minNs` of CPU time.
double decodeBaselineNs(const TestRecorderVideo::Source& source, qint64 minNs)
{
    std::vector<ZeloFrame> units;
    for (const QByteArray& au : source.frames) {
        ZeloFrame frame(au.size(), FRAME_VIDEO);
        frame.copyData(reinterpret_cast<const unsigned char*>(au.constData()), au.size());
        units.push_back(frame);
    }
    ZeloProcessStreamH264 processor(QStringLiteral("baseline"));
    processor.setDecoder(new ZeloVdec264());
    processor.setSpsPps(source.spsPps);
    processor.openDecoder();
    auto decodeFor = [&](qint64 ns, qint64& pictures) {
        const qint64 start = clockNs(CLOCK_THREAD_CPUTIME_ID);
        qint64 spent = 0;
        while (spent < ns) {
            for (const ZeloFrame& unit : units) {
                ZeloFrame input(unit);
                const ZeloFramePtr picture = processor.processVideoFrame(input);
                pictures += picture ? 1 : 0;
            }
            spent = clockNs(CLOCK_THREAD_CPUTIME_ID) - start;
        }
        return spent;
    };
    qint64 pictures = 0;
    decodeFor(minNs / 2, pictures);   // warm-up: heap, caches, clock speed
    pictures = 0;
    const qint64 spent = decodeFor(minNs, pictures);
    return pictures > 0 ? double(spent) / double(pictures) : 0.0;
}

// Decoding alone at the grid's pace: `count` threads, each decoding the
// clip's access units at `fps` pictures per second (sleeping in between, so
// caches go cold as they do for a stream), until finished. They run beside
// the pull streams, in the same window: the baseline of the ratios, what
// the pictures cost with no pulling at all.
class PacedDecode
{
public:
    void start(const TestRecorderVideo::Source& source, int count, int fps, ThreadClocks& clocks)
    {
        for (int t = 0; t < count; ++t) {
            threads.emplace_back(QThread::create([this, &source, &clocks, t, count, fps]() {
                clocks.note(ThreadClocks::Paced);
                ZeloProcessStreamH264 processor(QStringLiteral("paced"));
                processor.setDecoder(new ZeloVdec264());
                processor.setSpsPps(source.spsPps);
                processor.openDecoder();
                std::vector<ZeloFrame> units;
                for (const QByteArray& au : source.frames) {
                    ZeloFrame frame(au.size(), FRAME_VIDEO);
                    frame.copyData(reinterpret_cast<const unsigned char*>(au.constData()), au.size());
                    units.push_back(frame);
                }
                const qint64 periodNs = 1000000000LL / std::max(1, fps);
                const qint64 startNs = clockNs(CLOCK_MONOTONIC) + periodNs * t / std::max(1, count);   // spread phases
                for (qint64 i = 0; !stopping; ++i) {
                    const qint64 due = startNs + i * periodNs;
                    const timespec ts{time_t(due / 1000000000), long(due % 1000000000)};
                    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
                    ZeloFrame input(units[size_t(i) % units.size()]);
                    const ZeloFramePtr picture = processor.processVideoFrame(input);
                    if (picture)
                        ++pictures;
                }
            }));
        }
        for (auto& thread : threads)
            thread->start();
    }
    void finish()
    {
        stopping = true;
        for (auto& thread : threads)
            thread->wait();
        threads.clear();
    }
    ~PacedDecode() { finish(); }

    std::atomic<qint64> pictures{0};

private:
    std::atomic<bool> stopping{false};
    std::vector<std::unique_ptr<QThread>> threads;
};

struct PullResult {
    bool ok = false;
    int streams = 0;
    qint64 frames = 0;
    double seconds = 0;
    double viewerNs = 0;      // process less recorder
    double processNs = 0;
    double recorderNs = 0;
    double mainNs = 0;
    double proxyNs = 0;
    double streamNs = 0;
    double otherNs = 0;
    double pacedDecodeNs = 0;   // decoding alone at the same pace, per picture
    double pacedCpuNs = 0;      // all of it, in the window (not in the viewer's figures)
    long pageFaults = 0;
    qint64 slowestStream = 0;
    qint64 fastestStream = 0;
    qint64 requests = 0;      // get_frame requests the recorder answered
};

PullResult runPull(int count, int seconds, int fps, const TestRecorderVideo::Source& source, QTextStream& err)
{
    PullResult result;
    result.streams = count;
    ThreadClocks clocks;

    auto recorder = std::make_unique<TestRecorder>();
    recorder->setCameras(TestRecorder::makeCameras(count));
    auto video = std::make_unique<TestRecorderVideo>(recorder.get());
    for (int camera = 0; camera < count; ++camera)
        video->setSource(camera, RES_LOW, source);
    video->setFrameRate(fps);
    std::atomic<bool> recorderNoted{false};
    QObject::connect(recorder.get(), &TestRecorder::requestReceived, [&](const QString&) {
        if (!recorderNoted.exchange(true))
            clocks.note(ThreadClocks::Recorder);
    });
    if (!recorder->listen()) {
        err << "bench_framepull: the test recorder cannot listen on 127.0.0.1\n";
        return result;
    }

    auto proxy = std::make_unique<ZeloDvrProxy>(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                                QStringLiteral("admin"), QStringLiteral("1234"),
                                                QStringLiteral("Bench"), true);
    {
        QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
        proxy->connectToDvr();
        if (!ready.wait(1, 10000)) {
            err << "bench_framepull: no connection to the test recorder\n";
            return result;
        }
    }
    std::atomic<bool> proxyNoted{false};
    QObject::connect(&proxy->streams(), &ZeloStreamRegistry::streamReady, [&](ZeloEnum::eErrorType, int, eResolutionType, QString) {
        if (!proxyNoted.exchange(true))
            clocks.note(ThreadClocks::Proxy);
    });

    std::vector<ZeloStreamBase*> streams;
    std::vector<std::unique_ptr<Sink>> sinks;
    for (int camera = 0; camera < count; ++camera) {
        QueuedSpy ready(&proxy->streams(), SIGNAL(streamReady(ZeloEnum::eErrorType,int,ZeloEnum::eResolutionType,QString)));
        QString id;
        proxy->setupStreamAsync(camera, RES_LOW, id, false, false);
        ZeloStreamBase* stream = nullptr;
        if (ready.wait(1, 10000) && ready.first().at(0).value<ZeloEnum::eErrorType>() == ERR_NONE)
            stream = proxy->streams().streamObject(camera, RES_LOW);
        if (!stream) {
            err << "bench_framepull: stream of camera " << camera + 1 << " not set up\n";
            sinks.clear();
            return result;
        }
        QObject::connect(stream, &ZeloStreamBase::streamConnected, [&clocks]() { clocks.note(ThreadClocks::Stream); });
        sinks.push_back(std::make_unique<Sink>(stream));
        streams.push_back(stream);
    }
    for (ZeloStreamBase* stream : streams)
        stream->startStream(QUuid::createUuid().toString());

    // Warm up: every stream delivering, then a little more.
    QElapsedTimer wall;
    wall.start();
    auto allDelivering = [&]() {
        for (const auto& sink : sinks)
            if (sink->frames < 10)
                return false;
        return true;
    };
    while (!allDelivering() && wall.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!allDelivering()) {
        err << "bench_framepull: not every stream delivered pictures within 30 s\n";
        sinks.clear();
        return result;
    }
    // The baseline joins now and runs through the whole window.
    PacedDecode paced;
    paced.start(source, count, fps > 0 ? fps : 25, clocks);
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();

    std::vector<qint64> before;
    const qint64 pacedBefore = paced.pictures.load();
    for (const auto& sink : sinks)
        before.push_back(sink->frames);
    const int requestsBefore = video->frameRequests();
    const Snapshot a = Snapshot::take(clocks, sinks, wall);
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const Snapshot b = Snapshot::take(clocks, sinks, wall);
    const qint64 pacedPictures = paced.pictures.load() - pacedBefore;
    paced.finish();
    result.requests = video->frameRequests() - requestsBefore;

    result.slowestStream = std::numeric_limits<qint64>::max();
    for (size_t i = 0; i < sinks.size(); ++i) {
        const qint64 delivered = sinks[i]->frames - before[i];
        result.slowestStream = std::min(result.slowestStream, delivered);
        result.fastestStream = std::max(result.fastestStream, delivered);
    }
    result.frames = b.frames - a.frames;
    result.pageFaults = b.pageFaults - a.pageFaults;
    result.seconds = (b.wallNs - a.wallNs) / 1e9;
    result.processNs = b.processNs - a.processNs;
    result.recorderNs = b.threadNs[ThreadClocks::Recorder] - a.threadNs[ThreadClocks::Recorder];
    result.proxyNs = b.threadNs[ThreadClocks::Proxy] - a.threadNs[ThreadClocks::Proxy];
    result.streamNs = b.threadNs[ThreadClocks::Stream] - a.threadNs[ThreadClocks::Stream];
    result.mainNs = b.mainNs - a.mainNs;
    result.pacedCpuNs = b.threadNs[ThreadClocks::Paced] - a.threadNs[ThreadClocks::Paced];
    result.pacedDecodeNs = pacedPictures > 0 ? result.pacedCpuNs / pacedPictures : 0;
    result.viewerNs = result.processNs - result.recorderNs - result.pacedCpuNs;
    result.otherNs = result.viewerNs - result.proxyNs - result.streamNs - result.mainNs;
    result.ok = result.frames > 0 && clocks.count(ThreadClocks::Recorder) == 1
        && clocks.count(ThreadClocks::Proxy) == 1 && clocks.count(ThreadClocks::Stream) == count
        && clocks.count(ThreadClocks::Paced) == count && pacedPictures > 0;
    if (!result.ok)
        err << "bench_framepull: " << count << " streams: no frames or threads not all found (recorder "
            << clocks.count(ThreadClocks::Recorder) << ", proxy " << clocks.count(ThreadClocks::Proxy)
            << ", streams " << clocks.count(ThreadClocks::Stream) << ")\n";

    // Displays go first so that no delivery reaches a sink of a stream that
    // is gone; the proxy stops and deletes its streams.
    sinks.clear();
    proxy.reset();
    video.reset();
    recorder.reset();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    int seconds = 5;
    int fps = 25;
    QString clipName = QStringLiteral("cif");
    QList<int> counts = {1, 9, 16, 36};
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--seconds") && i + 1 < args.size()) {
            seconds = std::max(1, args.at(++i).toInt());
        } else if (args.at(i) == QLatin1String("--fps") && i + 1 < args.size()) {
            fps = std::max(0, args.at(++i).toInt());
        } else if (args.at(i) == QLatin1String("--clip") && i + 1 < args.size()) {
            clipName = args.at(++i);
        } else if (args.at(i) == QLatin1String("--streams") && i + 1 < args.size()) {
            counts.clear();
            for (const QString& n : args.at(++i).split(QLatin1Char(',')))
                if (n.toInt() > 0 && n.toInt() <= 128)
                    counts.append(n.toInt());
        } else {
            err << "usage: bench_framepull [--seconds S] [--streams 1,9,16,36] [--clip cif|hd|low] [--fps N]\n";
            return 2;
        }
    }
    if (counts.isEmpty()) {
        err << "bench_framepull: --streams takes numbers from 1 to 128\n";
        return 2;
    }

    ZeloEnum::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    // Keep the proxy's housekeeping (camera list, thumbnails) out of the
    // measured window.
    ZeloConnectionManager::setTickIntervalMs(600000);

    const QByteArray clip = TestClips::readData(clipName + QStringLiteral(".h264"));
    if (clip.isEmpty())
        return 1;
    const TestRecorderVideo::Source source = TestRecorderVideo::h264(clip);

    const double baseBefore = decodeBaselineNs(source, 1000000000);
    QList<PullResult> results;
    for (int count : std::as_const(counts)) {
        results.append(runPull(count, seconds, fps, source, err));
        if (!results.last().ok)
            return 1;
    }
    const double baseAfter = decodeBaselineNs(source, 1000000000);
    const double base = (baseBefore + baseAfter) / 2;

    out << clipName << ".h264 (" << source.frames.size() << " access units), "
        << (fps > 0 ? QString::number(fps) + QStringLiteral(" fps per camera") : QStringLiteral("unpaced")) << ", "
        << seconds << " s per run, " << QThread::idealThreadCount() << " CPUs\n";
    out << "decoding alone (baseline): " << us(base) << " us CPU per picture (before " << us(baseBefore)
        << ", after " << us(baseAfter) << ")\n";
    for (const PullResult& r : std::as_const(results)) {
        const double perFrame = r.viewerNs / r.frames;
        const double ratio = perFrame / r.pacedDecodeNs;
        const double requestsPerFrame = double(r.requests) / double(r.frames);
        out << r.streams << " stream" << (r.streams == 1 ? "" : "s") << ": "
            << QString::number(r.frames / r.seconds, 'f', 0) << " frames/s delivered ("
            << QString::number(r.frames / r.seconds / r.streams, 'f', 1) << " per stream, slowest "
            << QString::number(r.slowestStream / r.seconds, 'f', 1) << ", fastest "
            << QString::number(r.fastestStream / r.seconds, 'f', 1) << ")\n";
        out << "  requests per delivered frame: " << QString::number(requestsPerFrame, 'f', 3) << " (target <= "
            << kTargetRequestsPerFrame << ": " << (requestsPerFrame <= kTargetRequestsPerFrame ? "met" : "MISSED")
            << ")\n";
        out << "  viewer CPU per frame: " << us(perFrame) << " us; decoding alone at the same pace: "
            << us(r.pacedDecodeNs) << " us; ratio " << QString::number(ratio, 'f', 2) << "x ("
            << QString::number(perFrame / base, 'f', 2) << "x the back-to-back baseline)\n";
        out << "  per frame: streams " << us(r.streamNs / r.frames) << " us, proxy " << us(r.proxyNs / r.frames)
            << " us, main " << us(r.mainNs / r.frames) << " us, other " << us(std::max(0.0, r.otherNs) / r.frames)
            << " us; recorder (not counted) " << us(r.recorderNs / r.frames) << " us; "
            << QString::number(double(r.pageFaults) / r.frames, 'f', 1) << " page faults\n";
        out << "  viewer CPU " << QString::number(r.viewerNs / 1e9 / r.seconds * 100, 'f', 0)
            << " % of one core (decoding alone beside it: "
            << QString::number(r.pacedCpuNs / 1e9 / r.seconds * 100, 'f', 0) << " %); with the recorder " << QString::number(r.processNs / 1e9 / r.seconds * 100, 'f', 0)
            << " %\n";
    }
    return 0;
}

#include "bench_framepull.moc"
