#include "streams/zelorequestpacer.h"

#include <QCoreApplication>

#include <pthread.h>

namespace {

std::mutex usersLock;
// The process's pacer while it has users.
std::weak_ptr<ZeloRequestPacer> current;
// The application's end is to stop the pacer (one post routine per
// application: it is taken off once it has run).
bool endRegistered = false;

} // namespace

std::shared_ptr<ZeloRequestPacer> ZeloRequestPacer::acquire()
{
    std::lock_guard<std::mutex> guard(usersLock);
    if (!endRegistered && QCoreApplication::instance()) {
        endRegistered = true;
        qAddPostRoutine(stopAtApplicationEnd);
    }
    std::shared_ptr<ZeloRequestPacer> pacer = current.lock();
    if (!pacer) {
        pacer.reset(new ZeloRequestPacer);
        current = pacer;
    }
    return pacer;
}

void ZeloRequestPacer::stopAtApplicationEnd()
{
    std::shared_ptr<ZeloRequestPacer> pacer;
    {
        std::lock_guard<std::mutex> guard(usersLock);
        endRegistered = false;
        pacer = current.lock();
    }
    if (pacer)
        pacer->stop();
}

ZeloRequestPacer::ZeloRequestPacer()
    : thread([this] { run(); })
{
    pthread_setname_np(thread.native_handle(), "RequestPacer");
}

ZeloRequestPacer::~ZeloRequestPacer()
{
    stop();
}

void ZeloRequestPacer::stop()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    changed.notify_one();
    if (thread.joinable())
        thread.join();
}

void ZeloRequestPacer::schedule(const void* owner, Clock::time_point due, std::function<void()> task)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto old = byOwner.find(owner);
        if (old != byOwner.end()) {
            queue.erase(old->second);
            byOwner.erase(old);
        }
        const auto it = queue.emplace(due, Task{owner, std::move(task)});
        byOwner[owner] = it;
        first = it == queue.begin();
    }
    if (first)
        changed.notify_one();   // an earlier wake than the thread waits for
}

bool ZeloRequestPacer::cancel(const void* owner)
{
    std::unique_lock<std::mutex> guard(lock);
    const auto it = byOwner.find(owner);
    if (it != byOwner.end()) {
        queue.erase(it->second);
        byOwner.erase(it);
        return true;
    }
    finished.wait(guard, [&] { return running != owner; });
    return false;
}

void ZeloRequestPacer::run()
{
    std::unique_lock<std::mutex> guard(lock);
    while (!stopping) {
        if (queue.empty()) {
            changed.wait(guard);
            continue;
        }
        const auto next = queue.begin();
        // A copy: the task may be cancelled (its node freed) while waiting.
        const Clock::time_point due = next->first;
        if (due > Clock::now()) {
            changed.wait_until(guard, due);
            continue;
        }
        // Everything due now runs in this wake.
        Task task = std::move(next->second);
        byOwner.erase(task.owner);
        queue.erase(next);
        running = task.owner;
        guard.unlock();
        task.run();
        guard.lock();
        running = nullptr;
        finished.notify_all();
    }
}
