#include "core/eventcontainer.h"

#include <QtTest>

#include <functional>

using namespace KX;

namespace {

// An event interface of the tests; the chat id stands in for any event id.
class ITestEvents : public IBaseObject
{
public:
    virtual HRESULT OnPing(int value) = 0;

protected:
    ~ITestEvents() = default;
};

class Raiser : public EventContainer
{
public:
    Raiser() : EventContainer(QStringLiteral("Raiser"))
    {
        CreateEventSource(Iid::ChatEvents, &m_dispatcher, QStringLiteral("Test"));
    }
    ~Raiser() override { RemoveEventSource(Iid::ChatEvents, &m_dispatcher); }

    HRESULT Ping(int value) { return Fire(m_dispatcher, Iid::ChatEvents, &ITestEvents::OnPing, value); }
    HRESULT PingUntilFailure(int value)
    {
        return FireUntilFailure(m_dispatcher, Iid::ChatEvents, &ITestEvents::OnPing, value);
    }
    // As the packet paths fire: the caller holds this raiser.
    HRESULT PingHeld(int value) { return FireHeld(m_dispatcher, Iid::ChatEvents, &ITestEvents::OnPing, value); }
    HRESULT PingHeldUntilFailure(int value)
    {
        return FireHeld<SinkResults::StopAtFailure>(m_dispatcher, Iid::ChatEvents, &ITestEvents::OnPing, value);
    }

private:
    Dispatcher* m_dispatcher = nullptr;
};

class Sink : public RefCountObject, public ITestEvents
{
public:
    explicit Sink(QStringList* log, QString name) : RefCountObject(name), m_log(log), m_name(std::move(name)) {}

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == Iid::ChatEvents) {
            ++lookups;
            return AnswerInterface(static_cast<ITestEvents*>(this), out);
        }
        return BaseQueryInterface(iid, out);
    }
    std::int32_t AddRef() override { return RefCountObject::AddRef(); }
    std::int32_t Release() override { return RefCountObject::Release(); }

    HRESULT OnPing(int value) override
    {
        m_log->append(QStringLiteral("%1:%2").arg(m_name).arg(value));
        if (onPing)
            onPing();
        return answer;
    }

    std::function<void()> onPing;
    HRESULT answer = S_OK;
    int lookups = 0;

private:
    QStringList* m_log;
    QString m_name;
};

// A sink that implements no event interface at all.
class Mute : public RefCountObject
{
public:
    Mute() : RefCountObject(QStringLiteral("Mute")) {}
};

template <typename T>
struct Ref {
    T* p;
    explicit Ref(T* object) : p(object) { p->AddRef(); }
    ~Ref() { p->Release(); }
    T* operator->() const { return p; }
};

} // namespace

class TestEvents : public QObject
{
    Q_OBJECT

private slots:
    void cookiesInOrder();
    void unadviseRules();
    void sourceRegistry();
    void adviseToAndUnadviseFrom();
    void fireInCookieOrder();
    void fireWithNoSinks();
    void failingSinkEndsOnlyAStoppingFiring();
    void sinkDisconnectsDuringFiring_data();
    void sinkDisconnectsDuringFiring();
    void sinkConnectsDuringFiring();
    void sinkWithoutInterfaceEndsFiring();
    void sinkReleasesRaiserDuringFiring();
    void scopeTakesTheSinksOnce();
    void scopeFollowsTableChanges();
    void sinkDisconnectsDuringScopedFiring_data();
    void sinkDisconnectsDuringScopedFiring();
    void nestedFiringTakesTheSinksAnew();
    void failingSinkEndsAScopedFiring();
    void newTableAtAFreedTablesAddress();
    void scopeKeepsAListPerTable();
    void storeKeepsListsWithoutReferences();
    void storeSeesANewTableAtAFreedTablesAddress();
};

void TestEvents::cookiesInOrder()
{
    Ref<Raiser> raiser(new Raiser);
    QStringList log;
    Ref<Sink> sink(new Sink(&log, QStringLiteral("a")));
    IEventSource* source = nullptr;
    QCOMPARE(raiser->FindEventSource(Iid::ChatEvents, &source), S_OK);
    unsigned cookie = 0;
    QCOMPARE(source->Advise(sink->BaseObject(), &cookie), S_OK);
    QCOMPARE(cookie, 1u);
    QCOMPARE(source->Advise(sink->BaseObject(), &cookie), S_OK);
    QCOMPARE(cookie, 2u);
    QCOMPARE(sink->RefCount(), 3);
    QCOMPARE(source->Unadvise(1), S_OK);
    QCOMPARE(source->Advise(sink->BaseObject(), &cookie), S_OK);
    QCOMPARE(cookie, 3u);
    QCOMPARE(source->Advise(nullptr, &cookie), E_POINTER);
    QCOMPARE(source->Advise(sink->BaseObject(), nullptr), E_POINTER);

    IID iid;
    QCOMPARE(source->GetInterfaceId(&iid), S_OK);
    QCOMPARE(iid, Iid::ChatEvents);
    IEventSourceContainer* container = nullptr;
    QCOMPARE(source->GetContainer(&container), S_OK);
    QCOMPARE(static_cast<void*>(container), static_cast<void*>(static_cast<IEventSourceContainer*>(raiser.p)));
    container->Release();

    source->Unadvise(2);
    source->Unadvise(3);
    QCOMPARE(sink->RefCount(), 1);
    source->Release();
}

void TestEvents::unadviseRules()
{
    Ref<Raiser> raiser(new Raiser);
    QStringList log;
    Ref<Sink> sink(new Sink(&log, QStringLiteral("a")));
    IEventSource* source = nullptr;
    raiser->FindEventSource(Iid::ChatEvents, &source);
    unsigned cookie = 0;
    source->Advise(sink->BaseObject(), &cookie);
    QCOMPARE(source->Unadvise(0), E_POINTER);
    QCOMPARE(source->Unadvise(cookie), S_OK);
    QCOMPARE(source->Unadvise(cookie), E_POINTER);
    QCOMPARE(source->Unadvise(77), E_POINTER);
    QCOMPARE(sink->RefCount(), 1);
    source->Release();
}

void TestEvents::sourceRegistry()
{
    Ref<Raiser> raiser(new Raiser);
    auto* const sentinel = reinterpret_cast<Dispatcher*>(0x1);
    Dispatcher* out = sentinel;
    QCOMPARE(raiser->CreateEventSource(Iid::ChatEvents, &out, QString()), E_FAIL);
    QCOMPARE(out, sentinel);
    QCOMPARE(raiser->RemoveEventSource(Iid::WhiteboardEvents, &out), E_FAIL);
    QCOMPARE(out, sentinel);
    IEventSource* source = reinterpret_cast<IEventSource*>(0x1);
    QCOMPARE(raiser->FindEventSource(Iid::WhiteboardEvents, &source), E_FAIL);
    QCOMPARE(source, nullptr);
    QCOMPARE(raiser->FindEventSource(Iid::ChatEvents, nullptr), E_POINTER);
    QCOMPARE(raiser->EnumEventSources(nullptr), E_NOTIMPL);
    QCOMPARE(raiser->GetDispatcher(Iid::WhiteboardEvents, &out), E_FAIL);
    QCOMPARE(out, nullptr);
}

void TestEvents::adviseToAndUnadviseFrom()
{
    Ref<Raiser> raiser(new Raiser);
    QStringList log;
    Ref<Sink> sink(new Sink(&log, QStringLiteral("a")));
    unsigned cookie = 99;

    // A sink is not a container.
    QCOMPARE(sink->AdviseTo(sink->BaseObject(), sink->BaseObject(), Iid::ChatEvents, &cookie), E_NOTIMPL);
    QCOMPARE(cookie, 0u);
    cookie = 99;
    QCOMPARE(sink->AdviseTo(nullptr, sink->BaseObject(), Iid::ChatEvents, &cookie), E_FAIL);
    QCOMPARE(cookie, 0u);
    QCOMPARE(sink->AdviseTo(raiser->BaseObject(), sink->BaseObject(), Iid::WhiteboardEvents, &cookie), E_FAIL);
    QCOMPARE(cookie, 0u);

    QCOMPARE(sink->AdviseTo(raiser->BaseObject(), sink->BaseObject(), Iid::ChatEvents, &cookie), S_OK);
    QCOMPARE(cookie, 1u);
    QCOMPARE(raiser->Ping(5), S_OK);
    QCOMPARE(log, QStringList{QStringLiteral("a:5")});

    QCOMPARE(sink->UnadviseFrom(raiser->BaseObject(), Iid::ChatEvents, &cookie), S_OK);
    QCOMPARE(cookie, 0u);
    QCOMPARE(sink->UnadviseFrom(raiser->BaseObject(), Iid::ChatEvents, &cookie), S_FALSE);
    cookie = 7;
    QCOMPARE(sink->UnadviseFrom(nullptr, Iid::ChatEvents, &cookie), E_POINTER);
    QCOMPARE(cookie, 0u);
    QCOMPARE(sink->RefCount(), 1);
}

namespace {
struct Fixture {
    Ref<Raiser> raiser{new Raiser};
    QStringList log;
    QList<Sink*> sinks;
    QList<unsigned> cookies;

    Sink* add(const QString& name)
    {
        auto* sink = new Sink(&log, name);
        sink->AddRef();
        unsigned cookie = 0;
        sink->AdviseTo(raiser->BaseObject(), sink->BaseObject(), Iid::ChatEvents, &cookie);
        sinks.append(sink);
        cookies.append(cookie);
        return sink;
    }
    void drop(int index)
    {
        sinks[index]->UnadviseFrom(raiser->BaseObject(), Iid::ChatEvents, &cookies[index]);
    }
    ~Fixture()
    {
        for (int i = 0; i < sinks.size(); ++i) {
            drop(i);
            sinks[i]->Release();
        }
    }
};
} // namespace

void TestEvents::fireInCookieOrder()
{
    Fixture f;
    f.add("a");
    f.add("b");
    f.add("c");
    QCOMPARE(f.raiser->Ping(1), S_OK);
    QCOMPARE(f.log, (QStringList{"a:1", "b:1", "c:1"}));
}

void TestEvents::failingSinkEndsOnlyAStoppingFiring()
{
    Fixture f;
    f.add("a");
    f.add("b")->answer = E_UNEXPECTED;
    f.add("c");
    // An ordinary firing does not look at what the sinks answer.
    QCOMPARE(f.raiser->Ping(1), S_OK);
    QCOMPARE(f.log, (QStringList{"a:1", "b:1", "c:1"}));
    // A stopping one ends at the refusing sink and passes its code on.
    f.log.clear();
    QCOMPARE(f.raiser->PingUntilFailure(2), E_UNEXPECTED);
    QCOMPARE(f.log, (QStringList{"a:2", "b:2"}));
}

void TestEvents::fireWithNoSinks()
{
    Fixture f;
    QCOMPARE(f.raiser->Ping(1), S_OK);
    QVERIFY(f.log.isEmpty());
}

void TestEvents::sinkDisconnectsDuringFiring_data()
{
    QTest::addColumn<int>("dropper");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QStringList>("called");
    QTest::newRow("itself") << 1 << 1 << QStringList{"a:1", "b:1", "c:1", "d:1"};
    QTest::newRow("first itself") << 0 << 0 << QStringList{"a:1", "b:1", "c:1", "d:1"};
    QTest::newRow("last itself") << 3 << 3 << QStringList{"a:1", "b:1", "c:1", "d:1"};
    QTest::newRow("the next one") << 1 << 2 << QStringList{"a:1", "b:1", "d:1"};
    QTest::newRow("the last one") << 0 << 3 << QStringList{"a:1", "b:1", "c:1"};
    QTest::newRow("a previous one") << 2 << 0 << QStringList{"a:1", "b:1", "c:1", "d:1"};
}

void TestEvents::sinkDisconnectsDuringFiring()
{
    QFETCH(int, dropper);
    QFETCH(int, dropped);
    QFETCH(QStringList, called);
    Fixture f;
    for (const char* name : {"a", "b", "c", "d"})
        f.add(QString::fromLatin1(name));
    f.sinks[dropper]->onPing = [&f, dropper, dropped] {
        f.sinks[dropper]->onPing = nullptr;
        f.drop(dropped);
    };
    // The rest of the firing reaches every sink still connected: one that leaves must not cost
    // the others behind it their call.
    QCOMPARE(f.raiser->Ping(1), S_OK);
    QCOMPARE(f.log, called);
    QCOMPARE(f.sinks[dropped]->RefCount(), 1);
    f.log.clear();
    QCOMPARE(f.raiser->Ping(2), S_OK);
    QCOMPARE(f.log.size(), 3);
    QVERIFY(!f.log.join(' ').contains(QStringLiteral("%1:").arg(QChar('a' + dropped))));
}

void TestEvents::sinkConnectsDuringFiring()
{
    Fixture f;
    Sink* a = f.add("a");
    f.add("b");
    a->onPing = [&f, a] {
        a->onPing = nullptr;
        f.add("late");
    };
    QCOMPARE(f.raiser->Ping(1), S_OK);
    QCOMPARE(f.log, (QStringList{"a:1", "b:1"}));
    f.log.clear();
    QCOMPARE(f.raiser->Ping(2), S_OK);
    QCOMPARE(f.log, (QStringList{"a:2", "b:2", "late:2"}));
}

void TestEvents::sinkWithoutInterfaceEndsFiring()
{
    Fixture f;
    f.add("a");
    Ref<Mute> mute(new Mute);
    unsigned cookie = 0;
    QCOMPARE(mute->AdviseTo(f.raiser->BaseObject(), mute->BaseObject(), Iid::ChatEvents, &cookie), S_OK);
    f.add("c");
    QCOMPARE(f.raiser->Ping(1), E_NOTIMPL);
    QCOMPARE(f.log, (QStringList{"a:1"}));
    mute->UnadviseFrom(f.raiser->BaseObject(), Iid::ChatEvents, &cookie);
    QCOMPARE(mute->RefCount(), 1);
}

void TestEvents::sinkReleasesRaiserDuringFiring()
{
    QStringList log;
    auto* raiser = new Raiser;
    raiser->AddRef();
    Ref<Sink> sink(new Sink(&log, QStringLiteral("a")));
    unsigned cookie = 0;
    sink->AdviseTo(raiser->BaseObject(), sink->BaseObject(), Iid::ChatEvents, &cookie);
    // The sink drops the last outside reference; the firing's own keeps the raiser alive.
    sink->onPing = [&] {
        sink->UnadviseFrom(raiser->BaseObject(), Iid::ChatEvents, &cookie);
        raiser->Release();
    };
    QCOMPARE(raiser->Ping(3), S_OK);
    QCOMPARE(log, QStringList{QStringLiteral("a:3")});
    QCOMPARE(sink->RefCount(), 1);
}

void TestEvents::scopeTakesTheSinksOnce()
{
    Fixture f;
    Sink* a = f.add("a");
    Sink* b = f.add("b");
    {
        const FiringScope scope;
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(f.raiser->PingHeld(i), S_OK);
        QCOMPARE(a->lookups, 1);
        QCOMPARE(b->lookups, 1);
        // The scope's list holds one reference of each sink, the table another.
        QCOMPARE(a->RefCount(), 3);
    }
    QCOMPARE(f.log, (QStringList{"a:1", "b:1", "a:2", "b:2", "a:3", "b:3"}));
    QCOMPARE(a->RefCount(), 2);
    QCOMPARE(b->RefCount(), 2);
    // Outside a scope every firing takes its list anew.
    f.raiser->PingHeld(4);
    f.raiser->PingHeld(5);
    QCOMPARE(a->lookups, 3);
}

void TestEvents::scopeFollowsTableChanges()
{
    Fixture f;
    f.add("a");
    Sink* b = f.add("b");
    const FiringScope scope;
    QCOMPARE(f.raiser->PingHeld(1), S_OK);
    f.add("late");
    QCOMPARE(f.raiser->PingHeld(2), S_OK);
    f.drop(1);
    QCOMPARE(f.raiser->PingHeld(3), S_OK);
    QCOMPARE(f.log, (QStringList{"a:1", "b:1", "a:2", "b:2", "late:2", "a:3", "late:3"}));
    // The list that still named the dropped sink went back when the next firing took a new one.
    QCOMPARE(b->RefCount(), 1);
}

void TestEvents::sinkDisconnectsDuringScopedFiring_data()
{
    sinkDisconnectsDuringFiring_data();
}

void TestEvents::sinkDisconnectsDuringScopedFiring()
{
    QFETCH(int, dropper);
    QFETCH(int, dropped);
    QFETCH(QStringList, called);
    Fixture f;
    for (const char* name : {"a", "b", "c", "d"})
        f.add(QString::fromLatin1(name));
    {
        const FiringScope scope;
        // A first firing leaves its list in the scope: the second runs over that list.
        QCOMPARE(f.raiser->PingHeld(0), S_OK);
        f.log.clear();
        f.sinks[dropper]->onPing = [&f, dropper, dropped] {
            f.sinks[dropper]->onPing = nullptr;
            f.drop(dropped);
        };
        QCOMPARE(f.raiser->PingHeld(1), S_OK);
        QCOMPARE(f.log, called);
        f.log.clear();
        QCOMPARE(f.raiser->PingHeld(2), S_OK);
        QCOMPARE(f.log.size(), 3);
        QVERIFY(!f.log.join(' ').contains(QStringLiteral("%1:").arg(QChar('a' + dropped))));
    }
    QCOMPARE(f.sinks[dropped]->RefCount(), 1);
}

void TestEvents::nestedFiringTakesTheSinksAnew()
{
    Fixture f;
    Sink* a = f.add("a");
    f.add("b");
    Sink* c = f.add("c");
    // In the middle of a firing over the scope's list, a sink changes the table and fires again:
    // the inner firing takes a new list, and the outer one runs on over its own, which must stay
    // whole until it ends.
    a->onPing = [&f, a] {
        a->onPing = nullptr;
        f.add("late");
        f.drop(2);
        f.raiser->PingHeld(2);
    };
    {
        const FiringScope scope;
        QCOMPARE(f.raiser->PingHeld(1), S_OK);
        QCOMPARE(f.log, (QStringList{"a:1", "a:2", "b:2", "late:2", "b:1"}));
        f.log.clear();
        QCOMPARE(f.raiser->PingHeld(3), S_OK);
        QCOMPARE(f.log, (QStringList{"a:3", "b:3", "late:3"}));
    }
    QCOMPARE(c->RefCount(), 1);
    QCOMPARE(a->RefCount(), 2);
}

void TestEvents::failingSinkEndsAScopedFiring()
{
    Fixture f;
    f.add("a");
    Sink* b = f.add("b");
    f.add("c");
    const FiringScope scope;
    QCOMPARE(f.raiser->PingHeldUntilFailure(1), S_OK);
    b->answer = E_UNEXPECTED;
    QCOMPARE(f.raiser->PingHeldUntilFailure(2), E_UNEXPECTED);
    QCOMPARE(f.raiser->PingHeld(3), S_OK);
    QCOMPARE(f.log, (QStringList{"a:1", "b:1", "c:1", "a:2", "b:2", "a:3", "b:3", "c:3"}));
}

namespace {
// One sink connected to a bare table, fired the way the packet paths fire.
HRESULT PingTable(Dispatcher* table, int value)
{
    return FireHeldEventInScope<SinkResults::Ignore>(table, Iid::ChatEvents, &ITestEvents::OnPing, value);
}
} // namespace

void TestEvents::newTableAtAFreedTablesAddress()
{
    QStringList log;
    Ref<Sink> first(new Sink(&log, QStringLiteral("first")));
    Ref<Sink> second(new Sink(&log, QStringLiteral("second")));
    // The second table is built where the first stood, with the same cookie: only its generation
    // tells the scope that the list it keeps for that address is not this table's.
    alignas(Dispatcher) unsigned char storage[sizeof(Dispatcher)];
    const FiringScope scope;
    auto* table = new (storage) Dispatcher(QStringLiteral("first"));
    table->Insert(1, first->BaseObject());
    QCOMPARE(PingTable(table, 1), S_OK);
    table->Remove(1);
    table->~Dispatcher();
    table = new (storage) Dispatcher(QStringLiteral("second"));
    table->Insert(1, second->BaseObject());
    QCOMPARE(PingTable(table, 2), S_OK);
    QCOMPARE(log, (QStringList{"first:1", "second:2"}));
    table->Remove(1);
    table->~Dispatcher();
}

void TestEvents::scopeKeepsAListPerTable()
{
    // Three layers fired in turn and then out of turn, as packets and replies go up and down.
    Fixture one;
    Fixture two;
    Fixture three;
    Sink* a = one.add("a");
    Sink* b = two.add("b");
    Sink* c = three.add("c");
    const FiringScope scope;
    for (Fixture* f : {&one, &two, &three, &one, &two, &three, &three, &one, &two, &two})
        f->raiser->PingHeld(1);
    QCOMPARE(one.log.size(), 3);
    QCOMPARE(two.log.size(), 4);
    QCOMPARE(three.log.size(), 3);
    QCOMPARE(a->lookups + b->lookups + c->lookups, 3);
}

void TestEvents::storeKeepsListsWithoutReferences()
{
    // Scopes over one store, as a stream's read passes: each sink is looked up once while its
    // table stands, and between the scopes only the table and the test hold it.
    Fixture f;
    Sink* a = f.add("a");
    Sink* b = f.add("b");
    FiringScope::Store store;
    for (int pass = 1; pass <= 3; ++pass) {
        const FiringScope scope(&store);
        QCOMPARE(f.raiser->PingHeld(pass), S_OK);
        QCOMPARE(f.raiser->PingHeld(pass), S_OK);
        QCOMPARE(a->RefCount(), 3);
    }
    QCOMPARE(a->lookups, 1);
    QCOMPARE(b->lookups, 1);
    QCOMPARE(a->RefCount(), 2);
    // A table changed between two scopes is looked up again; a sink that left is not called and
    // is held by nobody but the test.
    f.drop(1);
    QCOMPARE(b->RefCount(), 1);
    Sink* late = f.add("late");
    f.log.clear();
    {
        const FiringScope scope(&store);
        QCOMPARE(f.raiser->PingHeld(4), S_OK);
    }
    QCOMPARE(f.log, (QStringList{"a:4", "late:4"}));
    QCOMPARE(a->lookups, 2);
    QCOMPARE(late->lookups, 1);
    QCOMPARE(b->RefCount(), 1);
    // A sink that leaves during a scope goes back when that scope ends, not at the next one.
    a->onPing = [&f, a] {
        a->onPing = nullptr;
        f.drop(0);
    };
    {
        const FiringScope scope(&store);
        QCOMPARE(f.raiser->PingHeld(5), S_OK);
        QCOMPARE(a->RefCount(), 2);
    }
    QCOMPARE(a->RefCount(), 1);
    QCOMPARE(late->RefCount(), 2);
}

void TestEvents::storeSeesANewTableAtAFreedTablesAddress()
{
    // The second table is built where the first stood, with the same cookie and a sink at the
    // address of the first one's: only its generation tells the store's list apart. The list kept
    // for the first table must neither be taken again nor give back a reference it does not hold.
    QStringList log;
    FiringScope::Store store;
    alignas(Dispatcher) unsigned char storage[sizeof(Dispatcher)];
    auto* table = new (storage) Dispatcher(QStringLiteral("first"));
    {
        Ref<Sink> first(new Sink(&log, QStringLiteral("first")));
        table->Insert(1, first->BaseObject());
        {
            const FiringScope scope(&store);
            QCOMPARE(PingTable(table, 1), S_OK);
        }
        table->Remove(1);
        QCOMPARE(first->RefCount(), 1);
    }
    table->~Dispatcher();
    table = new (storage) Dispatcher(QStringLiteral("second"));
    Ref<Sink> second(new Sink(&log, QStringLiteral("second")));
    table->Insert(1, second->BaseObject());
    for (int pass = 2; pass <= 3; ++pass) {
        const FiringScope scope(&store);
        QCOMPARE(PingTable(table, pass), S_OK);
    }
    QCOMPARE(log, (QStringList{"first:1", "second:2", "second:3"}));
    QCOMPARE(second->lookups, 1);
    QCOMPARE(second->RefCount(), 2);
    table->Remove(1);
    table->~Dispatcher();
}

QTEST_GUILESS_MAIN(TestEvents)
#include "tst_events.moc"
