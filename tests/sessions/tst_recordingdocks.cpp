// The recordings and how-to video docks following the server client's replies, and the recording
// info dialog; with KX_SCREENSHOT_DIR set, pictures of both.
#include "recordingsfixture.h"

#include "sessions/dialogrecordinfo.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/videodockwidget.h"

#include "ui_dialogrecordinfo.h"

#include "panels/kxhelppanel.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QLabel>
#include <QMainWindow>

using namespace RecordingsTest;

class TestRecordingDocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void accountReplies_data();
    void accountReplies();
    void listsFromTheServer();
    void renameAndDeleteReplies();
    void deleteAsksFirst();
    void repliesBeforeTheTable();
    void headerWhileFloating();
    void infoDialog_data();
    void infoDialog();
    void infoDialogCancelKeepsRecord();

private:
    // Names of the commands the bed has recorded since init() built it. The sign-in in init() can
    // already have added some, so a test that counts requests notes the size first and looks past
    // it.
    QStringList CommandNames() const
    {
        QStringList names;
        for (const RecordedRequest& request : m_bed->Commands())
            names << StandInControlApi::Command(request);
        return names;
    }

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    TestSessionsHost m_host;
    // Owns both docks as its children, so the two raw dock pointers below are valid from init()
    // until cleanup() resets the window.
    std::unique_ptr<QMainWindow> m_window;
    RecordedDockWidget* m_recorded = nullptr;
    VideoDockWidget* m_videos = nullptr;
};

void TestRecordingDocks::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestRecordingDocks"));
    // Registered so that the pointer type can be an argument of a queued signal.
    qRegisterMetaType<const CRecordedSession*>();
}

void TestRecordingDocks::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_bed->SignIn();
    m_window = std::make_unique<QMainWindow>();
    // The host object outlives the window of a single test, so its pointer has to be renewed here
    // before the docks are given the host.
    m_host.mainWidget = m_window.get();
    m_window->setCentralWidget(new QLabel(QStringLiteral("Panoptix")));
    m_recorded = new RecordedDockWidget(m_window.get());
    m_recorded->setWindowTitle(QStringLiteral("My Recordings"));
    m_recorded->setWidget(new RecordedTableView);
    m_videos = new VideoDockWidget(m_window.get());
    m_videos->setWindowTitle(QStringLiteral("How-to Videos"));
    m_videos->setWidget(new RecordedTableView);
    m_window->addDockWidget(Qt::LeftDockWidgetArea, m_recorded);
    m_window->addDockWidget(Qt::LeftDockWidgetArea, m_videos);
    m_recorded->SetMainWindow(&m_host);
    m_videos->SetMainWindow(&m_host);
    // The cast holds because setWidget() above was given a RecordedTableView, while widget()
    // returns a plain QWidget pointer.
    auto* recordedTable = static_cast<RecordedTableView*>(m_recorded->widget());
    m_recorded->SetTableView(recordedTable);
    recordedTable->SetSortingEnabled(true);
    m_videos->SetTableView(static_cast<RecordedTableView*>(m_videos->widget()));
    m_window->resize(760, 420);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Set again for each test because accountReplies() also stores false, and the settings outlast
    // a single data row.
    settingsSetValue(QStringLiteral("file__host"), true);
}

void TestRecordingDocks::cleanup()
{
    // The window goes first, so the docks are destroyed while the client whose replies they follow
    // still exists.
    m_window.reset();
    m_bed.reset();
}

void TestRecordingDocks::accountReplies_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("hostInstall");
    // The expected help panel kind as a number. Zero also makes the test skip the checks of the
    // panel's texts.
    QTest::addColumn<int>("panel");
    QTest::newRow("valid account") << true << true << 0;
    QTest::newRow("not set up, host") << false << true << 1;
    QTest::newRow("not set up, guest") << false << false << 0;
}

// Every account reply empties both tables; an account not set up asks for the setup only on a
// host's installation; a valid one has the videos dock ask for its list.
void TestRecordingDocks::accountReplies()
{
    QFETCH(bool, valid);
    QFETCH(bool, hostInstall);
    QFETCH(int, panel);
    settingsSetValue(QStringLiteral("file__host"), hostInstall);
    // Both tables start with one row, so a count of 0 later shows that the reply emptied them.
    m_recorded->TableView()->SetRecordings({Rec("R-1", "Old")});
    m_videos->TableView()->SetRecordings({Rec("V-1", "Old")});
    // Taken before the reply is emitted. With 3 commands recorded by then, mid(3) at the end
    // yields just those the reply caused.
    const int before = m_bed->Commands().size();

    CAccountInfo account;
    account.validated = valid;
    emit m_bed->xps->SignalXpsAccountInfo(account);
    QTRY_COMPARE(m_recorded->TableView()->RecordingCount(), 0);
    QTRY_COMPARE(m_videos->TableView()->RecordingCount(), 0);
    QCOMPARE(int(m_recorded->GetHelpPanelKind()), panel);
    QCOMPARE(int(m_videos->GetHelpPanelKind()), panel);
    if (panel) {
        QCOMPARE(m_recorded->HelpPanel()->Prompt()->text(),
                 QStringLiteral("Please finish Account Setup to see your Recordings."));
        QCOMPARE(m_videos->HelpPanel()->Prompt()->text(), QStringLiteral("Please finish Account Setup to see How-to Videos."));
        QCOMPARE(m_videos->HelpPanel()->Button()->text(), QStringLiteral("Setup My Account"));
        Screenshot(m_window.get(), QStringLiteral("recording-docks-account-setup"));
    }
    if (valid)
        QVERIFY(m_bed->WaitForCommands(before + 1));
    // Absence can't be polled for, so the test stays quiet for a while. That gives an unwanted
    // request time to show up in the refused rows, and a second one in the valid row.
    QTest::qWait(XpsTestBed::kSilenceMs);
    QCOMPARE(CommandNames().mid(before), valid ? QStringList{"getVideos"} : QStringList());
}

// Each dock fills from its own list reply; a failed reply leaves the table empty.
void TestRecordingDocks::listsFromTheServer()
{
    // The return values cover just the sending of the two requests. Their answers are awaited
    // below through the row counts.
    QVERIFY(KX::Succeeded(m_bed->xps->GetRecordings(nullptr, QString())));
    QVERIFY(KX::Succeeded(m_bed->xps->GetVideos(nullptr)));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorded->TableView()->RecordingCount(), 2, XpsTestBed::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_videos->TableView()->RecordingCount() > 0, XpsTestBed::kWaitMs);
    // Both docks use the same table class, yet the creation column is shown for recordings and
    // hidden for videos.
    QVERIFY(!m_recorded->TableView()->isColumnHidden(RecordedTableView::ColumnCreated));
    QVERIFY(m_videos->TableView()->isColumnHidden(RecordedTableView::ColumnCreated));
    Screenshot(m_window.get(), QStringLiteral("recording-docks"));

    // The failed reply carries a row on purpose. A count of 0 shows both that the two earlier rows
    // went and that R-9 was not taken in.
    emit m_bed->xps->SignalXpsGetRecordings(false, {Rec("R-9", "Ignored")});
    QTRY_COMPARE(m_recorded->TableView()->RecordingCount(), 0);
    QVERIFY(m_videos->TableView()->RecordingCount() > 0);
}

// A rename reply refreshes the row, a delete reply drops it; failed replies change nothing.
void TestRecordingDocks::renameAndDeleteReplies()
{
    RecordedTableView* table = m_recorded->TableView();
    table->SetRecordings({Rec("R-1", "One", "o"), Rec("R-2", "Two", "o")});
    emit m_bed->xps->SignalXpsUpdateRecording(false, Rec("R-1", "Not this"));
    emit m_bed->xps->SignalXpsUpdateRecording(true, Rec("R-1", "Renamed", "o"));
    // The row is looked up by key on each retry, because the table is sorted and a new name may
    // move it.
    QTRY_COMPARE(table->model()->index(table->RowOf("R-1"), RecordedTableView::ColumnName).data().toString(),
                 QStringLiteral("Renamed"));
    // The two delete replies name different rows. If the failed one took effect as well, no row
    // would be left instead of one.
    emit m_bed->xps->SignalXpsDeleteRecording(false, Rec("R-2", "Two"));
    emit m_bed->xps->SignalXpsDeleteRecording(true, Rec("R-1", "Renamed"));
    QTRY_COMPARE(table->RecordingCount(), 1);
    QCOMPARE(table->RowOf("R-2"), 0);
    // Renaming is the recorder's, not the dock's.
    QCOMPARE(m_recorded->EditSession(Rec("R-2", "Two")), KX::E_FAIL);
}

// The delete question: No sends nothing; Yes sends the request, and the row goes with the reply.
void TestRecordingDocks::deleteAsksFirst()
{
    // The stand-in's delete reply names the recording "K-1".
    RecordedTableView* table = m_recorded->TableView();
    table->SetRecordings({Rec("K-1", "One", "o", 60, "Quarterly")});
    QString question;
    // The answer has to be arranged before RemoveSession(), which asks the question and returns
    // its result from the same call.
    AnswerBox(&question, QMessageBox::No);
    QCOMPARE(m_recorded->RemoveSession(Rec("K-1", "One", "o", 60, "Quarterly")), KX::S_FALSE);
    // The question quotes the description and the key: "Quarterly" and K-1 appear, the name "One"
    // does not.
    QCOMPARE(question, QStringLiteral("Are you sure you want to delete recording \"Quarterly\" (K-1)?"));
    QTest::qWait(XpsTestBed::kSilenceMs);
    QVERIFY(!CommandNames().contains(QStringLiteral("recorder.deleteRecording")));

    AnswerBox(&question, QMessageBox::Yes);
    QCOMPARE(m_recorded->RemoveSession(Rec("K-1", "One")), KX::S_OK);
    // Checked without letting the event loop run, so the reply can't have been handled yet. A wait
    // before this line would let the row disappear and the check fail.
    QCOMPARE(table->RecordingCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(table->RecordingCount(), 0, XpsTestBed::kWaitMs);
    QVERIFY(CommandNames().contains(QStringLiteral("recorder.deleteRecording")));
}

// A dock without its table yet keeps the account and ignores the lists.
void TestRecordingDocks::repliesBeforeTheTable()
{
    // A second dock beside the one in the window, with neither table nor host. As a local it is
    // destroyed before cleanup() drops the client.
    RecordedDockWidget dock;
    CAccountInfo account;
    account.validated = true;
    account.username = QStringLiteral("bob");
    emit m_bed->xps->SignalXpsAccountInfo(account);
    emit m_bed->xps->SignalXpsGetRecordings(true, {Rec("R-1", "One")});
    // The stored account is the visible sign that the replies were delivered, as this dock has no
    // rows to count.
    QTRY_COMPARE(dock.Account().username, QStringLiteral("bob"));
    QVERIFY(!dock.TableView());
}

// The column header shows only while the dock floats and no help panel covers the table.
void TestRecordingDocks::headerWhileFloating()
{
    RecordedTableView* table = m_recorded->TableView();
    // The slot is called directly, so the dock stays where it is and just the header's reaction to
    // the argument is tested.
    m_recorded->SlotDockFloat(true);
    QVERIFY(table->IsHeaderShown());
    m_recorded->SlotDockFloat(false);
    QVERIFY(!table->IsHeaderShown());
    // The panel is shown while the dock is docked. The float that follows is the same call that
    // revealed the header above, so the panel is what keeps it hidden.
    m_recorded->ShowHelpPanel(HelpPanelAccountSetup);
    m_recorded->SlotDockFloat(true);
    QVERIFY(!table->IsHeaderShown());
}

void TestRecordingDocks::infoDialog_data()
{
    QTest::addColumn<bool>("offerHide");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("hide");
    // An invalid QVariant stands for "nothing stored". In the last row the test clears the box
    // too, but since it was not offered the choice stays true and no setting is written.
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("offered, unchanged") << true << true << true << QVariant();
    QTest::newRow("offered, cleared") << true << false << false << QVariant(false);
    QTest::newRow("not offered") << false << false << true << QVariant();
}

// Save trims both texts (blanks only become empty) and stores the hide choice only when it was
// offered and changed.
void TestRecordingDocks::infoDialog()
{
    QFETCH(bool, offerHide);
    QFETCH(bool, check);
    QFETCH(bool, hide);
    QFETCH(QVariant, stored);
    // Without this the false stored by the "offered, cleared" row would decide how the box opens
    // in the next one. With no setting the box is expected to open checked.
    settingsRemove(QString::fromLatin1(DialogRecordInfo::kHideKey));
    DialogRecordInfo dialog(m_window.get());
    QCOMPARE(dialog.SetRecording(offerHide, Rec("R-1", "Board")), KX::S_OK);
    // Queued before exec(), which blocks until the dialog closes. The lambda runs inside that
    // nested event loop, so the locals it captures by reference are still alive.
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(dialog.isVisible());
        QCOMPARE(dialog.Form()->chkHide->isVisible(), offerHide);
        QVERIFY(dialog.Form()->chkHide->isChecked());
        dialog.Form()->editName->setText(QStringLiteral("  Board review  "));
        dialog.Form()->editDescription->setText(QStringLiteral("   "));
        dialog.Form()->chkHide->setChecked(check);
        if (offerHide && check)
            Screenshot(&dialog, QStringLiteral("recording-info-dialog"));
        dialog.Form()->btnSave->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Starts as the opposite of the expected value, so the comparison passes only if
    // GetRecording() writes to it.
    bool chosen = !hide;
    CRecordedSession record;
    QCOMPARE(dialog.GetRecording(&chosen, &record), KX::S_OK);
    QCOMPARE(chosen, hide);
    QCOMPARE(record.name, QStringLiteral("Board review"));
    QVERIFY(record.description.isEmpty());
    QCOMPARE(record.key, QStringLiteral("R-1"));
    QCOMPARE(settingsGetValue(QString::fromLatin1(DialogRecordInfo::kHideKey), QVariant(), false), stored);
}

void TestRecordingDocks::infoDialogCancelKeepsRecord()
{
    DialogRecordInfo dialog(m_window.get());
    dialog.SetRecording(true, Rec("R-1", "Board", "", 60, "As loaded"));
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(dialog.isVisible());
        dialog.Form()->editDescription->setText(QStringLiteral("Edited"));
        dialog.Form()->btnCancel->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    CRecordedSession record;
    // The hide choice is not wanted here, so null is passed for it. The description must be the
    // loaded one, not the text typed before Cancel.
    dialog.GetRecording(nullptr, &record);
    QCOMPARE(record.description, QStringLiteral("As loaded"));
    QVERIFY(!dialog.isVisible());
}

KX_TEST_MAIN_ISOLATED(TestRecordingDocks)
#include "tst_recordingdocks.moc"
