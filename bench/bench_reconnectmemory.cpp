// Memory across dropped connections: a 4x4 live layout showing 8 cameras
// each of two test recorders in the same process, and the live device tree,
// under the offscreen platform. Both recorders drop every connection (and keep listening), or
// with --restart are gone for a second and come back on the same port as
// new recorders (no stream started, a new session id), as a restarted
// recorder does; the viewer logs in again and the video comes back, then
// the next drop follows.
//
// Reported after every 10 drops: the resident size, the heap in use
// (mallinfo2: what the program holds, fragmentation left out; free blocks
// the threads' caches keep count as in use), the resident size after
// malloc_trim (the heap's free pages given back) and the bytes of all frame
// buffers alive (pictures in the streams' pools, in flight and on show). The
// last line compares drop 50 with drop 10: a few MB at most is the target.
// The recorders' own request logs are cleared before every measurement.
//
// --no-teardown ends the process right after the last measurement, so that
// a heap profiler (heaptrack) lists everything still held as not freed.
//
// The cameras serve the 352x240 clip as H.264, or with --jpeg its pictures
// as JPEG (as the standalone test recorder's moving pictures are).
//
// Usage: bench_reconnectmemory [--drops N] [--restart] [--jpeg] [--settle MS] [--no-teardown]
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "base/zeloenum.h"
#include "clips.h"
#include "common/camerakey.h"
#include "live/layout.h"
#include "live/tilewidget.h"
#include "streams/zeloframe.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "testrecorder.h"
#include "testrecordervideo.h"

namespace {

const int kRecorders = 2;
const int kCamerasEach = 8;

// Runs the event loop until `done` is true (checked every 5 ms); false after
// `timeoutMs`.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        met = done();
        if (met || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return met;
}

void runFor(int ms)
{
    waitFor([] { return false; }, ms);
}

struct Memory
{
    double rssMb = 0;
    double heapMb = 0;
    double trimmedRssMb = 0;
    double framesMb = 0;
};

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

Memory measure()
{
    Memory m;
    m.framesMb = double(ZeloFrame::liveBufferBytes()) / (1024.0 * 1024.0);
    m.rssMb = residentMb();
    const struct mallinfo2 info = mallinfo2();
    m.heapMb = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    malloc_trim(0);
    m.trimmedRssMb = residentMb();
    return m;
}

QString mb(double v)
{
    return QString::number(v, 'f', 1) + QStringLiteral(" MB");
}

QString signedMb(double v)
{
    return (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v, 'f', 2) + QStringLiteral(" MB");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int drops = 50;
    bool restart = false;
    bool teardown = true;
    bool jpeg = false;
    int settleMs = 1000;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--drops") && i + 1 < args.size())
            drops = std::max(10, args[++i].toInt());
        else if (args[i] == QLatin1String("--restart"))
            restart = true;
        else if (args[i] == QLatin1String("--jpeg"))
            jpeg = true;
        else if (args[i] == QLatin1String("--no-teardown"))
            teardown = false;
        else if (args[i] == QLatin1String("--settle") && i + 1 < args.size())
            settleMs = std::max(0, args[++i].toInt());
    }
    QTextStream out(stdout);

    ZeloEnum::registerMetaTypes();
    DvrProxy::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");

    std::atomic<int> logins{0};
    std::vector<std::unique_ptr<TestRecorder>> recorders(kRecorders);
    std::vector<std::unique_ptr<TestRecorderVideo>> videos(kRecorders);
    const QByteArray clip = TestClips::readData(QStringLiteral("cif.h264"));
    QList<QByteArray> pictures;
    if (jpeg) {
        const QList<QImage> decoded = TestClips::referenceDecode(clip);
        for (int i = 0; i < decoded.size() && i < 25; ++i) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            decoded[i].save(&buffer, "JPG", 75);
            pictures << bytes;
        }
    }
    const TestRecorderVideo::Source source = jpeg ? TestRecorderVideo::jpeg(pictures) : TestRecorderVideo::h264(clip);
    // A recorder as it comes up: no streams started, a session id of its own.
    int sessions = 0;
    auto startRecorder = [&](size_t r, quint16 port) {
        videos[r].reset();
        recorders[r].reset(new TestRecorder);
        TestRecorder* recorder = recorders[r].get();
        recorder->setCameras(TestRecorder::makeCameras(kCamerasEach));
        recorder->setSessionId(QStringLiteral("S%1").arg(++sessions));
        videos[r].reset(new TestRecorderVideo(recorder));
        videos[r]->setFrameRate(25);
        for (int c = 0; c < kCamerasEach; ++c)
            videos[r]->setSource(c, ZeloEnum::RES_LOW, source);
        QObject::connect(recorder, &TestRecorder::requestReceived, recorder, [&logins](const QString& line) {
            if (line.startsWith(QLatin1String("login ")))
                ++logins;
        }, Qt::DirectConnection);
        return recorder->listen(port);
    };
    for (size_t r = 0; r < size_t(kRecorders); ++r) {
        if (!startRecorder(r, 0)) {
            out << "cannot listen\n";
            return 1;
        }
    }

    std::unique_ptr<DvrTreeWidgetManager> manager(new DvrTreeWidgetManager);
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    QList<CameraKey> keys;
    for (int r = 0; r < kRecorders; ++r) {
        manager->populateWidget(QStringLiteral("127.0.0.1"), QString::number(recorders[size_t(r)]->port()),
                                QStringLiteral("admin"), QStringLiteral("1234"),
                                QStringLiteral("Bench %1").arg(r + 1), -1);
        for (int c = 0; c < kCamerasEach; ++c)
            keys << CameraKey(CameraKey::recorderIdAt(r + 1), c);
    }
    // The device tree is on screen, as in the main window: its rows are
    // rebuilt and their icons painted at every reconnect.
    manager->liveTree()->resize(300, 720);
    manager->liveTree()->show();
    std::unique_ptr<Layout> layout(new Layout(nullptr, 4, false));
    layout->setTreeManager(manager.get());
    layout->resize(1280, 720);
    layout->show();
    layout->displayAllCameras(keys);

    const int tiles = kRecorders * kCamerasEach;
    auto paintedNow = [&] {
        std::vector<int> counts;
        for (int i = 0; i < tiles; ++i)
            counts.push_back(layout->getTileWidget(i)->framesPainted());
        return counts;
    };
    // Every tile painted a frame after `base` was taken.
    auto allPaintedSince = [&](const std::vector<int>& base) {
        return waitFor([&] {
            for (int i = 0; i < tiles; ++i)
                if (layout->getTileWidget(i)->framesPainted() <= base[size_t(i)])
                    return false;
            return true;
        }, 60000);
    };

    if (!allPaintedSince(std::vector<int>(size_t(tiles), 0))) {
        out << "not every tile shows video\n";
        return 1;
    }
    runFor(settleMs);
    for (auto& recorder : recorders)
        recorder->clearRequests();
    const Memory start = measure();
    out << "16 live tiles (" << (jpeg ? "JPEG" : "H.264") << " 352x240 at 25 fps) of two recorders, " << drops << " drops, "
        << (restart ? "recorders restarted (1 s away)" : "connections dropped") << ":\n"
        << "  drops   resident    heap in use   resident after malloc_trim   frame buffers\n"
        << "  0       " << mb(start.rssMb) << "    " << mb(start.heapMb) << "       " << mb(start.trimmedRssMb)
        << "                   " << mb(start.framesMb) << "\n";
    out.flush();

    Memory at10;
    Memory last;
    QElapsedTimer clock;
    clock.start();
    for (int d = 1; d <= drops; ++d) {
        const int loginsBefore = logins.load();
        if (restart) {
            std::vector<quint16> ports;
            for (auto& recorder : recorders) {
                ports.push_back(recorder->port());
                recorder->close();
            }
            runFor(1000);
            for (size_t r = 0; r < recorders.size(); ++r) {
                if (!startRecorder(r, ports[r])) {
                    out << "  drop " << d << ": cannot listen again\n";
                    return 1;
                }
            }
        } else {
            for (auto& recorder : recorders)
                recorder->dropConnections();
        }
        // Frames in flight at the drop do not count.
        const bool back = waitFor([&] { return logins.load() >= loginsBefore + kRecorders; }, 60000)
                          && allPaintedSince(paintedNow());
        if (!back) {
            out << "  drop " << d << ": the video did not come back\n";
            return 1;
        }
        if (d % 10 == 0) {
            runFor(settleMs);
            for (auto& recorder : recorders)
                recorder->clearRequests();
            last = measure();
            if (d == 10)
                at10 = last;
            out << "  " << QString::number(d).leftJustified(8) << mb(last.rssMb) << "    " << mb(last.heapMb)
                << "       " << mb(last.trimmedRssMb) << "                   " << mb(last.framesMb) << "   ("
                << clock.elapsed() / 1000 << " s)\n";
            out.flush();
        }
    }
    const int lastDrop = drops - drops % 10;
    out << "drop " << lastDrop << " against drop 10: resident " << signedMb(last.rssMb - at10.rssMb)
        << ", heap in use " << signedMb(last.heapMb - at10.heapMb) << ", resident after malloc_trim "
        << signedMb(last.trimmedRssMb - at10.trimmedRssMb) << ", frame buffers "
        << signedMb(last.framesMb - at10.framesMb) << "   (target: a few MB at most)\n"
        << "per drop: heap in use " << QString::number((last.heapMb - at10.heapMb) * 1024.0 / std::max(lastDrop - 10, 1), 'f', 1)
        << " kB\n";
    out.flush();
    if (!teardown)
        _exit(0);

    layout.reset();
    manager.reset();
    DvrProxy::waitForCoreTeardown();
    return 0;
}
