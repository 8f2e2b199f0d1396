// Linked into the suites of the ThreadSanitizer build only.
//
// Qt is not built with the sanitizer: QMutex, QReadWriteLock and
// QWaitCondition lock and wait inside the Qt library, where the sanitizer
// cannot see it, so every section our code guards with them would look
// unsynchronised. These definitions take the place of the library's entry
// points for calls made by our code, forward to the library and tell the
// sanitizer what the call did (acquire after a lock, release before an
// unlock, both around a wait).
//
// The same holds for queued signals and posted events: Qt copies the
// arguments into an event and queues it for the receiver's thread under a
// lock of its own. The sending side is marked where our code enters Qt
// (emitting a signal, invoking a method, posting an event, deleteLater),
// the receiving side where Qt delivers the event (its event notification
// hook, which runs on the receiver's thread before the event is handled).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>

#include <utility>
#include <vector>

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
using RwLockFn = void (*)(QReadWriteLock*);
using RwTryLockFn = bool (*)(QReadWriteLock*);
using RwTryLockMsFn = bool (*)(QReadWriteLock*, int);
using WaitRwDeadlineFn = bool (*)(QWaitCondition*, QReadWriteLock*, QDeadlineTimer);
using WaitRwMsFn = bool (*)(QWaitCondition*, QReadWriteLock*, unsigned long);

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

// ---------------------------------------------------------------------------
// QReadWriteLock. Writers publish through the lock itself, readers through
// the byte after it: a reader acquires what writers released, a writer
// acquires both, so readers are not ordered among themselves (a write made
// under a read lock still shows as the race it is). Which kind of lock an
// unlock ends is kept per thread, innermost last.

namespace {

struct HeldRwLock
{
    const QReadWriteLock* lock;
    bool write;
};

thread_local std::vector<HeldRwLock> heldRwLocks;

void* writersOf(const QReadWriteLock* lock)
{
    return const_cast<QReadWriteLock*>(lock);
}

void* readersOf(const QReadWriteLock* lock)
{
    return reinterpret_cast<char*>(const_cast<QReadWriteLock*>(lock)) + 1;
}

void lockedForRead(const QReadWriteLock* lock)
{
    __tsan_acquire(writersOf(lock));
    heldRwLocks.push_back({lock, false});
}

void lockedForWrite(const QReadWriteLock* lock)
{
    __tsan_acquire(writersOf(lock));
    __tsan_acquire(readersOf(lock));
    heldRwLocks.push_back({lock, true});
}

// Before the lock is given up: publishes what this thread did under it.
void unlocking(const QReadWriteLock* lock)
{
    for (auto it = heldRwLocks.end(); it != heldRwLocks.begin();) {
        --it;
        if (it->lock == lock) {
            __tsan_release(it->write ? writersOf(lock) : readersOf(lock));
            heldRwLocks.erase(it);
            return;
        }
    }
    // Not locked through here (locked inside Qt): publish as a writer would.
    __tsan_release(writersOf(lock));
}

// Whether the innermost hold of `lock` by this thread is a write lock.
bool heldForWrite(const QReadWriteLock* lock)
{
    for (auto it = heldRwLocks.rbegin(); it != heldRwLocks.rend(); ++it) {
        if (it->lock == lock)
            return it->write;
    }
    return true;
}

} // namespace

void QReadWriteLock::lockForRead()
{
    static const RwLockFn real = next<RwLockFn>("_ZN14QReadWriteLock11lockForReadEv");
    real(this);
    lockedForRead(this);
}

bool QReadWriteLock::tryLockForRead()
{
    static const RwTryLockFn real = next<RwTryLockFn>("_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = real(this);
    if (locked)
        lockedForRead(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static const RwTryLockMsFn real = next<RwTryLockMsFn>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = real(this, timeout);
    if (locked)
        lockedForRead(this);
    return locked;
}

void QReadWriteLock::lockForWrite()
{
    static const RwLockFn real = next<RwLockFn>("_ZN14QReadWriteLock12lockForWriteEv");
    real(this);
    lockedForWrite(this);
}

bool QReadWriteLock::tryLockForWrite()
{
    static const RwTryLockFn real = next<RwTryLockFn>("_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = real(this);
    if (locked)
        lockedForWrite(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static const RwTryLockMsFn real = next<RwTryLockMsFn>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = real(this, timeout);
    if (locked)
        lockedForWrite(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    static const RwLockFn real = next<RwLockFn>("_ZN14QReadWriteLock6unlockEv");
    unlocking(this);
    real(this);
}

bool QWaitCondition::wait(QReadWriteLock* lock, QDeadlineTimer deadline)
{
    static const WaitRwDeadlineFn real =
        next<WaitRwDeadlineFn>("_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    // The wait gives the lock up and takes it again in the same mode.
    const bool write = heldForWrite(lock);
    unlocking(lock);
    const bool woken = real(this, lock, deadline);
    __tsan_acquire(this);
    write ? lockedForWrite(lock) : lockedForRead(lock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, unsigned long time)
{
    static const WaitRwMsFn real = next<WaitRwMsFn>("_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    const bool write = heldForWrite(lock);
    unlocking(lock);
    const bool woken = real(this, lock, time);
    __tsan_acquire(this);
    write ? lockedForWrite(lock) : lockedForRead(lock);
    return woken;
}

// ---------------------------------------------------------------------------
// Queued signals and posted events.
//
// A queued signal becomes an event inside Qt, out of our sight, so the
// sending side cannot name it: every signal emitted and every method invoked
// from our code releases one process-wide mark (and again every copy of a
// core type Qt makes for the queue, see tsancore.cpp), and every queued
// call Qt delivers acquires it. This orders more than Qt does (a delivery
// also follows emissions queued for other threads), never less. Events our
// code posts itself, and deleteLater, are ordered exactly: by the event and
// by the object. A blocking call (BlockingQueuedConnection) publishes what
// it did before its caller wakes.

namespace {

char queuedCalls;
// Released by a call that ran for a blocked caller (BlockingQueuedConnection)
// once it returned; acquired by the caller when its call returns.
char blockingCalls;
// Released by every connection made from our code, acquired by every
// emission: Qt hands a connection's slot object to the emitting thread
// under a lock of its own.
char connections;

// Wraps the slot object of a blocking call or connection so that what the
// slot did is published before Qt wakes the waiting caller.
class PublishingSlot : public QtPrivate::QSlotObjectBase
{
public:
    explicit PublishingSlot(QtPrivate::QSlotObjectBase* inner)
        : QSlotObjectBase(&impl), inner(inner)
    {
    }

private:
    static void impl(int which, QSlotObjectBase* self, QObject* receiver, void** args, bool* ret)
    {
        auto* slot = static_cast<PublishingSlot*>(self);
        switch (which) {
        case Destroy:
            // Possibly on the caller's thread, after the call ran.
            __tsan_acquire(&blockingCalls);
            slot->inner->destroyIfLastRef();
            delete slot;
            break;
        case Call:
            slot->inner->call(receiver, args);
            __tsan_release(&blockingCalls);
            break;
        case Compare:
            *ret = slot->inner->compare(args);
            break;
        default:
            break;
        }
    }

    QtPrivate::QSlotObjectBase* const inner;
};

using ActivateFn = void (*)(QObject*, const QMetaObject*, int, void**);
using ActivateIndexFn = void (*)(QObject*, int, void**);
using ActivateOffsetFn = void (*)(QObject*, int, int, void**);
using InvokeImplFn = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
using InvokeByNameFn = bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument,
                                QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                                QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                                QGenericArgument, QGenericArgument);
using MethodInvokeFn = bool (*)(const QMetaMethod*, QObject*, Qt::ConnectionType, QGenericReturnArgument,
                                QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                                QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                                QGenericArgument, QGenericArgument);
using PostEventFn = void (*)(QObject*, QEvent*, int);
using DeleteLaterFn = void (*)(QObject*);
using SingleShotFn = void (*)(int, Qt::TimerType, const QObject*, QtPrivate::QSlotObjectBase*);
using ConnectImplFn = QMetaObject::Connection (*)(const QObject*, void**, const QObject*, void**,
                                                  QtPrivate::QSlotObjectBase*, Qt::ConnectionType,
                                                  const int*, const QMetaObject*);

// Runs on the receiver's thread for every event Qt is about to deliver;
// data holds the receiver, the event and the result. Never handles it.
bool delivering(void** data)
{
    auto* receiver = static_cast<QObject*>(data[0]);
    auto* event = static_cast<QEvent*>(data[1]);
    if (!event)
        return false;
    __tsan_acquire(event);
    switch (event->type()) {
    case QEvent::MetaCall:
    case QEvent::Timer:
        __tsan_acquire(&queuedCalls);
        break;
    case QEvent::DeferredDelete:
        __tsan_acquire(receiver);
        break;
    default:
        break;
    }
    return false;
}

[[maybe_unused]] const bool deliveryHooked = QInternal::registerCallback(QInternal::EventNotifyCallback, delivering);

} // namespace

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int localSignalIndex, void** argv)
{
    static const ActivateFn real = next<ActivateFn>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_acquire(&connections);
    __tsan_release(&queuedCalls);
    real(sender, meta, localSignalIndex, argv);
    __tsan_acquire(&blockingCalls);
}

void QMetaObject::activate(QObject* sender, int signalIndex, void** argv)
{
    static const ActivateIndexFn real = next<ActivateIndexFn>("_ZN11QMetaObject8activateEP7QObjectiPPv");
    __tsan_acquire(&connections);
    __tsan_release(&queuedCalls);
    real(sender, signalIndex, argv);
    __tsan_acquire(&blockingCalls);
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** argv)
{
    static const ActivateOffsetFn real = next<ActivateOffsetFn>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    __tsan_acquire(&connections);
    __tsan_release(&queuedCalls);
    real(sender, signalOffset, localSignalIndex, argv);
    __tsan_acquire(&blockingCalls);
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot,
                                   Qt::ConnectionType type, void* ret)
{
    static const InvokeImplFn real = next<InvokeImplFn>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    if (type == Qt::BlockingQueuedConnection && slot)
        slot = new PublishingSlot(slot);
    __tsan_release(&queuedCalls);
    const bool invoked = real(object, slot, type, ret);
    __tsan_acquire(&blockingCalls);
    return invoked;
}

bool QMetaObject::invokeMethod(QObject* object, const char* member, Qt::ConnectionType type,
                               QGenericReturnArgument ret, QGenericArgument a0, QGenericArgument a1,
                               QGenericArgument a2, QGenericArgument a3, QGenericArgument a4,
                               QGenericArgument a5, QGenericArgument a6, QGenericArgument a7,
                               QGenericArgument a8, QGenericArgument a9)
{
    static const InvokeByNameFn real = next<InvokeByNameFn>(
        "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument"
        "16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    if (type == Qt::BlockingQueuedConnection) {
        // Run by name on the receiver's thread inside a call of our own,
        // which publishes what the method did.
        bool invoked = false;
        QMetaObject::invokeMethod(object, [&] {
            invoked = real(object, member, Qt::DirectConnection, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
        }, Qt::BlockingQueuedConnection);
        return invoked;
    }
    __tsan_release(&queuedCalls);
    return real(object, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

bool QMetaMethod::invoke(QObject* object, Qt::ConnectionType type, QGenericReturnArgument ret,
                         QGenericArgument a0, QGenericArgument a1, QGenericArgument a2,
                         QGenericArgument a3, QGenericArgument a4, QGenericArgument a5,
                         QGenericArgument a6, QGenericArgument a7, QGenericArgument a8,
                         QGenericArgument a9) const
{
    static const MethodInvokeFn real = next<MethodInvokeFn>(
        "_ZNK11QMetaMethod6invokeEP7QObjectN2Qt14ConnectionTypeE22QGenericReturnArgument"
        "16QGenericArgumentS5_S5_S5_S5_S5_S5_S5_S5_S5_");
    if (type == Qt::BlockingQueuedConnection) {
        bool invoked = false;
        QMetaObject::invokeMethod(object, [&] {
            invoked = real(this, object, Qt::DirectConnection, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
        }, Qt::BlockingQueuedConnection);
        return invoked;
    }
    __tsan_release(&queuedCalls);
    return real(this, object, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    static const PostEventFn real = next<PostEventFn>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    if (event)
        __tsan_release(event);
    real(receiver, event, priority);
}

void QObject::deleteLater()
{
    static const DeleteLaterFn real = next<DeleteLaterFn>("_ZN7QObject11deleteLaterEv");
    __tsan_release(this);
    real(this);
}

void QTimer::singleShotImpl(int msec, Qt::TimerType timerType, const QObject* receiver,
                            QtPrivate::QSlotObjectBase* slot)
{
    static const SingleShotFn real = next<SingleShotFn>(
        "_ZN6QTimer14singleShotImplEiN2Qt9TimerTypeEPK7QObjectPN9QtPrivate15QSlotObjectBaseE");
    __tsan_release(&queuedCalls);
    real(msec, timerType, receiver, slot);
}

QMetaObject::Connection QObject::connectImpl(const QObject* sender, void** signal, const QObject* receiver,
                                             void** slotPtr, QtPrivate::QSlotObjectBase* slot,
                                             Qt::ConnectionType type, const int* types,
                                             const QMetaObject* senderMetaObject)
{
    static const ConnectImplFn real = next<ConnectImplFn>(
        "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject");
    if ((type & ~Qt::UniqueConnection) == Qt::BlockingQueuedConnection && slot)
        slot = new PublishingSlot(slot);
    __tsan_release(&connections);
    return real(sender, signal, receiver, slotPtr, slot, type, types, senderMetaObject);
}

// Called by the copy constructors that Qt runs for the arguments of a
// queued call (see tsancore.cpp): the copy is made after the signal entered
// Qt and before the call is queued.
void tsanPublishQueuedArgument()
{
    __tsan_release(&queuedCalls);
}

// Called before such a copy is destroyed, delivered or not.
void tsanReceiveQueuedArgument()
{
    __tsan_acquire(&queuedCalls);
}
