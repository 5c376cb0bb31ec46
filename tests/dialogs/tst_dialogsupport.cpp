#include "dialogs/support/dialogsupport.h"
#include "dialogs/support/supporttexts.h"

#include "core/services/logwindow.h"
#include "panels/kxprogressbar.h"
#include "tests/dialogs/boxcollector.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QtTest>

namespace {

constexpr int kWaitMs = 10000;
// Far below kWaitMs, so the delayed upload still ends well inside the wait for the request that
// follows it.
constexpr int kSlowUploadMs = 600;

// The defaults give an edition name and no skin, so a row passes these two only to test what
// replaces a missing name. The account comes out validated; the one row that needs otherwise
// clears the flag afterwards.
CAccountInfo Account(bool host, bool premium, bool active, int seats, bool staff, bool voip, int queues,
                     const QString& edition = QStringLiteral("Parzel"), const QString& key = QString())
{
    CAccountInfo account;
    account.validated = true;
    account.isHost = host;
    account.premium = premium;
    account.isActive = active;
    account.seats = seats;
    account.ge = staff;
    account.voipEnabled = voip;
    account.voiceQueueCount = queues;
    account.editionName = edition;
    account.skin = key;
    return account;
}

} // namespace

// Qt Test calls init() and cleanup() around each test and around each data row, so no row sees the
// dialog or the recorded requests of another.
class TestDialogSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void accountText_data();
    void accountText();
    void emailCheck_data();
    void emailCheck();
    void emailBorderFollowsTheOption();
    void oneRequestAfterBothUploads_data();
    void oneRequestAfterBothUploads();
    void refusedUploadStillSendsTheRequest();
    void failedRequestIsReportedAndSubmitComesBack();
    void previewIsThirtyPercent();
    void anEmptyRequestIsRefused();
    void theRequestTypeIsNamed();

private:
    template <typename W>
    W* Child(const char* name) const
    {
        // Searches by object name at any depth and gives null when the name or the widget type
        // differs. Callers use the result at once, so the names here must follow the dialog's.
        return m_dialog->findChild<W*>(QLatin1String(name));
    }
    QList<RecordedRequest> Commands(const QString& command) const;
    void Fill(const QString& email = QStringLiteral("ann@example.com"));
    void Screenshot(const QString& name) const;

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<LogWindow> m_log;
    std::unique_ptr<DialogSupport> m_dialog;
};

void TestDialogSupport::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestDialogSupport"));
}

void TestDialogSupport::init()
{
    // The bed and the log exist before the dialog is built, and cleanup() goes the other way
    // round, so the dialog never outlives either of them.
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_log = std::make_unique<LogWindow>();
    // oneRequestAfterBothUploads() looks for this very line in the uploaded log.
    LogWindow::Log(QStringLiteral("Support test: a line of the log"), 0);
    m_dialog = std::make_unique<DialogSupport>();
}

void TestDialogSupport::cleanup()
{
    m_dialog.reset();
    m_log.reset();
    m_bed.reset();
}

// Filters the bed's record afresh on each call, which lets the QTRY macros poll it while the event
// loop runs. The matches keep the order of the record.
QList<RecordedRequest> TestDialogSupport::Commands(const QString& command) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : m_bed->Commands()) {
        if (StandInControlApi::Command(request) == command)
            found << request;
    }
    return found;
}

// Shows the dialog before filling it; later checks of visibility and of the screenshot build on
// that. A failed QVERIFY here returns from Fill() alone, and the calling test goes on.
void TestDialogSupport::Fill(const QString& email)
{
    m_dialog->showDialog(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    Child<QLineEdit>("textSubject")->setText(QStringLiteral("  Sound drops  "));
    Child<QPlainTextEdit>("textDetails")->setPlainText(QStringLiteral("It cuts out & comes back."));
    Child<QLineEdit>("textEmail")->setText(email);
}

void TestDialogSupport::Screenshot(const QString& name) const
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    // An unset variable reads as an empty string, so an ordinary run writes no picture.
    if (!dir.isEmpty())
        m_dialog->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestDialogSupport::accountText_data()
{
    QTest::addColumn<CAccountInfo>("account");
    QTest::addColumn<QString>("text");
    QTest::newRow("premium host, everything")
        << Account(true, true, true, 10, false, true, 2) << "Parzel Host [Premium], 10 Seats, VoIP, 2 Queues";
    // A guest's text carries neither the level in brackets nor seats: with 5 seats it is still
    // just "Parzel Guest".
    QTest::newRow("inactive guest") << Account(false, false, false, 0, false, false, 0) << "Parzel Guest [InActive]";
    QTest::newRow("guest never shows seats") << Account(false, false, true, 5, false, false, 0) << "Parzel Guest";
    // With an empty edition name the skin takes its place, hence "pz Host".
    QTest::newRow("basic staff host, no edition name")
        << Account(true, false, true, 0, true, false, 0, QString(), QStringLiteral("pz"))
        << "pz Host [Basic], Kestrix Employee";
    // With neither name nor skin the text starts at "Host", without a leading blank. The word
    // stays "Seats" even for one.
    QTest::newRow("no edition at all") << Account(true, false, true, 1, false, false, 0, QString())
                                       << "Host [Basic], 1 Seats";
    // Everything else is filled in, so the flag alone has to bring the short text.
    CAccountInfo unvalidated = Account(true, true, true, 10, true, true, 2);
    unvalidated.validated = false;
    QTest::newRow("not validated") << unvalidated << "Not Validated";
}

void TestDialogSupport::accountText()
{
    QFETCH(CAccountInfo, account);
    QFETCH(QString, text);
    QCOMPARE(accountTypeText(account), text);
    // The dialog shows the text of a validated account only, as text and tool tip.
    m_dialog->SlotXpsAccountInfo(account);
    // For an account that is not validated the function still returns "Not Validated", but the
    // label and its tool tip stay empty.
    QCOMPARE(Child<QLabel>("lblAccountType")->text(), account.validated ? text : QString());
    QCOMPARE(Child<QLabel>("lblAccountType")->toolTip(), account.validated ? text : QString());
}

void TestDialogSupport::emailCheck_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two letters last") << "a@b.co" << true;
    QTest::newRow("four letters last") << "first.last+tag@mail.example.info" << true;
    QTest::newRow("one letter last") << "a@b.c" << false;
    QTest::newRow("five letters last") << "a@b.abcde" << false;
    QTest::newRow("upper case") << "ANN@EXAMPLE.COM" << true;
    // The whole text has to be one address; containing a valid one is not enough.
    QTest::newRow("blank before") << " ann@example.com" << false;
    QTest::newRow("blank after") << "ann@example.com " << false;
    QTest::newRow("no at sign") << "ann.example.com" << false;
    QTest::newRow("two addresses") << "a@b.com c@d.com" << false;
}

void TestDialogSupport::emailCheck()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(DialogSupport::isValidEmail(address), valid);
}

void TestDialogSupport::emailBorderFollowsTheOption()
{
    // The service's only option asks for an answer by e-mail: the address is checked.
    Fill(QStringLiteral("not an address"));
    auto* email = Child<QLineEdit>("textEmail");
    QVERIFY(email->styleSheet().contains(QLatin1String("red")));
    email->setText(QStringLiteral("ann@example.com"));
    QVERIFY(email->styleSheet().contains(QLatin1String("gray")));
    // Another kind of request takes any address.
    auto* options = Child<QComboBox>("actionType");
    options->addItem(QStringLiteral("Feedback"), 7);
    // Set while the first option is still chosen, so the gray border checked below has to come
    // from the change of option and not from the edit.
    email->setText(QStringLiteral("not an address"));
    options->setCurrentIndex(options->count() - 1);
    QCOMPARE(email->styleSheet(), QStringLiteral("QLineEdit {border: 1px solid gray;} "));

    // An invalid address with an e-mail option is stopped before anything is sent.
    options->setCurrentIndex(0);
    BoxCollector boxes;
    Child<QPushButton>("buttonSubmit")->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kWaitMs);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("valid email address")));
    // Absence cannot be polled for: a stray request gets this long to arrive before the record is
    // checked to be empty.
    QTest::qWait(XpsTestBed::kSilenceMs);
    QVERIFY(m_bed->Commands().isEmpty());
    QVERIFY(Child<QPushButton>("buttonSubmit")->isEnabled());
}

void TestDialogSupport::oneRequestAfterBothUploads_data()
{
    QTest::addColumn<bool>("logsLast");
    // True delays the logs, so the screenshot is confirmed first. The two rows together show that
    // the request waits for whichever upload ends last.
    QTest::newRow("screenshot first") << true;
    QTest::newRow("logs first") << false;
}

void TestDialogSupport::oneRequestAfterBothUploads()
{
    QFETCH(bool, logsLast);
    StandInControlApi::Behaviour logs;
    logs.variant = QStringLiteral("logs");
    StandInControlApi::Behaviour shot;
    shot.variant = QStringLiteral("shot");
    (logsLast ? logs : shot).delayMs = kSlowUploadMs;
    // Both uploads use the same command, so the answer is chosen by the file name in fn. The
    // variants then show up in the paths, as in /upload/logs-1 and /upload/shot-1.
    m_bed->api.SetFor(QStringLiteral("file.uploadForSupport"), QStringLiteral("fn"), QStringLiteral("logs.txt"), logs);
    m_bed->api.SetFor(QStringLiteral("file.uploadForSupport"), QStringLiteral("fn"), QStringLiteral("screenshot.png"),
                      shot);
    Fill();
    QVERIFY(!m_dialog->screenshot().isNull());
    Child<QCheckBox>("chkUploadLogs")->setChecked(true);
    Child<QCheckBox>("chkUploadScreenShot")->setChecked(true);
    QVERIFY(m_dialog->logProgress()->isEnabled());
    Screenshot(QStringLiteral("dialogsupport"));
    BoxCollector boxes;
    Child<QPushButton>("buttonSubmit")->click();

    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("supportRequest")).size(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts, QStringList{QStringLiteral("Thank you for your support request.")}, kWaitMs);
    // The wait above ends at the first request. Only a pause and a second count would show a
    // request sent once for each upload.
    QTest::qWait(XpsTestBed::kSilenceMs);
    const QList<RecordedRequest> requests = Commands(QStringLiteral("supportRequest"));
    QCOMPARE(requests.size(), 1);
    const RecordedRequest request = requests.first();
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("logname")), QStringLiteral("/upload/logs-1"));
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("screenname")), QStringLiteral("/upload/shot-1"));
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("logs")), QStringLiteral("1"));
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("screenshot")), QStringLiteral("1"));
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("e")), QStringLiteral("ann@example.com"));
    // The subject arrives as typed, with its outer blanks.
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("s")), QStringLiteral("  Sound drops  "));
    // The request followed both confirmations; the files were what the dialog had.
    const QList<RecordedRequest> all = m_bed->Commands();
    // The request is last in the record and two confirmations are in it, so both came before the
    // request.
    QCOMPARE(StandInControlApi::Command(all.last()), QStringLiteral("supportRequest"));
    QCOMPARE(Commands(QStringLiteral("file.uploadSuccess")).size(), 2);
    QVERIFY(m_bed->api.Uploads().value("/upload/logs-1").contains("Support test: a line of the log"));
    // These are the first bytes of the PNG signature. The escape ends after 89 because P is not a
    // hex digit.
    QVERIFY(m_bed->api.Uploads().value("/upload/shot-1").startsWith("\x89PNG"));

    // Sent: the dialog is hidden and cleared for the next request; the address stays.
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(Child<QLineEdit>("textSubject")->text().isEmpty());
    QVERIFY(!Child<QCheckBox>("chkUploadLogs")->isChecked());
    QCOMPARE(Child<QLineEdit>("textEmail")->text(), QStringLiteral("ann@example.com"));
    QVERIFY(Child<QPushButton>("buttonSubmit")->isEnabled());
}

void TestDialogSupport::refusedUploadStillSendsTheRequest()
{
    // An empty log is refused by the server client before any transfer begins.
    m_log.reset();
    // The old window is reset first, since a plain assignment would build the new one while the
    // old one still exists. The new window has no line from init().
    m_log = std::make_unique<LogWindow>();
    m_bed->api.SetVariant(QStringLiteral("file.uploadForSupport"), QStringLiteral("shot"));
    Fill();
    Child<QCheckBox>("chkUploadLogs")->setChecked(true);
    Child<QCheckBox>("chkUploadScreenShot")->setChecked(true);
    BoxCollector boxes;
    Child<QPushButton>("buttonSubmit")->click();
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("supportRequest")).size(), 1, kWaitMs);
    const RecordedRequest request = Commands(QStringLiteral("supportRequest")).first();
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("logname")), QString());
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("screenname")), QStringLiteral("/upload/shot-1"));
    QTRY_VERIFY_WITH_TIMEOUT(Child<QPushButton>("buttonSubmit")->isEnabled(), kWaitMs);
    // One box reports the refused log and one thanks for the request, in that order: losing one
    // upload stops neither the other nor the request.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 2, kWaitMs);
    QVERIFY(boxes.texts.first().startsWith(QStringLiteral("E1010203: ")));
    QCOMPARE(boxes.texts.last(), QStringLiteral("Thank you for your support request."));
}

void TestDialogSupport::failedRequestIsReportedAndSubmitComesBack()
{
    m_bed->api.SetVariant(QStringLiteral("supportRequest"), QStringLiteral("refused"));
    Fill();
    // Whoever hears the service's answer after the dialog hears it while the box is still open,
    // and from the event loop itself: the dialog did not wait for the user inside its handling,
    // where the next event would run in a nested loop.
    const int level = QThread::currentThread()->loopLevel();
    int heard = 0;
    bool boxOpenWhenHeard = false;
    connect(m_bed->xps.get(), &Xps::SignalXpsSupportRequest, this, [&heard, &boxOpenWhenHeard, level] {
        ++heard;
        for (const DialogParentEntry& entry : dialogParentEntries()) {
            // The cast gives null for an entry whose object is gone or is no message box, and such
            // entries are passed over.
            auto* box = qobject_cast<QMessageBox*>(entry.object.data());
            boxOpenWhenHeard = boxOpenWhenHeard || (box && box->isVisible());
        }
        // A box run with exec() would raise the loop level by one, so an equal level means the
        // answer was heard outside any nested loop.
        boxOpenWhenHeard = boxOpenWhenHeard && QThread::currentThread()->loopLevel() == level;
    }, Qt::QueuedConnection); // queued as the dialog's own, so heard after it
    BoxCollector boxes;
    Child<QPushButton>("buttonSubmit")->click();
    // Nothing to upload: the request goes at once.
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("supportRequest")).size(), 1, kWaitMs);
    QVERIFY(!m_dialog->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kWaitMs);
    QCOMPARE(boxes.texts.first(), QStringLiteral("E2010500: Error submitting request. Please try again"));
    QCOMPARE(heard, 1);
    QVERIFY2(boxOpenWhenHeard, "the service's answer waited for its box");
    QVERIFY(Child<QPushButton>("buttonSubmit")->isEnabled());
    // Once the box has been answered, no entry for it may remain.
    QTRY_VERIFY(dialogParentEntries().isEmpty());
}

void TestDialogSupport::previewIsThirtyPercent()
{
    m_dialog->showDialog(nullptr);
    const QSize shot = m_dialog->screenshot().size();
    // An empty screenshot would make the comparison below hold at 0 by 0 and prove nothing.
    QVERIFY(!shot.isEmpty());
    // The int casts cut the fraction off: a 1366 by 768 screenshot gives 409.8 by 230.4, so the
    // preview must be 409 by 230.
    QCOMPARE(m_dialog->previewWindow()->size(), QSize(int(shot.width() * 0.3), int(shot.height() * 0.3)));
}

// A request without a subject or details is not sent, nor thanked for: the user is told what is
// missing and keeps the dialog.
void TestDialogSupport::anEmptyRequestIsRefused()
{
    Fill();
    // Blanks and line breaks alone count as empty for the subject and the details alike.
    Child<QLineEdit>("textSubject")->setText(QStringLiteral("   "));
    Child<QPlainTextEdit>("textDetails")->setPlainText(QStringLiteral("\n  "));
    BoxCollector boxes;
    Child<QPushButton>("buttonSubmit")->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kWaitMs);
    QCOMPARE(boxes.texts.first(),
             QStringLiteral("Please give a subject or details of your request before submitting it."));
    QCOMPARE(boxes.icons.first(), int(QMessageBox::Warning));
    QTest::qWait(XpsTestBed::kSilenceMs);
    QVERIFY(Commands(QStringLiteral("supportRequest")).isEmpty());
    // Still one box after the silence, so no thanks followed the warning.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(Child<QPushButton>("buttonSubmit")->isEnabled());
    // Details alone are a request.
    Child<QPlainTextEdit>("textDetails")->setPlainText(QStringLiteral("The sound drops."));
    Child<QPushButton>("buttonSubmit")->click();
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("supportRequest")).size(), 1, kWaitMs);
}

// The kind of request has its name beside it, as the other fields do.
void TestDialogSupport::theRequestTypeIsNamed()
{
    Fill();
    auto* options = Child<QComboBox>("actionType");
    // Relies on the form being the first item of the layout around the field. If the form moves,
    // this lookup has to move with it.
    auto* form = qobject_cast<QFormLayout*>(options->parentWidget()->layout()->itemAt(0)->layout());
    QVERIFY(form);
    auto* label = qobject_cast<QLabel*>(form->labelForField(options));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Request Type"));
    // The buddy ties the label to the field for keyboard shortcuts and assistive tools.
    QCOMPARE(label->buddy(), options);
    QVERIFY(label->isVisible());
    Screenshot(QStringLiteral("dialogsupport-type"));
}

// The moc include has to follow because a Q_OBJECT class is declared in this source file itself.
KX_TEST_MAIN_ISOLATED(TestDialogSupport)
#include "tst_dialogsupport.moc"
