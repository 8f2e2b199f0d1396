#ifndef ZELOREQUESTPACER_H
#define ZELOREQUESTPACER_H

// Locks (innermost; none is held while a task runs):
//   lock       the queue of scheduled tasks, `running`, `stopping` (with the
//              conditions `changed` for the pacer thread and `finished` for
//              cancel)
//   usersLock  (in the .cpp) the process's pacer while it has users; alone,
//              never held with `lock` nor while a thread is joined

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

// Runs small tasks at their due times on one thread of the process: the
// frame-pull streams hand it their next frame request, so that a stream
// thread sleeps once per frame (until its reply comes) instead of also
// sleeping until the request is due. Requests due at the same time go out
// in one wake.
//
// Its users share it (acquire): the first user's hold makes it and starts
// its thread; the last one's release stops and joins that thread. At the
// application's end (QCoreApplication going) the thread is stopped and
// joined as well, users or not: no task runs after that, and a task
// scheduled then waits for ever (cancel still takes it back).
//
// Each task belongs to an owner (a stream) that has at most one scheduled
// at a time. Any thread. A task runs without the pacer's lock held and must
// not schedule or cancel on its own owner.
class ZeloRequestPacer
{
public:
    using Clock = std::chrono::steady_clock;

    // Any thread: a hold on the process's pacer, made when it has no user.
    static std::shared_ptr<ZeloRequestPacer> acquire();
    // The last user's release: stops and joins the thread (never called on
    // that thread: a task holds no pacer).
    ~ZeloRequestPacer();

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
    ZeloRequestPacer();
    void run();
    // Ends the thread after the task it runs, and joins it. Called by the
    // destructor or at the application's end, which holds a user's share:
    // never two at once.
    void stop();
    static void stopAtApplicationEnd();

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
    bool stopping = false;
    std::thread thread;   // started by the constructor, joined by stop()
};

#endif // ZELOREQUESTPACER_H
