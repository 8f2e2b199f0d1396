#ifndef RECORDERWORKER_H
#define RECORDERWORKER_H

#include <functional>

class QThread;

// One thread shared by every recorder of the device list for the work that
// may wait on the network and so must not run on the GUI thread: the
// connection check of Add and Edit NVR, and the teardown of core proxies
// (their destructor joins the recorder's own thread, which may be in the
// middle of an exchange). Jobs run one after another, in the order posted,
// in the thread's event loop. The thread is started on first use and ended
// when the application object goes, after the jobs still queued: first the
// worker is told to stop (stopping() turns true), which cuts short a
// connection check under way and any still queued (their waits ask it every
// 50 ms), so that a check of an unreachable recorder cannot hold the
// program's end; teardowns are prompt by themselves.
//
// Locks: `mutex` (in the .cpp) guards the count of queued jobs; nothing is
// nested under it and no signal is emitted while it is held.
class RecorderWorker
{
public:
    RecorderWorker() = delete;

    // Queues `job`; any thread.
    static void post(std::function<void()> job);
    // Waits until every job posted so far has ended; false on time-out.
    // Tests and the end of the program only.
    static bool waitForIdle(int timeoutMs);
    // The worker's thread (started if it was not).
    static QThread* thread();
    // Whether the worker has been told to stop (the program ends): jobs
    // that wait on the network ask it between short waits and give up.
    // Any thread.
    static bool stopping();
};

#endif // RECORDERWORKER_H
