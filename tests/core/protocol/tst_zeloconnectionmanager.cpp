// The connection manager's tick and attachments, with recorders of its own
// face (no proxy, no network).
#include <QtTest>

#include <QSemaphore>
#include <QThread>

#include <atomic>

#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelomanagedrecorder.h"

namespace {

// Counts its ticks and tells the thread they ran on.
class FakeRecorder : public QObject, public ZeloManagedRecorder
{
public:
    QObject* housekeepingReceiver() override { return this; }
    void housekeep() override
    {
        ++ticks;
        if (QThread::currentThread() != thread())
            wrongThread = true;
    }

    // Returns once every event posted to the recorder before has run.
    bool drain()
    {
        QSemaphore done;
        QMetaObject::invokeMethod(this, [&done] { done.release(); }, Qt::QueuedConnection);
        return done.tryAcquire(1, 10000);
    }

    std::atomic<int> ticks{0};
    std::atomic<bool> wrongThread{false};
};

} // namespace

class TestZeloConnectionManager : public QObject
{
    Q_OBJECT
private slots:
    void tickReachesEachAttachedRecorderOnItsThread();
};

void TestZeloConnectionManager::tickReachesEachAttachedRecorderOnItsThread()
{
    // The timer is far beyond the test: only the ticks given here count.
    ZeloConnectionManager::setTickIntervalMs(120000);
    ZeloConnectionManager* m = ZeloConnectionManager::getInstance();
    QThread recorderThread;
    FakeRecorder a, b;
    a.moveToThread(&recorderThread);
    b.moveToThread(&recorderThread);

    m->attach(&a);
    m->attach(&a);
    m->attach(&b);
    QCOMPARE(m->attachedCount(), 2);
    QVERIFY(m->isTicking());

    // Not run on the ticking thread: the recorders' thread has not started.
    m->tick();
    QCOMPARE(a.ticks.load(), 0);
    recorderThread.start();
    QVERIFY(a.drain());
    QCOMPARE(a.ticks.load(), 1);   // attached twice, ticked once
    QCOMPARE(b.ticks.load(), 1);

    m->detach(&a);
    QVERIFY(m->isTicking());
    m->tick();
    QVERIFY(b.drain());
    QCOMPARE(a.ticks.load(), 1);
    QCOMPARE(b.ticks.load(), 2);
    QVERIFY(!a.wrongThread && !b.wrongThread);

    m->detach(&b);
    m->detach(&b);
    QCOMPARE(m->attachedCount(), 0);
    QVERIFY(!m->isTicking());
    recorderThread.quit();
    recorderThread.wait();
}

QTEST_GUILESS_MAIN(TestZeloConnectionManager)
#include "tst_zeloconnectionmanager.moc"
