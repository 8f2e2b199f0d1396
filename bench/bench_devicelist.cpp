// GUI-thread responsiveness of the device list with many recorders: 20 test
// recorders of 32 cameras each (640 cameras) are added to the registry, then
// every recorder refreshes all its thumbnails at once, twice. A 1 ms timer on
// the GUI thread measures the gaps between its ticks: the longest wall-clock
// gap is the longest stall as the user would see it (it includes the time
// the loaded machine gives the thread to others), the longest stretch of
// GUI-thread CPU time between two ticks is the stall our own work causes.
// The baseline is the same meter over an idle stretch in the same run.
//
// Thumbnails are 352 x 240 JPEG pictures, decoded and scaled to 256 x 144
// on the GUI thread for both device trees.
//
// Usage: bench_devicelist [--recorders N] [--cameras M]
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include <time.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "preferences/preferences.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "testrecorder.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"

namespace {

constexpr qint64 kTargetStallMs = 16;

// Longest gap between the ticks of a 1 ms timer while it runs.
class StallMeter
{
public:
    StallMeter()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            if (last >= 0) {
                gaps.push_back(now - last);
                cpuGaps.push_back(cpu - lastCpu);
            }
            last = now;
            lastCpu = cpu;
        });
    }
    void start()
    {
        gaps.clear();
        cpuGaps.clear();
        last = -1;
        clock.start();
        timer.start();
    }
    void stop() { timer.stop(); }
    double longestMs() const
    {
        return gaps.empty() ? 0.0 : *std::max_element(gaps.begin(), gaps.end()) / 1e6;
    }
    double longestCpuMs() const
    {
        return cpuGaps.empty() ? 0.0 : *std::max_element(cpuGaps.begin(), cpuGaps.end()) / 1e6;
    }
    double percentileMs(double p) const
    {
        if (gaps.empty())
            return 0.0;
        std::vector<qint64> sorted = gaps;
        std::sort(sorted.begin(), sorted.end());
        return sorted[size_t(p * (sorted.size() - 1))] / 1e6;
    }
    int over(qint64 ms) const
    {
        return int(std::count_if(gaps.begin(), gaps.end(), [ms](qint64 g) { return g > ms * 1000000; }));
    }

private:
    QTimer timer;
    QElapsedTimer clock;
    static qint64 threadCpuNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    qint64 last = -1;
    qint64 lastCpu = 0;
    std::vector<qint64> gaps;
    std::vector<qint64> cpuGaps;
};

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QTimer deadline;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    if (!done())
        loop.exec();
    return done();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray thumbnail(int recorder, int camera, int round)
{
    QImage picture(352, 240, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((recorder * 37 + camera * 11 + round * 90) % 360, 180, 200));
    QPainter painter(&picture);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("R%1 C%2 #%3").arg(recorder).arg(camera).arg(round));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 75);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    int recorders = 20;
    int cameras = 32;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--recorders"))
            recorders = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--cameras"))
            cameras = args.at(i + 1).toInt();
    }
    DvrProxy::registerMetaTypes();
    ZeloConnectionManager::setTickIntervalMs(1000);
    // Preferences of the run's own, with no periodic refresh until asked.
    QTemporaryDir prefsDir;
    Preferences prefs(nullptr, prefsDir.filePath(QStringLiteral("preferences.conf")));
    prefs.setValue(QStringLiteral("updateTime"), -1);

    std::vector<std::unique_ptr<TestRecorder>> fleet;
    for (int r = 0; r < recorders; ++r) {
        auto rec = std::make_unique<TestRecorder>();
        QList<TestRecorder::Camera> cams = TestRecorder::makeCameras(cameras);
        for (int c = 0; c < cams.size(); ++c)
            cams[c].thumbnail = thumbnail(r, c, 0);
        rec->setCameras(cams);
        if (!rec->listen()) {
            out << "cannot listen\n";
            return 1;
        }
        fleet.push_back(std::move(rec));
    }

    StallMeter meter;
    auto manager = std::make_unique<DvrTreeWidgetManager>();
    manager->liveTree()->resize(300, 800);
    manager->liveTree()->show();
    const int total = recorders * cameras;
    auto cameraRows = [&] { return manager->getAllCamerasCount(manager->liveTree()); };

    // Adding: one connection check and registration per recorder.
    meter.start();
    QElapsedTimer addClock;
    addClock.start();
    for (int r = 0; r < recorders; ++r) {
        manager->populateWidget(QStringLiteral("127.0.0.1"), QString::number(fleet[r]->port()), QStringLiteral("admin"),
                                QStringLiteral("1234"), QStringLiteral("NVR %1").arg(r + 1), -1);
    }
    const bool filled = waitFor([&] { return cameraRows() == total; }, 120000);
    meter.stop();
    const double addMs = addClock.elapsed();
    const double addStall = meter.longestMs();
    const double addCpu = meter.longestCpuMs();
    if (!filled) {
        out << "recorders did not come up: " << cameraRows() << " of " << total << " camera rows\n";
        return 1;
    }

    // Baseline: the same meter over an idle stretch.
    meter.start();
    runFor(3000);
    meter.stop();
    const double idleStall = meter.longestMs();
    const double idleP99 = meter.percentileMs(0.99);
    const double idleCpu = meter.longestCpuMs();

    // Refresh: new pictures on every recorder, then every proxy refreshes.
    for (int r = 0; r < recorders; ++r) {
        QList<TestRecorder::Camera> cams = fleet[r]->cameras();
        for (int c = 0; c < cams.size(); ++c)
            cams[c].thumbnail = thumbnail(r, c, 1);
        fleet[r]->setCameras(cams);
    }
    int updates = 0;
    std::vector<QMetaObject::Connection> counters;
    for (int r = 0; r < recorders; ++r) {
        auto* proxy = qobject_cast<DvrProxy*>(manager->getDvrProxy((r + 1) * 1000));
        // Counted on the GUI thread (the manager is the context).
        counters.push_back(QObject::connect(&proxy->coreProxy()->cameras(), &ZeloCameraInventory::thumbnailUpdated,
                                            manager.get(), [&updates](int) { ++updates; }));
    }
    meter.start();
    QElapsedTimer refreshClock;
    refreshClock.start();
    for (int r = 0; r < recorders; ++r)
        qobject_cast<DvrProxy*>(manager->getDvrProxy((r + 1) * 1000))->coreProxy()->setThumbnailUpdateIntervalSecs(5);
    const bool refreshed = waitFor([&] { return updates >= 2 * total; }, 120000);
    runFor(200);   // the last updates settle
    meter.stop();
    const double refreshMs = refreshClock.elapsed();

    out << "bench_devicelist: " << recorders << " recorders x " << cameras << " cameras = " << total << " cameras\n";
    out << QStringLiteral("  add + first fill   : %1 ms; longest gap %2 ms, longest GUI-thread CPU stretch %3 ms\n")
               .arg(addMs, 0, 'f', 0).arg(addStall, 0, 'f', 1).arg(addCpu, 0, 'f', 1);
    out << QStringLiteral("  idle baseline      : longest gap %1 ms, p99 %2 ms, longest CPU stretch %3 ms\n")
               .arg(idleStall, 0, 'f', 1).arg(idleP99, 0, 'f', 2).arg(idleCpu, 0, 'f', 2);
    out << QStringLiteral("  thumbnail refresh  : %1 updates (2 rounds) in %2 ms; longest gap %3 ms, p99 gap %4 ms, "
                          "gaps over %5 ms: %6; longest GUI-thread CPU stretch %7 ms\n")
               .arg(updates).arg(refreshMs, 0, 'f', 0).arg(meter.longestMs(), 0, 'f', 1)
               .arg(meter.percentileMs(0.99), 0, 'f', 2).arg(kTargetStallMs).arg(meter.over(kTargetStallMs))
               .arg(meter.longestCpuMs(), 0, 'f', 1);
    out << QStringLiteral("  refresh longest gap / idle longest gap: %1\n")
               .arg(idleStall > 0 ? meter.longestMs() / idleStall : 0.0, 0, 'f', 2);
    out << "  target: no stall of our own over " << kTargetStallMs << " ms during the refresh: "
        << (refreshed && meter.longestCpuMs() <= kTargetStallMs ? "met" : "NOT met") << "\n";
    out.flush();

    manager->clear();
    manager.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DvrProxy::waitForCoreTeardown(60000);
    return refreshed ? 0 : 1;
}
