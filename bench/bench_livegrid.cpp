// A 6x6 live layout of low-resolution streams from the test recorder under
// the offscreen platform: frames delivered to and painted by each tile per
// second, and the GUI thread's CPU time per painted frame.
//
// The test recorder serves tests/data/low.h264 (176x144) on 36 cameras from
// threads of this process and answers every frame request at once, so the
// streams run as fast as the tiles take their frames (a stream holds back
// while more than two frames wait for the GUI). The GUI thread is therefore
// the limit; the figure that matters is its CPU time per painted frame,
// from which the load at the recorders' 25 frames per second follows
// (target: under half a core for 36 tiles).
//
// Baseline, measured in the same run: painting one decoded frame into a
// tile-sized picture by copying it into a pixmap first (a label showing a
// pixmap per frame) against wrapping the frame's bytes and drawing them
// scaled (the tile's way).
//
// Usage: bench_livegrid [--seconds S] [--jpeg]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "clips.h"
#include "dvrproxy.h"
#include "dvrtreewidgetmanager.h"
#include "layout.h"
#include "testrecorder.h"
#include "testrecordervideo.h"
#include "tilewidget.h"
#include "zelochannel.h"
#include "zeloconnectionmanager.h"
#include "zeloenum.h"

namespace {

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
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

// Microseconds per frame of the two ways of putting a frame on screen.
void baseline(QTextStream& out)
{
    const QList<QImage> frames = TestClips::referenceDecode(TestClips::readData(QStringLiteral("low.h264")));
    if (frames.isEmpty())
        return;
    std::vector<QByteArray> bytes;
    for (const QImage& f : frames) {
        const QImage rgb = f.convertToFormat(QImage::Format_RGB888);
        QByteArray b;
        for (int y = 0; y < rgb.height(); ++y)
            b.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
        bytes.push_back(b);
    }
    const int w = frames.first().width();
    const int h = frames.first().height();
    QImage target(200, 112, QImage::Format_RGB32);
    const int rounds = 2000;
    auto run = [&](int way) {
        const qint64 start = threadCpuNs();
        for (int i = 0; i < rounds; ++i) {
            const QByteArray& b = bytes[size_t(i) % bytes.size()];
            const QImage wrapped(reinterpret_cast<const uchar*>(b.constData()), w, h, w * 3, QImage::Format_RGB888);
            QPainter p(&target);
            if (way == 0) {
                const QPixmap pixmap = QPixmap::fromImage(wrapped.copy());
                p.drawPixmap(target.rect(), pixmap);
            } else if (way == 1) {
                p.drawImage(target.rect(), wrapped);
            } else {
                p.drawImage(target.rect(), wrapped.convertToFormat(QImage::Format_RGB32));
            }
        }
        return double(threadCpuNs() - start) / rounds / 1000.0;
    };
    run(2);
    const double copyUs = run(0);
    const double wrapUs = run(1);
    const double tileUs = run(2);
    out << "baseline (one 176x144 frame onto a 200x112 tile, GUI thread CPU):\n"
        << "  copy into a pixmap, then draw:                 " << QString::number(copyUs, 'f', 1) << " us/frame\n"
        << "  draw the wrapped 24-bit bytes scaled:          " << QString::number(wrapUs, 'f', 1) << " us/frame ("
        << QString::number(wrapUs / copyUs, 'f', 2) << "x)\n"
        << "  the tile's way (32-bit from the bytes, scaled): " << QString::number(tileUs, 'f', 1) << " us/frame ("
        << QString::number(tileUs / copyUs, 'f', 2) << "x)\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int seconds = 10;
    bool jpeg = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--jpeg"))
            jpeg = true;
    }
    QTextStream out(stdout);

    ZeloEnum::registerMetaTypes();
    DvrProxy::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    ZeloConnectionManager::setTickIntervalMs(1000);

    const int cameras = 36;
    TestRecorder recorder;
    recorder.setCameras(TestRecorder::makeCameras(cameras));
    TestRecorderVideo video(&recorder);
    QList<QByteArray> pictures;
    for (int i = 0; i < 4; ++i)
        pictures << TestClips::readData(QStringLiteral("pic-%1.jpg").arg(i));
    const TestRecorderVideo::Source source = jpeg ? TestRecorderVideo::jpeg(pictures)
                                                  : TestRecorderVideo::h264(TestClips::readData(QStringLiteral("low.h264")));
    for (int c = 0; c < cameras; ++c)
        video.setSource(c, ZeloEnum::RES_LOW, source);
    if (!recorder.listen()) {
        out << "cannot listen\n";
        return 1;
    }

    std::unique_ptr<DvrTreeWidgetManager> manager(new DvrTreeWidgetManager);
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    manager->populateWidget(QStringLiteral("127.0.0.1"), QString::number(recorder.port()), QStringLiteral("admin"),
                            QStringLiteral("1234"), QStringLiteral("Bench"), -1);
    DvrProxy* proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy(1000));
    if (!proxy || !waitFor([proxy] { return proxy->ready; }, 20000)) {
        out << "recorder not ready\n";
        return 1;
    }

    std::unique_ptr<Layout> layout(new Layout(nullptr, 6, false));
    layout->setTreeManager(manager.get());
    layout->resize(1280, 720);
    layout->show();
    QList<int> keys;
    for (int c = 0; c < cameras; ++c)
        keys << 1000 + c + 1;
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
    waitMs(2000);   // warm-up

    std::vector<int> shown0;
    std::vector<int> painted0;
    for (int i = 0; i < cameras; ++i) {
        shown0.push_back(layout->getTileWidget(i)->framesShown());
        painted0.push_back(layout->getTileWidget(i)->framesPainted());
    }
    const qint64 cpu0 = threadCpuNs();
    QElapsedTimer wall;
    wall.start();
    waitMs(seconds * 1000);
    const double elapsed = wall.nsecsElapsed() / 1e9;
    const double guiCpu = (threadCpuNs() - cpu0) / 1e9;

    std::vector<double> delivered;
    std::vector<double> painted;
    qint64 paintedTotal = 0;
    qint64 deliveredTotal = 0;
    for (int i = 0; i < cameras; ++i) {
        const int s = layout->getTileWidget(i)->framesShown() - shown0[size_t(i)];
        const int p = layout->getTileWidget(i)->framesPainted() - painted0[size_t(i)];
        delivered.push_back(s / elapsed);
        painted.push_back(p / elapsed);
        paintedTotal += p;
        deliveredTotal += s;
    }
    const Stats d = stats(delivered);
    const Stats p = stats(painted);
    const double perFrameMs = paintedTotal ? guiCpu * 1000.0 / paintedTotal : 0;
    const double at25 = perFrameMs * 25 * cameras / 1000.0;
    out << "6x6 layout, " << (jpeg ? "JPEG 320x240" : "H.264 176x144") << ", " << QString::number(elapsed, 'f', 1)
        << " s, offscreen\n"
        << "  delivered fps per tile: min " << QString::number(d.min, 'f', 1) << ", median "
        << QString::number(d.median, 'f', 1) << ", max " << QString::number(d.max, 'f', 1) << "\n"
        << "  painted fps per tile:   min " << QString::number(p.min, 'f', 1) << ", median "
        << QString::number(p.median, 'f', 1) << ", max " << QString::number(p.max, 'f', 1) << "\n"
        << "  GUI thread: " << QString::number(100.0 * guiCpu / elapsed, 'f', 0) << "% of a core, "
        << QString::number(perFrameMs, 'f', 3) << " ms CPU per painted frame ("
        << QString::number(deliveredTotal ? guiCpu * 1000.0 / deliveredTotal : 0, 'f', 3)
        << " ms per delivered frame)\n"
        << "  GUI thread at 25 fps on every tile (projected from the cost per painted frame, which also\n"
        << "  carries the frames delivered but replaced before a paint): " << QString::number(at25, 'f', 2)
        << " of a core (target < 0.5)\n";
    baseline(out);
    out.flush();

    layout.reset();
    manager.reset();
    DvrProxy::waitForCoreTeardown();
    return 0;
}
