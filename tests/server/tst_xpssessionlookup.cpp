#include "xpstestbed.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QTextDocument>
#include <QUuid>

using namespace KX;

namespace {

const QString kCommand = QStringLiteral("getSessionGuidFromPin");

// Hears the lookup's answer the way the session client does.
class LookupReceiver : public QObject
{
    Q_OBJECT
public:
    int answers = 0;
    int response = 0;
    QString reason;
    CActiveSession session;
public slots:
    void SlotXpsSessionGuid(Xps::EXpsRsp eResponse, const QString& strReason, const CActiveSession& rSession)
    {
        ++answers;
        response = eResponse;
        reason = strReason;
        session = rSession;
    }
};

// Every field of the record by name, to compare a reply's outcome field by field.
QVariantMap Fields(const CActiveSession& s)
{
    return {
        {"accessCode", s.accessCode}, {"requestedAccessCode", s.requestedAccessCode}, {"voipPin", s.voipPin},
        {"title", s.title}, {"pointToPoint", s.pointToPoint}, {"ar", s.ar}, {"wasRecorded", s.wasRecorded},
        {"playDuration", s.playDuration}, {"app", s.app}, {"voipIp", s.voipIp}, {"dataServerDns", s.dataServerDns},
        {"dataServerNatIp", s.dataServerNatIp}, {"dataServerIp", s.dataServerIp}, {"dataServerIp2", s.dataServerIp2},
        {"dataServerPort", s.dataServerPort}, {"sessionGuid", s.sessionGuid},
        {"guestSeeParticipantList", s.guestSeeParticipantList}, {"guestPrivateChat", s.guestPrivateChat},
        {"prlm", s.prlm}, {"guestPublicChat", s.guestPublicChat}, {"fm", s.fm}, {"speed", s.speed},
        {"userType", s.userType}, {"isHost", s.isHost}, {"isModerator", s.isModerator}, {"modLim", s.modLim},
        {"valGuest", s.valGuest}, {"clientGuid", s.clientGuid}, {"alias", s.alias},
        {"calcVoiceDialIn", s.calcVoiceDialIn}, {"calcVoiceDialIn2", s.calcVoiceDialIn2},
        {"calcCustomDialIn", s.calcCustomDialIn}, {"calcAllDialIns", s.calcAllDialIns}, {"calcGuestAc", s.calcGuestAc},
        {"moderatorPin", s.moderatorPin}, {"voiceFeatures", s.voiceFeatures}, {"voip", s.voip},
        {"muteOnJoin", s.muteOnJoin}, {"guestUnmuteSelf", s.guestUnmuteSelf}, {"vt", s.vt},
        {"lvRecordUserId", s.lvRecordUserId}, {"useEncryption", s.useEncryption}, {"accountType", int(s.accountType)},
        {"adv", s.adv}, {"voipDns", s.voipDns}, {"message", s.message}, {"recLimitControl", s.recLimitControl},
        {"canSupAsk", s.canSupAsk}, {"canSupOffer", s.canSupOffer}, {"canRC", s.canRC},
        {"canMakePresenter", s.canMakePresenter},
    };
}

// The record a failed lookup leaves: the defaults and the code as asked for.
QVariantMap Failed(const QString& requested, const QString& accessCode)
{
    QVariantMap fields = Fields(CActiveSession());
    fields["requestedAccessCode"] = requested;
    fields["accessCode"] = accessCode;
    return fields;
}

} // namespace

// Looking a session up by its access code: the request, the record a reply makes, and which reply
// is allowed to make it.
class TestXpsSessionLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void request_data();
    void request();
    void nothingSentWithoutCodeOrKey();
    void replies_data();
    void replies();
    void onlyTheNewestLookupCounts_data();
    void onlyTheNewestLookupCounts();
    void noticeComesFirstAsPlainText();

private:
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    QStringList m_mainWindow; // what the main window was told, in order
};

void TestXpsSessionLookup::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsSessionLookup"));
}

void TestXpsSessionLookup::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_mainWindow.clear();
    updateXpsLinks([this](XpsLinks& links) {
        links.setSessionUrls = [this](const QString& feedback, const QString& survey) {
            m_mainWindow.append(QStringLiteral("urls(%1,%2)").arg(feedback, survey));
        };
        links.suppressConnectionFailures = [this](bool on) {
            m_mainWindow.append(QStringLiteral("quiet(%1)").arg(on));
        };
    });
}

void TestXpsSessionLookup::cleanup()
{
    updateXpsLinks([](XpsLinks& links) {
        links.setSessionUrls = nullptr;
        links.suppressConnectionFailures = nullptr;
        links.autoRemoteMode = nullptr;
        links.micDeviceName = nullptr;
        links.speakerDeviceName = nullptr;
    });
    m_bed.reset();
    settingsSetValue(QStringLiteral("pref_encryption"), false);
}

void TestXpsSessionLookup::request_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("remoteSupport");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("otp");
    QTest::addColumn<QString>("parameters");

    QTest::newRow("guest") << false << false << "123456" << ""
                           << "&locationkey=LK-1&pin=123456&mic=Mic%20%231&speaker=";
    QTest::newRow("signed in, one-time password, remote support")
        << true << true << "!12 3&4" << "o=1"
        << "&locationkey=LK-1&eMail=ann%40example.com&pin=12%203%264&fn=ann%40example.com&e=ann%40example.com"
           "&otp=o%3D1&slavemode=true&mic=Mic%20%231&speaker=";
}

void TestXpsSessionLookup::request()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, remoteSupport);
    QFETCH(QString, code);
    QFETCH(QString, otp);
    QFETCH(QString, parameters);

    if (signedIn)
        m_bed->SignIn();
    updateXpsLinks([remoteSupport](XpsLinks& links) {
        links.autoRemoteMode = [remoteSupport] { return remoteSupport; };
        links.micDeviceName = [] { return QStringLiteral("Mic #1"); };
    });
    const int before = m_bed->Commands().size();
    LookupReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->GetSessionGuid(code, otp, &receiver)));
    QVERIFY(m_bed->WaitForCommands(before + 1));
    const QString target = QString::fromLatin1(m_bed->Commands().last().target);
    QVERIFY2(target.endsWith(parameters), qPrintable(target));
    QVERIFY(target.contains(QStringLiteral("&command=") + kCommand + QLatin1Char('&')));
    // The reply keeps the code exactly as it was dialled.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QCOMPARE(receiver.session.requestedAccessCode, code);
}

void TestXpsSessionLookup::nothingSentWithoutCodeOrKey()
{
    LookupReceiver receiver;
    QCOMPARE(m_bed->xps->GetSessionGuid(QString(), QStringLiteral("otp"), &receiver), E_INVALIDARG);
    m_bed->xps->SetLocationKey(QString());
    QCOMPARE(m_bed->xps->GetSessionGuid(QStringLiteral("123"), QString(), &receiver), E_FAIL);
    QTest::qWait(50);
    QCOMPARE(m_bed->web.Connections(), 0);
    QCOMPARE(receiver.answers, 0);
}

void TestXpsSessionLookup::replies_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("response");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QString>("urls");

    const QString guid = QStringLiteral("{5E551011-0000-4000-8000-000000000001}");
    const QVariantMap full{
        {"accessCode", "123456"}, {"requestedAccessCode", "!123456"}, {"voipPin", "777123"},
        {"title", "Board & Staff"}, {"pointToPoint", true}, {"ar", true}, {"wasRecorded", true},
        {"playDuration", 3600}, {"app", "pz5"}, {"voipIp", "10.0.0.9"}, {"dataServerDns", "data.example.com"},
        {"dataServerNatIp", "203.0.113.7"}, {"dataServerIp", "10.0.0.1"}, {"dataServerIp2", "10.0.0.2"},
        {"dataServerPort", 8443}, {"sessionGuid", guid}, {"guestSeeParticipantList", true},
        {"guestPrivateChat", true}, {"prlm", true}, {"guestPublicChat", true}, {"fm", true}, {"speed", 1},
        {"userType", 5}, {"isHost", true}, {"isModerator", true}, {"modLim", true}, {"valGuest", true},
        {"clientGuid", "{C11E0001-0000-4000-8000-0000000000AB}"}, {"alias", "Ann"},
        {"calcVoiceDialIn", "+1 555 0101"}, {"calcVoiceDialIn2", "+1 555 0102"}, {"calcCustomDialIn", "+1 555 0103"},
        {"calcAllDialIns", "US:+1 555 0101;UK:+44 20 0000"}, {"calcGuestAc", "9911"}, {"moderatorPin", "4242"},
        {"voiceFeatures", "cm"}, {"voip", true}, {"muteOnJoin", true}, {"guestUnmuteSelf", true}, {"vt", 3},
        {"lvRecordUserId", "LV-9"}, {"useEncryption", true}, {"accountType", 5}, {"adv", true},
        {"voipDns", "voice.example.com"}, {"message", ""}, {"recLimitControl", true}, {"canSupAsk", false},
        {"canSupOffer", false}, {"canRC", false}, {"canMakePresenter", false},
    };
    QTest::newRow("full") << "ok" << false << 0 << "" << full
                          << "urls(https://www.example.com/feedback?s=1,https://www.example.com/survey?w=400&h=300)";

    // Absent tags give the readers' defaults, which are not all the record's own.
    QVariantMap minimal = Fields(CActiveSession());
    minimal["accessCode"] = "123456";
    minimal["requestedAccessCode"] = "!123456";
    minimal["sessionGuid"] = guid;
    minimal["speed"] = 0;
    minimal["playDuration"] = 0;
    minimal["useEncryption"] = true;
    minimal.remove("clientGuid");
    QTest::newRow("minimal") << "minimal" << false << 0 << "" << minimal << "urls(,)";

    QTest::newRow("wrong types")
        << "wrong-types" << false << 0 << ""
        << QVariantMap{{"speed", 0}, {"playDuration", 0}, {"dataServerPort", 1}, {"isHost", false},
                       {"canRC", false}, {"canSupAsk", true}, {"isModerator", true}}
        << "urls(,)";
    QTest::newRow("null client id") << "null-client" << false << 0 << "" << QVariantMap{{"accessCode", "123456"}}
                                    << "urls(,)";

    QTest::newRow("voice only") << "voice-only" << false << 100 << "voice conference only"
                                << Failed("!123456", "123456") << "";
    QTest::newRow("time-out") << "ok" << true << -1 << "" << Failed("!123456", "123456") << "";
    QTest::newRow("one-time password refused")
        << "otp-refused" << false << 411 << "one-time password refused" << Failed("!123456", "") << "";
    QTest::newRow("error without a number")
        << "plain-error" << false << 99 << "No such session" << Failed("!123456", "") << "";
}

void TestXpsSessionLookup::replies()
{
    QFETCH(QString, variant);
    QFETCH(bool, silent);
    QFETCH(int, response);
    QFETCH(QString, reason);
    QFETCH(QVariantMap, expected);
    QFETCH(QString, urls);

    settingsSetValue(QStringLiteral("pref_encryption"), true);
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    StandInControlApi::Behaviour behaviour;
    behaviour.variant = variant;
    behaviour.silent = silent;
    m_bed->api.Set(kCommand, behaviour);
    // A failed lookup leaves nothing of an earlier one behind.
    CActiveSession earlier;
    earlier.title = QStringLiteral("earlier");
    earlier.speed = 7;
    m_bed->xps->SetActiveSession(earlier);

    LookupReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->GetSessionGuid(QStringLiteral("!123456"), QString(), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QCOMPARE(receiver.response, response);
    QCOMPARE(receiver.reason, reason);
    const QVariantMap actual = Fields(receiver.session);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(actual.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2").arg(it.key(), actual.value(it.key()).toString())));
    QCOMPARE(Fields(m_bed->xps->GetActiveSession()), actual);
    if (response == 0 && !expected.contains(QStringLiteral("clientGuid"))) {
        // Whatever the server sent, the client has a real id of its own in the session.
        const QUuid id(receiver.session.clientGuid);
        QVERIFY2(!id.isNull(), qPrintable(receiver.session.clientGuid));
        QVERIFY(receiver.session.clientGuid.startsWith(QLatin1Char('{')));
    }
    QCOMPARE(m_mainWindow.join(QLatin1Char(';')), urls);
}

void TestXpsSessionLookup::onlyTheNewestLookupCounts_data()
{
    QTest::addColumn<int>("olderDelayMs");
    QTest::addColumn<int>("newerDelayMs");

    QTest::newRow("older answered last") << 300 << 0;
    QTest::newRow("older answered first") << 0 << 300;
}

void TestXpsSessionLookup::onlyTheNewestLookupCounts()
{
    QFETCH(int, olderDelayMs);
    QFETCH(int, newerDelayMs);

    // The older lookup fails, so its reply leaves its mark in the last error code once handled.
    StandInControlApi::Behaviour older;
    older.variant = QStringLiteral("otp-refused");
    older.delayMs = olderDelayMs;
    StandInControlApi::Behaviour newer;
    newer.variant = QStringLiteral("minimal");
    newer.delayMs = newerDelayMs;
    m_bed->api.SetFor(kCommand, QStringLiteral("pin"), QStringLiteral("111"), older);
    m_bed->api.SetFor(kCommand, QStringLiteral("pin"), QStringLiteral("222"), newer);

    LookupReceiver receiver;
    QSignalSpy heard(m_bed->xps.get(), &Xps::SignalXpsSessionGuid);
    // Both leave before either reply can be handled.
    QVERIFY(Succeeded(m_bed->xps->GetSessionGuid(QStringLiteral("111"), QString(), &receiver)));
    QVERIFY(Succeeded(m_bed->xps->GetSessionGuid(QStringLiteral("222"), QString(), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_bed->xps->GetLastErrorCode(), olderDelayMs > 0 ? 411 : 0, XpsTestBed::kWaitMs);
    QTest::qWait(50);

    QCOMPARE(heard.size(), 1);
    QCOMPARE(receiver.answers, 1);
    QCOMPARE(receiver.response, 0);
    QCOMPARE(receiver.session.requestedAccessCode, QStringLiteral("222"));
    QCOMPARE(m_bed->xps->GetActiveSession().requestedAccessCode, QStringLiteral("222"));
    QCOMPARE(m_bed->xps->GetActiveSession().accessCode, QStringLiteral("123456"));
}

void TestXpsSessionLookup::noticeComesFirstAsPlainText()
{
    m_bed->api.SetVariant(kCommand, QStringLiteral("notice"));
    LookupReceiver receiver;
    QString title;
    QString shown;
    bool okAtFirst = true;
    int answersWhileShown = -1;
    QStringList mainWindowWhileShown;
    KxTest::whenBoxShown([&](QMessageBox* box) {
        title = box->windowTitle();
        QTextDocument document;
        document.setHtml(box->text());
        shown = document.toPlainText();
        okAtFirst = box->button(QMessageBox::Ok)->isEnabled();
        answersWhileShown = receiver.answers;
        mainWindowWhileShown = m_mainWindow;
        box->done(QMessageBox::Ok);
    });
    QVERIFY(Succeeded(m_bed->xps->GetSessionGuid(QStringLiteral("123456"), QString(), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QCOMPARE(title, QStringLiteral("Important Notice"));
    QCOMPARE(shown, QStringLiteral("Recorded: <b>be kind</b> & brief"));
    QCOMPARE(receiver.session.message, shown);
    QVERIFY(!okAtFirst);
    QCOMPARE(answersWhileShown, 0);
    QCOMPARE(mainWindowWhileShown.last(), QStringLiteral("quiet(1)"));
    // Connection failures are quiet for a moment longer.
    QCOMPARE(m_mainWindow.last(), QStringLiteral("quiet(1)"));
    QTRY_COMPARE(m_mainWindow.last(), QStringLiteral("quiet(0)"));
}

KX_TEST_MAIN_ISOLATED(TestXpsSessionLookup)
#include "tst_xpssessionlookup.moc"
