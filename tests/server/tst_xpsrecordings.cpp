#include "xpstestbed.h"

#include "tests/support/isolatedhome.h"

#include <QDesktopServices>

using namespace KX;

namespace {

// Hears the recorder and recordings answers a requester is bound to.
class RecordingReceiver : public QObject
{
    Q_OBJECT
public:
    QStringList heard;
    CRecordedSessionVector recordings;
public slots:
    void SlotXpsStartRecording(bool ok, const CRecordedSession& r) { Note("start", ok, r); }
    void SlotXpsStopRecording(bool ok, const CRecordedSession& r) { Note("stop", ok, r); }
    void SlotXpsDeleteRecording(bool ok, const CRecordedSession& r) { Note("delete", ok, r); }
    void SlotXpsUpdateRecording(bool ok, const CRecordedSession& r) { Note("update", ok, r); }
    void SlotXpsUpdateRecordingDurations(bool ok, bool all)
    {
        heard.append(QStringLiteral("durations(%1,%2)").arg(ok).arg(all));
    }
    void SlotXpsPlayRecordingIntoSession(bool ok, const QString& accessCode, const QString& key)
    {
        heard.append(QStringLiteral("play(%1,%2,%3)").arg(ok).arg(accessCode, key));
    }
    void SlotXpsGetVideos(bool ok, const CRecordedSessionVector& list) { NoteList("videos", ok, list); }
    void SlotXpsGetRecordings(bool ok, const CRecordedSessionVector& list) { NoteList("recordings", ok, list); }

private:
    void Note(const char* name, bool ok, const CRecordedSession& r)
    {
        heard.append(QStringLiteral("%1(%2,%3,%4)").arg(QLatin1String(name)).arg(ok).arg(r.key, r.name));
    }
    void NoteList(const char* name, bool ok, const CRecordedSessionVector& list)
    {
        heard.append(QStringLiteral("%1(%2,%3)").arg(QLatin1String(name)).arg(ok).arg(list.size()));
        recordings = list;
    }
};

// Catches what the client would open in a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

using Command = std::function<HRESULT(Xps&, QObject*)>;

CRecordedSession Recording(const QString& key = QStringLiteral("K-0"))
{
    CRecordedSession r;
    r.number = QStringLiteral("123 456");
    r.key = key;
    r.name = QStringLiteral("Q&A");
    r.description = QStringLiteral("a=b c");
    return r;
}

QString Tail(const RecordedRequest& request)
{
    const QString target = QString::fromLatin1(request.target);
    return target.mid(target.indexOf(QStringLiteral("&command="))).remove(QRegularExpression("&skin=[^&]*|&version=[^&]*"));
}

} // namespace

Q_DECLARE_METATYPE(Command)

// Recording the session, and the account's recordings and videos on the service.
class TestXpsRecordings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void recordingsList();
    void failureKeepsTheKey();
    void recordingsPage();

private:
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    UrlCatcher m_urls;
};

void TestXpsRecordings::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsRecordings"));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "Open");
}

void TestXpsRecordings::init()
{
    m_bed = std::make_unique<XpsTestBed>(m_ca);
}

void TestXpsRecordings::cleanup()
{
    m_bed.reset();
}

void TestXpsRecordings::commands_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("heard");

    QTest::newRow("start") << Command([](Xps& x, QObject* r) { return x.StartRecording(Recording(QString()), r); })
                           << "&command=recorder.record&locationkey=LK-1&p=123%20456&d=a%3Db%20c&n=Q%26A"
                           << "start(1,K-77,Q&A)";
    QTest::newRow("stop") << Command([](Xps& x, QObject* r) { return x.StopRecording(Recording("K 1"), r); })
                          << "&command=recorder.record&locationkey=LK-1&p=123%20456&recordingkey=K%201"
                          << "stop(1,K-77,Q&A)";
    QTest::newRow("stop, nothing known")
        << Command([](Xps& x, QObject* r) { return x.StopRecording(CRecordedSession(), r); })
        << "&command=recorder.record&locationkey=LK-1&p=&recordingkey=" << "stop(1,K-77,)";
    QTest::newRow("delete") << Command([](Xps& x, QObject* r) { return x.DeleteRecording(Recording("K&1"), r); })
                            << "&command=recorder.deleteRecording&locationkey=LK-1&k=K%261" << "delete(1,K-1,Q&A)";
    QTest::newRow("update") << Command([](Xps& x, QObject* r) { return x.UpdateRecording(Recording(), r); })
                            << "&command=recorder.updateRecording&locationkey=LK-1&k=K-0&n=Q%26A&d=a%3Db%20c"
                            << "update(1,K-1,Q&A)";
    QTest::newRow("durations") << Command([](Xps& x, QObject* r) { return x.UpdateRecordingDurations(true, r); })
                               << "&command=recorder.updateDurations&locationkey=LK-1&all=true" << "durations(1,1)";
    // The access code that was asked for comes back, not one of the reply's.
    QTest::newRow("play") << Command([](Xps& x, QObject* r) { return x.PlayRecording("12 3", "K/1", r); })
                          << "&command=recorder.play&locationkey=LK-1&p=12%203&k=K%2F1" << "play(1,12 3,PK-5)";
    QTest::newRow("videos") << Command([](Xps& x, QObject* r) { return x.GetVideos(r); })
                            << "&command=getVideos&locationkey=LK-1" << "videos(1,2)";
    QTest::newRow("recordings of a session")
        << Command([](Xps& x, QObject* r) { return x.GetRecordings(r, "555 001"); })
        << "&command=recorder.getRecordings&locationkey=LK-1&ac=555%20001" << "recordings(1,2)";
    QTest::newRow("refresh") << Command([](Xps& x, QObject* r) { return x.RefreshRecordings(r); })
                             << "&command=recorder.getRecordings&locationkey=LK-1" << "recordings(1,2)";
    // Sent for nobody: restore answers lasting receivers, share only the common handling.
    QTest::newRow("restore") << Command([](Xps& x, QObject*) { return x.RestoreRecording(Recording("K=1")); })
                             << "&command=recorder.deleteRecording&locationkey=LK-1&bDelete=false&k=K%3D1" << "";
    QTest::newRow("share") << Command([](Xps& x, QObject*) { return x.ShareRecording("1&2", "k=v", true); })
                           << "&command=recorder.shareRecording&locationkey=LK-1&ac=1%262&key=k%3Dv&b=true" << "";
}

void TestXpsRecordings::commands()
{
    QFETCH(Command, command);
    QFETCH(QString, parameters);
    QFETCH(QString, heard);

    RecordingReceiver receiver;
    QSignalSpy deleted(m_bed->xps.get(), &Xps::SignalXpsDeleteRecording);
    QVERIFY(Succeeded(command(*m_bed->xps, &receiver)));
    QVERIFY(m_bed->WaitForCommands(1));
    QCOMPARE(Tail(m_bed->Commands().first()), parameters);
    if (!heard.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(receiver.heard, QStringList{heard}, XpsTestBed::kWaitMs);
        return;
    }
    if (QTest::currentDataTag() == QLatin1String("restore")) {
        // A restore carries no record: the answer's record is a default one with the reply's key.
        QVERIFY(deleted.wait(XpsTestBed::kWaitMs));
        QCOMPARE(deleted.first().at(0).toBool(), true);
        QCOMPARE(deleted.first().at(1).value<CRecordedSession>().key, QStringLiteral("K-1"));
        QCOMPARE(deleted.first().at(1).value<CRecordedSession>().number, QString());
    }
    QTest::qWait(200);
    QVERIFY(receiver.heard.isEmpty());
}

void TestXpsRecordings::refusedBeforeSending_data()
{
    QTest::addColumn<Command>("command");

    QTest::newRow("start without a number") << Command([](Xps& x, QObject* r) {
        CRecordedSession none = Recording();
        none.number.clear();
        return x.StartRecording(none, r);
    });
    QTest::newRow("delete without a key")
        << Command([](Xps& x, QObject* r) { return x.DeleteRecording(Recording(QString()), r); });
    QTest::newRow("restore without a key")
        << Command([](Xps& x, QObject*) { return x.RestoreRecording(Recording(QString())); });
    QTest::newRow("update without a key")
        << Command([](Xps& x, QObject* r) { return x.UpdateRecording(Recording(QString()), r); });
    QTest::newRow("play without a code") << Command([](Xps& x, QObject* r) { return x.PlayRecording("", "k", r); });
    QTest::newRow("play without a key") << Command([](Xps& x, QObject* r) { return x.PlayRecording("1", "", r); });
}

void TestXpsRecordings::refusedBeforeSending()
{
    QFETCH(Command, command);

    RecordingReceiver receiver;
    QCOMPARE(command(*m_bed->xps, &receiver), E_INVALIDARG);
    QTest::qWait(50);
    QCOMPARE(m_bed->web.Connections(), 0);
    QVERIFY(receiver.heard.isEmpty());
}

void TestXpsRecordings::recordingsList()
{
    RecordingReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->GetRecordings(&receiver, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 1, XpsTestBed::kWaitMs);
    QCOMPARE(receiver.recordings.size(), 2);
    const CRecordedSession& full = receiver.recordings.at(0);
    QCOMPARE((QStringList{full.key, full.name, full.pw, full.description, full.u, full.number, full.createdDate}),
             (QStringList{"R-1", "Board & Staff", "x1", "Q<4> review", "u1", "555001", "2026-12-01 10:00"}));
    QCOMPARE(full.duration, 3600);
    QVERIFY(full.isInTrashCan && full.isLocked && full.au && full.isMine && full.mayPlayIntoSession);
    QVERIFY(!full.hasData && !full.hasVoice);
    // Empty parts are kept.
    QCOMPARE(full.shares, (QStringList{"ann@example.com", "bob@example.com", ""}));

    // Missing media flags mean the media are there; missing shares one empty share; a length
    // that is not a number none.
    const CRecordedSession& sparse = receiver.recordings.at(1);
    QVERIFY(sparse.hasData && sparse.hasVoice);
    QCOMPARE(sparse.duration, 0);
    QCOMPARE(sparse.shares, QStringList{QString()});
    QCOMPARE(CRecordedSession().duration, -1);

    // No recordings at all is still a successful answer.
    m_bed->api.SetVariant(QStringLiteral("recorder.getRecordings"), QStringLiteral("empty"));
    QVERIFY(Succeeded(m_bed->xps->GetRecordings(&receiver, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 2, XpsTestBed::kWaitMs);
    QCOMPARE(receiver.heard.last(), QStringLiteral("recordings(1,0)"));

    // A failed one is an empty one.
    StandInControlApi::Behaviour failing;
    failing.failStatus = 500;
    m_bed->api.Set(QStringLiteral("getVideos"), failing);
    QVERIFY(Succeeded(m_bed->xps->GetVideos(&receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 3, XpsTestBed::kWaitMs);
    QCOMPARE(receiver.heard.last(), QStringLiteral("videos(0,0)"));
}

void TestXpsRecordings::failureKeepsTheKey()
{
    m_bed->api.SetVariant(QStringLiteral("recorder.record"), QStringLiteral("refused"));
    StandInControlApi::Behaviour failing;
    failing.failStatus = 500;
    m_bed->api.Set(QStringLiteral("recorder.updateRecording"), failing);
    RecordingReceiver receiver;
    QVERIFY(Succeeded(m_bed->xps->StopRecording(Recording("K-OLD"), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 1, XpsTestBed::kWaitMs);
    QVERIFY(Succeeded(m_bed->xps->UpdateRecording(Recording("K-OLD"), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.heard.size(), 2, XpsTestBed::kWaitMs);
    QCOMPARE(receiver.heard, (QStringList{"stop(0,K-OLD,Q&A)", "update(0,K-OLD,Q&A)"}));
}

void TestXpsRecordings::recordingsPage()
{
    m_bed->SignIn();
    m_urls.opened.clear();
    QCOMPARE(m_bed->xps->OpenRecordingsPage(), S_OK);
    QCOMPARE(m_bed->Commands().size(), 1);
    QCOMPARE(m_urls.opened.size(), 1);
    const QUrl opened = m_urls.opened.first();
    QCOMPARE(opened.path(), QStringLiteral("/recordings"));
    QCOMPARE(opened.query(QUrl::FullyEncoded), QStringLiteral("pz4=true&locale=en&eMail=ann%40example.com"));
}

KX_TEST_MAIN_ISOLATED(TestXpsRecordings)
#include "tst_xpsrecordings.moc"
