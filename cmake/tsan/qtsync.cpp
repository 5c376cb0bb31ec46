// Linked into every program of a ThreadSanitizer build, nowhere else.
//
// Qt's libraries are not instrumented: a QMutex, QSemaphore or QWaitCondition orders our threads
// with futexes the checker never sees, and an event posted to another thread crosses through a
// queue locked the same way. Unannotated, every hand-over through Qt is reported as a race in our
// code, and the only way to quieten that is to suppress whole stacks that pass through Qt, which
// hides our real races too (every thread Qt starts and every slot the event loop runs has a Qt frame).
//
// So the Qt entry points our code calls are defined again here. A program's own definitions come
// before any library's, so our calls land here; each forwards to Qt's and tells the checker what
// ordering it made. Qt's calls to itself stay inside Qt (its libraries bind their own functions), and
// the memory Qt touches through intercepted calls is left to `called_from_lib` in scripts/tsan.supp.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaMethod>
#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Every event a thread posts or a queued call it makes is released here, and every event delivered
// acquires it: coarser than Qt's per-thread queues, never finer.
char g_eventClock;

// Qt's own definition of a function that this file defines again, by its mangled name.
template <typename Fn>
Fn QtDefinition(const char* mangled)
{
    void* symbol = dlsym(RTLD_NEXT, mangled);
    if (!symbol) {
        std::fprintf(stderr, "qtsync: Qt has no %s\n", mangled);
        std::abort();
    }
    return reinterpret_cast<Fn>(symbol);
}

#define KX_QT(Fn, mangled) static const auto qt = QtDefinition<Fn>(mangled)

bool AcquireDeliveredEvent(void**)
{
    __tsan_acquire(&g_eventClock);
    return false; // let Qt deliver it
}

const bool g_eventHook = QInternal::registerCallback(QInternal::EventNotifyCallback, AcquireDeliveredEvent);

// Threads are started once per run; the property marks a thread whose end is already announced.
const char kEndAnnounced[] = "kxTsanEndAnnounced";

// A call handed to another thread is freed by whichever thread lets it go last: the caller once
// Qt has queued it (or, for a blocking call, once a semaphore inside Qt says it ran), or the other
// thread once it ran. The call releases when it has run, and the one who frees it, or reads a
// blocking call's result, acquires first.
class OrderedCall : public QtPrivate::QSlotObjectBase
{
public:
    explicit OrderedCall(QtPrivate::QSlotObjectBase* slot) : QSlotObjectBase(&Impl), m_slot(slot) {}

private:
    static void Impl(int which, QSlotObjectBase* base, QObject* receiver, void** args, bool* ret)
    {
        auto* self = static_cast<OrderedCall*>(base);
        switch (which) {
        case Call:
            self->m_slot->call(receiver, args);
            __tsan_release(&g_eventClock);
            break;
        case Compare:
            *ret = self->m_slot->compare(args);
            break;
        case Destroy:
            __tsan_acquire(&g_eventClock);
            self->m_slot->destroyIfLastRef();
            delete self;
            break;
        }
    }

    QtPrivate::QSlotObjectBase* const m_slot;
};

template <typename Result>
Result Acquired(const void* sync, Result taken)
{
    if (taken)
        __tsan_acquire(const_cast<void*>(sync));
    return taken;
}

} // namespace

// Mutexes. QMutexLocker and QMutex call these out of line; QBasicMutex's inline fast path is an
// atomic on the mutex's first word, which the checker sees at this same address.
void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    KX_QT(void (*)(QMutex*), "_ZN6QMutex4lockEv");
    qt(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    KX_QT(bool (*)(QMutex*, int), "_ZN6QMutex7tryLockEi");
    return Acquired(this, qt(this, timeout));
}

void QMutex::unlock() noexcept
{
    KX_QT(void (*)(QMutex*), "_ZN6QMutex6unlockEv");
    __tsan_release(this);
    qt(this);
}

void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    KX_QT(void (*)(QBasicMutex*), "_ZN11QBasicMutex12lockInternalEv");
    qt(this);
    __tsan_acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    KX_QT(bool (*)(QBasicMutex*, int), "_ZN11QBasicMutex12lockInternalEi");
    return Acquired(this, qt(this, timeout));
}

void QBasicMutex::unlockInternal() noexcept
{
    KX_QT(void (*)(QBasicMutex*), "_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(this);
    qt(this);
}

void QReadWriteLock::lockForRead()
{
    KX_QT(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock11lockForReadEv");
    qt(this);
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    KX_QT(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock12lockForWriteEv");
    qt(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    KX_QT(bool (*)(QReadWriteLock*), "_ZN14QReadWriteLock14tryLockForReadEv");
    return Acquired(this, qt(this));
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    KX_QT(bool (*)(QReadWriteLock*, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    return Acquired(this, qt(this, timeout));
}

bool QReadWriteLock::tryLockForWrite()
{
    KX_QT(bool (*)(QReadWriteLock*), "_ZN14QReadWriteLock15tryLockForWriteEv");
    return Acquired(this, qt(this));
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    KX_QT(bool (*)(QReadWriteLock*, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    return Acquired(this, qt(this, timeout));
}

void QReadWriteLock::unlock()
{
    KX_QT(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock6unlockEv");
    __tsan_release(this);
    qt(this);
}

// Semaphores.
void QSemaphore::acquire(int n)
{
    KX_QT(void (*)(QSemaphore*, int), "_ZN10QSemaphore7acquireEi");
    qt(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    KX_QT(bool (*)(QSemaphore*, int), "_ZN10QSemaphore10tryAcquireEi");
    return Acquired(this, qt(this, n));
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    KX_QT(bool (*)(QSemaphore*, int, int), "_ZN10QSemaphore10tryAcquireEii");
    return Acquired(this, qt(this, n, timeout));
}

void QSemaphore::release(int n)
{
    KX_QT(void (*)(QSemaphore*, int), "_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    qt(this, n);
}

// Wait conditions unlock and relock the caller's lock inside Qt.
bool QWaitCondition::wait(QMutex* lock, QDeadlineTimer deadline)
{
    KX_QT(bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(lock);
    const bool woken = qt(this, lock, deadline);
    __tsan_acquire(this);
    __tsan_acquire(lock);
    return woken;
}

bool QWaitCondition::wait(QMutex* lock, unsigned long timeoutMs)
{
    KX_QT(bool (*)(QWaitCondition*, QMutex*, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(lock);
    const bool woken = qt(this, lock, timeoutMs);
    __tsan_acquire(this);
    __tsan_acquire(lock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, QDeadlineTimer deadline)
{
    KX_QT(bool (*)(QWaitCondition*, QReadWriteLock*, QDeadlineTimer),
          "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    __tsan_release(lock);
    const bool woken = qt(this, lock, deadline);
    __tsan_acquire(this);
    __tsan_acquire(lock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, unsigned long timeoutMs)
{
    KX_QT(bool (*)(QWaitCondition*, QReadWriteLock*, unsigned long), "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    __tsan_release(lock);
    const bool woken = qt(this, lock, timeoutMs);
    __tsan_acquire(this);
    __tsan_acquire(lock);
    return woken;
}

void QWaitCondition::wakeOne()
{
    KX_QT(void (*)(QWaitCondition*), "_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(this);
    qt(this);
}

void QWaitCondition::wakeAll()
{
    KX_QT(void (*)(QWaitCondition*), "_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(this);
    qt(this);
}

// Threads: what a thread did before it ended is seen by whoever waited for the end or saw it.
void QThread::start(Priority priority)
{
    KX_QT(void (*)(QThread*, Priority), "_ZN7QThread5startENS_8PriorityE");
    if (!property(kEndAnnounced).toBool()) {
        setProperty(kEndAnnounced, true);
        // Direct: runs on the ending thread, before Qt marks it finished. The event clock too:
        // a slot queued on `finished` reads what the thread left.
        connect(this, &QThread::finished, [this] {
            __tsan_release(this);
            __tsan_release(&g_eventClock);
        });
    }
    qt(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    KX_QT(bool (*)(QThread*, QDeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer");
    return Acquired(this, qt(this, deadline));
}

bool QThread::wait(unsigned long timeoutMs)
{
    KX_QT(bool (*)(QThread*, unsigned long), "_ZN7QThread4waitEm");
    return Acquired(this, qt(this, timeoutMs));
}

bool QThread::isFinished() const
{
    KX_QT(bool (*)(const QThread*), "_ZNK7QThread10isFinishedEv");
    return Acquired(this, qt(this));
}

// Events and queued calls to other threads.
void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    KX_QT(void (*)(QObject*, QEvent*, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(&g_eventClock);
    qt(receiver, event, priority);
}

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int localSignalIndex, void** argv)
{
    KX_QT(void (*)(QObject*, const QMetaObject*, int, void**), "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&g_eventClock);
    qt(sender, meta, localSignalIndex, argv);
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** argv)
{
    KX_QT(void (*)(QObject*, int, int, void**), "_ZN11QMetaObject8activateEP7QObjectiiPPv");
    __tsan_release(&g_eventClock);
    qt(sender, signalOffset, localSignalIndex, argv);
}

void QObject::deleteLater()
{
    KX_QT(void (*)(QObject*), "_ZN7QObject11deleteLaterEv");
    __tsan_release(&g_eventClock);
    qt(this);
}

void QTimer::singleShotImpl(int msec, Qt::TimerType timerType, const QObject* receiver,
                            QtPrivate::QSlotObjectBase* slotObj)
{
    KX_QT(void (*)(int, Qt::TimerType, const QObject*, QtPrivate::QSlotObjectBase*),
          "_ZN6QTimer14singleShotImplEiN2Qt9TimerTypeEPK7QObjectPN9QtPrivate15QSlotObjectBaseE");
    __tsan_release(&g_eventClock);
    qt(msec, timerType, receiver, slotObj);
}

void QTimer::singleShot(int msec, Qt::TimerType timerType, const QObject* receiver, const char* member)
{
    KX_QT(void (*)(int, Qt::TimerType, const QObject*, const char*), "_ZN6QTimer10singleShotEiN2Qt9TimerTypeEPK7QObjectPKc");
    __tsan_release(&g_eventClock);
    qt(msec, timerType, receiver, member);
}

void QTimer::singleShot(int msec, const QObject* receiver, const char* member)
{
    KX_QT(void (*)(int, const QObject*, const char*), "_ZN6QTimer10singleShotEiPK7QObjectPKc");
    __tsan_release(&g_eventClock);
    qt(msec, receiver, member);
}

// A blocking queued call also returns after the other thread ran it: acquire on the way back.
bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    KX_QT(bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*),
          "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    // Made before the release: the other thread reads the wrapper it is handed.
    slot = new OrderedCall(slot);
    __tsan_release(&g_eventClock);
    const bool invoked = qt(object, slot, type, ret);
    __tsan_acquire(&g_eventClock);
    return invoked;
}

bool QMetaObject::invokeMethod(QObject* obj, const char* member, Qt::ConnectionType type, QGenericReturnArgument ret,
                               QGenericArgument a0, QGenericArgument a1, QGenericArgument a2, QGenericArgument a3,
                               QGenericArgument a4, QGenericArgument a5, QGenericArgument a6, QGenericArgument a7,
                               QGenericArgument a8, QGenericArgument a9)
{
    KX_QT(bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                   QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                   QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument),
          "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument16QGenericArgumentS7_"
          "S7_S7_S7_S7_S7_S7_S7_S7_");
    __tsan_release(&g_eventClock);
    const bool invoked = qt(obj, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    __tsan_acquire(&g_eventClock);
    return invoked;
}

bool QMetaMethod::invoke(QObject* object, Qt::ConnectionType type, QGenericReturnArgument ret, QGenericArgument a0,
                         QGenericArgument a1, QGenericArgument a2, QGenericArgument a3, QGenericArgument a4,
                         QGenericArgument a5, QGenericArgument a6, QGenericArgument a7, QGenericArgument a8,
                         QGenericArgument a9) const
{
    KX_QT(bool (*)(const QMetaMethod*, QObject*, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                   QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                   QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument),
          "_ZNK11QMetaMethod6invokeEP7QObjectN2Qt14ConnectionTypeE22QGenericReturnArgument16QGenericArgumentS5_S5_S5_"
          "S5_S5_S5_S5_S5_S5_");
    __tsan_release(&g_eventClock);
    const bool invoked = qt(this, object, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    __tsan_acquire(&g_eventClock);
    return invoked;
}
