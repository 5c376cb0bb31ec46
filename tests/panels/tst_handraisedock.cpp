// The hand-raise queue: one row per participant whatever its name does, auto-accept in queue
// order, the switch's life, and a picture of the dock.
#include "panelsfixture.h"

#include "panels/handraisedockwidget.h"

#include "core/services/settingsstore.h"
#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace PanelsTest;

namespace {

// Joins a hand-raise dock to a participant registry holding a local Bob and three remote people,
// so a test can act through either side and compare what the rows show with the participants they
// resolve to. Each test builds its own bed, while the settings store opened in initTestCase stays
// shared between them. The registry is declared before the dock that points to it, so it is built
// first and destroyed last.
struct HandBed
{
    RegistryBed registry;
    HandRaiseDockWidget dock;
    QWidget* content = new QWidget;
    ParticipantListView* table = new ParticipantListView(content);
    QCheckBox* check = new QCheckBox(QStringLiteral("Auto Accept"), content);
    QSignalSpy added{&dock, &HandRaiseDockWidget::SignalParticipantAdded};
    QSignalSpy removed{&dock, &HandRaiseDockWidget::SignalParticipantRemoved};

    HandBed()
    {
        auto* layout = new QVBoxLayout(content);
        layout->setSpacing(4);
        layout->addWidget(table);
        layout->addWidget(check);
        dock.setWidget(content);
        dock.setWindowTitle(QStringLiteral("Hand Raise"));
        // Ticked before the dock knows the box, so that a test can see AttachWidgets untick it.
        check->setChecked(true);
        dock.AttachWidgets(table, check);
        // Each side is given the other: the registry has to reach the dock for a rename or a
        // departure to change the queue.
        dock.SetParticipantList(registry.dock.get());
        registry.dock->SetHandRaiseDock(&dock);
        registry.dock->AddLocalParticipant(Id("F0"), Id("E0"), QStringLiteral("Bob"));
        // Only the first element names std::pair: the list's type is deduced from it, and the bare
        // braces after it have no type of their own. The second character of the tag makes the
        // client id, so "A1" gives "C1".
        for (const auto& [tag, name] : {std::pair{"A1", "Ann"}, {"B2", "Cy"}, {"C3", "Dee"}})
            registry.dock->SlotParticipantEnter(Id(tag), Id(QStringLiteral("C") + tag[1]), TerminalType::Client,
                                                QString::fromLatin1(name));
        // Drops what the host recorded while the participants entered, so that a later Take lists
        // only what the test itself caused.
        registry.host.Take();
    }
    CParticipant* Named(const QString& name) const { return registry.Named(name); }
    // The text the model offers for the name column, with the "(me)" mark of the local
    // participant, as opposed to the bare names that Resolved gives.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < dock.Model()->rowCount(); ++row)
            rows << dock.Model()->index(row, HandRaiseDockWidget::ColumnName).data().toString();
        return rows;
    }
    // The records the rows resolve to.
    QStringList Resolved()
    {
        QStringList names;
        int count = 0;
        dock.GetCount(&count);
        for (int row = 0; row < count; ++row) {
            CParticipant* p = nullptr;
            // A row without a participant becomes "-", so the empty row before the first connect
            // still shows up in the comparison.
            names << (KX::Succeeded(dock.GetParticipant(row, &p)) && p ? p->displayName : QStringLiteral("-"));
        }
        return names;
    }
};

} // namespace

class TestHandRaiseDock : public QObject
{
    Q_OBJECT

private slots:
    // The auto-accept switch is read from and written to the settings, so the store has to be open
    // before the first bed is built.
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestHandRaise")), KX::S_OK); }
    void queue_data();
    void queue();
    void autoAcceptOpensEveryQueuedChannelInOrder();
    void autoAcceptSwitchLivesOneSession();
    void columnsFollowTheView();
    void screenshot();
};

void TestHandRaiseDock::queue_data()
{
    // Steps are "verb name" and run in order. The name is the one the participant bears at that
    // step, so after a rename the new name has to be used.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("resolved");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("removed");
    // No step runs here: the model starts with one blank row, which belongs to nobody. The other
    // cases connect first, which removes it.
    QTest::newRow("the empty row before the first connect") << QStringList{} << QStringList{""} << QStringList{"-"} << 0
                                                            << 0;
    QTest::newRow("raised in order, the local one marked")
        << QStringList{"connect", "raise Cy", "raise Bob", "raise Ann"} << QStringList{"Cy", "Bob (me)", "Ann"}
        << QStringList{"Cy", "Bob", "Ann"} << 3 << 0;
    QTest::newRow("a double raise is one row") << QStringList{"connect", "raise Ann", "raise Ann", "lower Ann"}
                                               << QStringList{} << QStringList{} << 1 << 1;
    // The new name ends just like the mark of the local participant. It has to stay part of the
    // name, both in the row and in the record, and Cy is still queued behind it.
    QTest::newRow("a rename after raising") << QStringList{"connect", "raise Ann", "rename Ann Anna (me)", "raise Cy"}
                                            << QStringList{"Anna (me)", "Cy"} << QStringList{"Anna (me)", "Cy"} << 2 << 0;
    // At "lower Ann" the name belongs to Cy, who never raised a hand. A queue that matched by name
    // would drop Zed's row; this one keeps it, and the removal signal is still expected once.
    QTest::newRow("a reused name is somebody else")
        << QStringList{"connect", "raise Ann", "rename Ann Zed", "rename Cy Ann", "lower Ann"}
        << QStringList{"Zed"} << QStringList{"Zed"} << 1 << 1;
    QTest::newRow("a role change after raising")
        << QStringList{"connect", "raise Dee", "moderator Dee", "presenter Dee", "lower Dee"} << QStringList{}
        << QStringList{} << 1 << 1;
    QTest::newRow("a participant who leaves takes the hand")
        << QStringList{"connect", "raise Dee", "raise Ann", "leave Dee"} << QStringList{"Ann"} << QStringList{"Ann"}
        << 2 << 1;
    // Emptying the queue by a disconnect is not a lowering of hands: two were added, yet no
    // removal is signalled.
    QTest::newRow("connect and disconnect empty the queue")
        << QStringList{"connect", "raise Ann", "raise Cy", "disconnect"} << QStringList{} << QStringList{} << 2 << 0;
}

void TestHandRaiseDock::queue()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, resolved);
    QFETCH(int, added);
    QFETCH(int, removed);
    HandBed bed;
    for (const QString& step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        // For "connect" and "disconnect" there is no second word; value() then gives an empty
        // string instead of failing, and the result is not used.
        CParticipant* p = bed.Named(w.value(1));
        if (w[0] == QLatin1String("connect") || w[0] == QLatin1String("disconnect"))
            bed.dock.SlotConnectedCall(w[0] == QLatin1String("connect"));
        else if (w[0] == QLatin1String("raise"))
            bed.dock.AddHand(p);
        else if (w[0] == QLatin1String("lower"))
            bed.dock.RemoveHand(p);
        else if (w[0] == QLatin1String("rename"))
            bed.registry.dock->RenameParticipant(p, w.mid(2).join(QLatin1Char(' ')));
        else if (w[0] == QLatin1String("moderator"))
            bed.registry.dock->UpdateParticipantState(p, EParticipantState::moderator, true);
        else if (w[0] == QLatin1String("presenter"))
            bed.registry.dock->UpdateParticipantState(p, EParticipantState::presenter, true);
        else if (w[0] == QLatin1String("leave"))
            bed.registry.dock->ParticipantLeft(p);
    }
    QCOMPARE(bed.Rows(), rows);
    QCOMPARE(bed.Resolved(), resolved);
    QCOMPARE(bed.added.size(), added);
    QCOMPARE(bed.removed.size(), removed);
}

void TestHandRaiseDock::autoAcceptOpensEveryQueuedChannelInOrder()
{
    HandBed bed;
    bed.dock.SlotConnectedCall(true);
    // This order differs from the order in which the bed's people entered and from the alphabet,
    // so only a walk along the queue can produce the expected list.
    for (const QString& name : {"Dee", "Ann", "Cy"})
        bed.dock.AddHand(bed.Named(name));
    bed.check->setChecked(true);
    QCOMPARE(bed.registry.host.Take(), (QStringList{"channel Dee 0", "channel Ann 0", "channel Cy 0"}));
    QVERIFY(bed.dock.IsAutoAccept());
    // The fallback is the opposite of the expected value, here and after the untick below, so a
    // key that was never written fails the check.
    QVERIFY(settingsGetBool(QLatin1String(HandRaiseDockWidget::kAutoAcceptKey), false, false));
    bed.check->setChecked(false);
    QVERIFY(bed.registry.host.Take().isEmpty());
    QVERIFY(!settingsGetBool(QLatin1String(HandRaiseDockWidget::kAutoAcceptKey), true, false));
}

// Attaching unchecks the form's checked box; every connect and disconnect does again; a change
// while the box is disabled neither counts nor is written.
void TestHandRaiseDock::autoAcceptSwitchLivesOneSession()
{
    HandBed bed;
    QVERIFY(!bed.check->isChecked());
    bed.check->setChecked(true);
    bed.dock.SlotConnectedCall(false);
    QVERIFY(!bed.dock.IsAutoAccept());
    // Ticking the box above may have left true in the store. With false there, a write caused by
    // the disabled change would be noticed.
    settingsSetValue(QLatin1String(HandRaiseDockWidget::kAutoAcceptKey), false);
    bed.dock.SetAutoAcceptEnabled(false);
    // Ann waits in the queue, so if the change below counted, the host would record a channel
    // being opened for her.
    bed.dock.AddHand(bed.Named("Ann"));
    bed.dock.SetAutoAcceptChecked(true);
    QVERIFY(bed.registry.host.Take().isEmpty());
    QVERIFY(!settingsGetBool(QLatin1String(HandRaiseDockWidget::kAutoAcceptKey), true, false));
    // The box answers, not the flag the disabled change did not move.
    QVERIFY(bed.dock.IsAutoAccept());
}

void TestHandRaiseDock::columnsFollowTheView()
{
    HandBed bed;
    bed.dock.resize(250, 200);
    bed.dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bed.dock));
    bed.dock.resize(320, 220);
    // The name column takes the table's width less 30: a table 300 wide gives it 270, beside 20
    // for the icon. The second resize comes after the window is exposed, so the columns have to
    // follow a live change and not just the first layout.
    QTRY_COMPARE(bed.table->columnWidth(HandRaiseDockWidget::ColumnName), bed.table->width() - 30);
    QCOMPARE(bed.table->columnWidth(HandRaiseDockWidget::ColumnIcon), 20);
    bed.dock.SlotConnectedCall(true);
    bed.dock.AddHand(bed.Named("Ann"));
    bed.dock.AddHand(bed.Named("Cy"));
    QCOMPARE(bed.table->rowHeight(0), 14);
    QCOMPARE(bed.table->rowHeight(1), 14);
}

void TestHandRaiseDock::screenshot()
{
    HandBed bed;
    bed.dock.SlotConnectedCall(true);
    for (const QString& name : {"Cy", "Bob", "Dee"})
        bed.dock.AddHand(bed.Named(name));
    bed.dock.resize(220, 150);
    bed.dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bed.dock));
    QCOMPARE(bed.Rows(), (QStringList{"Cy", "Bob (me)", "Dee"}));
    // The picture is saved only when a directory is named in the environment; the row check above
    // runs either way.
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(bed.dock.grab().save(dir + QStringLiteral("/hand-raise-dock.png")));
}

KX_TEST_MAIN_ISOLATED(TestHandRaiseDock)
#include "tst_handraisedock.moc"
