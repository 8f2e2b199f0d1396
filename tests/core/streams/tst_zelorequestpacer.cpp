// The request pacer: tasks run in due order, a newer task of an owner
// replaces the older one, a cancel never returns while the task runs, a
// task cancelled while the pacer sleeps until it leaves nothing behind, and
// its thread is joined when its last user goes or the program ends.
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "childrun.h"
#include "streams/zelorequestpacer.h"

using Clock = ZeloRequestPacer::Clock;

namespace {
// A task that holds the pacer's thread until released.
struct Gate {
    std::atomic<bool> entered{false};
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::function<void()> task()
    {
        return [this] {
            entered = true;
            opened.wait_for(std::chrono::seconds(30));
        };
    }
};

// The threads of this process named as the pacer's that have not begun to
// exit. A thread that was joined can still be listed in /proc/self/task for
// a moment after the join returned (the join ends when the exiting thread
// clears its id, before the kernel takes it off the list), but the kernel
// marks it exiting (PF_EXITING in its flags) before that: counted this way,
// a joined thread is gone as soon as the join has returned, and a thread
// left running is not.
int pacerThreads()
{
    constexpr unsigned long kExiting = 0x4;   // PF_EXITING
    int n = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "RequestPacer")
            continue;
        // "tid (name) state ppid pgrp session tty tpgid flags ...": the name
        // may hold spaces and parentheses, the fields after it do not.
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;   // taken off the list since
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
        bool ok = false;
        const unsigned long flags = fields.value(6).toULong(&ok);
        if (!ok || !(flags & kExiting))
            ++n;
    }
    return n;
}
} // namespace

class TestZeloRequestPacer : public QObject
{
    Q_OBJECT
private slots:
    void runsInDueOrderReplacesAndCancels();
    void cancelWaitsForTheRunningTask();
    void cancelWhileThePacerWaitsForTheTask();
    void lastUserJoinsTheThread();
    void programEndJoinsThePacer();
};

void TestZeloRequestPacer::runsInDueOrderReplacesAndCancels()
{
    const std::shared_ptr<ZeloRequestPacer> pacer = ZeloRequestPacer::acquire();
    const int gateOwner = 0, a = 0, b = 0, c = 0;
    Gate gate;
    pacer->schedule(&gateOwner, Clock::now(), gate.task());
    QTRY_VERIFY_WITH_TIMEOUT(gate.entered.load(), 10000);

    // Everything below is due already; it runs once the gate opens.
    std::mutex lock;
    std::vector<char> ran;
    auto record = [&](char name) {
        return [&lock, &ran, name] {
            std::lock_guard<std::mutex> guard(lock);
            ran.push_back(name);
        };
    };
    const Clock::time_point past = Clock::now() - std::chrono::seconds(1);
    pacer->schedule(&a, past, record('a'));
    pacer->schedule(&b, past + std::chrono::milliseconds(2), record('b'));
    pacer->schedule(&c, past + std::chrono::milliseconds(3), record('c'));
    pacer->schedule(&a, past + std::chrono::milliseconds(4), record('A'));   // replaces 'a'
    QVERIFY(pacer->cancel(&c));
    gate.open.set_value();

    QTRY_VERIFY_WITH_TIMEOUT([&] { std::lock_guard<std::mutex> g(lock); return ran.size() >= 2; }(), 10000);
    QVERIFY(!pacer->cancel(&b));   // ran already
    QVERIFY(!pacer->cancel(&c));   // cancelled before
    const int settled = 0;
    std::atomic<bool> last{false};
    pacer->schedule(&settled, Clock::now(), [&last] { last = true; });
    QTRY_VERIFY_WITH_TIMEOUT(last.load(), 10000);
    std::lock_guard<std::mutex> guard(lock);
    QCOMPARE(QByteArray(ran.data(), int(ran.size())), QByteArray("bA"));
}

void TestZeloRequestPacer::cancelWaitsForTheRunningTask()
{
    const std::shared_ptr<ZeloRequestPacer> pacer = ZeloRequestPacer::acquire();
    const int owner = 0;
    Gate gate;
    std::atomic<bool> finished{false};
    pacer->schedule(&owner, Clock::now(), [&] {
        gate.task()();
        finished = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(gate.entered.load(), 10000);

    std::atomic<bool> returned{false};
    bool cancelled = true;
    std::thread canceller([&] {
        cancelled = pacer->cancel(&owner);
        returned = true;
    });
    QTest::qWait(200);
    QVERIFY(!returned.load());   // the task still runs
    gate.open.set_value();
    canceller.join();
    QVERIFY(finished.load());
    QVERIFY(!cancelled);
}

// The pacer sleeps until its first task is due; that task is cancelled and
// an earlier one wakes the pacer (the cancelled task's time must not be
// read from its freed entry: the sanitizer build catches that).
void TestZeloRequestPacer::cancelWhileThePacerWaitsForTheTask()
{
    const std::shared_ptr<ZeloRequestPacer> pacer = ZeloRequestPacer::acquire();
    const int later = 0, now = 0;
    std::atomic<bool> laterRan{false};
    std::atomic<bool> nowRan{false};
    pacer->schedule(&later, Clock::now() + std::chrono::seconds(30), [&laterRan] { laterRan = true; });
    QTest::qWait(100);   // the pacer sleeps until then
    QVERIFY(pacer->cancel(&later));
    pacer->schedule(&now, Clock::now(), [&nowRan] { nowRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(nowRan.load(), 10000);
    QVERIFY(!laterRan.load());
}

// Its users share one pacer and one thread; the last one's release joins it
// (a task still waiting then never runs), and the next user gets a new one.
void TestZeloRequestPacer::lastUserJoinsTheThread()
{
    QCOMPARE(pacerThreads(), 0);
    std::shared_ptr<ZeloRequestPacer> first = ZeloRequestPacer::acquire();
    std::shared_ptr<ZeloRequestPacer> second = ZeloRequestPacer::acquire();
    QCOMPARE(first.get(), second.get());
    QCOMPARE(pacerThreads(), 1);
    const int owner = 0;
    first->schedule(&owner, Clock::now() + std::chrono::hours(1), [] {});
    first.reset();
    QCOMPARE(pacerThreads(), 1);
    second.reset();
    QCOMPARE(pacerThreads(), 0);

    const std::shared_ptr<ZeloRequestPacer> again = ZeloRequestPacer::acquire();
    QCOMPARE(pacerThreads(), 1);
    std::atomic<bool> ran{false};
    again->schedule(&owner, Clock::now(), [&ran] { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran.load(), 10000);
}

// The pacer still has a user and a task waiting when the program ends (this
// suite run as a child): its thread is stopped and joined with the
// application, so no task can run after it.
void TestZeloRequestPacer::programEndJoinsThePacer()
{
    const ChildRun child = runSelfAsChild(QStringLiteral("--end-with-a-user"), 30000);
    QVERIFY2(child.ended, child.out.constData());
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    QCOMPARE(child.out.trimmed().split('\n'),
             (QList<QByteArray>{"task ran", "pacer threads before the end: 1", "pacer threads after the end: 0"}));
}

namespace {

int endWithAUser(int argc, char** argv)
{
    {
        QCoreApplication app(argc, argv);
        // A user that outlives the application (a stream nobody deleted).
        static std::shared_ptr<ZeloRequestPacer> user;
        user = ZeloRequestPacer::acquire();
        static const int owner = 0, later = 0;
        QSemaphore ran;
        user->schedule(&owner, Clock::now(), [&ran] { ran.release(); });
        if (!ran.tryAcquire(1, 20000))
            return 1;
        childSays("task ran");
        user->schedule(&later, Clock::now() + std::chrono::hours(1), [] { childSays("a task after the end"); });
        childSays("pacer threads before the end: " + QByteArray::number(pacerThreads()));
    }
    childSays("pacer threads after the end: " + QByteArray::number(pacerThreads()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--end-with-a-user") == 0)
        return endWithAUser(1, argv);
    QCoreApplication app(argc, argv);
    TestZeloRequestPacer test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_zelorequestpacer.moc"
