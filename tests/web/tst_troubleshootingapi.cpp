// The troubleshooting API: every request answered exactly once by its event or its time-out, with
// the main window and its diagnostics played by hosts that answer the way the window does.
#include "web/kxwebhost.h"
#include "web/troubleshootingapi.h"

#include "core/services/appversion.h"
#include "core/services/logwindow.h"
#include "core/services/settingsstore.h"
#include "qml/kxqmlhost.h"

#include "tests/support/isolatedhome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KX;
using namespace std::chrono_literals;

namespace {

// Records the calls and reports nothing back by itself unless onMute is set. The tests emit the
// window's signals by hand and so decide when, and whether, a request gets its event.
class QmlHost : public KxQmlHost
{
public:
    // Zero means the dialling has begun. Any other value makes the API answer at once with "dial
    // failed".
    int dialResult = 0;
    QString callNumber;
    QStringList calls;
    // What the window does at once when the microphone is switched.
    std::function<void(bool)> onMute;

    int Dial(const QString& number, bool voice, bool data, bool remember) override
    {
        // The flags are written as digits: a call with all three true is recorded as "Dial
        // 123-456-789 111".
        calls << QStringLiteral("Dial %1 %2%3%4").arg(number).arg(voice).arg(data).arg(remember);
        return dialResult;
    }
    QString CurrentCallNumber() override { return callNumber; }
    void DisconnectAction() override { calls << QStringLiteral("Disconnect"); }
    void MuteLocalParticipant(bool mute) override
    {
        calls << QStringLiteral("Mute %1").arg(mute);
        if (onMute)
            onMute(mute);
    }
};

class WebHost : public KxWebHost
{
public:
    // The three switches start out on the side of success, so a test changes only the one whose
    // failure it looks at.
    bool helpAccepted = true;
    bool driverInstalled = true;
    bool uploadStarts = true;
    QStringList calls;

    bool OpenCaptureHelp() override
    {
        calls << QStringLiteral("Help");
        return helpAccepted;
    }
    void StartPacketCapture() override
    {
        calls << QStringLiteral("Start");
        // The failure is emitted while the API is still inside its own call. A start that works
        // emits nothing here; the test sends SignalCapturingPackets itself.
        if (!driverInstalled)
            emit SignalPacketCaptureStartFailed();
    }
    void StopPacketCapture() override { calls << QStringLiteral("Stop"); }
    void UploadPacketCapture() override
    {
        calls << QStringLiteral("Upload");
        // With true the request remains open until the upload's end is reported; with false it is
        // over before this call returns.
        emit SignalCaptureUploadStarted(uploadStarts);
    }
    void DownloadUpdate() override { calls << QStringLiteral("Update"); }
};

using Act = std::function<void(QmlHost*, WebHost*, TroubleShootingApi*)>;

// One parsed answer. The success field is text because the API sends the strings "true" and
// "false", not JSON booleans.
struct Answer
{
    QString id;
    QString success;
    QString result;
};

} // namespace

// Lets a QVariant carry the function type, which the data table needs for its "act" column and
// QFETCH for reading it back.
Q_DECLARE_METATYPE(Act)

class TestTroubleshootingApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void everyRequestAnsweredOnce();
    void failures_data();
    void failures();
    void oneEventAnswersEveryOpenRequest();
    void duplicateIds();
    void reentrantPage();
    void declinedByUser();

private:
    // The answers so far, each checked to be a well-formed "promiseResult".
    QList<Answer> Answers() const;
    Answer Only(const QString& id) const;

    std::unique_ptr<QmlHost> m_qmlHost;
    std::unique_ptr<WebHost> m_webHost;
    std::unique_ptr<TroubleShootingApi> m_api;
    std::unique_ptr<QSignalSpy> m_answers;
    QStringList m_log;
};

void TestTroubleshootingApi::initTestCase()
{
    QVERIFY(Succeeded(settingsOpen()));
    // The tap holds a pointer to this object, so cleanupTestCase() has to take it off again before
    // the object goes away.
    LogWindow::SetTap([this](const QString& text, int) { m_log << text; });
}

void TestTroubleshootingApi::init()
{
    // The API is given no host as an argument, so both are in place before it is made, and
    // cleanup() destroys it before them.
    m_qmlHost = std::make_unique<QmlHost>();
    m_webHost = std::make_unique<WebHost>();
    m_api = std::make_unique<TroubleShootingApi>();
    // Attached straight after construction, so that not even an answer sent from within a request
    // is missed. It watches the API and is therefore reset first in cleanup().
    m_answers = std::make_unique<QSignalSpy>(m_api.get(), &KxTroubleshootingApi::SignalResult);
    m_log.clear();
}

void TestTroubleshootingApi::cleanup()
{
    m_answers.reset();
    m_api.reset();
    m_webHost.reset();
    m_qmlHost.reset();
}

void TestTroubleshootingApi::cleanupTestCase()
{
    LogWindow::SetTap(nullptr);
}

QList<Answer> TestTroubleshootingApi::Answers() const
{
    QList<Answer> answers;
    for (const QList<QVariant>& signal : *m_answers) {
        const QJsonObject o = QJsonDocument::fromJson(signal.value(0).toString().toUtf8()).object();
        // QJsonObject returns its keys sorted, so this one comparison refuses a missing key as
        // well as an additional one.
        if (o.keys() != QStringList({"action", "id", "result", "success"})
            || o.value(QStringLiteral("action")) != QStringLiteral("promiseResult") || !o.value(QStringLiteral("id")).isString()
            || !o.value(QStringLiteral("success")).isString()) {
            qWarning() << "malformed answer" << signal.value(0).toString();
            // One malformed answer empties the whole list, so the callers' checks on the count or
            // on an id fail instead of passing over it.
            return {};
        }
        answers << Answer{o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("success")).toString(),
                          o.value(QStringLiteral("result")).toString()};
    }
    return answers;
}

Answer TestTroubleshootingApi::Only(const QString& id) const
{
    QList<Answer> found;
    for (const Answer& a : Answers()) {
        if (a.id == id)
            found << a;
    }
    return found.size() == 1 ? found.first() : Answer{QStringLiteral("<%1 answers>").arg(found.size()), {}, {}};
}

void TestTroubleshootingApi::everyRequestAnsweredOnce()
{
    settingsSetValue(QStringLiteral("pref_acctUsername"), QStringLiteral("sam"));
    // The window reports the number without dashes while "123-456-789" was dialled. Request 1
    // still has to succeed, so separators must not count when the two are compared.
    m_qmlHost->callNumber = QStringLiteral("123456789");
    m_api->dialAccessCode(QStringLiteral("1"), QStringLiteral("123-456-789"));
    m_api->hangUpCall(QStringLiteral("2"));
    m_api->muteMic(QStringLiteral("3"));
    m_api->unmuteMic(QStringLiteral("4"));
    m_api->installPacketCaptureDriver(QStringLiteral("5"));
    m_api->startPacketCapture(QStringLiteral("6"));
    m_api->stopPacketCapture(QStringLiteral("7"));
    m_api->uploadLastCapture(QStringLiteral("8"));
    m_api->getInfo(QStringLiteral("9"));
    m_api->downloadUpdate(QStringLiteral("10"));
    // Checked before any event is sent: each request reaches the window during its own call and
    // does not wait for earlier ones to finish.
    QCOMPARE(m_qmlHost->calls, QStringList({"Dial 123-456-789 111", "Disconnect", "Mute 1", "Mute 0"}));
    QCOMPARE(m_webHost->calls, QStringList({"Help", "Start", "Stop", "Upload", "Update"}));
    // The help page and the information answer before the call returns; a started upload waits
    // for its end.
    QCOMPARE(Answers().size(), 2);
    QCOMPARE(Only(QStringLiteral("5")).success, QStringLiteral("true"));
    QCOMPARE(m_webHost->SystemInfoText(), QStringLiteral("Version: %1\nPublic IP: \nUsername: sam\n").arg(GetAppVersion()));
    // Index 1, because the help request was answered first. The \n in this raw string is a
    // backslash and an n, just as JSON writes a line break, and the keys stand in sorted order.
    QCOMPARE(m_answers->at(1).value(0).toString(),
             QStringLiteral(R"({"action":"promiseResult","id":"9","result":"Version: %1\nPublic IP: \nUsername: sam\n","success":"true"})")
                 .arg(GetAppVersion()));

    // Eight events for the eight requests still open. The same signal serves two of them by its
    // value: connected true ends the dialling, false ends the hang-up.
    emit m_qmlHost->SignalConnectedCall(true);
    emit m_qmlHost->SignalConnectedCall(false);
    emit m_qmlHost->SignalLocalMuted(true);
    emit m_qmlHost->SignalLocalMuted(false);
    emit m_webHost->SignalCapturingPackets(true);
    emit m_webHost->SignalCapturingPackets(false);
    emit m_webHost->SignalCaptureUploadComplete(true);
    emit m_webHost->SignalUpdateDownloadComplete(true);
    const QList<Answer> answers = Answers();
    QCOMPARE(answers.size(), 10);
    // Only() also fails on a second answer, so this loop shows that each id was answered exactly
    // once.
    for (int id = 1; id <= 10; ++id)
        QCOMPARE(Only(QString::number(id)).success, QStringLiteral("true"));
    QCOMPARE(m_api->openPromises(), 0);
    // The list is searched for an equal line, not for a part of one. The text ends at "result:"
    // because a hang-up has no result.
    QVERIFY(m_log.contains(QStringLiteral(
        "Promise Object action completed - action:action_hang_up, id:2, success:1, result:")));
    // Later events find nothing open and send nothing.
    emit m_qmlHost->SignalLocalMuted(true);
    emit m_webHost->SignalCaptureUploadComplete(true);
    QCOMPARE(m_answers->size(), 10);
}

// Each row makes a request under the id "x" that must end in failure. Rows with atOnce false rely
// on the time-out, which leaves the result empty.
void TestTroubleshootingApi::failures_data()
{
    QTest::addColumn<Act>("act");
    QTest::addColumn<bool>("atOnce"); // answered before any time-out could run
    QTest::addColumn<QString>("result");

    QTest::newRow("dial refused") << Act([](QmlHost* q, auto, TroubleShootingApi* api) {
        q->dialResult = 1;
        api->dialAccessCode(QStringLiteral("x"), QStringLiteral("555"));
    }) << true << "dial failed";
    // The connected call is 777 and not the 555 that was asked for, so the event must leave the
    // request open until it times out.
    QTest::newRow("another meeting connects") << Act([](QmlHost* q, auto, TroubleShootingApi* api) {
        api->dialAccessCode(QStringLiteral("x"), QStringLiteral("555"));
        q->callNumber = QStringLiteral("777");
        emit q->SignalConnectedCall(true);
    }) << false << "";
    QTest::newRow("no capture driver") << Act([](auto, WebHost* w, TroubleShootingApi* api) {
        w->driverInstalled = false;
        api->startPacketCapture(QStringLiteral("x"));
    }) << true << "driver not installed";
    QTest::newRow("upload cannot start") << Act([](auto, WebHost* w, TroubleShootingApi* api) {
        w->uploadStarts = false;
        api->uploadLastCapture(QStringLiteral("x"));
    }) << true << "upload failed";
    QTest::newRow("upload fails later") << Act([](auto, WebHost* w, TroubleShootingApi* api) {
        api->uploadLastCapture(QStringLiteral("x"));
        emit w->SignalCaptureUploadComplete(false);
    }) << true << "upload failed";
    // The host reports the upload as started, which alone must not count as success.
    QTest::newRow("upload never ends") << Act([](auto, auto, TroubleShootingApi* api) {
        api->uploadLastCapture(QStringLiteral("x"));
    }) << false << "";
    QTest::newRow("browser refuses help") << Act([](auto, WebHost* w, TroubleShootingApi* api) {
        w->helpAccepted = false;
        api->installPacketCaptureDriver(QStringLiteral("x"));
    }) << true << "";
    QTest::newRow("update download fails") << Act([](auto, WebHost* w, TroubleShootingApi* api) {
        api->downloadUpdate(QStringLiteral("x"));
        emit w->SignalUpdateDownloadComplete(false);
    }) << true << "";
    QTest::newRow("hang up without a call") << Act([](auto, auto, TroubleShootingApi* api) {
        api->hangUpCall(QStringLiteral("x"));
    }) << false << "";
    // The signal arrives, but with the state opposite to the one asked for, so it answers nothing.
    QTest::newRow("unmuted while mute asked") << Act([](QmlHost* q, auto, TroubleShootingApi* api) {
        api->muteMic(QStringLiteral("x"));
        emit q->SignalLocalMuted(false);
    }) << false << "";
}

void TestTroubleshootingApi::failures()
{
    QFETCH(Act, act);
    QFETCH(bool, atOnce);
    QFETCH(QString, result);

    // Has to come before the request is made, since a request keeps the time-out that was set when
    // it began.
    m_api->setTimeouts(40ms, 60ms);
    act(m_qmlHost.get(), m_webHost.get(), m_api.get());
    // No event loop has run since the request, so a time-out cannot have fired: one answer here
    // means that the call or its event gave it.
    QCOMPARE(m_answers->size(), atOnce ? 1 : 0);
    QTRY_COMPARE(m_answers->size(), 1);
    QCOMPARE(Only(QStringLiteral("x")).success, QStringLiteral("false"));
    QCOMPARE(Only(QStringLiteral("x")).result, result);
    QCOMPARE(m_api->openPromises(), 0);
    // Nothing more comes for it: neither a late event nor a time-out.
    emit m_qmlHost->SignalConnectedCall(true);
    emit m_webHost->SignalCaptureUploadComplete(true);
    // Longer than both time-outs, so one still running for the answered request would add a second
    // answer.
    QTest::qWait(100);
    QCOMPARE(m_answers->size(), 1);
}

void TestTroubleshootingApi::oneEventAnswersEveryOpenRequest()
{
    m_api->muteMic(QStringLiteral("a"));
    m_api->muteMic(QStringLiteral("b"));
    m_api->unmuteMic(QStringLiteral("c"));
    // Muting answers "a" and "b" together. The request "c" waits for the opposite state and stays
    // open, which the count of 1 below confirms.
    emit m_qmlHost->SignalLocalMuted(true);
    QCOMPARE(Answers().size(), 2);
    QCOMPARE(Only(QStringLiteral("a")).success, QStringLiteral("true"));
    QCOMPARE(Only(QStringLiteral("b")).success, QStringLiteral("true"));
    QCOMPARE(m_api->openPromises(), 1);
}

void TestTroubleshootingApi::duplicateIds()
{
    m_api->setTimeouts(60ms, 60ms);
    // Two requests under one id are two requests: each gets its own answer.
    m_api->muteMic(QStringLiteral("42"));
    m_api->muteMic(QStringLiteral("42"));
    emit m_qmlHost->SignalLocalMuted(true);
    QCOMPARE(Answers().size(), 2);
    QCOMPARE(Answers().at(0).id, QStringLiteral("42"));
    QCOMPARE(Answers().at(1).id, QStringLiteral("42"));

    // The earlier one's time-out leaves the later one open until its own answer.
    m_api->hangUpCall(QStringLiteral("7"));
    // Applies to later requests only: the first "7" keeps its 60 ms, while the second gets ten
    // seconds and cannot time out during this test.
    m_api->setTimeouts(10s, 10s);
    m_api->hangUpCall(QStringLiteral("7"));
    // Two answers came from the mute requests, so the third is the first "7" timing out. The
    // fourth follows when the call ends.
    QTRY_COMPARE(m_answers->size(), 3);
    QCOMPARE(m_api->openPromises(), 1);
    emit m_qmlHost->SignalConnectedCall(false);
    QCOMPARE(m_answers->size(), 4);
    QCOMPARE(Answers().at(2).success, QStringLiteral("false"));
    QCOMPARE(Answers().at(3).success, QStringLiteral("true"));
    QCOMPARE(m_api->openPromises(), 0);
}

void TestTroubleshootingApi::reentrantPage()
{
    m_api->setTimeouts(40ms, 40ms);
    // The window mutes at once, so a request made from inside an answer is answered inside it.
    m_qmlHost->onMute = [this](bool mute) { emit m_qmlHost->SignalLocalMuted(mute); };
    // The handler below refers to this local variable, so no answer may arrive after the function
    // returns. The last check, that no request is open, ensures it.
    int depth = 0;
    connect(m_api.get(), &KxTroubleshootingApi::SignalResult, this, [this, &depth](const QString& json) {
        const QString id = QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("id")).toString();
        ++depth;
        if (id == QLatin1String("first"))
            m_api->muteMic(QStringLiteral("second"));
        else if (id == QLatin1String("slow"))
            m_api->hangUpCall(QStringLiteral("after-timeout"));
        --depth;
    });
    m_api->muteMic(QStringLiteral("first"));
    // Back at zero means the nested answer was handled completely inside the outer one, and both
    // inside the single muteMic() call.
    QCOMPARE(depth, 0);
    QCOMPARE(Answers().size(), 2);
    QCOMPARE(Only(QStringLiteral("first")).success, QStringLiteral("true"));
    QCOMPARE(Only(QStringLiteral("second")).success, QStringLiteral("true"));

    // A page that asks again from inside a time-out's answer.
    m_api->hangUpCall(QStringLiteral("slow"));
    // The two answers from before, then "slow", then "after-timeout", which is asked for while the
    // API is still handling the first time-out and later times out itself.
    QTRY_COMPARE(m_answers->size(), 4);
    QCOMPARE(Only(QStringLiteral("slow")).success, QStringLiteral("false"));
    QCOMPARE(Only(QStringLiteral("after-timeout")).success, QStringLiteral("false"));
    QCOMPARE(m_api->openPromises(), 0);
}

void TestTroubleshootingApi::declinedByUser()
{
    // A refusal is answered directly under the request's own id. The web host must not hear of it,
    // hence the check for an empty call list below.
    m_api->declined(QStringLiteral("9"), QStringLiteral("uploadLastCapture"));
    QCOMPARE(m_answers->size(), 1);
    QCOMPARE(m_answers->at(0).value(0).toString(),
             QStringLiteral(R"({"action":"promiseResult","id":"9","result":"declined","success":"false"})"));
    QVERIFY(m_webHost->calls.isEmpty());
}

KX_TEST_MAIN_ISOLATED(TestTroubleshootingApi)
#include "tst_troubleshootingapi.moc"
