// How soon video shows: a 6x6 live layout of the test recorder's cameras
// under the offscreen platform, with the housekeeping tick and the channel
// time-outs as shipped.
//
// Start-up: the layout is filled while the recorder is still logging in,
// as when a saved configuration is loaded; reported are the first picture
// of the first tile and of the last tile, counted from the moment the
// recorder answered the login, and from the start.
//
// Reconnect: the recorder drops every connection and keeps listening;
// reported are the next login and the first new picture of the first and of
// the last tile, counted from the drop (several rounds).
//
// Times come from one monotonic clock: the recorder's request signal (on its
// own thread) and a 2 ms poll of the tiles' painted-frame counters.
//
// Targets: first picture <= 1 s after the login reply; all 36 tiles
// <= 1.5 s after start-up; video back <= 3 s after the drop.
//
// Usage: bench_reconnect [--rounds N]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "clips.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "live/layout.h"
#include "testrecorder.h"
#include "testrecordervideo.h"
#include "live/tilewidget.h"
#include "base/zeloenum.h"

namespace {

QElapsedTimer clock0;
std::atomic<qint64> lastLoginMs{-1};

qint64 nowMs()
{
    return clock0.elapsed();
}

// Runs the event loop, checking `done` every 2 ms; the time it became true,
// or -1 after `timeoutMs`.
qint64 waitFor(const std::function<bool()>& done, int timeoutMs)
{
    const qint64 end = nowMs() + timeoutMs;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    qint64 when = -1;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            when = nowMs();
            loop.quit();
        } else if (nowMs() > end) {
            loop.quit();
        }
    });
    if (done())
        return nowMs();
    poll.start();
    loop.exec();
    return when;
}

QString ms(qint64 v)
{
    return v < 0 ? QStringLiteral("never") : QString::number(v) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
    }
    QTextStream out(stdout);
    clock0.start();

    ZeloEnum::registerMetaTypes();
    DvrProxy::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");

    const int cameras = 36;
    TestRecorder recorder;
    recorder.setCameras(TestRecorder::makeCameras(cameras));
    TestRecorderVideo video(&recorder);
    const TestRecorderVideo::Source source = TestRecorderVideo::h264(TestClips::readData(QStringLiteral("low.h264")));
    for (int c = 0; c < cameras; ++c)
        video.setSource(c, ZeloEnum::RES_LOW, source);
    QObject::connect(&recorder, &TestRecorder::requestReceived, &recorder, [](const QString& line) {
        if (line.startsWith(QLatin1String("login ")))
            lastLoginMs = nowMs();
    }, Qt::DirectConnection);
    if (!recorder.listen()) {
        out << "cannot listen\n";
        return 1;
    }

    // Start-up: the recorder and its layout come up together.
    const qint64 start = nowMs();
    std::unique_ptr<DvrTreeWidgetManager> manager(new DvrTreeWidgetManager);
    manager->setConnectionCheck([](QString, QString, QString, QString) { return int(DvrProxy::CHECK_USABLE); });
    manager->populateWidget(QStringLiteral("127.0.0.1"), QString::number(recorder.port()), QStringLiteral("admin"),
                            QStringLiteral("1234"), QStringLiteral("Bench"), -1);
    std::unique_ptr<Layout> layout(new Layout(nullptr, 6, false));
    layout->setTreeManager(manager.get());
    layout->resize(1280, 720);
    layout->show();
    QList<CameraKey> keys;
    for (int c = 0; c < cameras; ++c)
        keys << CameraKey(1000, c);
    layout->displayAllCameras(keys);

    auto painted = [&](int i) { return layout->getTileWidget(i)->framesPainted(); };
    // Waits until every tile painted more than `base`; the times of the
    // first and of the last tile to do so.
    auto firstAndLast = [&](const std::vector<int>& base, qint64& first, qint64& last) {
        first = waitFor([&] {
            for (int i = 0; i < cameras; ++i)
                if (painted(i) > base[size_t(i)])
                    return true;
            return false;
        }, 60000);
        last = waitFor([&] {
            for (int i = 0; i < cameras; ++i)
                if (painted(i) <= base[size_t(i)])
                    return false;
            return true;
        }, 60000);
    };

    std::vector<int> zero(size_t(cameras), 0);
    qint64 first = -1;
    qint64 last = -1;
    firstAndLast(zero, first, last);
    const qint64 login = lastLoginMs.load();
    if (first < 0 || last < 0 || login < 0) {
        out << "not every tile shows video\n";
        return 1;
    }
    out << "start-up, 36 tiles (H.264 176x144), tick and time-outs as shipped:\n"
        << "  login reply after start:           " << ms(login - start) << "\n"
        << "  first tile's picture after login:  " << ms(first - login) << "   (target <= 1000 ms)\n"
        << "  last tile's picture after login:   " << ms(last - login) << "\n"
        << "  last tile's picture after start:   " << ms(last - start) << "   (target <= 1500 ms)\n";
    out.flush();

    out << "recorder drops every connection (keeps listening):\n";
    for (int r = 0; r < rounds; ++r) {
        waitFor([] { return false; }, 1000);   // running video
        std::vector<int> base;
        const qint64 loginBefore = lastLoginMs.load();
        const qint64 drop = nowMs();
        recorder.dropConnections();
        const qint64 relogin = waitFor([&] { return lastLoginMs.load() != loginBefore; }, 60000);
        for (int i = 0; i < cameras; ++i)
            base.push_back(painted(i));   // frames in flight at the drop do not count
        firstAndLast(base, first, last);
        out << "  round " << r + 1 << ": login after " << ms(relogin < 0 ? -1 : relogin - drop)
            << ", first tile's video after " << ms(first < 0 ? -1 : first - drop) << ", all tiles' after "
            << ms(last < 0 ? -1 : last - drop) << "   (target <= 3000 ms)\n";
        out.flush();
    }

    layout.reset();
    manager.reset();
    DvrProxy::waitForCoreTeardown();
    return 0;
}
