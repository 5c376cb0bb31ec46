// The consent step before a supporter gets remote control, and the control and presentation
// grants around it: what the user is asked, and what reaches the engine and the peer.
#include "tests/mainwindow/pz4bed.h"

#include "panels/cparticipant.h"
#include "panels/kxtextbrowser.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"

#include "tests/support/isolatedhome.h"

#include <QAction>
#include <QInputDialog>
#include <QSignalSpy>
#include <QTranslator>

using namespace KxTest;

namespace {

// Not a hexadecimal text, so no call id in a log line can hold it by chance.
const QString kPin = QStringLiteral("73x91");
const QString kPassword = QStringLiteral("Qx7-secret-pw");

} // namespace

class TestPz4Grants : public QObject
{
    Q_OBJECT

private:
    const QString own = callId("own");
    const QString provider = callId("provider");
    const QString other = callId("other");

    static void signIn(Pz4Bed& bed)
    {
        CAccountInfo account;
        account.validated = true;
        account.username = QStringLiteral("ann@example.com");
        account.password = kPassword;
        bed.window->SlotXpsAccountInfo(account);
    }

    // The call comes up, and the local user and the supporter, who offered support and was
    // accepted, enter it.
    void joinWithSupporter(Pz4Bed& bed)
    {
        bed.client()->QEventConnected(own, true);
        QTRY_VERIFY(bed.window->IsConnectedCall());
        ParticipantListDockWidget* dock = bed.ui().dockParticipants;
        // The window makes the local record when the data call comes up.
        QTRY_VERIFY(dock->LocalParticipant());
        QVERIFY(bed.AddParticipant(provider, QStringLiteral("Sam")));
        QVERIFY(bed.AddParticipant(other, QStringLiteral("Eve")));
    }

private slots:
    // A name of its own: suites running side by side share one Secret Service.
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4Grants")), KX::S_OK); }
    void init() { Options::Reset(); }

    void consent_data();
    void consent();
    void controlGrantsAndRevokes();
    void presenterChangesAnnouncedOnce();
};

void TestPz4Grants::consent_data()
{
    QTest::addColumn<bool>("autoMode");
    QTest::addColumn<QString>("supportLetter"); // "", "yes" or "no": the answer at the dial
    QTest::addColumn<int>("button");            // the answer to a question box; 0: none expected
    QTest::addColumn<QString>("pinFrom");       // "provider", "other" or "": who answers the PIN
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("granted");

    QTest::newRow("asked, yes") << false << QString() << int(QMessageBox::Yes) << QString() << QString() << true;
    QTest::newRow("asked, no") << false << QString() << int(QMessageBox::No) << QString() << QString() << false;
    QTest::newRow("support letter agreed at the dial")
        << false << "yes" << 0 << QString() << QString() << true;
    QTest::newRow("support letter declined at the dial")
        << false << "no" << int(QMessageBox::No) << QString() << QString() << false;
    QTest::newRow("automatic, right PIN") << true << QString() << 0 << "provider" << kPin << true;
    QTest::newRow("automatic, wrong PIN") << true << QString() << 0 << "provider" << "73x92" << false;
    QTest::newRow("automatic, PIN from another call")
        << true << QString() << 0 << "other" << kPin << false;
    QTest::newRow("automatic, no answer") << true << QString() << 0 << QString() << QString() << false;
}

void TestPz4Grants::consent()
{
    QFETCH(bool, autoMode);
    QFETCH(QString, supportLetter);
    QFETCH(int, button);
    QFETCH(QString, pinFrom);
    QFETCH(QString, pin);
    QFETCH(bool, granted);

    Pz4Bed bed;
    LogCapture log;
    signIn(bed);
    if (!supportLetter.isEmpty()) {
        // The letter came with the dial, whose question the local user answers before the call.
        Options::SetOptions(QStringLiteral("s"), Options::Source::Link);
        BoxCollector dialBoxes(supportLetter == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No);
        bed.window->Dial(QStringLiteral("123456789"), false, true, true, pz4::DialSource::Outside);
        QCOMPARE(dialBoxes.texts.size(), 1);
    }
    joinWithSupporter(bed);
    if (autoMode) {
        bed.ui().actionAuto_Support_Mode->setChecked(true);
        answerInput(kPin);
        bed.window->SlotActionAuto_Support_Mode();
        QVERIFY(bed.ui().actionAuto_Support_Mode->isChecked());
        // The injected clock: the supporter's minute passes at once.
        bed.window->SetPinWaitMs(pinFrom == QLatin1String("provider") ? 60000 : 50);
    }

    QStringList asked;
    std::unique_ptr<BoxCollector> boxes;
    if (button) {
        boxes = std::make_unique<BoxCollector>(QMessageBox::StandardButton(button));
    } else if (autoMode) {
        KxTest::whenBoxShown([&, this](QMessageBox* box) {
            asked << box->text();
            if (pinFrom == QLatin1String("other")) {
                bed.window->RemotePinReceived(other, pin);
            } else if (!pinFrom.isEmpty()) {
                bed.window->RemotePinReceived(provider, pin);
                // Only the first answer counts, even from the call that was asked.
                bed.window->RemotePinReceived(provider, kPin);
            }
        });
    }
    bed.window->SetRemoteControllerCall(provider);
    bed.engine->wire.clear();
    QSignalSpy controlGranted(bed.window, &pz4::SignalControlGranted);
    QSignalSpy presentationGranted(bed.window, &pz4::SignalPresentationGranted);
    bed.window->SlotPXPresentationGranted(own, true);

    // The question is shown, not waited for: the grant returns, and the answer decides later.
    if (boxes) {
        QTRY_COMPARE(boxes->texts.size(), 1);
        QCOMPARE(boxes->texts.first(), QStringLiteral("Allow Sam to provide you with remote support?"));
    }
    if (autoMode) {
        QTRY_COMPARE(asked.size(), 1);
        QVERIFY(asked.first().startsWith(QLatin1String("Waiting for Remote PIN to be entered by Sam.")));
    }
    QTRY_COMPARE(controlGranted.count(), 1);
    QStringList wire;
    if (autoMode)
        wire << QStringLiteral("SendCommand %1 c:remotepin:%2").arg(provider, own);
    if (granted)
        wire << QStringLiteral("GrantControl %1 1").arg(provider);
    else
        wire << QStringLiteral("SendCommand %1 c:remotesupport:reject").arg(provider);
    for (const QString& line : wire)
        QVERIFY2(bed.engine->wire.contains(line), qPrintable(bed.engine->wire.join(QLatin1Char('\n'))));
    QCOMPARE(bed.engine->wire.filter(QStringLiteral("GrantControl")).size(), granted ? 1 : 0);
    QCOMPARE(controlGranted.first().at(0).toBool(), granted);
    QCOMPARE(presentationGranted.count(), 1);

    // The consent is spent: the next grant to the local user asks nothing.
    bed.window->SlotPXPresentationGranted(own, true);
    QCOMPARE(controlGranted.count(), 1);

    if (autoMode) {
        // Nobody need be at the machine: the engine grants nothing on its own, and a plain request
        // for control gets it, unasked, only from the supporter who passed the PIN check.
        QVERIFY(!bed.engine->autoRemote);
        bed.engine->wire.clear();
        BoxCollector unasked;
        bed.window->SlotPXControlRequested(other, true);
        bed.window->SlotPXControlRequested(provider, true);
        bed.window->SlotPXClientCommandReceived(other, QStringLiteral("c:remotecontrol:") + other, false);
        QCOMPARE(unasked.texts, QStringList());
        const QStringList answers{QStringLiteral("GrantControl %1 0").arg(other),
                                  QStringLiteral("GrantControl %1 %2").arg(provider).arg(granted),
                                  QStringLiteral("SendCommand %1 c:remotecontrol:reject").arg(other)};
        QCOMPARE(bed.engine->wire, answers);
    }
    const QStringList lines = log.Lines();
    QVERIFY(lines.filter(kPin).isEmpty());
    QVERIFY(lines.filter(kPassword).isEmpty());
}

void TestPz4Grants::controlGrantsAndRevokes()
{
    Pz4Bed bed;
    BoxCollector boxes;
    signIn(bed);
    joinWithSupporter(bed);
    bed.window->SetRemoteControllerCall(provider);
    QSignalSpy accepted(bed.window, &pz4::SignalControlAccepted);
    bed.window->SlotPXControlGranted(own, true);
    QCOMPARE(accepted.count(), 1);
    QTRY_COMPARE(boxes.texts, QStringList{"You are now doing remote control"});
    bed.window->SlotPXControlGranted(own, false);
    QTRY_COMPARE(boxes.texts.size(), 2);
    QCOMPARE(boxes.texts.last(), QStringLiteral("E0010305: Remote control was terminated"));

    // A revoke after a presentation grant has ended the control says nothing.
    bed.window->SlotPXControlGranted(own, true);
    QTRY_COMPARE(boxes.texts.size(), 3);
    bed.window->SlotPXPresentationGranted(provider, true);
    bed.window->SlotPXControlGranted(own, false);
    QTest::qWait(200);
    QCOMPARE(boxes.texts.size(), 3);
    // A grant for a call nobody holds changes nothing.
    bed.window->SlotPXControlGranted(callId("nobody"), true);
    QCOMPARE(accepted.count(), 2);
}

// The host hands the presenter role to Sam: the session client takes the grant at once, and the
// engine confirms it a moment later. The chat tells of each change once.
void TestPz4Grants::presenterChangesAnnouncedOnce()
{
    Pz4Bed bed;
    signIn(bed);
    joinWithSupporter(bed);
    KxTextBrowser* chat = bed.ui().browserChat;
    chat->clear();
    const auto lines = [chat](const char* line) { return chat->toPlainText().count(QString::fromUtf8(line)); };
    const QUuid sam = PanoptixClient::CallIdFromText(provider);
    bed.client()->SlotGrantPresentation(provider, true);
    bed.client()->PresentationGranted(sam, true);
    QTRY_COMPARE(lines("[Presenter]"), 1);
    QTest::qWait(200);
    QCOMPARE(lines("[Presenter]"), 1);

    // Taken back, and given again later: two more changes, two more lines.
    bed.client()->PresentationGranted(sam, false);
    QTRY_COMPARE(lines("[Not Presenter]"), 1);
    bed.client()->SlotGrantPresentation(provider, true);
    bed.client()->PresentationGranted(sam, true);
    QTRY_COMPARE(lines("[Presenter]"), 2);
    QTest::qWait(200);
    QCOMPARE(lines("[Presenter]"), 2);
    QCOMPARE(lines("[Not Presenter]"), 1);

    // In another language the notices are in it.
    class Polish : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "pz4") != 0)
                return QString();
            return qstrcmp(source, "Presenter") == 0 ? QStringLiteral("Prezenter")
                   : qstrcmp(source, "Not Presenter") == 0 ? QStringLiteral("Już nie prezenter") : QString();
        }
    } polish;
    QCoreApplication::installTranslator(&polish);
    bed.client()->PresentationGranted(sam, false);
    QTRY_COMPARE(lines("[Już nie prezenter]"), 1);
    bed.client()->SlotGrantPresentation(provider, true);
    bed.client()->PresentationGranted(sam, true);
    QTRY_COMPARE(lines("[Prezenter]"), 1);
    QCoreApplication::removeTranslator(&polish);
}

KX_TEST_MAIN_ISOLATED(TestPz4Grants)
#include "tst_pz4grants.moc"
