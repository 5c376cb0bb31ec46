// The recordings table: rows kept by number beside the records, the columns a row shows, sorting
// and the header, and under X the gestures that open its menu and what the chosen entries ask for.
#include "recordingsfixture.h"

#include "prefs/setup.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/popupmenu.h"

#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>

using namespace RecordingsTest;

namespace {

// Flattens a menu into one string per action, in menu order, so that a single comparison checks
// the texts, the places of the separators and which entries are disabled.
QStringList Entries(QMenu& menu)
{
    QStringList entries;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator())
            entries << QStringLiteral("--");
        else
            entries << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return entries;
}

} // namespace

// One signed-in test bed serves the whole run, while window, model and table are built anew for
// each test and data row, so no rows, sort order or signal connections carry over. The telephone
// setting is not part of those objects, which is why init() sets it again each time.
class TestRecordedTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void loadsTheServersList();
    void emptyListClears();
    void oneRowPerNumber();
    void headerAndSorting();
    void menuEntries_data();
    void menuEntries();
    void gestures_data();
    void gestures();
    void chosenEntries_data();
    void chosenEntries();
    void sortEntries();
    void doubleClickAndKeys();

private:
    // A viewport point at half the height of a row. `x` is free because some gestures depend on
    // how near the edge the press is, and because the sort entry depends on the column pressed.
    QPoint RowPoint(int row, int x = 60) const;
    // Runs `act` on the menu once it is up, after `open` opened it.
    void OnMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& act);

    // Declared before the bed built from it, so it is destroyed after it.
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    TestSessionsHost m_host;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<KxListModel> m_model;
    // Not owned: the window deletes it as its central widget. Valid only between init() and
    // cleanup().
    RecordedTableView* m_table = nullptr;
};

void TestRecordedTable::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestRecordedTable"));
    // A signal spy can record an argument only if the meta-type system knows its type, so the
    // pointer type is registered before any spy is made.
    qRegisterMetaType<const CRecordedSession*>();
    // The menus read the account of the process's server client: a member's.
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_bed->SignIn();
    // Rename and Delete appear only in a member's menu. Without them the positions 2 and 4 that
    // chosenEntries() triggers would not exist.
    QVERIFY(m_bed->xps->GetAccount().isHost);
}

void TestRecordedTable::cleanupTestCase()
{
    m_bed.reset();
}

void TestRecordedTable::init()
{
    // doubleClickAndKeys() turns the telephone off, and the play entries depend on it, so each
    // test starts with it on.
    Setup::SetEnablePhone(true, true);
    m_window = std::make_unique<QMainWindow>();
    m_host.mainWidget = m_window.get();
    m_model = std::make_unique<KxListModel>(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Created without a parent; setCentralWidget() below hands it to the window.
    m_table = new RecordedTableView;
    m_table->SetMainWindow(&m_host);
    m_window->setCentralWidget(m_table);
    m_table->AttachModel(m_model.get(), true);
    m_window->resize(640, 240);
    m_window->show();
    // The tests send mouse events to the viewport and take positions from the layout, so the
    // window has to be really on screen before they start.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestRecordedTable::cleanup()
{
    // The window goes first and takes the table with it, so the view never outlives the model it
    // shows. The host outlives both and must drop its pointer to the deleted window.
    m_window.reset();
    m_model.reset();
    m_host.mainWidget = nullptr;
}

QPoint TestRecordedTable::RowPoint(int row, int x) const
{
    // The Name column gives the height because it is on screen; the key column is hidden, and a
    // hidden cell has an empty rectangle.
    return QPoint(x, m_table->visualRect(m_model->index(row, RecordedTableView::ColumnName)).center().y());
}

// `act` has to close the menu, or the last wait fails. A check that fails inside `act` leaves only
// `act`: `done` is still set and the caller carries on, with the failure recorded by the test
// library.
void TestRecordedTable::OnMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& act)
{
    bool done = false;
    // Armed before open() runs, because the menu may already be up, or even closed again, by the
    // time open() returns.
    KxTest::whenMenuShown([&](QMenu* menu) {
        act(menu);
        done = true;
    });
    open();
    QTRY_VERIFY(done);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// The list as the server's reply gives it: markup and ampersands stay text, a missing voice flag
// counts as voice, a recording of someone else's is italic.
void TestRecordedTable::loadsTheServersList()
{
    CRecordedSessionVector list;
    QCOMPARE(Xps::ParseRecordings(QString::fromUtf8(StandInControlApi::FixtureBytes("recorder.getRecordings", "ok")), list), 0);
    QSignalSpy added(m_table, &RecordedTableView::SignalSessionAdded);
    QSignalSpy loaded(m_table, &RecordedTableView::SignalListLoaded);
    // A third record for what the reply does not cover: a length of -1, which the table shows as
    // "unknown".
    list.append(Rec(QStringLiteral("R-3"), QStringLiteral("No length"), QStringLiteral("hv o"), -1));

    QCOMPARE(m_table->SetRecordings(list), KX::S_OK);
    // Each string runs through columns 0 to 5, then the icon name, then "i" for an italic row. The
    // rows come in list order, not by date.
    QCOMPARE(Rows(*m_table),
             (QStringList{"R-1 | Board & Staff | Q<4> review | R-1 | 1 hours 0 mins 0 secs | 2026-12-01 10:00 | loudspeaker_off",
                          "R-2 | Sparse |  | R-2 | < 1 min |  | loudspeaker | i",
                          "R-3 | No length |  | R-3 | unknown | 2026-01-03 10:00 | loudspeaker"}));
    // One added signal per row, but a single loaded signal for the whole list.
    QCOMPARE(added.count(), 3);
    QCOMPARE(loaded.count(), 1);
    QVERIFY(m_table->isColumnHidden(RecordedTableView::ColumnKey));
    // The tooltip names the recording by its description, "Q<4> review", and not by its name,
    // "Board & Staff".
    QCOMPARE(m_model->index(0, RecordedTableView::ColumnDuration).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Double-Click to Play the Recording,\n Right-Click for more Options\n\"Q<4> review\" (R-1)"));

    CRecordedSession stored;
    // Row 1 is R-2, the second record of the list. The lookups by number below fail alike for an
    // unknown number and for an empty one.
    QCOMPARE(m_table->GetRecordingAtRow(1, &stored), KX::S_OK);
    QCOMPARE(stored.name, QStringLiteral("Sparse"));
    QCOMPARE(m_table->GetRecording(QStringLiteral("R-9"), &stored), KX::E_FAIL);
    QCOMPARE(m_table->GetRecording(QString(), &stored), KX::E_FAIL);
}

void TestRecordedTable::emptyListClears()
{
    // A row must be there first, or the clearing would prove nothing. The spies are made after
    // this load so that its own signals are not counted.
    m_table->SetRecordings({Rec("R-1", "One")});
    QSignalSpy loaded(m_table, &RecordedTableView::SignalListLoaded);
    QSignalSpy cleared(m_table, &RecordedTableView::SignalClearSessions);
    // An empty list succeeds with S_FALSE rather than S_OK, and it announces a clearing instead of
    // a load.
    QCOMPARE(m_table->SetRecordings({}), KX::S_FALSE);
    QVERIFY(Rows(*m_table).isEmpty());
    QCOMPARE(m_table->RecordingCount(), 0);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(cleared.count(), 1);
}

// Rows and records stay in step: a number is listed once, and an update or removal of a number
// without a row leaves nothing behind.
void TestRecordedTable::oneRowPerNumber()
{
    QSignalSpy added(m_table, &RecordedTableView::SignalSessionAdded);
    QSignalSpy updated(m_table, &RecordedTableView::SignalSessionUpdated);
    QSignalSpy removed(m_table, &RecordedTableView::SignalSessionRemoved);
    QCOMPARE(m_table->AddRecording(Rec("R-1", "One", "hv o")), KX::S_OK);
    QCOMPARE(m_table->AddRecording(Rec("R-2", "Two", "hv o")), KX::S_OK);

    // Given again: the row shows the new record, in place.
    QCOMPARE(m_table->AddRecording(Rec("R-1", "One again", "", 5, "renamed")), KX::S_OK);
    // R-1 keeps the first place although it was given last. Its empty flags switch the icon to
    // loudspeaker_off and make the row italic, and the length of 5 replaces the default 60 that
    // R-2 still shows as "1 mins 0 secs".
    QCOMPARE(Rows(*m_table), (QStringList{"R-1 | One again | renamed | R-1 | 5 secs | 2026-01-01 10:00 | loudspeaker_off | i",
                                          "R-2 | Two |  | R-2 | 1 mins 0 secs | 2026-01-02 10:00 | loudspeaker"}));
    // Three calls to AddRecording, but the third found its number listed and counted as an update.
    QCOMPARE(added.count(), 2);
    QCOMPARE(updated.count(), 1);

    // A rename updates every cell of its row.
    QCOMPARE(m_table->UpdateRecording(Rec("R-2", "Two renamed", "hv o", 60, "new words")), KX::S_OK);
    QCOMPARE(Rows(*m_table).at(1), QStringLiteral("R-2 | Two renamed | new words | R-2 | 1 mins 0 secs | 2026-01-02 10:00 | loudspeaker"));
    QCOMPARE(updated.count(), 2);

    // An update of a number without a row keeps nothing.
    QCOMPARE(m_table->UpdateRecording(Rec("R-7", "Ghost")), KX::S_FALSE);
    // The output pointer may be null when only the presence of a number is asked for.
    QCOMPARE(m_table->GetRecording(QStringLiteral("R-7"), nullptr), KX::E_FAIL);
    QCOMPARE(updated.count(), 2);
    QCOMPARE(m_table->AddRecording(Rec("", "No number")), KX::E_INVALIDARG);

    QCOMPARE(m_table->RemoveRecording(QStringLiteral("R-7")), KX::E_FAIL);
    QCOMPARE(m_table->RemoveRecording(Rec("R-1", "One")), KX::S_OK);
    // Two signals after two calls, though only the second call took a row away.
    QCOMPARE(removed.count(), 2);
    QCOMPARE(Rows(*m_table).size(), 1);
    QCOMPARE(m_table->RecordingCount(), 1);
    // A removed number comes back as a new row.
    QCOMPARE(m_table->AddRecording(Rec("R-1", "One")), KX::S_OK);
    QCOMPARE(Rows(*m_table).size(), 2);
    QCOMPARE(added.count(), 3);

    // A table without a model refuses to add, look up or clear.
    RecordedTableView bare;
    QCOMPARE(bare.AddRecording(Rec("R-1", "One")), KX::E_FAIL);
    QCOMPARE(bare.GetRecording(QStringLiteral("R-1"), nullptr), KX::E_FAIL);
    QCOMPARE(bare.ClearRecordings(), KX::E_FAIL);
}

void TestRecordedTable::headerAndSorting()
{
    QHeaderView* header = m_table->horizontalHeader();
    m_table->SetRecordings({Rec("R-1", "Beta"), Rec("R-3", "Alpha"), Rec("R-2", "Gamma")});
    m_table->ClearRecordings();
    // The titles live apart from the rows.
    QCOMPARE(header->model()->headerData(RecordedTableView::ColumnCreated, Qt::Horizontal).toString(),
             QStringLiteral("Date Created"));

    m_table->SetRecordings({Rec("R-1", "Beta"), Rec("R-3", "Alpha"), Rec("R-2", "Gamma")});
    // The sort column is set from the start, even while sorting is still off.
    QCOMPARE(m_table->SortColumn(), int(RecordedTableView::ColumnCreated));
    m_table->SetSortingEnabled(true);
    auto names = [this] {
        QStringList n;
        for (int row = 0; row < m_model->rowCount(); ++row)
            n << m_model->index(row, RecordedTableView::ColumnName).data().toString();
        return n;
    };
    // The fixture dates follow the numbers: R-1 is 1 January, R-2 the 2nd, R-3 the 3rd. Newest
    // first therefore gives R-3, R-2, R-1, which is neither the order of loading nor that of the
    // alphabet.
    QCOMPARE(names(), (QStringList{"Alpha", "Gamma", "Beta"}));
    // A load keeps sorting on and sorts once at the end.
    m_table->SetRecordings({Rec("R-1", "Beta"), Rec("R-2", "Gamma"), Rec("R-3", "Alpha")});
    QCOMPARE(names(), (QStringList{"Alpha", "Gamma", "Beta"}));
    QVERIFY(m_table->IsSortingEnabled());

    // The first load on screen applies the stored header state: hidden, the Name column narrowed.
    QVERIFY(!header->isVisible());
    QCOMPARE(m_table->columnWidth(RecordedTableView::ColumnName), RecordedTableView::kHiddenHeaderNameWidth);
    m_table->SetHeaderShown(true, false);
    QVERIFY(header->isVisible());
    // Without force only a change of the stored state acts.
    header->hide();
    m_table->SetHeaderShown(true, false);
    QVERIFY(!header->isVisible());
    m_table->SetHeaderShown(true, true);
    QVERIFY(header->isVisible());
}

void TestRecordedTable::menuEntries_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("member");
    QTest::addColumn<bool>("phone");
    QTest::addColumn<bool>("sorting");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("entries");

    const QString play = QStringLiteral("Play \"Talk\" (R-1)");
    // The longest list without sorting. Two play entries appear only if the recording has voice
    // and the telephone is on; otherwise there is one, without a suffix.
    const QStringList own{play + " (use VoIP for me)", play + " (disable VoIP for me)", "Rename Recording", "--",
                          "Delete Recording"};
    QTest::newRow("member, own, voice, phone") << "hv o" << true << true << false << 1 << own;
    QTest::newRow("member, not own") << "hv" << true << true << false << 1
        << QStringList{own[0], own[1], "Rename Recording (off)", "--", "Delete Recording (off)"};
    QTest::newRow("member, no voice") << "o" << true << true << false << 1
        << QStringList{play, "Rename Recording", "--", "Delete Recording"};
    QTest::newRow("member, phone off") << "hv o" << true << false << false << 1
        << QStringList{play, "Rename Recording", "--", "Delete Recording"};
    QTest::newRow("guest") << "hv o" << false << true << false << 1 << QStringList{play};
    QTest::newRow("guest, sorting, Duration") << "hv" << false << true << true << 4
        << QStringList{play, "--", "Sort by Duration"};
    QTest::newRow("sorting, Date Created") << "o" << true << false << true << 5
        << QStringList{play, "Rename Recording", "--", "Delete Recording", "--", "Sort by Date Created"};
    // Neither the hidden key column nor a press beside the columns offers sorting, and then no
    // separator is left dangling at the end either.
    QTest::newRow("sorting, key column") << "" << false << true << true << 0 << QStringList{play};
    QTest::newRow("sorting, outside the columns") << "" << false << true << true << -1 << QStringList{play};
}

void TestRecordedTable::menuEntries()
{
    QFETCH(QString, flags);
    QFETCH(bool, member);
    QFETCH(bool, phone);
    QFETCH(bool, sorting);
    QFETCH(int, column);
    QFETCH(QStringList, entries);
    QMenu menu;
    // FillMenu() takes all it depends on as arguments, so every combination can be checked without
    // a table, an account or a mouse.
    RecordedTableView::FillMenu(&menu, Rec("R-1", "Talk", flags), member, phone, sorting, column);
    QCOMPARE(Entries(menu), entries);
    QCOMPARE(menu.title(), QStringLiteral("\"Talk\" (R-1)"));
}

void TestRecordedTable::gestures_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("heldMs"); // 0: released at once
    QTest::addColumn<bool>("menu");

    // Longer than the double-click interval by a margin, so that a press kept down this long
    // counts as held and not as the start of a click.
    const int held = QApplication::doubleClickInterval() + 200;
    QTest::newRow("right click") << int(Qt::RightButton) << 60 << 0 << true;
    QTest::newRow("left click") << int(Qt::LeftButton) << 60 << 0 << false;
    QTest::newRow("left press held") << int(Qt::LeftButton) << 60 << held << true;
    // The same press twice, only `x` differs: at 60 a held middle button opens nothing, at 10 it
    // opens the menu.
    QTest::newRow("middle press held inside") << int(Qt::MiddleButton) << 60 << held << false;
    QTest::newRow("middle press held at the edge") << int(Qt::MiddleButton) << 10 << held << true;
}

void TestRecordedTable::gestures()
{
    QFETCH(int, button);
    QFETCH(int, x);
    QFETCH(int, heldMs);
    QFETCH(bool, menu);
    m_table->SetRecordings({Rec("R-1", "Talk", "hv o"), Rec("R-2", "Other", "hv o")});
    QSignalSpy selected(m_table, &RecordedTableView::SignalSelectSession);
    QSignalSpy shown(m_table, &RecordedTableView::SignalShowMenu);
    const QPoint at = RowPoint(1, x);
    const auto mouseButton = Qt::MouseButton(button);

    bool opened = false;
    // Armed before the press, since a held button can bring the menu up before the release. It is
    // closed at once so that the release and the checks can go on.
    KxTest::whenMenuShown([&](QMenu* menu) {
        opened = true;
        menu->close();
    });
    QTest::mousePress(m_table->viewport(), mouseButton, {}, at);
    if (heldMs)
        QTest::qWait(heldMs);
    QTest::mouseRelease(m_table->viewport(), mouseButton, {}, at);
    if (menu) {
        QTRY_VERIFY(opened);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toInt(), 1);
    } else {
        // A menu that must not come needs time in which it could have come: one double-click
        // interval and a little more.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(!opened);
        QCOMPARE(shown.count(), 0);
    }
    // The pressed row is selected whether or not a menu follows.
    QVERIFY(!selected.isEmpty());
    QCOMPARE(selected.last().first().value<CRecordedSession>().key, QStringLiteral("R-2"));
}

void TestRecordedTable::chosenEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("signal");
    QTest::newRow("play with voice") << 0 << "join R-1 hv 1";
    QTest::newRow("play without voice") << 1 << "join R-1 hv 0";
    QTest::newRow("rename") << 2 << "edit R-1";
    // Entry 3 is the separator, so Delete is number 4.
    QTest::newRow("delete") << 4 << "remove R-1";
}

void TestRecordedTable::chosenEntries()
{
    QFETCH(int, entry);
    QFETCH(QString, signal);
    m_table->SetRecordings({Rec("R-1", "Talk", "hv o")});
    QStringList signals_;
    // SignalJoinSession exists with a record and with a row number, so the overload has to be
    // named.
    connect(m_table, qOverload<const CRecordedSession&>(&RecordedTableView::SignalJoinSession), this,
            [&](const CRecordedSession& r) { signals_ << QStringLiteral("join %1 hv %2").arg(r.key, Bit(r.hasVoice)); });
    connect(m_table, &RecordedTableView::SignalEditSession, this, [&](const CRecordedSession& r) { signals_ << "edit " + r.key; });
    connect(m_table, &RecordedTableView::SignalRemoveSession, this, [&](const CRecordedSession& r) { signals_ << "remove " + r.key; });
    OnMenu([this] {
        QTest::mouseClick(m_table->viewport(), Qt::RightButton, {}, RowPoint(0));
    }, [this, entry](QMenu* menu) {
        // The menu belongs to the host's main widget, not to the table.
        QCOMPARE(menu->parentWidget(), static_cast<QWidget*>(m_window.get()));
        menu->actions().at(entry)->trigger();
        menu->close();
    });
    // Comparing the whole list also shows that the entry sent one signal and no other.
    QTRY_COMPARE(signals_, QStringList{signal});
}

// The menu sorts by the column pressed: the current sort column flips its order, another keeps it.
void TestRecordedTable::sortEntries()
{
    m_table->SetRecordings({Rec("R-1", "Beta"), Rec("R-3", "Alpha"), Rec("R-2", "Gamma")});
    m_table->SetSortingEnabled(true);
    // Five pixels into the column, so the press falls inside it and not on its border.
    const int dateX = m_table->columnViewportPosition(RecordedTableView::ColumnCreated) + 5;
    const int nameX = m_table->columnViewportPosition(RecordedTableView::ColumnName) + 5;
    auto sortBy = [this](int x, const QString& text) {
        OnMenu([this, x] { QTest::mouseClick(m_table->viewport(), Qt::RightButton, {}, RowPoint(0, x)); },
               [text](QMenu* menu) {
                   // The sort entry comes last in the menu whatever precedes it.
                   QAction* sort = menu->actions().last();
                   QCOMPARE(sort->text(), text);
                   sort->trigger();
                   menu->close();
               });
    };
    sortBy(dateX, QStringLiteral("Sort by Date Created"));
    // Sorting began newest first, so choosing the same column flips it to ascending and the
    // oldest, R-1 "Beta", comes to the top.
    QTRY_COMPARE(m_table->SortOrder(), Qt::AscendingOrder);
    QCOMPARE(m_model->index(0, RecordedTableView::ColumnName).data().toString(), QStringLiteral("Beta"));
    sortBy(nameX, QStringLiteral("Sort by Name"));
    QTRY_COMPARE(m_table->SortColumn(), int(RecordedTableView::ColumnName));
    // Had the order flipped again, "Gamma" would be first; kept ascending, it is "Alpha".
    QCOMPARE(m_table->SortOrder(), Qt::AscendingOrder);
    QCOMPARE(m_model->index(0, RecordedTableView::ColumnName).data().toString(), QStringLiteral("Alpha"));
}

void TestRecordedTable::doubleClickAndKeys()
{
    m_table->SetRecordings({Rec("R-1", "Talk", "hv o"), Rec("R-2", "Quiet", "o")});
    QSignalSpy joined(m_table, qOverload<const CRecordedSession&>(&RecordedTableView::SignalJoinSession));
    QSignalSpy joinedRow(m_table, qOverload<int>(&RecordedTableView::SignalJoinSession));
    // Voice only when the telephone is on, and only for a recording that has voice.
    // As X delivers it: the double-click event, then the release.
    auto doubleClick = [this] {
        QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, RowPoint(0));
        QTest::mouseRelease(m_table->viewport(), Qt::LeftButton, {}, RowPoint(0));
    };
    doubleClick();
    // Turned off between the two double-clicks on the same row, so only the telephone setting can
    // explain the different voice flags below.
    Setup::SetEnablePhone(false, true);
    doubleClick();
    QTRY_COMPARE(joined.count(), 2);
    QVERIFY(joined.at(0).first().value<CRecordedSession>().hasVoice);
    QVERIFY(!joined.at(1).first().value<CRecordedSession>().hasVoice);

    // The keyboard: moving selects, Enter plays the row, Alt+Enter opens its menu.
    QSignalSpy selected(m_table, &RecordedTableView::SignalSelectSession);
    m_table->setFocus();
    // Starts on row 0 so that the Down key has a row to move to and ends on R-2.
    m_table->setCurrentIndex(m_model->index(0, RecordedTableView::ColumnName));
    QTest::keyClick(m_table, Qt::Key_Down);
    QTRY_VERIFY(!selected.isEmpty());
    QCOMPARE(selected.last().first().value<CRecordedSession>().key, QStringLiteral("R-2"));
    // The toolkit's own activations of the double-clicks arrive queued: let them pass first.
    QCoreApplication::processEvents();
    joinedRow.clear();
    QTest::keyClick(m_table, Qt::Key_Return);
    QTRY_COMPARE(joinedRow.count(), 1);
    // Enter reports the row number through the int overload: row 1, where the Down key left off.
    QCOMPARE(joinedRow.first().first().toInt(), 1);
    OnMenu([this] { QTest::keyClick(m_table, Qt::Key_Return, Qt::AltModifier); },
           [](QMenu* menu) {
               QCOMPARE(menu->title(), QStringLiteral("\"Quiet\" (R-2)"));
               menu->close();
           });
    // Still one: Alt+Enter opened the menu without also playing the row.
    QCOMPARE(joinedRow.count(), 1);
}

KX_TEST_MAIN_ISOLATED(TestRecordedTable)
#include "tst_recordedtable.moc"
