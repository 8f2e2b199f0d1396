// Frames per second per tile of the playback viewer's grids, played from the
// test recorder on loopback: one camera in the 1x1 grid (the baseline,
// measured in the same run) against 36 cameras placed by Playback All in
// the 6x6 grid. Every tile pulls its recorded frames over the recorder's one
// command channel; the figure per tile is the frames the recorder served to
// that tile's playback session per second, after a warm-up.
//
// The viewer runs on this program's event loop (offscreen platform unless
// QT_QPA_PLATFORM says otherwise).
//
// CPU: the process's CPU time over the same window (the recorder's thread
// included, it serves from this process), in cores and per served frame;
// the GUI thread's apart.
//
// Usage: bench_playbackgrid [--seconds S]
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTreeWidget>

#include <time.h>

#include <algorithm>
#include <vector>

#include "playbackrig.h"

namespace {

qint64 cpuNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Figures {
    double processCores = 0;   // CPU of the whole process, in cores
    double guiCores = 0;       // the GUI thread's
    double frames = 0;         // frames served in the window, all tiles
    int tiles = 0;
    double min = 0;
    double median = 0;
    double max = 0;
};

// Frames served per open session over `seconds`, after `warmup` seconds.
Figures measure(PlaybackRig& rig, double warmup, double seconds)
{
    TestRecorderPlayback* playback = rig.recorders.at(0)->playback.get();
    QTest::qWait(int(warmup * 1000));
    const QStringList ids = playback->openSessions();
    std::vector<int> before;
    for (const QString& id : ids)
        before.push_back(playback->session(id).next);
    QElapsedTimer clock;
    clock.start();
    const qint64 process0 = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
    const qint64 gui0 = cpuNs(CLOCK_THREAD_CPUTIME_ID);
    QTest::qWait(int(seconds * 1000));
    const double elapsed = clock.elapsed() / 1000.0;
    const double processCores = (cpuNs(CLOCK_PROCESS_CPUTIME_ID) - process0) / 1e9 / elapsed;
    const double guiCores = (cpuNs(CLOCK_THREAD_CPUTIME_ID) - gui0) / 1e9 / elapsed;
    std::vector<double> fps;
    for (int i = 0; i < ids.size(); ++i)
        fps.push_back((playback->session(ids.at(i)).next - before.at(size_t(i))) / elapsed);
    Figures f;
    f.processCores = processCores;
    f.guiCores = guiCores;
    for (double v : fps)
        f.frames += v * elapsed;
    std::sort(fps.begin(), fps.end());
    f.tiles = int(fps.size());
    if (!fps.empty()) {
        f.min = fps.front();
        f.median = fps.at(fps.size() / 2);
        f.max = fps.back();
    }
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double seconds = 5;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--seconds"));
    if (at >= 0 && at + 1 < args.size())
        seconds = std::max(1.0, args.at(at + 1).toDouble());

    QTextStream out(stdout);
    PlaybackRig::initOnce();
    PlaybackRig rig;
    if (!rig.addRecorder(36, QStringLiteral("Rec"))) {
        out << "the test recorder did not come up\n";
        return 1;
    }
    rig.recorders.at(0)->playback->setMaxSessions(36);

    // Baseline: one camera in the 1x1 grid.
    PlaybackManager* m = rig.open();
    rig.selectCameras({PlaybackRig::key(0, 0)});
    m->takeDoubleClick();
    if (!QTest::qWaitFor([&] { return rig.recorders.at(0)->playback->openSessions().size() == 1; }, 20000)) {
        out << "the 1x1 tile did not start\n";
        return 1;
    }
    const Figures one = measure(rig, 2, seconds);
    rig.viewer->close();
    if (!QTest::qWaitFor([&] { return rig.recorders.at(0)->playback->openSessions().isEmpty(); }, 20000))
        out << "the 1x1 session did not close\n";

    // 36 cameras by Playback All in the 6x6 grid.
    m = rig.open();
    m->setPlaybackAllDelayMs(0);
    m->playbackAll();
    if (!QTest::qWaitFor([&] { return rig.recorders.at(0)->playback->openSessions().size() == 36; }, 60000)) {
        out << "only " << rig.recorders.at(0)->playback->openSessions().size() << " of 36 tiles started\n";
        return 1;
    }
    const Figures grid = measure(rig, 3, seconds);
    rig.viewer->close();

    out << "playback grid, frames per second per tile over " << seconds << " s\n";
    out << QString("  1x1 (baseline): %1 tile,  %2 fps\n").arg(one.tiles).arg(one.median, 0, 'f', 1);
    out << QString("  6x6:            %1 tiles, min %2  median %3  max %4 fps\n")
               .arg(grid.tiles)
               .arg(grid.min, 0, 'f', 1)
               .arg(grid.median, 0, 'f', 1)
               .arg(grid.max, 0, 'f', 1);
    if (one.median > 0)
        out << QString("  6x6 median / 1x1: %1\n").arg(grid.median / one.median, 0, 'f', 2);
    auto cpu = [&](const char* name, const Figures& f) {
        out << QString("  CPU %1: process %2 cores, GUI thread %3 cores, %4 ms per served frame\n")
                   .arg(QLatin1String(name))
                   .arg(f.processCores, 0, 'f', 3)
                   .arg(f.guiCores, 0, 'f', 3)
                   .arg(f.frames > 0 ? f.processCores * seconds * 1000 / f.frames : 0, 0, 'f', 3);
    };
    cpu("1x1", one);
    cpu("6x6", grid);
    return 0;
}
