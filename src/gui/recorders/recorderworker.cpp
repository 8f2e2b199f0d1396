/*
 * Runs posted jobs one at a time on a single thread created on first use, with a QObject moved to
 * that thread as the target of the queued calls. Each post raises a counter under the mutex and
 * each finished job lowers it, waking the waiters of waitForIdle when it reaches zero. At
 * application teardown endWorker raises the stopping flag, waits up to 30 seconds for the count to
 * drain, then quits and joins the thread.
 */
#include "recorders/recorderworker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

namespace {

std::atomic<bool> gStopping{false};

struct Worker {
    QThread thread;
    QObject context;   // lives on `thread`; the jobs are queued to it
    QMutex mutex;
    QWaitCondition idle;
    int queued = 0;
};

Worker*& instanceSlot()
{
    static Worker* worker = nullptr;
    return worker;
}

void endWorker()
{
    Worker* worker = instanceSlot();
    if (!worker)
        return;
    // Checks under way and queued give up within a wait slice; what is left
    // (teardowns, which cut their own exchanges short) ends promptly.
    gStopping = true;
    RecorderWorker::waitForIdle(30000);
    worker->thread.quit();
    worker->thread.wait();
    instanceSlot() = nullptr;
    delete worker;
}

Worker& instance()
{
    static QMutex creation;
    QMutexLocker lock(&creation);
    Worker*& worker = instanceSlot();
    if (!worker) {
        worker = new Worker;
        worker->thread.setObjectName(QStringLiteral("recorder-worker"));
        worker->context.moveToThread(&worker->thread);
        worker->thread.start();
        qAddPostRoutine(endWorker);
    }
    return *worker;
}

} // namespace

void RecorderWorker::post(std::function<void()> job)
{
    Worker& worker = instance();
    {
        QMutexLocker lock(&worker.mutex);
        // Counted before queueing, so waitForIdle cannot see zero while this job is still pending.
        ++worker.queued;
    }
    QMetaObject::invokeMethod(&worker.context, [&worker, job = std::move(job)] {
        job();
        QMutexLocker lock(&worker.mutex);
        if (--worker.queued == 0)
            worker.idle.wakeAll();
    }, Qt::QueuedConnection);
}

bool RecorderWorker::waitForIdle(int timeoutMs)
{
    Worker* worker = instanceSlot();
    if (!worker)
        return true;
    // One deadline covers the whole loop, so a wake that finds jobs still queued waits only for
    // the time left.
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&worker->mutex);
    while (worker->queued > 0) {
        if (!worker->idle.wait(&worker->mutex, deadline))
            return worker->queued == 0;
    }
    return true;
}

QThread* RecorderWorker::thread()
{
    return &instance().thread;
}

bool RecorderWorker::stopping()
{
    return gStopping.load();
}
