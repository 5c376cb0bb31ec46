// Recording a joined meeting against the stand-in web server: who may record, the start and stop
// requests and their replies, the elapsed time, the share question and the page command.
#include "recorderbed.h"

#include "ui_dialogrecord.h"
#include "ui_dialogrecordinfo.h"

#include "tests/support/isolatedhome.h"

using namespace RecordingsTest;

namespace {

const QString kAutoShare = QString::fromLatin1(DialogRecord::kAutoShareKey);
const QString kPageCommand = QStringLiteral("Ext.app.onCmd( {\"action\":\"addRecording\",\"number\":\"12345678\"} )");

} // namespace

class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startStopSharesOnce();
    void onlyDigitsReachThePage();
    void failedStartResets_data();
    void failedStartResets();
    void silentRequestsTimeOut();
    void startedElsewhereStopsQuietly();
    void whoMayRecord_data();
    void whoMayRecord();
    void refusedStarts();
    void cancelledDetailsSendNothing();
    void recordingsList();
    void renameDeleteRestore();
    void recentNumbers();
    void neverOnScreen();

private:
    // Lets the list refresh that follows a reply finish: a secret read for a request runs a nested
    // event loop, and a question box opened meanwhile must not nest another.
    void Settle()
    {
        for (int round = 0; round < 3; ++round) {
            QTest::qWait(2 * DialogRecord::kDelayMs);
            QTRY_VERIFY_WITH_TIMEOUT(!m_bed->recorder->IsRequestPending(), XpsTestBed::kWaitMs);
        }
    }
    // The recorder reports the recording running, as the main window passes it on.
    void Confirm(bool running) { m_bed->recorder->SlotRecordStartConfirmed(running); }

    TestCa m_ca;
    std::unique_ptr<RecorderBed> m_bed;
};

void TestRecording::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestRecording"));
}

void TestRecording::init()
{
    QCOMPARE(settingsSetValue(kAutoShare, true), KX::S_OK);
    m_bed = std::make_unique<RecorderBed>(m_ca);
    // The clock is the test's: the timers never fire on their own.
    m_bed->recorder->SetTickInterval(std::numeric_limits<int>::max());
}

void TestRecording::cleanup()
{
    m_bed.reset();
}

// Start, reply, confirmation, the ticking status, stop with the share question: one share request
// and exactly one page command, JSON-encoded.
void TestRecording::startStopSharesOnce()
{
    DialogRecord& r = *m_bed->recorder;
    m_bed->bed.api.SetVariant(QStringLiteral("recorder.record"), QStringLiteral("number"));
    m_bed->Join();
    QSignalSpy page(&r, &DialogRecord::SignalCallJS);
    QVERIFY(r.CanRecordHere());
    QVERIFY(r.CanStartRecording());
    QVERIFY(!r.CanStopRecording());

    QVERIFY(KX::Succeeded(r.StartRecording(false)));
    QVERIFY(r.IsRequestPending());
    QVERIFY(!r.CanStartRecording());
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QCOMPARE(r.RecordingNumber(), QStringLiteral("12345678"));
    Settle();

    Confirm(true);
    QVERIFY(r.IsRecording());
    QVERIFY(r.CanStopRecording());
    QPushButton* button = r.Form()->btnRecordStart;
    QStringList icons;
    for (int tick = 0; tick < 3; ++tick) {
        r.SlotRecordTimer();
        icons << IconName(button);
    }
    QCOMPARE(r.RecordStatus(), QStringLiteral("Recording 'Recording of \"Weekly Review\" (123456789)': 3 secs"));
    QCOMPARE(icons, (QStringList{"media_record_red", "media_record_green", "media_record_red"}));
    QVERIFY(button->isEnabled());

    QString question;
    AnswerBox(&question, QMessageBox::Yes);
    r.StopRecording();
    QCOMPARE(question, QStringLiteral("Do you want to share the recording in this meeting?"));
    QCOMPARE(r.RecordStatus(), QStringLiteral("Stopping Recording"));
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QVERIFY(!r.IsRecording());
    QCOMPARE(page.count(), 1);
    QCOMPARE(page.first().first().toString(), kPageCommand);
    QCOMPARE(m_bed->Commands({"p", "recordingkey", "ac", "key", "b"}),
             (QStringList{"recorder.record p=123456789", "recorder.shareRecording ac=123456789 key=12345678 b=true",
                          "recorder.record p=123456789 recordingkey=12345678"}));
}

// The page runs what it is sent: a recording number that is not all digits never reaches it.
void TestRecording::onlyDigitsReachThePage()
{
    DialogRecord& r = *m_bed->recorder;
    m_bed->bed.api.SetVariant(QStringLiteral("recorder.record"), QStringLiteral("script"));
    m_bed->Join();
    QSignalSpy page(&r, &DialogRecord::SignalCallJS);
    QVERIFY(KX::Succeeded(r.StartRecording(false)));
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QVERIFY(r.RecordingNumber().contains(QLatin1String("alert")));
    Settle();
    Confirm(true);
    QString question;
    AnswerBox(&question, QMessageBox::No);
    r.StopRecording();
    QVERIFY(!question.isEmpty());
    QCOMPARE(page.count(), 0);
}

void TestRecording::failedStartResets_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("failStatus");
    QTest::newRow("refused") << "refused" << 0;
    QTest::newRow("no number") << "nokey" << 0;
    QTest::newRow("server error") << "ok" << 500;
}

// A start that the server did not carry out leaves nothing to share or announce: a later stop of
// a recording the recorder reports sends neither.
void TestRecording::failedStartResets()
{
    QFETCH(QString, variant);
    QFETCH(int, failStatus);
    DialogRecord& r = *m_bed->recorder;
    StandInControlApi::Behaviour behaviour;
    behaviour.variant = variant;
    behaviour.failStatus = failStatus;
    m_bed->bed.api.Set(QStringLiteral("recorder.record"), behaviour);
    m_bed->Join();
    QSignalSpy page(&r, &DialogRecord::SignalCallJS);

    QVERIFY(KX::Succeeded(r.StartRecording(false)));
    QVERIFY(r.IsOwnRecording() && r.IsStartedHere());
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QVERIFY(!r.IsOwnRecording());
    QVERIFY(!r.IsStartedHere());
    QVERIFY(r.RecordingNumber().isEmpty());
    QCOMPARE(r.RecordStatus(), QStringLiteral("Not Recording"));
    QVERIFY(r.CanStartRecording());

    m_bed->bed.api.Reset();
    Confirm(true);
    r.StopRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QCOMPARE(page.count(), 0);
    QVERIFY(!m_bed->Commands().contains(QStringLiteral("recorder.shareRecording")));
}

// Every request ends: a reply that never comes clears the pending flag at its time-out, and a
// start that timed out counts as failed.
void TestRecording::silentRequestsTimeOut()
{
    DialogRecord& r = *m_bed->recorder;
    StandInControlApi::Behaviour silent;
    silent.silent = true;
    m_bed->bed.api.Set(QStringLiteral("recorder.record"), silent);
    m_bed->Join();
    r.SetRequestTimeout(XpsTestBed::kSilenceMs);

    QVERIFY(KX::Succeeded(r.StartRecording(false)));
    QVERIFY(r.IsRequestPending());
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QVERIFY(!r.IsStartedHere());
    QVERIFY(r.CanStartRecording());

    Confirm(true);
    QVERIFY(r.CanStopRecording());
    r.StopRecording();
    QVERIFY(r.IsRequestPending());
    QVERIFY(!r.CanStopRecording());
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QVERIFY(!r.IsRecording());
}

// Somebody else's recording: shown as in progress, stoppable by a member, and stopping it neither
// asks, shares nor tells the page.
void TestRecording::startedElsewhereStopsQuietly()
{
    DialogRecord& r = *m_bed->recorder;
    m_bed->Join();
    QSignalSpy page(&r, &DialogRecord::SignalCallJS);
    Confirm(true);
    r.SlotRecordTimer();
    QCOMPARE(r.RecordStatus(), QStringLiteral("Recording In Progress"));
    QVERIFY(!r.Form()->btnRecordStart->isEnabled());
    QCOMPARE(r.Elapsed(), 0);
    // The same report again changes nothing.
    QSignalSpy changed(&r, &DialogRecord::SignalRecordStartConfirmedChanged);
    QCOMPARE(r.SlotRecordStartConfirmed(true), 1);
    QCOMPARE(changed.count(), 0);

    QVERIFY(r.CanStopRecording());
    r.StopRecording(); // a question would block here
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QCOMPARE(page.count(), 0);
    QCOMPARE(m_bed->Commands(), QStringList{"recorder.record"});
}

void TestRecording::whoMayRecord_data()
{
    QTest::addColumn<bool>("member");
    QTest::addColumn<bool>("isHost");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<bool>("playback");
    QTest::addColumn<bool>("may");
    QTest::newRow("member host") << true << true << false << false << true;
    QTest::newRow("member moderator") << true << false << true << false << true;
    QTest::newRow("member participant") << true << false << false << false << false;
    QTest::newRow("guest host") << false << true << true << false << false;
    QTest::newRow("playback session") << true << true << true << true << false;
}

void TestRecording::whoMayRecord()
{
    QFETCH(bool, member);
    QFETCH(bool, isHost);
    QFETCH(bool, moderator);
    QFETCH(bool, playback);
    QFETCH(bool, may);
    DialogRecord& r = *m_bed->recorder;
    CAccountInfo account = m_bed->bed.xps->GetAccount();
    account.isHost = member;
    r.SlotXpsAccountInfo(account);
    m_bed->Session(isHost, moderator, playback);
    m_bed->Join(playback ? QStringLiteral("12345678") : QLatin1String(RecorderBed::kMeeting));
    QCOMPARE(r.CanRecordHere(), may);
    QCOMPARE(r.CanStartRecording(), may);
}

// The refusals: while recording (silently), outside a call and where this user may not record
// (with their messages); none sends anything.
void TestRecording::refusedStarts()
{
    DialogRecord& r = *m_bed->recorder;
    QString message;
    AnswerBox(&message, QMessageBox::Ok);
    QCOMPARE(r.StartRecording(false), KX::E_FAIL);
    QCOMPARE(message, QStringLiteral("E0010204: You must be connected to a call first to record it"));
    QCOMPARE(r.RecordStatus(), QStringLiteral("Disconnected"));

    m_bed->Session(false, false, false);
    m_bed->Join();
    AnswerBox(&message, QMessageBox::Ok);
    QCOMPARE(r.StartRecording(false), KX::E_FAIL);
    QCOMPARE(message, QStringLiteral("E0010102: You can not alter this recording"));

    Confirm(true);
    QCOMPARE(r.StartRecording(false), KX::E_FAIL);
    QVERIFY(!r.IsRequestPending());
    QVERIFY(m_bed->Commands().isEmpty());
}

// Asked for details, the user cancels: nothing goes out and the controls are told.
void TestRecording::cancelledDetailsSendNothing()
{
    DialogRecord& r = *m_bed->recorder;
    m_bed->Join();
    QSignalSpy changed(&r, &DialogRecord::SignalRecordStartConfirmedChanged);
    QTimer::singleShot(0, r.InfoDialog(), [&r] {
        QTRY_VERIFY(r.InfoDialog()->isVisible());
        QCOMPARE(r.InfoDialog()->Form()->editName->text(),
                 QStringLiteral("Recording of \"Weekly Review\" (123456789)"));
        QCOMPARE(dialogParentEntries().last().object.data(), r.InfoDialog());
        r.InfoDialog()->reject();
    });
    QCOMPARE(r.StartRecording(true), KX::E_FAIL);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!r.IsRequestPending());
    QVERIFY(!r.IsStartedHere());
    QVERIFY(m_bed->Commands().isEmpty());
}

// The first refresh of a process has the server update the durations, and the list follows; later
// ones empty the table and ask for the list at once.
void TestRecording::recordingsList()
{
    DialogRecord& r = *m_bed->recorder;
    auto names = [this] {
        QStringList n;
        for (const RecordedRequest& request : m_bed->bed.Commands())
            n << StandInControlApi::Command(request) + ' ' + StandInControlApi::Value(request, QStringLiteral("all"));
        return n.mid(1); // after the sign-in
    };
    r.SlotRefresh(true);
    QTRY_COMPARE_WITH_TIMEOUT(r.Table()->RecordingCount(), 2, XpsTestBed::kWaitMs);
    QCOMPARE(names(), (QStringList{"recorder.updateDurations true", "recorder.getRecordings "}));
    QVERIFY(!r.IsRequestPending());

    r.SlotRefresh();
    QCOMPARE(r.Table()->RecordingCount(), 0);
    QVERIFY(r.IsRequestPending());
    QTRY_COMPARE_WITH_TIMEOUT(r.Table()->RecordingCount(), 2, XpsTestBed::kWaitMs);
    QCOMPARE(names().size(), 3);

    // An account that is not set up hides the record and manage controls and empties the list.
    r.SlotXpsAccountInfo(CAccountInfo());
    QCOMPARE(r.Table()->RecordingCount(), 0);
    QVERIFY(r.Form()->btnRecordStart->isHidden());
    QVERIFY(r.Form()->btnManage->isHidden());
}

// Rename through the info dialog, delete after the question, restore by number; a cancelled
// rename and a declined delete send nothing.
void TestRecording::renameDeleteRestore()
{
    DialogRecord& r = *m_bed->recorder;
    const CRecordedSession record = Rec("K-1", "Board", "o mp", 60, "Quarterly");
    QTimer::singleShot(0, r.InfoDialog(), [&r] {
        QTRY_VERIFY(r.InfoDialog()->isVisible());
        QVERIFY(!r.InfoDialog()->Form()->chkHide->isVisible());
        r.InfoDialog()->reject();
    });
    QCOMPARE(r.SlotEditSession(record), KX::E_FAIL);
    QString question;
    AnswerBox(&question, QMessageBox::No);
    QCOMPARE(r.SlotRemoveSession(record), KX::S_FALSE);
    QCOMPARE(question, QStringLiteral("Are you sure you want to delete recording\n\"Quarterly\" (K-1)?"));
    QVERIFY(!r.IsRequestPending());
    QVERIFY(m_bed->Commands().isEmpty());

    QTimer::singleShot(0, r.InfoDialog(), [&r] {
        QTRY_VERIFY(r.InfoDialog()->isVisible());
        r.InfoDialog()->Form()->editName->setText(QStringLiteral("Board & staff"));
        r.InfoDialog()->Form()->btnSave->click();
    });
    // Each reply refreshes the list; the next request goes out once that is over, as a user's
    // would (a secret read for a request runs a nested event loop that must not nest another).
    QVERIFY(KX::Succeeded(r.SlotEditSession(record)));
    Settle();
    AnswerBox(&question, QMessageBox::Yes);
    QVERIFY(KX::Succeeded(r.SlotRemoveSession(record)));
    Settle();
    QVERIFY(KX::Succeeded(r.UndeleteSession(QStringLiteral("K-1"))));
    QTest::qWait(XpsTestBed::kSilenceMs);
    QCOMPARE(m_bed->Commands({"k", "n", "d", "bDelete"}),
             (QStringList{"recorder.updateRecording k=K-1 n=Board & staff d=Quarterly", "recorder.deleteRecording k=K-1",
                          "recorder.deleteRecording k=K-1 bDelete=false"}));
}

// Recent recording numbers: newest first, no duplicates whatever their case, "clear" empties.
void TestRecording::recentNumbers()
{
    DialogRecord& r = *m_bed->recorder;
    settingsRemove(QString::fromLatin1(DialogRecord::kRecentKey));
    QCOMPARE(r.AddRecentNumber(QStringLiteral("abc")), KX::S_OK);
    QCOMPARE(r.AddRecentNumber(QStringLiteral("12345678")), KX::S_OK);
    QCOMPARE(r.AddRecentNumber(QStringLiteral("ABC")), KX::S_FALSE);
    QStringList list;
    QCOMPARE(r.LoadRecentNumbers(&list), KX::S_OK);
    QCOMPARE(list, (QStringList{"12345678", "abc"}));
    QCOMPARE(r.AddRecentNumber(QStringLiteral("clear")), KX::S_OK);
    r.LoadRecentNumbers(&list);
    QVERIFY(list.isEmpty());
}

// The recorder's window never stays up, stores no geometry while hidden, and "Show More" folds
// the list away and back.
void TestRecording::neverOnScreen()
{
    DialogRecord& r = *m_bed->recorder;
    const QString geometry = QString::fromLatin1(DialogRecord::kGeometryKey);
    settingsRemove(geometry);
    QCOMPARE(r.PrepareDialog(), KX::S_OK);
    QVERIFY(!r.isVisible());
    r.show();
    QVERIFY(!r.isVisible());
    r.close();
    QVERIFY(!settingsGetValue(geometry, QVariant(), false).isValid());

    QVERIFY(QMetaObject::invokeMethod(&r, "SlotMore"));
    QVERIFY(!r.IsExpanded());
    QVERIFY(r.Table()->isHidden());
    QVERIFY(!r.Form()->btnRefresh->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(&r, "SlotMore"));
    QVERIFY(r.IsExpanded());
    QVERIFY(!r.Table()->isHidden());
    QVERIFY(r.Form()->btnRefresh->isEnabled());
    QCOMPARE(IconName(r.Form()->btnMore), QStringLiteral("navigate_up2"));
}

KX_TEST_MAIN_ISOLATED(TestRecording)
#include "tst_recording.moc"
