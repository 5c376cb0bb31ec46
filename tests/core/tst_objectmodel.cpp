/*
 * Exercises the object model through its public calls: reference counts, interface lookup by id,
 * the recursive lock and debug names, along with the result codes, the id table and the trace
 * settings. Objects start with a count of zero and delete themselves when a release brings it back
 * there, so tests that balance references use heap objects, or keep one reference on a stack
 * object to the end. The lookup test is driven by a table of object kind, id index and expected
 * result. The tests pass no state to each other, so they can run in any order.
 */
#include "core/eventcontainer.h"
#include "core/tracesettings.h"

#include <QtTest>

#include <thread>
#include <vector>

using namespace KX;

namespace {

// Records its own destruction, so tests can see which destructor ran and when.
class Probe : public RefCountObject
{
public:
    explicit Probe(bool* destroyed) : RefCountObject(QStringLiteral("Probe")), m_destroyed(destroyed) {}
    ~Probe() override { *m_destroyed = true; }

private:
    // Not owned. The flag must outlive the probe, because the destructor writes through it; the
    // tests declare it before the probe for that reason.
    bool* m_destroyed;
};

class Container : public EventContainer
{
public:
    Container() : EventContainer(QStringLiteral("Test")) {}
};

} // namespace

class TestObjectModel : public QObject
{
    Q_OBJECT

private slots:
    void resultCodes();
    void idTable();
    void lookup_data();
    void lookup();
    void lookupWithNullOut();
    void lookupCountsOnce();
    void releaseDeletesMostDerived();
    void countExactAcrossThreads();
    void recursiveLock();
    void lockExcludesUnderContention();
    void debugNames();
    void traceSettings();
};

void TestObjectModel::resultCodes()
{
    QCOMPARE(static_cast<quint32>(E_NOTIMPL), 0x80004001u);
    QCOMPARE(static_cast<quint32>(E_INVALIDARG), 0x80070057u);
    QVERIFY(Failed(E_UNEXPECTED));
    QVERIFY(Succeeded(S_FALSE));
    // The low 16 bits of the platform error go under 0x8007: 0x12345 is cut to 0x2345, which gives
    // 0x80072345.
    QCOMPARE(static_cast<quint32>(HResultFromPlatformError(0x12345)), 0x80072345u);
}

void TestObjectModel::idTable()
{
    QSet<QUuid> seen;
    for (int i = 0; i < Iid::kCount; ++i) {
        QVERIFY2(!Iid::At(i).isNull() || i == 0, qPrintable(QString::number(i)));
        seen.insert(Iid::At(i));
    }
    // A set drops duplicates, so its size equals kCount only if no two ids in the table are the
    // same.
    QCOMPARE(seen.size(), Iid::kCount);
    QCOMPARE(Iid::At(0).toString(QUuid::WithBraces).toUpper(), QStringLiteral("{00000000-0000-0000-C000-000000000046}"));
    // 5 and 6 differ in the last byte only.
    QVERIFY(Iid::Unused5 != Iid::Unused6);
    QCOMPARE(Iid::At(39), Iid::NetworkModerationNotification);
}

enum class Kind { Plain, Container, Source };

void TestObjectModel::lookup_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<qint32>("expected");

    const int unused[] = {1, 3, 5, 6, 8, 14};
    // Each kind gets ten rows: ids 0, 2, 4 and 23 and the six unused ones, thirty rows in all. Id
    // 0 succeeds for every kind, id 2 for the event source alone and id 4 for the container alone.
    for (Kind k : {Kind::Plain, Kind::Container, Kind::Source}) {
        const char* name = k == Kind::Plain ? "plain" : k == Kind::Container ? "container" : "source";
        QTest::addRow("%s id 0", name) << int(k) << 0 << S_OK;
        for (int i : unused)
            QTest::addRow("%s id %d", name, i) << int(k) << i << E_NOTIMPL;
        QTest::addRow("%s id 2", name) << int(k) << 2 << (k == Kind::Source ? S_OK : E_NOTIMPL);
        QTest::addRow("%s id 4", name) << int(k) << 4 << (k == Kind::Container ? S_OK : E_NOTIMPL);
        QTest::addRow("%s id 23", name) << int(k) << 23 << E_NOTIMPL;
    }
}

void TestObjectModel::lookup()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(qint32, expected);

    Container container;
    // The container lives on the stack. This reference keeps the count above zero when the
    // looked-up pointer is released below; without it that release would try to delete a stack
    // object.
    container.AddRef();
    IEventSource* source = nullptr;
    QCOMPARE(container.CreateEventSource(Iid::ChatEvents, nullptr, QStringLiteral("Chat")), S_OK);
    QCOMPARE(container.FindEventSource(Iid::ChatEvents, &source), S_OK);

    bool destroyed = false;
    auto* plain = new Probe(&destroyed);
    plain->AddRef();

    // The cast goes through RefCountObject to settle which IBaseObject base of the container is
    // meant, since its container interface offers the same base calls.
    IBaseObject* object = kind == int(Kind::Plain) ? static_cast<IBaseObject*>(plain)
                        : kind == int(Kind::Container) ? static_cast<IBaseObject*>(static_cast<RefCountObject*>(&container))
                                                       : static_cast<IBaseObject*>(source);
    // Starts as a non-null junk value, so the check for null after a failed lookup proves that the
    // lookup itself cleared it.
    void* out = reinterpret_cast<void*>(0x1);
    QCOMPARE(object->QueryInterface(Iid::At(index), &out), expected);
    if (Succeeded(expected)) {
        QVERIFY(out != nullptr);
        // A successful lookup has taken a reference for the caller, which is given back here.
        static_cast<IBaseObject*>(out)->Release();
    } else {
        QVERIFY(out == nullptr);
    }
    source->Release();
    plain->Release();
    QVERIFY(destroyed);
}

void TestObjectModel::lookupWithNullOut()
{
    Container container;
    QCOMPARE(container.QueryInterface(Iid::BaseObject, nullptr), E_POINTER);
    // The call fails before it takes a reference, so the count stays at zero and the stack object
    // is not deleted.
    QCOMPARE(container.RefCount(), 0);
}

void TestObjectModel::lookupCountsOnce()
{
    auto* container = new Container;
    container->AddRef();
    void* out = nullptr;
    QCOMPARE(container->QueryInterface(Iid::EventSourceContainer, &out), S_OK);
    QCOMPARE(container->RefCount(), 2);
    auto* asContainer = static_cast<IEventSourceContainer*>(out);
    // The interface pointer reaches the same count and the same lookup.
    QCOMPARE(asContainer->AddRef(), 3);
    QCOMPARE(asContainer->QueryInterface(Iid::BaseObject, &out), S_OK);
    // The count runs 1, 2, 3, 4 up to here. The four releases below take it to 3, 2, 1 and 0, and
    // the last one deletes the container, so nothing may touch it afterwards.
    QCOMPARE(container->RefCount(), 4);
    static_cast<IBaseObject*>(out)->Release();
    asContainer->Release();
    asContainer->Release();
    QCOMPARE(container->Release(), 0);
}

void TestObjectModel::releaseDeletesMostDerived()
{
    bool destroyed = false;
    // Held by its base type on purpose: the flag is set only if the delete inside Release reaches
    // the destructor of Probe.
    RefCountObject* probe = new Probe(&destroyed);
    QCOMPARE(probe->AddRef(), 1);
    QCOMPARE(probe->Release(), 0);
    QVERIFY(destroyed);
}

void TestObjectModel::countExactAcrossThreads()
{
    bool destroyed = false;
    auto* probe = new Probe(&destroyed);
    // Holds the count at one or more while the threads run. Without it, one thread could release
    // the last reference and delete the probe while the other still uses it.
    probe->AddRef();
    constexpr int kRounds = 100000;
    auto work = [probe] {
        for (int i = 0; i < kRounds; ++i)
            probe->AddRef();
        for (int i = 0; i < kRounds; ++i)
            probe->Release();
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    QVERIFY(!destroyed);
    // Both threads add and take away 100000 references, so exactly the first one is left; a single
    // lost update would show here.
    QCOMPARE(probe->RefCount(), 1);
    probe->Release();
    QVERIFY(destroyed);
}

void TestObjectModel::recursiveLock()
{
    bool destroyed = false;
    Probe probe(&destroyed);
    probe.Lock();
    probe.Lock();
    std::atomic<bool> entered{false};
    std::thread other([&] {
        CAutoLock lock(&probe);
        entered = true;
    });
    // Gives the other thread time to reach the lock. If it starts late the check still passes, so
    // timing cannot cause a false failure.
    QTest::qWait(50);
    QVERIFY(!entered);
    probe.Unlock();
    // Held once more: the other thread still waits.
    QTest::qWait(50);
    QVERIFY(!entered);
    probe.Unlock();
    // The join comes before the last check, so the other thread has surely stored its flag by
    // then.
    other.join();
    QVERIFY(entered);
}

// Threads that take the lock twice over, the inner take on a lock they hold, and change a plain
// counter inside: a lock that let two in at once loses increments, one that missed a wake-up hangs.
void TestObjectModel::lockExcludesUnderContention()
{
    bool destroyed = false;
    Probe probe(&destroyed);
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                CAutoLock outer(&probe);
                // The increment is split into a read here and a write under the inner lock, with a
                // yield between them on every 64th round, to widen the window in which a second
                // thread could get in.
                const long seen = counter;
                if (i % 64 == 0)
                    std::this_thread::yield(); // let another thread try while this one holds it
                // Taken through the ILock pointer, the outer one through the object, so both
                // routes must lead to the same lock.
                CAutoLock inner(static_cast<ILock*>(&probe));
                counter = seen + 1;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(counter, long(kThreads) * kRounds);
}

void TestObjectModel::debugNames()
{
    bool destroyed = false;
    Probe probe(&destroyed);
    probe.SetDebugName(QStringLiteral("Call"));
    // The class is set after the name and still comes first in the result, so the parts have fixed
    // places whatever the order of the calls.
    probe.SetDebugClass(QStringLiteral("EventSource"));
    QCOMPARE(probe.DebugName(), QStringLiteral("EventSource.Call"));
    probe.AddDebugSuffix(QStringLiteral("ClientConnection"));
    QCOMPARE(probe.DebugName(), QStringLiteral("EventSource.Call.ClientConnection"));

    Container container;
    QCOMPARE(container.DebugName(), QStringLiteral("EventContainer.Test"));
}

void TestObjectModel::traceSettings()
{
    KXTraceSettings& trace = KXTraceSettings::Instance();
    QVERIFY(!trace.IsEnabled());
    QVERIFY(!trace.IsLevelEnabled(2));
    QVERIFY(!trace.IsLevelEnabled(4));
    // Copying the settings onto themselves returns 1, copying from another object returns 0.
    QCOMPARE(trace.CopyFrom(trace), 1);
    KXTraceSettings copy;
    QCOMPARE(copy.CopyFrom(trace), 0);
    QVERIFY(!copy.IsLevelEnabled(4));

    // Each thread writes its own slot, and the joins come before the comparison, so the array
    // needs no lock.
    KXTraceSettings* seen[2] = {};
    std::thread a([&] { seen[0] = &KXTraceSettings::Instance(); });
    std::thread b([&] { seen[1] = &KXTraceSettings::Instance(); });
    a.join();
    b.join();
    QCOMPARE(seen[0], seen[1]);
}

QTEST_GUILESS_MAIN(TestObjectModel)
#include "tst_objectmodel.moc"
