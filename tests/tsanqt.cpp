// Linked into the suites of the ThreadSanitizer build only.
//
// Qt is not built with the sanitizer: QMutex and QWaitCondition lock and
// wait inside the Qt library, where the sanitizer cannot see it, so every
// section our code guards with them would look unsynchronised. These
// definitions take the place of the library's entry points for calls made by
// our code, forward to the library and tell the sanitizer what the call did
// (acquire after a lock, release before an unlock, both around a wait).
#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>

extern "C" {
void __tsan_acquire(void* addr);
void __tsan_release(void* addr);
}

namespace {

template <typename Fn>
Fn next(const char* symbol)
{
    static_assert(sizeof(Fn) == sizeof(void*), "function pointer");
    void* p = dlsym(RTLD_NEXT, symbol);
    if (!p)
        __builtin_trap();
    Fn fn;
    __builtin_memcpy(&fn, &p, sizeof fn);
    return fn;
}

using MutexFn = void (*)(QMutex*);
using TryLockFn = bool (*)(QMutex*, int);
using WaitDeadlineFn = bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer);
using WaitMsFn = bool (*)(QWaitCondition*, QMutex*, unsigned long);
using WakeFn = void (*)(QWaitCondition*);
using StartFn = void (*)(QThread*, QThread::Priority);
using ThreadWaitDeadlineFn = bool (*)(QThread*, QDeadlineTimer);
using ThreadWaitMsFn = bool (*)(QThread*, unsigned long);

} // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const MutexFn real = next<MutexFn>("_ZN6QMutex4lockEv");
    real(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const TryLockFn real = next<TryLockFn>("_ZN6QMutex7tryLockEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const MutexFn real = next<MutexFn>("_ZN6QMutex6unlockEv");
    __tsan_release(this);
    real(this);
}

bool QWaitCondition::wait(QMutex* mutex, QDeadlineTimer deadline)
{
    static const WaitDeadlineFn real = next<WaitDeadlineFn>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(mutex);
    const bool woken = real(this, mutex, deadline);
    __tsan_acquire(this);
    __tsan_acquire(mutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* mutex, unsigned long time)
{
    static const WaitMsFn real = next<WaitMsFn>("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(mutex);
    const bool woken = real(this, mutex, time);
    __tsan_acquire(this);
    __tsan_acquire(mutex);
    return woken;
}

void QWaitCondition::wakeOne()
{
    static const WakeFn real = next<WakeFn>("_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(this);
    real(this);
}

void QWaitCondition::wakeAll()
{
    static const WakeFn real = next<WakeFn>("_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(this);
    real(this);
}

namespace {

// Released when deleted. Handed to a thread with deleteLater before it
// starts: a thread without an event loop deletes it in Qt's own clean-up at
// its end (after run(), before any waiter is woken), signals blocked or not.
class ThreadEndMark : public QObject
{
public:
    explicit ThreadEndMark(QThread* thread)
        : thread(thread)
    {
    }
    ~ThreadEndMark() override { __tsan_release(thread); }

private:
    QThread* const thread;
};

} // namespace

// Qt's threads are detached and QThread::wait waits inside the library: the
// end of a thread releases, a successful wait acquires. The end is marked
// twice: by the finished signal (on the thread itself, before any waiter is
// woken), which an event loop thread needs as its loop deletes the mark
// early, and by the mark, as an owner may block the thread's signals
// (QObject::blockSignals) before it ends, and then finished is not emitted.
void QThread::start(Priority priority)
{
    static const StartFn real = next<StartFn>("_ZN7QThread5startENS_8PriorityE");
    if (!property("_zelo_tsan_finish").toBool()) {
        setProperty("_zelo_tsan_finish", true);
        QObject::connect(this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    }
    auto* mark = new ThreadEndMark(this);
    mark->moveToThread(this);
    mark->deleteLater();
    __tsan_release(this);
    real(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const ThreadWaitDeadlineFn real = next<ThreadWaitDeadlineFn>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool finished = real(this, deadline);
    if (finished)
        __tsan_acquire(this);
    return finished;
}

bool QThread::wait(unsigned long time)
{
    static const ThreadWaitMsFn real = next<ThreadWaitMsFn>("_ZN7QThread4waitEm");
    const bool finished = real(this, time);
    if (finished)
        __tsan_acquire(this);
    return finished;
}
