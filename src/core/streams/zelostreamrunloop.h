#ifndef ZELOSTREAMRUNLOOP_H
#define ZELOSTREAMRUNLOOP_H

// Locks of ZeloStreamRunLoop (no signal is emitted under it, no report is
// made under it):
//
// | lock      | guards                       | nesting                                        |
// |-----------|------------------------------|------------------------------------------------|
// | wakeLock  | wakePending, resumePending   | innermost: taken under the stream's            |
// |           |                              | startStopLock and the context table's          |
// |           |                              | contextLock, nothing inside; let go while an   |
// |           |                              | idle wait has the last picture rendered        |

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>

#include "base/zeloenum.h"

class ZeloStreamContexts;
class ZeloStreamOwner;
class ZeloStreamSession;

// The loop of a stream's thread, for any kind of session (ZeloStreamSession,
// the one it is handed): it opens the session for the current context, lets
// it work (sessionPass) while it is open, closes it on a network error or a
// switch of context, and retries a failed open after a wait that doubles with
// every failure in a row (retryBackoff) until an open succeeds. It waits on a
// condition (wake), never in polling steps; a rendering asked for meanwhile
// (renderSoon: a held ePTZ key stepped) is done in any of its waits (offline,
// paused, backing off, after a switch).
//
// It tells the stream what happened through the functions it is handed
// (Reports), and knows the stream's owner (logged in, paused, its name for the
// log) and the context table (the session numbers, the address for the log).
//
// Threads: run, and the calls said to be within a pass, on the stream's
// thread; activate on the owner's thread (the stream's start); the rest from
// any thread.
class ZeloStreamRunLoop
{
public:
    // What the loop tells the stream it runs for (stream thread).
    struct Reports {
        std::function<void()> interrupted;   // an open session broke, or an open failed anew
        std::function<void()> finished;      // the loop has ended and closed its session
        std::function<void()> render;        // a rendering asked for by renderSoon is due
    };

    // Wait before the next open after `failures` failed opens in a row: the
    // base doubled per failure, at most the cap. Process-wide; tests shorten
    // them.
    struct RetryBackoff {
        int baseMs = 1000;
        int capMs = 10000;
        int waitMs(int failures) const;
    };
    static RetryBackoff retryBackoff();
    static void setRetryBackoff(const RetryBackoff& backoff);
    // How often a loop whose owner is offline or paused looks again
    // (1000 ms); process-wide, tests lengthen it.
    static void setIdlePollMs(int ms);

    // `owner` may be null (a stream of no owner: the loop never opens);
    // `logName` follows the owner's name in the log lines.
    ZeloStreamRunLoop(ZeloStreamSession& session, ZeloStreamOwner* owner, ZeloStreamContexts& contexts,
                      const QString& logName, Reports reports);
    ZeloStreamRunLoop(const ZeloStreamRunLoop&) = delete;
    ZeloStreamRunLoop& operator=(const ZeloStreamRunLoop&) = delete;

    // Stream thread: the loop, until deactivated; it closes its session and
    // reports finished as its last act.
    void run();

    // Owner's thread, as the stream starts: the loop may run, and a network
    // error seen before is forgotten.
    void activate();
    // Any thread: the loop ends at its next turn (it is woken).
    void deactivate();

    // Any thread: the state of the loop.
    bool isActive() const { return active.load(); }
    bool isStopping() const { return threadState.load() == ZeloEnum::STREAM_THREAD_STOPPING; }
    bool isStopped() const { return threadState.load() == ZeloEnum::STREAM_THREAD_STOPPED; }
    bool isSessionOpen() const { return sessionOpen.load(); }
    // A network error or a freeze was seen, and no open succeeded since.
    bool hasNetworkError() const { return networkError.load(); }
    // Times the loop went to sleep in waitForWork (the stream suites read
    // it: a stream that spins shows it here).
    qint64 waits() const { return waitCount.load(); }

    // Any thread: the loop has something to do (a frame arrived, a frame was
    // taken, a state changed); it stops waiting at once.
    void wake();
    // Any thread: the owner logged in, or the recorder started the stream. A
    // loop waiting for either (offline, or backing off after a failed open)
    // opens at once, and its back-off starts over.
    void resume();
    // Any thread: the session is broken; the loop closes and reopens it.
    void networkErrorSeen();
    // Any thread (under the context table's lock): another context became
    // current; the loop closes its session and opens one for it.
    void contextSwitched();
    // Any thread: the loop has the stream render at its next turn, or in the
    // wait it is in (one rendering for any number of asks).
    void renderSoon();

    // Stream thread, within a session pass: the session is broken; the loop
    // closes and reopens it at its next turn (it is the caller, so it is not
    // woken).
    void noteNetworkError() { networkError = true; }
    // Stream thread, within a session pass: waits until wake is called (or
    // was called since the last wait) or the deadline passes.
    void waitForWork(QDeadlineTimer deadline);

private:
    bool ownerOnline() const;
    QString logPrefix() const;
    void closeSession();
    // Waits up to `ms` while active; with `untilResumed`, returns early once
    // resume is called (`resumed` tells). A rendering asked for meanwhile is
    // done at once and the wait goes on. Returns whether still active.
    bool idleWait(int ms, bool untilResumed, bool& resumed);

    ZeloStreamSession& session;
    ZeloStreamOwner* const owner;
    ZeloStreamContexts& contexts;
    const QString name;
    const Reports reports;

    std::atomic<bool> active{false};
    std::atomic<int> threadState{ZeloEnum::STREAM_THREAD_STOPPED};   // stream thread writes
    std::atomic<bool> networkError{false};
    std::atomic<bool> modeChanged{false};    // another context became current
    std::atomic<bool> sessionOpen{false};    // stream thread writes
    std::atomic<bool> renderPending{false};
    std::atomic<qint64> waitCount{0};

    QMutex wakeLock;
    QWaitCondition wakeCondition;
    bool wakePending = false;     // guarded by wakeLock
    bool resumePending = false;   // guarded by wakeLock
};

#endif // ZELOSTREAMRUNLOOP_H
