// The request pacer: tasks run in due order, a newer task of an owner
// replaces the older one, a cancel never returns while the task runs, and
// a task cancelled while the pacer sleeps until it leaves nothing behind.
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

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
} // namespace

class TestZeloRequestPacer : public QObject
{
    Q_OBJECT
private slots:
    void runsInDueOrderReplacesAndCancels();
    void cancelWaitsForTheRunningTask();
    void cancelWhileThePacerWaitsForTheTask();
};

void TestZeloRequestPacer::runsInDueOrderReplacesAndCancels()
{
    ZeloRequestPacer& pacer = ZeloRequestPacer::instance();
    const int gateOwner = 0, a = 0, b = 0, c = 0;
    Gate gate;
    pacer.schedule(&gateOwner, Clock::now(), gate.task());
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
    pacer.schedule(&a, past, record('a'));
    pacer.schedule(&b, past + std::chrono::milliseconds(2), record('b'));
    pacer.schedule(&c, past + std::chrono::milliseconds(3), record('c'));
    pacer.schedule(&a, past + std::chrono::milliseconds(4), record('A'));   // replaces 'a'
    QVERIFY(pacer.cancel(&c));
    gate.open.set_value();

    QTRY_VERIFY_WITH_TIMEOUT([&] { std::lock_guard<std::mutex> g(lock); return ran.size() >= 2; }(), 10000);
    QVERIFY(!pacer.cancel(&b));   // ran already
    QVERIFY(!pacer.cancel(&c));   // cancelled before
    const int settled = 0;
    std::atomic<bool> last{false};
    pacer.schedule(&settled, Clock::now(), [&last] { last = true; });
    QTRY_VERIFY_WITH_TIMEOUT(last.load(), 10000);
    std::lock_guard<std::mutex> guard(lock);
    QCOMPARE(QByteArray(ran.data(), int(ran.size())), QByteArray("bA"));
}

void TestZeloRequestPacer::cancelWaitsForTheRunningTask()
{
    ZeloRequestPacer& pacer = ZeloRequestPacer::instance();
    const int owner = 0;
    Gate gate;
    std::atomic<bool> finished{false};
    pacer.schedule(&owner, Clock::now(), [&] {
        gate.task()();
        finished = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(gate.entered.load(), 10000);

    std::atomic<bool> returned{false};
    bool cancelled = true;
    std::thread canceller([&] {
        cancelled = pacer.cancel(&owner);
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
    ZeloRequestPacer& pacer = ZeloRequestPacer::instance();
    const int later = 0, now = 0;
    std::atomic<bool> laterRan{false};
    std::atomic<bool> nowRan{false};
    pacer.schedule(&later, Clock::now() + std::chrono::seconds(30), [&laterRan] { laterRan = true; });
    QTest::qWait(100);   // the pacer sleeps until then
    QVERIFY(pacer.cancel(&later));
    pacer.schedule(&now, Clock::now(), [&nowRan] { nowRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(nowRan.load(), 10000);
    QVERIFY(!laterRan.load());
}

QTEST_GUILESS_MAIN(TestZeloRequestPacer)
#include "tst_zelorequestpacer.moc"
