// A live layout of real tiles fed by the test recorder, against the lean
// baseline running at the same time in the same process.
//
// The program: a grid of tile widgets (6x6 unless --grid says otherwise)
// showing one camera each from the test recorder on loopback, which paces
// every camera at 25 frames per second like a recorder. Each stream pulls,
// decodes and hands its pictures to its tile, which paints them.
//
// The lean baseline, side by side in the same run: one thread per stream,
// each decoding the same pictures with libavcodec (one thread), scaling
// them with libswscale to the tile's picture size in 32-bit BGRA, paced at
// 25 frames per second. It is what showing the video cannot do without.
//
// Both run in the same measuring window; CPU time and context switches are
// read per thread from /proc (threads named "lean" are the baseline's, the
// thread "TestRecorder" stands for the recorder and is counted apart, every
// other thread is the program's). Printed: CPU of each and their ratio,
// delivered and painted frames per second per tile, context switches per
// delivered frame, and the GUI thread's CPU per painted frame.
//
// Also printed: the resident size of the process (VmRSS) right after the
// application object is made and once every tile shows video (the
// baseline not yet started).
//
// --stress N keeps N more cores busy with spinning child processes while
// measuring (the figures that matter are those of a busy machine).
//
// Usage: bench_livegrid [--seconds S] [--jpeg] [--grid N] [--clip cif|hd] [--stress N]
//   --clip cif: 352x240 H.264, or its pictures as 352x240 JPEG (default)
//   --clip hd:  1280x720 H.264, or its pictures as 704x480 JPEG
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

#include <pthread.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "clips.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "live/layout.h"
#include "testrecorder.h"
#include "testrecordervideo.h"
#include "live/tilewidget.h"
#include "protocol/zelochannel.h"
#include "protocol/zeloconnectionmanager.h"
#include "base/zeloenum.h"

namespace {

qint64 monoNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        waitMs(20);
    }
    return true;
}

struct Stats {
    double min = 0;
    double median = 0;
    double max = 0;
};

Stats stats(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.min = v.front();
    s.max = v.back();
    s.median = v[v.size() / 2];
    return s;
}

QString fmt(double v, int decimals = 1) { return QString::number(v, 'f', decimals); }

QString statsText(const Stats& s)
{
    return QStringLiteral("min %1, median %2, max %3").arg(fmt(s.min), fmt(s.median), fmt(s.max));
}

// --- per-thread figures from /proc --------------------------------------------

struct ThreadFigures {
    QString name;
    qint64 cpuNs = 0;
    qint64 switches = 0;   // voluntary and involuntary
    qint64 involuntary = 0;
};

QByteArray readProc(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::map<int, ThreadFigures> readThreads()
{
    std::map<int, ThreadFigures> out;
    const QStringList tids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& tid : tids) {
        const QString base = QStringLiteral("/proc/self/task/") + tid;
        ThreadFigures t;
        t.name = QString::fromUtf8(readProc(base + QStringLiteral("/comm"))).trimmed();
        t.cpuNs = readProc(base + QStringLiteral("/schedstat")).split(' ').value(0).toLongLong();
        for (const QByteArray& line : readProc(base + QStringLiteral("/status")).split('\n')) {
            const bool involuntary = line.startsWith("nonvoluntary_ctxt_switches:");
            if (involuntary || line.startsWith("voluntary_ctxt_switches:")) {
                const qint64 n = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                t.switches += n;
                if (involuntary)
                    t.involuntary += n;
            }
        }
        out[tid.toInt()] = t;
    }
    return out;
}

enum Group { Program, Baseline, Recorder, GroupCount };

Group groupOf(const QString& name)
{
    if (name.startsWith(QLatin1String("lean")))
        return Baseline;
    if (name == QLatin1String("TestRecorder"))
        return Recorder;
    return Program;
}

struct Window {
    double cpuNs[GroupCount] = {};
    double switches[GroupCount] = {};
    double guiNs = 0;
    // The program's CPU, switches and involuntary switches by kind of
    // thread (names without numbers).
    struct Kind {
        double cpuNs = 0;
        double switches = 0;
        double involuntary = 0;
    };
    std::map<QString, Kind> byKind;
};

QString kindOf(const QString& name)
{
    QString k = name;
    k.remove(QRegularExpression(QStringLiteral("[0-9]+")));
    // Thread names are cut at 15 characters ("Camera-10-LowRe"): every
    // stream thread counts as one kind.
    if (k.startsWith(QLatin1String("Camera-")))
        return QStringLiteral("streams");
    return k;
}

Window difference(const std::map<int, ThreadFigures>& a, const std::map<int, ThreadFigures>& b)
{
    Window w;
    const int gui = int(getpid());
    for (const auto& [tid, end] : b) {
        const auto start = a.find(tid);
        const qint64 cpu = end.cpuNs - (start == a.end() ? 0 : start->second.cpuNs);
        const qint64 sw = end.switches - (start == a.end() ? 0 : start->second.switches);
        const qint64 inv = end.involuntary - (start == a.end() ? 0 : start->second.involuntary);
        const Group g = groupOf(end.name);
        w.cpuNs[g] += cpu;
        w.switches[g] += sw;
        if (g == Program) {
            auto& kind = w.byKind[tid == gui ? QStringLiteral("GUI thread") : kindOf(end.name)];
            kind.cpuNs += cpu;
            kind.switches += sw;
            kind.involuntary += inv;
        }
        if (tid == gui)
            w.guiNs = cpu;
    }
    return w;
}

// --- the lean baseline --------------------------------------------------------

// One stream of the baseline: decode, scale to the tile's size in BGRA,
// one picture every 40 ms (absolute deadlines), until told to stop.
class LeanStream
{
public:
    LeanStream(const QList<QByteArray>& frames, bool jpeg, QSize target, qint64 phaseNs)
        : frames(frames), jpeg(jpeg), target(target), phaseNs(phaseNs)
    {
    }
    void start(int index)
    {
        thread = std::thread([this, index] { run(index); });
    }
    void stop()
    {
        stopping = true;
        if (thread.joinable())
            thread.join();
    }
    std::atomic<qint64> pictures{0};

private:
    void run(int index)
    {
        pthread_setname_np(pthread_self(), QByteArray("lean-" + QByteArray::number(index)).constData());
        const AVCodec* codec = avcodec_find_decoder(jpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_H264);
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        ctx->thread_count = 1;
        avcodec_open2(ctx, codec, nullptr);
        AVPacket* packet = av_packet_alloc();
        AVFrame* picture = av_frame_alloc();
        SwsContext* sws = nullptr;
        const int stride = FFALIGN(target.width() * 4, 64);
        std::vector<uint8_t> out(size_t(stride) * target.height() + 64);
        std::vector<uint8_t> input;
        const qint64 period = 40000000;
        qint64 due = monoNs() + phaseNs;
        for (int i = 0; !stopping; ++i) {
            const timespec ts{time_t(due / 1000000000), long(due % 1000000000)};
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
            // Like a camera: a picture missed is not made up for later.
            due = std::max(due + period, monoNs());
            const QByteArray& unit = frames[i % frames.size()];
            input.assign(unit.begin(), unit.end());
            input.resize(input.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
            packet->data = input.data();
            packet->size = unit.size();
            if (avcodec_send_packet(ctx, packet) < 0)
                continue;
            while (avcodec_receive_frame(ctx, picture) == 0) {
                if (!sws) {
                    // Full-range JPEG pictures as libswscale takes them.
                    AVPixelFormat format = AVPixelFormat(picture->format);
                    const bool full = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P
                        || format == AV_PIX_FMT_YUVJ444P;
                    if (format == AV_PIX_FMT_YUVJ420P)
                        format = AV_PIX_FMT_YUV420P;
                    else if (format == AV_PIX_FMT_YUVJ422P)
                        format = AV_PIX_FMT_YUV422P;
                    else if (format == AV_PIX_FMT_YUVJ444P)
                        format = AV_PIX_FMT_YUV444P;
                    sws = sws_getContext(picture->width, picture->height, format, target.width(), target.height(),
                                         AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                    int* inTable = nullptr;
                    int* table = nullptr;
                    int srcRange = 0, dstRange = 0, brightness = 0, contrast = 0, saturation = 0;
                    if (sws && full
                        && sws_getColorspaceDetails(sws, &inTable, &srcRange, &table, &dstRange, &brightness,
                                                    &contrast, &saturation) >= 0)
                        sws_setColorspaceDetails(sws, inTable, 1, table, dstRange, brightness, contrast, saturation);
                }
                uint8_t* dst[4] = {out.data(), nullptr, nullptr, nullptr};
                int dstStride[4] = {stride, 0, 0, 0};
                if (sws && sws_scale(sws, picture->data, picture->linesize, 0, picture->height, dst, dstStride) > 0)
                    ++pictures;
                av_frame_unref(picture);
            }
        }
        sws_freeContext(sws);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&ctx);
    }

    QList<QByteArray> frames;
    bool jpeg;
    QSize target;
    qint64 phaseNs;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

// --- load ---------------------------------------------------------------------

std::vector<pid_t> startStress(int cores)
{
    std::vector<pid_t> children;
    for (int i = 0; i < cores; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            volatile unsigned long spin = 0;
            for (;;)
                spin = spin + 1;
        }
        if (pid > 0)
            children.push_back(pid);
    }
    return children;
}

void stopStress(const std::vector<pid_t>& children)
{
    for (pid_t pid : children)
        kill(pid, SIGKILL);
    for (pid_t pid : children)
        waitpid(pid, nullptr, 0);
}

// The resident size of this process in MB (VmRSS).
double residentMb()
{
    const QList<QByteArray> lines = readProc(QStringLiteral("/proc/self/status")).split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

QString loadAverage()
{
    return QString::fromLatin1(readProc(QStringLiteral("/proc/loadavg"))).section(' ', 0, 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double residentAtStart = residentMb();
    int seconds = 10;
    bool jpeg = false;
    int grid = 6;
    int stress = 0;
    QString clip = QStringLiteral("cif");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--jpeg"))
            jpeg = true;
        else if (args[i] == QLatin1String("--grid") && i + 1 < args.size())
            grid = std::clamp(args[++i].toInt(), 1, 8);
        else if (args[i] == QLatin1String("--stress") && i + 1 < args.size())
            stress = std::max(0, args[++i].toInt());
        else if (args[i] == QLatin1String("--clip") && i + 1 < args.size())
            clip = args[++i];
    }
    QTextStream out(stdout);
    av_log_set_level(AV_LOG_QUIET);

    ZeloEnum::registerMetaTypes();
    DvrProxy::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    ZeloConnectionManager::setTickIntervalMs(1000);

    // The pictures: the clip's access units, or its pictures as JPEG.
    const QByteArray annexB = TestClips::readData(clip + QStringLiteral(".h264"));
    if (annexB.isEmpty()) {
        out << "no clip " << clip << "\n";
        return 1;
    }
    QList<QByteArray> units = TestClips::accessUnits(annexB);
    QList<QByteArray> pictures;
    QSize streamSize;
    if (jpeg) {
        const QList<QImage> decoded = TestClips::referenceDecode(annexB);
        for (int i = 0; i < decoded.size() && i < 25; ++i) {
            QImage img = decoded[i];
            if (img.width() > 704)
                img = img.scaled(704, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "JPG", 75);
            pictures << bytes;
            streamSize = img.size();
        }
    } else if (!units.isEmpty()) {
        const QList<QImage> first = TestClips::referenceDecode(annexB);
        streamSize = first.isEmpty() ? QSize() : first.first().size();
    }

    const int cameras = grid * grid;
    TestRecorder recorder;
    recorder.setCameras(TestRecorder::makeCameras(cameras));
    auto video = std::make_unique<TestRecorderVideo>(&recorder);
    const TestRecorderVideo::Source source = jpeg ? TestRecorderVideo::jpeg(pictures) : TestRecorderVideo::h264(annexB);
    for (int c = 0; c < cameras; ++c) {
        video->setSource(c, ZeloEnum::RES_LOW, source);
        video->setSource(c, ZeloEnum::RES_HIGH, source);   // layouts below 3x3 show the high stream
    }
    video->setFrameRate(25);
    if (!recorder.listen()) {
        out << "cannot listen\n";
        return 1;
    }

    std::unique_ptr<DvrTreeWidgetManager> manager(new DvrTreeWidgetManager);
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    manager->populateWidget(QStringLiteral("127.0.0.1"), QString::number(recorder.port()), QStringLiteral("admin"),
                            QStringLiteral("1234"), QStringLiteral("Bench"), -1);
    DvrProxy* proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy(1000));
    if (!proxy || !waitFor([proxy] { return proxy->isReady(); }, 20000)) {
        out << "recorder not ready\n";
        return 1;
    }

    std::unique_ptr<Layout> layout(new Layout(nullptr, grid, false));
    layout->setTreeManager(manager.get());
    layout->resize(1280, 800);
    layout->show();
    QList<CameraKey> keys;
    for (int c = 0; c < cameras; ++c)
        keys << CameraKey(1000, c);
    layout->displayAllCameras(keys);
    auto allShowing = [&] {
        for (int i = 0; i < cameras; ++i) {
            if (layout->getTileWidget(i)->framesPainted() == 0)
                return false;
        }
        return true;
    };
    if (!waitFor(allShowing, 60000)) {
        out << "not every tile shows video\n";
        return 1;
    }
    const QSize tileSize = layout->getTileWidget(0)->pictureArea().size();
    const double residentWithTiles = residentMb();

    // The baseline starts now and runs through warm-up and the window.
    std::vector<std::unique_ptr<LeanStream>> lean;
    for (int c = 0; c < cameras; ++c)
        lean.push_back(std::make_unique<LeanStream>(jpeg ? pictures : units, jpeg, tileSize,
                                                    40000000LL * c / cameras));
    for (int c = 0; c < cameras; ++c)
        lean[size_t(c)]->start(c);
    const QString loadBefore = loadAverage();
    const std::vector<pid_t> stressors = startStress(stress);
    waitMs(2000);   // warm-up

    std::vector<int> shown0;
    std::vector<int> painted0;
    std::vector<qint64> lean0;
    for (int i = 0; i < cameras; ++i) {
        shown0.push_back(layout->getTileWidget(i)->framesShown());
        painted0.push_back(layout->getTileWidget(i)->framesPainted());
        lean0.push_back(lean[size_t(i)]->pictures.load());
    }
    const auto threads0 = readThreads();
    QElapsedTimer wall;
    wall.start();
    waitMs(seconds * 1000);
    const auto threads1 = readThreads();
    const double elapsed = wall.nsecsElapsed() / 1e9;
    std::vector<double> delivered;
    std::vector<double> painted;
    std::vector<double> leanFps;
    qint64 paintedTotal = 0;
    qint64 deliveredTotal = 0;
    qint64 leanTotal = 0;
    for (int i = 0; i < cameras; ++i) {
        const int s = layout->getTileWidget(i)->framesShown() - shown0[size_t(i)];
        const int p = layout->getTileWidget(i)->framesPainted() - painted0[size_t(i)];
        const qint64 l = lean[size_t(i)]->pictures.load() - lean0[size_t(i)];
        delivered.push_back(s / elapsed);
        painted.push_back(p / elapsed);
        leanFps.push_back(l / elapsed);
        paintedTotal += p;
        deliveredTotal += s;
        leanTotal += l;
    }
    const QString loadAfter = loadAverage();
    stopStress(stressors);
    for (auto& l : lean)
        l->stop();

    const Window w = difference(threads0, threads1);
    const double programCores = w.cpuNs[Program] / 1e9 / elapsed;
    const double leanCores = w.cpuNs[Baseline] / 1e9 / elapsed;
    const double programPerFrame = deliveredTotal ? w.cpuNs[Program] / deliveredTotal : 0;
    const double leanPerFrame = leanTotal ? w.cpuNs[Baseline] / leanTotal : 0;
    out << grid << "x" << grid << " layout, " << (jpeg ? "JPEG " : "H.264 ") << streamSize.width() << "x"
        << streamSize.height() << " at 25 fps, tiles of " << tileSize.width() << "x" << tileSize.height() << ", "
        << fmt(elapsed) << " s, " << QString::fromLatin1(qgetenv("QT_QPA_PLATFORM")) << ", " << stress
        << " cores stressed, load average before " << loadBefore << ", after " << loadAfter << "\n"
        << "  program:  delivered fps per tile " << statsText(stats(delivered)) << "\n"
        << "            painted fps per tile   " << statsText(stats(painted)) << "\n"
        << "  baseline: fps per stream         " << statsText(stats(leanFps)) << "\n"
        << "  CPU: program " << fmt(programCores, 3) << " cores, baseline " << fmt(leanCores, 3)
        << " cores: ratio " << fmt(leanCores > 0 ? programCores / leanCores : 0, 2)
        << " (per frame: " << fmt(programPerFrame / 1e6, 3) << " ms against " << fmt(leanPerFrame / 1e6, 3)
        << " ms, ratio " << fmt(leanPerFrame > 0 ? programPerFrame / leanPerFrame : 0, 2) << "; target <= 1.15)\n"
        << "  context switches per frame: program "
        << fmt(deliveredTotal ? w.switches[Program] / deliveredTotal : 0, 2) << ", baseline "
        << fmt(leanTotal ? w.switches[Baseline] / leanTotal : 0, 2) << " (target <= 2)\n"
        << "  GUI thread: " << fmt(paintedTotal ? w.guiNs / 1e6 / paintedTotal : 0, 3)
        << " ms CPU per painted frame (target <= 0.15), " << fmt(100.0 * w.guiNs / 1e9 / elapsed, 0)
        << "% of a core\n"
        << "  resident: " << fmt(residentAtStart, 1) << " MB at start, " << fmt(residentWithTiles, 1) << " MB with "
        << cameras << " live tiles\n"
        << "  recorder thread (not counted): " << fmt(w.cpuNs[Recorder] / 1e9 / elapsed, 3) << " cores\n"
        << "  program per delivered frame, by thread:";
    for (const auto& [kind, figures] : w.byKind) {
        if (deliveredTotal && figures.cpuNs / deliveredTotal >= 1000)
            out << " " << kind << " " << fmt(figures.cpuNs / deliveredTotal / 1e3, 0) << " us/"
                << fmt(figures.switches / deliveredTotal, 2) << " sw (" << fmt(figures.involuntary / deliveredTotal, 2)
                << " involuntary);";
    }
    out << "\n";
    out.flush();

    layout.reset();
    manager.reset();
    DvrProxy::waitForCoreTeardown();
    video.reset();
    recorder.close();
    return 0;
}
