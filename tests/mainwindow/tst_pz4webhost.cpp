// The main window as the web layer's host: found through Instance() while the window lives, the
// portal APIs the session options own made by the window, page dials reaching the dial routine
// as dials from outside, the leave question, entering a room, and the diagnostics' answers.
#include "tests/mainwindow/pz4bed.h"

#include "mainwindow/pz4qmlhost.h"
#include "mainwindow/pz4webhost.h"

#include "qml/kxsessionlist.h"
#include "web/troubleshootingapi.h"
#include "web/tutoramaapi.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace KxTest;

namespace {

QUrl viewUrl(const char* name)
{
    return QUrl::fromLocalFile(QString::fromLocal8Bit(qgetenv("KX_TEST_DATA")) + QStringLiteral("/mainwindow/")
                               + QLatin1String(name));
}

CAccountInfo validAccount()
{
    CAccountInfo account;
    account.validated = true;
    account.username = QStringLiteral("ann@example.com");
    account.alias = QStringLiteral("Ann");
    return account;
}

// A window whose main view holds the session options, and so the portal APIs.
struct WebBed : Pz4Bed
{
    WebBed()
        : Pz4Bed(true, true, viewUrl("allobjects.qml"))
    {
        window->SlotXpsAccountInfo(validAccount());
    }
    QObject* Options() const { return window->QmlHost()->SessionOptions(); }
    KX::TroubleShootingApi* Troubleshooting() const { return Options()->findChild<KX::TroubleShootingApi*>(); }
};

// The two ways a page dials: the bridge's call into the web host, and the troubleshooting API.
enum class DialWay { WebHost, Troubleshooting };

QJsonObject answerOf(const QSignalSpy& spy, int index)
{
    return QJsonDocument::fromJson(spy.at(index).at(0).toString().toUtf8()).object();
}

} // namespace

Q_DECLARE_METATYPE(DialWay)

class TestPz4WebHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPz4WebHost")), KX::S_OK); }
    void init() { settingsRemove(QStringLiteral("custom_dataIp")); }

    void hostLivesWithTheWindow();
    void pageDialsAreOutsideDials_data();
    void pageDialsAreOutsideDials();
    void leaveQuestion_data();
    void leaveQuestion();
    void enterRoom();
    void diagnosticsAnswerThePage();
};

void TestPz4WebHost::hostLivesWithTheWindow()
{
    {
        WebBed bed;
        pz4WebHost* host = bed.window->WebHost();
        QVERIFY(host);
        QCOMPARE(KX::KxWebHost::Instance(), host);
        // The session options the view made own the window's real portal APIs.
        QVERIFY(bed.Options());
        QVERIFY(bed.Options()->findChild<KX::TutoramaApi*>());
        QVERIFY(bed.Troubleshooting());
        QCOMPARE(host->ActiveWindow(), static_cast<QWidget*>(bed.window));
        // The window's own signals reach the pages; the others join when the window has them.
        QVERIFY(host->RelayedSignals().contains(QStringLiteral("SignalQmlClearWebCache()")));
        QSignalSpy clear(host, &KX::KxWebHost::SignalQmlClearWebCache);
        emit bed.window->SignalQmlClearWebCache();
        QCOMPARE(clear.count(), 1);
    }
    QCOMPARE(KX::KxWebHost::Instance(), nullptr);
}

void TestPz4WebHost::pageDialsAreOutsideDials_data()
{
    QTest::addColumn<DialWay>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dials");
    QTest::newRow("web host, access code") << DialWay::WebHost << "123456789" << true;
    QTest::newRow("web host, option string") << DialWay::WebHost << "c=dataip|10.9.8.7" << false;
    QTest::newRow("web host, configuration link") << DialWay::WebHost << "CoNfIgabc" << false;
    QTest::newRow("troubleshooting, access code") << DialWay::Troubleshooting << "123456789" << true;
    QTest::newRow("troubleshooting, option string") << DialWay::Troubleshooting << "c=dataip|10.9.8.7" << false;
}

// What a page asks to dial reaches the window's dial routine; a text that would configure the
// client is refused there, as it comes from outside the user's typing.
void TestPz4WebHost::pageDialsAreOutsideDials()
{
    QFETCH(DialWay, way);
    QFETCH(QString, text);
    QFETCH(bool, dials);
    WebBed bed;
    QSignalSpy callNow(bed.window, &pz4::SignalPXCallNow);
    LogCapture log;
    if (way == DialWay::WebHost)
        KX::KxWebHost::Instance()->Dial(text);
    else
        bed.Troubleshooting()->dialAccessCode(QStringLiteral("p1"), text);
    if (dials) {
        QTRY_COMPARE(callNow.count(), 1);
        QCOMPARE(callNow.at(0).at(0).toString(), text);
    } else {
        QCOMPARE(log.Lines().filter(QStringLiteral("from outside refused")).size(), 1);
        QCOMPARE(settingsGetString(QStringLiteral("custom_dataIp"), QString(), false), QString());
        QCOMPARE(callNow.count(), 0);
    }
}

void TestPz4WebHost::leaveQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("stay") << int(QMessageBox::No) << false;
    QTest::newRow("leave") << int(QMessageBox::Yes) << true;
}

void TestPz4WebHost::leaveQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, leaves);
    WebBed bed;
    bed.Options()->setProperty("newRoom", false);
    // The page's question returns at once; the answer decides later.
    QList<bool> decided;
    const KxTest::OpenedDialog opened = KxTest::dialogOpenedBy(
        [&decided] { KX::KxWebHost::Instance()->ConfirmLeaveMeeting([&decided](bool yes) { decided << yes; }); });
    QVERIFY2(!opened.waitedInside, "the page's question was waited for");
    auto* box = qobject_cast<QMessageBox*>(opened.dialog.data());
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Exit current meeting?"));
    QVERIFY(decided.isEmpty());
    box->button(QMessageBox::StandardButton(answer))->click();
    QTRY_COMPARE(decided, QList<bool>{leaves});
    QCOMPARE(bed.Options()->property("newRoom").toBool(), leaves);
}

void TestPz4WebHost::enterRoom()
{
    WebBed bed;
    QSignalSpy entered(KX::KxWebHost::Instance(), &KX::KxWebHost::SignalEnterRoom);
    KX::KxWebHost::Instance()->EnterRoom(QStringLiteral("5551234"));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toString(), QStringLiteral("5551234"));
    QCOMPARE(bed.window->QmlHost()->SessionListModel()->currentRoomAccessCode(), QStringLiteral("5551234"));
}

// The support page's requests carried out by the window's about dialog: the client information,
// and an upload with no capture to send answered as failed at once.
void TestPz4WebHost::diagnosticsAnswerThePage()
{
    WebBed bed;
    KX::TroubleShootingApi* api = bed.Troubleshooting();
    QSignalSpy answers(api, &KX::KxTroubleshootingApi::SignalResult);
    BoxCollector boxes;

    api->getInfo(QStringLiteral("i1"));
    QCOMPARE(answers.count(), 1);
    QVERIFY(answerOf(answers, 0).value(QStringLiteral("result")).toString().startsWith(QStringLiteral("Version: ")));

    api->uploadLastCapture(QStringLiteral("u1"));
    QTRY_COMPARE(answers.count(), 2);
    const QJsonObject upload = answerOf(answers, 1);
    QCOMPARE(upload.value(QStringLiteral("id")).toString(), QStringLiteral("u1"));
    QCOMPARE(upload.value(QStringLiteral("success")).toString(), QStringLiteral("false"));
    QCOMPARE(api->openPromises(), 0);
}

KX_TEST_MAIN_ISOLATED(TestPz4WebHost)
#include "tst_pz4webhost.moc"
