/*
 * Support for device list GUI tests: it logs a DvrProxy's signals, waits on the event loop, counts
 * stream frames and adds recorders synchronously. ProxyEventLog connects to the proxy's ready and
 * stream signals; once the proxy is ready, immediately or at its first dvrReady, it also connects
 * to the core ZeloDvrProxy's connection, camera inventory and query signals. Each signal becomes
 * an Event with a name, its arguments as QVariants and whether it arrived on the application
 * thread. waitFor runs a local event loop, polling a condition every 10 ms until it holds or a
 * deadline passes; FrameCounter and ProxyEventLog::wait both rely on it.
 */
#ifndef DEVICELISTTESTSUPPORT_H
#define DEVICELISTTESTSUPPORT_H

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>

#include "recorders/dvrproxy.h"
#include "recorders/dvrstream.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "protocol/zelodvrproxy.h"

// Records the GUI-facing signals of a DvrProxy in order, with their
// arguments and whether each arrived on the GUI thread.
class ProxyEventLog : public QObject
{
public:
    struct Event {
        QString name;
        QList<QVariant> args;
        bool onGuiThread;
    };

    explicit ProxyEventLog(DvrProxy* proxy)
    {
        // Every connection below uses this log as its context, so none of them outlive the log.
        auto add = [this](const char* name, QList<QVariant> args) { record(name, std::move(args)); };
        // The core's events are followed from the first ready report on, as
        // the GUI's receivers do, and logged with the recorder id in front.
        connect(proxy, &DvrProxy::dvrReady, this, [this, add, proxy](int id) {
            add("dvrReady", {id});
            // followed keeps later ready reports from connecting the core signals again, since
            // each connection would log every event twice.
            if (!followed)
                follow(proxy, add);
        });
        connect(proxy, &DvrProxy::streamReady, this, [add](int c, DvrProxy::StreamResolution r, QString sid) {
            add("streamReady", {c, int(r), sid});
        });
        connect(proxy, &DvrProxy::streamSetupFailed, this,
                [add](int c, DvrProxy::StreamResolution r, QString sid, QString msg) {
                    add("streamSetupFailed", {c, int(r), sid, msg});
                });
        // A proxy that is already ready may have sent dvrReady before this log existed, so the
        // core is followed at once.
        if (proxy->isReady())
            follow(proxy, add);
    }

    template <typename Add>
    void follow(DvrProxy* proxy, Add add)
    {
        followed = true;
        ZeloDvrProxy* core = proxy->coreProxy();
        const int id = proxy->dvrId();
        const ZeloCameraInventory* cams = &core->cameras();
        // Logged under the GUI's name "connectionBroken", not the signal's name; tests search by
        // the logged names.
        connect(core, &ZeloDvrProxy::connectionClosed, this, [add, id] { add("connectionBroken", {id}); });
        connect(cams, &ZeloCameraInventory::cameraAdded, this, [add, id](int c) { add("cameraAdded", {id, c}); });
        connect(cams, &ZeloCameraInventory::cameraRemoved, this, [add, id](int c) { add("cameraRemoved", {id, c}); });
        connect(cams, &ZeloCameraInventory::cameraStatusChanged, this,
                [add, id](int c, ZeloEnum::eCameraStatus s, bool off) {
                    add("cameraStatusChanged", {id, c, int(s), off});
                });
        connect(cams, &ZeloCameraInventory::cameraNameChanged, this,
                [add, id](int c, QString) { add("cameraNameChanged", {id, c}); });
        connect(cams, &ZeloCameraInventory::cameraPermissionChanged, this,
                [add, id](int c, int p) { add("cameraPermissionChanged", {id, c, p}); });
        connect(cams, &ZeloCameraInventory::thumbnailUpdated, this, [add, id](int c) { add("thumbnailUpdated", {id, c}); });
        // Stored as QObject* so tests can compare the logged value with the proxy they hold.
        QObject* proxyObject = proxy;
        connect(&core->queries(), &ZeloRecorderQueries::recordedDatesReceived, this,
                [add, proxyObject](ZeloRecordedDays d) {
                    add("recordedDates", {QVariant::fromValue(proxyObject), QVariant::fromValue(d)});
                });
    }

    // Asks the recorder's questions with this log as the context and logs
    // the answers.
    void askRecorder(DvrProxy* proxy)
    {
        ZeloDvrProxy* core = proxy->coreProxy();
        QObject* proxyObject = proxy;
        core->ask(&ZeloRecorderQueries::recordedDays, this,
                  [this, proxyObject](const ZeloRecorderQueries::RecordedDays& a) {
                      record("askedDays", {QVariant::fromValue(proxyObject), QVariant::fromValue(a.days)});
                  });
        core->ask([](ZeloRecorderQueries& q) { return q.backupEstimate(ZeloProtocol::cameraBit(0), 1000, 60); },
                  this, [this](const ZeloRecorderQueries::BackupEstimate& a) {
                      record("estimatedBackupSize", {a.cameraMask, a.size, QStringList(a.noVideoCameras)});
                  });
        core->ask(&ZeloRecorderQueries::webPort, this, [this](const ZeloRecorderQueries::WebPort& a) {
            // A fallback or unreachable answer logs an extra event first; "serverHTTPPortRecieved"
            // is logged for every answer, so one answer yields one or two events.
            if (a.reach == ZeloRecorderQueries::WebPort::FallbackReachable)
                record("serverHttpErrorDefaultWorks", {a.host, a.reportedPort});
            else if (a.reach == ZeloRecorderQueries::WebPort::Unreachable)
                record("serverHttpErrorNothingWorks", {a.host, a.reportedPort});
            record("serverHTTPPortRecieved", {a.port});
        });
    }

    void record(const char* name, QList<QVariant> args)
    {
        // Needs an application object to exist, since its thread is the reference for onGuiThread.
        events.append({QString::fromLatin1(name), args,
                       QThread::currentThread() == QCoreApplication::instance()->thread()});
    }

    int count(const QString& name) const
    {
        int n = 0;
        for (const Event& e : events)
            n += e.name == name;
        return n;
    }
    // The returned pointer stays valid only until events is next changed.
    const Event* last(const QString& name) const
    {
        for (int i = events.size() - 1; i >= 0; --i) {
            if (events.at(i).name == name)
                return &events.at(i);
        }
        return nullptr;
    }
    const Event* first(const QString& name) const
    {
        for (const Event& e : events) {
            if (e.name == name)
                return &e;
        }
        return nullptr;
    }
    // Runs the event loop until `name` has been seen `n` times (or time is up).
    bool wait(const QString& name, int n = 1, int timeoutMs = 20000)
    {
        return waitFor([&] { return count(name) >= n; }, timeoutMs);
    }

    QList<Event> events;
    bool followed = false;

    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        // A condition that already holds returns at once without starting a loop.
        if (done())
            return true;
        QEventLoop loop;
        QTimer poll;
        QTimer deadline;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        // The deadline only quits the loop; the result is the condition's final state, so a
        // condition met at the deadline still counts as true.
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        poll.start(10);
        deadline.setSingleShot(true);
        deadline.start(timeoutMs);
        // Signals delivered while this loop runs are logged, so waits can be made from inside a
        // test body.
        loop.exec();
        return done();
    }
};

// Counts the pictures a handle passes on to its tile.
class FrameCounter : public QObject
{
public:
    explicit FrameCounter(DvrStream* handle)
    {
        // Each frame is copied into last, so a test can inspect the most recent one.
        connect(handle, &DvrStream::nextFrame, this, [this](ZeloFrame frame) {
            ++count;
            last = frame;
        });
    }
    bool wait(int n, int timeoutMs = 15000)
    {
        return ProxyEventLog::waitFor([&] { return count >= n; }, timeoutMs);
    }
    int count = 0;
    ZeloFrame last;
};

// Adds a recorder to `list` as the program does by itself and waits for
// the connection check's answer: whether it was registered and connects
// (false too when no answer came within 30 s).
inline bool populated(DvrTreeWidgetManager& list, const QString& ip, const QString& port, const QString& user,
                      const QString& password, const QString& name, int id)
{
    // Shared: an answer after the wait gave up finds it still there.
    auto answer = std::make_shared<int>(-1);
    list.populateWidget(ip, port, user, password, name, id, [answer](bool connects) { *answer = connects; });
    // Waits up to 30 s while processing events, so the connection check can run and answer.
    if (!QTest::qWaitFor([answer] { return *answer != -1; }, 30000))
        return false;
    return *answer == 1;
}

#endif // DEVICELISTTESTSUPPORT_H
