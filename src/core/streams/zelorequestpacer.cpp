#include "streams/zelorequestpacer.h"

#include <pthread.h>

ZeloRequestPacer& ZeloRequestPacer::instance()
{
    // Never destroyed: a stream may still cancel while the process exits,
    // and the thread waits on members of this object to the end.
    static ZeloRequestPacer* pacer = new ZeloRequestPacer;
    return *pacer;
}

void ZeloRequestPacer::schedule(const void* owner, Clock::time_point due, std::function<void()> task)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!started) {
            started = true;
            std::thread([this] { run(); }).detach();
        }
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
    pthread_setname_np(pthread_self(), "RequestPacer");
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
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
