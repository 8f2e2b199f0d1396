#ifndef ZELOREQUESTPACER_H
#define ZELOREQUESTPACER_H

// Locks (one, innermost; never held while a task runs):
//   lock   the queue of scheduled tasks, `running` (with the conditions
//          `changed` for the pacer thread and `finished` for cancel)

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// Runs small tasks at their due times on one thread of the process: the
// frame-pull streams hand it their next frame request, so that a stream
// thread sleeps once per frame (until its reply comes) instead of also
// sleeping until the request is due. Requests due at the same time go out
// in one wake.
//
// Each task belongs to an owner (a stream) that has at most one scheduled
// at a time. Any thread. A task runs without the pacer's lock held and must
// not schedule or cancel on its own owner.
class ZeloRequestPacer
{
public:
    using Clock = std::chrono::steady_clock;

    static ZeloRequestPacer& instance();

    // Runs `task` at `due` (at once when it is past), replacing a task of
    // the same owner that has not run yet.
    void schedule(const void* owner, Clock::time_point due, std::function<void()> task);
    // Drops the owner's task. True when it was still waiting (it will never
    // run); false when there was none or it has run. On return the task is
    // not running.
    bool cancel(const void* owner);

    ZeloRequestPacer(const ZeloRequestPacer&) = delete;
    ZeloRequestPacer& operator=(const ZeloRequestPacer&) = delete;

private:
    ZeloRequestPacer() = default;
    void run();

    struct Task {
        const void* owner;
        std::function<void()> run;
    };
    std::mutex lock;
    std::condition_variable changed;
    std::condition_variable finished;
    std::multimap<Clock::time_point, Task> queue;
    std::map<const void*, std::multimap<Clock::time_point, Task>::iterator> byOwner;
    const void* running = nullptr;   // the owner whose task runs now
    bool started = false;
};

#endif // ZELOREQUESTPACER_H
