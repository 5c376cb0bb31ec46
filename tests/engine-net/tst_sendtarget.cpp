#include "engine/net/sendtarget.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace KX;

namespace {
// A next layer that frees itself with its last reference, and counts how many of its kind live.
struct Layer {
    static inline std::atomic<int> s_alive{0};
    std::atomic<int> refs{0};
    std::atomic<int> sends{0};

    Layer() { ++s_alive; }
    ~Layer() { --s_alive; }
    std::int32_t AddRef() { return refs.fetch_add(1) + 1; }
    std::int32_t Release()
    {
        const std::int32_t left = refs.fetch_sub(1) - 1;
        if (left == 0)
            delete this;
        return left;
    }
    void Send() { sends.fetch_add(1, std::memory_order_relaxed); }
};
} // namespace

class TestSendTarget : public QObject
{
    Q_OBJECT
private slots:
    void layerLeftWhileASendIsInsideLivesUntilItLeaves_data();
    void layerLeftWhileASendIsInsideLivesUntilItLeaves();
    void sendsOnOtherThreadsWhileTheLayerChanges();
};

void TestSendTarget::layerLeftWhileASendIsInsideLivesUntilItLeaves_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("dropped") << false;
    QTest::newRow("replaced") << true;
}

// As a hang-up that comes up through the send's own flush: the layer the send is in goes from the
// target on the same thread, and must not be freed under the send.
void TestSendTarget::layerLeftWhileASendIsInsideLivesUntilItLeaves()
{
    QFETCH(bool, replaced);
    {
        SendTarget<Layer> target;
        Layer* first = new Layer;
        target.Set(first);
        Layer* second = replaced ? new Layer : nullptr;
        {
            const SendTarget<Layer>::Use outer(&target);
            QCOMPARE(outer.Get(), first);
            {
                // A nested send still finds the old layer; the change comes after it.
                const SendTarget<Layer>::Use inner(&target);
                target.Set(second);
                QCOMPARE(inner.Get(), first);
            }
            QCOMPARE(first->refs.load(), 1);
            outer.Get()->Send();
            const SendTarget<Layer>::Use later(&target);
            QCOMPARE(later.Get(), second);
            QCOMPARE(Layer::s_alive.load(), replaced ? 2 : 1);
        }
        // The last send to leave let the old layer go.
        QCOMPARE(Layer::s_alive.load(), replaced ? 1 : 0);
        if (second)
            QCOMPARE(second->refs.load(), 1);
    }
    QCOMPARE(Layer::s_alive.load(), 0);
}

void TestSendTarget::sendsOnOtherThreadsWhileTheLayerChanges()
{
    constexpr int kChanges = 20000;
    std::atomic<bool> done{false};
    std::atomic<long> sent{0};
    {
        SendTarget<Layer> target;
        std::vector<std::thread> senders;
        for (int i = 0; i < 3; ++i)
            senders.emplace_back([&] {
                while (!done.load(std::memory_order_relaxed)) {
                    const SendTarget<Layer>::Use use(&target);
                    if (Layer* layer = use.Get()) {
                        layer->Send();
                        sent.fetch_add(1, std::memory_order_relaxed);
                    }
                }
            });
        // Dropped now and then, as a link that goes down before the next comes up.
        for (int i = 0; i < kChanges; ++i)
            target.Set(i % 7 == 6 ? nullptr : new Layer);
        done = true;
        for (std::thread& sender : senders)
            sender.join();
        QCOMPARE(Layer::s_alive.load(), 1);
    }
    QVERIFY(sent.load() > 0);
    QCOMPARE(Layer::s_alive.load(), 0);
}

QTEST_GUILESS_MAIN(TestSendTarget)
#include "tst_sendtarget.moc"
