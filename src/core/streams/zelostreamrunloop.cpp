#include "streams/zelostreamrunloop.h"

#include <QMutexLocker>

#include "QsLog.h"
#include "streams/zelostreamcontexts.h"
#include "streams/zelostreamowner.h"
#include "streams/zelostreamsession.h"

using namespace ZeloEnum;

// Written whatever level the log is set to.
#define QLOG_INFO_ALWAYS() \
    QsLogging::detail::Voidify() & QsLogging::Logger::Helper(QsLogging::LOG_INFO).stream()

namespace {
QMutex gBackoffMutex;
ZeloStreamRunLoop::RetryBackoff gBackoff;
std::atomic<int> gIdlePollMs{1000};
} // namespace

int ZeloStreamRunLoop::RetryBackoff::waitMs(int failures) const
{
    qint64 wait = qMax(1, baseMs);
    for (int i = 1; i < failures && wait < capMs; ++i)
        wait *= 2;
    return int(qMin<qint64>(wait, qMax(capMs, 1)));
}

ZeloStreamRunLoop::RetryBackoff ZeloStreamRunLoop::retryBackoff()
{
    QMutexLocker lock(&gBackoffMutex);
    return gBackoff;
}

void ZeloStreamRunLoop::setRetryBackoff(const RetryBackoff& backoff)
{
    QMutexLocker lock(&gBackoffMutex);
    gBackoff = backoff;
}

void ZeloStreamRunLoop::setIdlePollMs(int ms)
{
    gIdlePollMs = ms > 0 ? ms : 1000;
}

ZeloStreamRunLoop::ZeloStreamRunLoop(ZeloStreamSession& s, ZeloStreamOwner* o, ZeloStreamContexts& c,
                                     const QString& logName, Reports r)
    : session(s), owner(o), contexts(c), name(logName), reports(std::move(r))
{
}

QString ZeloStreamRunLoop::logPrefix() const
{
    return owner ? owner->ownerName() : QString();
}

bool ZeloStreamRunLoop::ownerOnline() const
{
    return owner && owner->ownerOnline() && !owner->ownerPaused();
}

// --- the loop -------------------------------------------------------------------

void ZeloStreamRunLoop::run()
{
    eErrorType lastError = ERR_NONE;   // the failure last logged and reported
    int failures = 0;                  // failed opens in a row

    threadState = STREAM_THREAD_RUNNING;
    while (active) {
        // A held ePTZ key stepped: the last picture again, with the new crop.
        if (renderPending.exchange(false))
            reports.render();
        // Reconnect: close; the open below brings the session back.
        if (networkError) {
            if (sessionOpen && owner && !owner->ownerPaused()) {
                reports.interrupted();
                QLOG_TRACE() << logPrefix() << name << " emited streamInterrupted signal.";
            }
            closeSession();
        }
        // Another context became current: it is opened next.
        if (modeChanged) {
            closeSession();
            bool resumed = false;
            idleWait(1000, false, resumed);
            QLOG_TRACE() << logPrefix() << name << " stream mode has changed.";
            modeChanged = false;
            failures = 0;
        }
        if (sessionOpen) {
            session.sessionPass();
            continue;
        }
        if (!ownerOnline()) {
            // The owner's login wakes the loop (resume); the timed wait
            // only covers a pause ending.
            bool resumed = false;
            idleWait(gIdlePollMs.load(), true, resumed);
            if (resumed)
                failures = 0;
            continue;
        }

        // The session gets its number for the context current now; a switch
        // meanwhile is noted (modeChanged) and reopens it at the next turn.
        const eErrorType err = session.openSession(contexts.beginSession());
        if (err == ERR_NONE)
            sessionOpen = true;
        else
            contexts.endSession();
        if (!active)
            break;   // stopped while opening: nothing to report
        if (err == ERR_NONE) {
            session.sessionStarted();
            const QString url = contexts.currentUrl();
            if (networkError) {
                networkError = false;
                QLOG_INFO_ALWAYS() << logPrefix() << name << url + QStringLiteral(" stream reconnected");
            }
            if (lastError != ERR_NONE) {
                QLOG_INFO_ALWAYS() << logPrefix() << name << url + QStringLiteral(" stream connected");
                lastError = ERR_NONE;
            }
            failures = 0;
            continue;
        }
        // Each kind of failure is logged and reported once in a row; the
        // wait grows so that a refusing server is not hammered.
        if (err != lastError) {
            lastError = err;
            const ZeloStreamSession::Failure failure = session.openFailure(err);
            QLOG_ERROR() << logPrefix() << name << failure.lead << failure.text;
            reports.interrupted();
        }
        ++failures;
        bool resumed = false;
        if (!idleWait(retryBackoff().waitMs(failures), true, resumed))
            break;
        if (resumed)
            failures = 0;   // the recorder is back or started the stream
    }

    threadState = STREAM_THREAD_STOPPING;
    if (sessionOpen)
        closeSession();
    threadState = STREAM_THREAD_STOPPED;
    reports.finished();
}

void ZeloStreamRunLoop::closeSession()
{
    // From here no request of the session is sent and no answer to one is
    // taken; then the kind closes.
    contexts.endSession();
    session.closeSession();
    sessionOpen = false;
}

// --- start, stop, waking ------------------------------------------------------------

void ZeloStreamRunLoop::activate()
{
    active = true;
    networkError = false;
    renderPending = false;   // a step taken while stopped shows with the next picture
}

void ZeloStreamRunLoop::deactivate()
{
    active = false;
    wake();
}

void ZeloStreamRunLoop::networkErrorSeen()
{
    networkError = true;
    wake();
}

void ZeloStreamRunLoop::contextSwitched()
{
    modeChanged = true;
    wake();
}

void ZeloStreamRunLoop::renderSoon()
{
    renderPending = true;
    wake();
}

void ZeloStreamRunLoop::wake()
{
    {
        QMutexLocker lock(&wakeLock);
        wakePending = true;
    }
    // Woken after the lock is given back, so that the loop does not wake
    // only to wait for wakeLock (a second switch per wake).
    wakeCondition.wakeAll();
}

void ZeloStreamRunLoop::resume()
{
    {
        QMutexLocker lock(&wakeLock);
        resumePending = true;
        wakePending = true;
    }
    wakeCondition.wakeAll();
}

void ZeloStreamRunLoop::waitForWork(QDeadlineTimer deadline)
{
    QMutexLocker lock(&wakeLock);
    if (!wakePending && active) {
        ++waitCount;
        wakeCondition.wait(&wakeLock, deadline);
    }
    wakePending = false;
}

bool ZeloStreamRunLoop::idleWait(int ms, bool untilResumed, bool& resumed)
{
    const QDeadlineTimer deadline(ms);
    QMutexLocker lock(&wakeLock);
    while (active && !(untilResumed && resumePending) && !deadline.hasExpired()) {
        // A held ePTZ key steps while the loop idles (offline, paused,
        // backing off, or settling after a switch): the last picture is
        // rendered with the new crop now, outside the lock, and the wait
        // goes on for the rest of its time.
        if (renderPending.exchange(false)) {
            lock.unlock();
            reports.render();
            lock.relock();
            continue;
        }
        wakeCondition.wait(&wakeLock, deadline);
    }
    resumed = untilResumed && resumePending;
    if (untilResumed)
        resumePending = false;
    return active;
}
