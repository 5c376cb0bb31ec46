// The QML models that talk to the web server, with the stand-in answering: the recordings model
// over the recorder and its table (views and searches, the selection, the replies that change
// recordings, the actions), the room list's requests and the moderator requests.
#include "../sessions/recorderbed.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"
#include "qml/kxparticipantlist.h"
#include "qml/kxqmlhost.h"
#include "qml/kxrecordedvideolist.h"
#include "qml/kxsessionlist.h"

#include "core/services/textutils.h"
#include "prefs/skin.h"
#include "tests/support/isolatedhome.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

using KX::KxRecordedVideoList;
using namespace RecordingsTest;

namespace {

const QString kAutoShare = QString::fromLatin1(DialogRecord::kAutoShareKey);
// The fixture's recordings in the model's order: newer ones went in front as they arrived.
const QStringList kFullList{"12345678", "K-02", "K-01", "K-03", "K-04", "K 6&x"};

class RecordingsHost : public KX::KxQmlHost
{
public:
    DialogRecord* recorder = nullptr;
    KX::KxSessionList rooms;
    Qt::KeyboardModifiers held = Qt::NoModifier;
    bool inCall = false;
    int participants = 2;
    QStringList calls;
    ParticipantListDockWidget* registry = nullptr;

    DialogRecord* RecordDialog() override { return recorder; }
    RecordedTableView* RecordingTable() override { return recorder ? recorder->Table() : nullptr; }
    KX::KxSessionList* SessionListModel() override { return &rooms; }
    Qt::KeyboardModifiers HeldKeys() override { return held; }
    bool IsConnectedCall() override { return inCall; }
    int ParticipantCount() override { return participants; }
    void MuteLocalParticipant(bool mute) override { calls << QStringLiteral("mute %1").arg(Bit(mute)); }
    ParticipantListDockWidget* ParticipantDock() override { return registry; }
};

// Answers every question box with `button` while it lives, and keeps their texts.
class Answerer : public QObject
{
public:
    QStringList questions;

    explicit Answerer(QMessageBox::StandardButton button)
    {
        constexpr int kPollMs = 10;
        m_timer.setInterval(kPollMs);
        connect(&m_timer, &QTimer::timeout, this, [this, button] {
            const auto entries = dialogParentEntries();
            auto* box = entries.isEmpty() ? nullptr : qobject_cast<QMessageBox*>(entries.last().object.data());
            // Boxes live on the asker's stack, so the next one may have the last one's address:
            // only a box that still exists was answered already.
            if (!box || !box->isVisible() || box == m_answered)
                return;
            m_answered = box;
            questions << box->text();
            box->button(button)->click();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
};

QStringList Keys(const QAbstractItemModel& model, int role = KxRecordedVideoList::KeyRole)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex at = model.index(row, 0);
        if (role == KxRecordedVideoList::KeyRole || at.data(role).toBool())
            keys << at.data(KxRecordedVideoList::KeyRole).toString();
    }
    return keys;
}

// The value of a parameter as it went over the wire, still encoded.
QString Wire(const RecordedRequest& request, const QString& name)
{
    const QByteArray query = request.target.mid(request.target.indexOf('?') + 1);
    for (const QByteArray& pair : query.split('&'))
        if (pair.startsWith(name.toLatin1() + '='))
            return QString::fromLatin1(pair.mid(name.size() + 1));
    return QString();
}

} // namespace

class TestQmlModelsServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void listFromTheStandIn();
    void views_data();
    void views();
    void search_data();
    void search();
    void toggle_data();
    void toggle();
    void repliesKeepTheView();
    void trashAndRestore();
    void shareAndLink();
    void stopAsksOnceAndStopsOnce();
    void recordAndPlay();
    void roomsFromTheStandIn();
    void moderatorRequests();

private:
    void Load();
    QStringList Sent(const QStringList& parameters) const { return m_bed->Commands(parameters); }

    TestCa m_ca;
    std::unique_ptr<RecorderBed> m_bed;
    QString m_bedFunction;
    std::unique_ptr<RecordingsHost> m_host;
    std::unique_ptr<KxRecordedVideoList> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestQmlModelsServer::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestQmlModelsServer"));
}

// The rows of one table share a bed: each loads the list anew into a model of its own.
void TestQmlModelsServer::init()
{
    QCOMPARE(settingsSetValue(kAutoShare, false), KX::S_OK);
    if (m_bedFunction != QTest::currentTestFunction()) {
        m_bedFunction = QTest::currentTestFunction();
        m_bed.reset();
        m_bed = std::make_unique<RecorderBed>(m_ca);
        m_bed->recorder->SetTickInterval(std::numeric_limits<int>::max());
        m_bed->bed.api.SetVariant(QStringLiteral("recorder.getRecordings"), QStringLiteral("models"));
    }
    m_host = std::make_unique<RecordingsHost>();
    m_host->recorder = m_bed->recorder.get();
    m_model = std::make_unique<KxRecordedVideoList>();
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_model->initialize();
}

void TestQmlModelsServer::cleanup()
{
    m_tester.reset();
    m_model.reset();
    m_host.reset();
}

void TestQmlModelsServer::cleanupTestCase()
{
    m_bed.reset();
}

// The account's list as the recorder loads it, then the view the panel shows after listLoaded().
void TestQmlModelsServer::Load()
{
    QSignalSpy loaded(m_model.get(), &KxRecordedVideoList::listLoaded);
    m_model->refreshList();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, XpsTestBed::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_bed->recorder->IsRequestPending(), XpsTestBed::kWaitMs);
    m_model->filterList(QString());
}

void TestQmlModelsServer::listFromTheStandIn()
{
    Load();
    QStringList full;
    for (const KX::KxRecordedVideoItem& item : m_model->fullList())
        full << item.key;
    QCOMPARE(full, kFullList);
    QCOMPARE(m_model->roleNames().value(KxRecordedVideoList::KeyRole), QByteArray("key"));
    QCOMPARE(m_model->roleNames().value(KxRecordedVideoList::IsMineRole), QByteArray("isMine"));
    QCOMPARE(int(KxRecordedVideoList::KeyRole), Qt::UserRole + 1);
    QCOMPARE(int(KxRecordedVideoList::IsMineRole), Qt::UserRole + 12);

    const QModelIndex team = m_model->index(0, 0);
    QCOMPARE(team.data(KxRecordedVideoList::NameRole).toString(), QStringLiteral("Team sync"));
    QCOMPARE(team.data(KxRecordedVideoList::NumberRole).toString(), QStringLiteral("333"));
    QCOMPARE(team.data(KxRecordedVideoList::DurationRole).toString(), formatDuration(600));
    QCOMPARE(team.data(KxRecordedVideoList::CreatedDateRole).toString(), QStringLiteral("2016-02-02 14:15:16.5"));
    QCOMPARE(team.data(KxRecordedVideoList::IsMineRole), QVariant(true));
    QCOMPARE(team.data(KxRecordedVideoList::IsRecordingRole), QVariant(false));
    QVERIFY(!m_model->index(0, 0).data(Qt::DisplayRole).isValid());
    QVERIFY(!m_model->index(m_model->rowCount(), 0).data(KxRecordedVideoList::KeyRole).isValid());
    QVERIFY(m_model->isRecordingSharedTo(QStringLiteral("333")));
    QVERIFY(!m_model->isRecordingSharedTo(QString()));

    // A second load of the same list changes nothing but announces it.
    QSignalSpy loaded(m_model.get(), &KxRecordedVideoList::listLoaded);
    m_bed->recorder->SlotRefresh();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, XpsTestBed::kWaitMs);
    QCOMPARE(m_model->fullList().size(), kFullList.size());
}

void TestQmlModelsServer::views_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("shared");

    // Mine or shared, outside the trash; "shared" is to the selected room.
    QTest::newRow("all") << "" << "" << QStringList{"12345678", "K-02", "K-01", "K 6&x"} << QStringList{};
    QTest::newRow("all, room 111 selected") << "" << "111" << QStringList{"12345678", "K-02", "K-01", "K 6&x"}
                                            << QStringList{"K-02"};
    // A room: shared to it, or mine and recorded there.
    QTest::newRow("room 111") << "111" << "" << QStringList{"K-02", "K-01"} << QStringList{"K-02"};
    QTest::newRow("room 333") << "333" << "111" << QStringList{"12345678", "K-02"} << QStringList{"K-02"};
    QTest::newRow("room 999") << "999" << "" << QStringList{} << QStringList{};
    QTest::newRow("trash") << "trash" << "222" << QStringList{"K-04"} << QStringList{"K-04"};
    QTest::newRow("trash hidden") << "notrash" << "" << QStringList{} << QStringList{};
}

void TestQmlModelsServer::views()
{
    QFETCH(QString, view);
    QFETCH(QString, selected);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, shared);

    m_host->rooms.setCurrentRoomAccessCode(selected);
    Load();
    if (view == "trash" || view == "notrash")
        m_model->filterList(view == "trash");
    else
        m_model->filterList(view);
    QCOMPARE(Keys(*m_model), shown);
    QCOMPARE(Keys(*m_model, KxRecordedVideoList::IsSharedToCurrentSessionRole), shared);
}

void TestQmlModelsServer::search_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("name") << QStringList{"SYNC"} << QStringList{"12345678"};
    QTest::newRow("number") << QStringList{"222"} << QStringList{"K-02"};
    QTest::newRow("key") << QStringList{"6&"} << QStringList{"K 6&x"};
    QTest::newRow("month first") << QStringList{"12/31/2015"} << QStringList{"K-01"};
    QTest::newRow("year first") << QStringList{"2015-12-31"} << QStringList{"K-01"};
    QTest::newRow("blanks") << QStringList{"02 02 2016"} << QStringList{"12345678"};
    QTest::newRow("day first is no date") << QStringList{"31.12.2015"} << QStringList{};
    // The recording whose own date is unreadable matches no text that is no date either.
    QTest::newRow("invalid") << QStringList{"13/45/2015"} << QStringList{};
    QTest::newRow("narrowed twice") << QStringList{"o", "r"} << QStringList{"K-02", "K-01"};
    QTest::newRow("empty") << QStringList{""} << QStringList{"12345678", "K-02", "K-01", "K 6&x"};
}

void TestQmlModelsServer::search()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);

    Load();
    m_model->toggle(2);
    for (const QString& text : qAsConst(texts))
        m_model->filterCurrentList(text);
    QCOMPARE(Keys(*m_model), shown);
    // The rows a search keeps stay toggled.
    QCOMPARE(Keys(*m_model, KxRecordedVideoList::IsToggledRole), shown.contains("K-01") ? QStringList{"K-01"} : QStringList{});
}

void TestQmlModelsServer::toggle_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("toggled");

    // Clicks: a row, after "S" with Shift held, after "C" with Control; "r" shows room 111, two
    // rows, and leaves the anchor where it was.
    QTest::newRow("plain") << QStringList{"0", "2", "2"} << QStringList{"K-01"};
    QTest::newRow("control") << QStringList{"0", "C2", "C3", "C0"} << QStringList{"K-01", "K 6&x"};
    QTest::newRow("shift down from a toggled anchor") << QStringList{"0", "S2"}
                                                      << QStringList{"12345678", "K-02", "K-01"};
    QTest::newRow("shift up from a toggled anchor") << QStringList{"3", "S1"} << QStringList{"K-02", "K-01", "K 6&x"};
    QTest::newRow("shift on the anchor") << QStringList{"1", "S1"} << QStringList{"K-02"};
    QTest::newRow("shift from an untoggled anchor") << QStringList{"1", "C1", "S3"} << QStringList{};
    QTest::newRow("shift without an anchor") << QStringList{"S2"} << QStringList{"K-01"};
    QTest::newRow("shift with a stale anchor") << QStringList{"3", "r", "S0"} << QStringList{"K-02"};
    QTest::newRow("outside") << QStringList{"1", "9", "-1"} << QStringList{"K-02"};
}

void TestQmlModelsServer::toggle()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, toggled);

    Load();
    QSignalSpy cleared(m_model.get(), &KxRecordedVideoList::selectionCleared);
    for (const QString& click : qAsConst(clicks)) {
        if (click == "r") {
            m_model->filterList(QStringLiteral("111"));
            continue;
        }
        m_host->held = click.startsWith('S') ? Qt::ShiftModifier : click.startsWith('C') ? Qt::ControlModifier : Qt::NoModifier;
        m_model->toggle(click.right(click.size() - (click.at(0).isLetter() ? 1 : 0)).toInt());
    }
    QCOMPARE(Keys(*m_model, KxRecordedVideoList::IsToggledRole), toggled);
    m_model->clearSelection();
    QCOMPARE(Keys(*m_model, KxRecordedVideoList::IsToggledRole), QStringList{});
    QVERIFY(cleared.count() >= 1);
}

// Update, start and stop replies change the recording where the user is looking, in the view and
// search in force; a recording deleted from the trash leaves it for good.
void TestQmlModelsServer::repliesKeepTheView()
{
    Load();
    m_model->filterList(QStringLiteral("111"));
    m_model->filterCurrentList(QStringLiteral("board"));
    m_model->toggle(0);
    CRecordedSession renamed;
    m_bed->recorder->Table()->GetRecording(QStringLiteral("K-01"), &renamed);
    renamed.name = QStringLiteral("Board review, final");
    QCOMPARE(m_bed->recorder->Table()->UpdateRecording(renamed), KX::S_OK);
    QCOMPARE(Keys(*m_model), QStringList{"K-01"});
    QCOMPARE(m_model->index(0, 0).data(KxRecordedVideoList::NameRole).toString(), renamed.name);
    QCOMPARE(Keys(*m_model, KxRecordedVideoList::IsToggledRole), QStringList{"K-01"});

    CRecordedSession started;
    started.key = QStringLiteral("12345678");
    started.shares = QStringList{"111"};
    emit m_bed->bed.xps->SignalXpsStartRecording(true, started);
    QVERIFY(m_model->isRecordingStarted());
    QCOMPARE(m_model->recordingKey(), started.key);
    QCOMPARE(Keys(*m_model), QStringList{"K-01"});
    m_model->filterList(QStringLiteral("111"));
    QCOMPARE(Keys(*m_model, KxRecordedVideoList::IsRecordingRole), QStringList{"12345678"});
    emit m_bed->bed.xps->SignalXpsStopRecording(true, started);
    QVERIFY(m_model->isRecordingStopped());
    QCOMPARE(Keys(*m_model, KxRecordedVideoList::IsRecordingRole), QStringList{});
    QCOMPARE(Keys(*m_model), (QStringList{"12345678", "K-02", "K-01"}));

    // Deleted: to the trash; deleted from the trash: gone, also from the trash view.
    QSignalSpy loaded(m_model.get(), &KxRecordedVideoList::listLoaded);
    QCOMPARE(m_bed->recorder->Table()->RemoveRecording(QStringLiteral("K-01")), KX::S_OK);
    QCOMPARE(Keys(*m_model), (QStringList{"12345678", "K-02"}));
    m_model->filterList(true);
    QCOMPARE(Keys(*m_model), (QStringList{"K-01", "K-04"}));
    QCOMPARE(m_bed->recorder->Table()->RemoveRecording(QStringLiteral("K-04")), KX::S_OK);
    QCOMPARE(Keys(*m_model), QStringList{"K-01"});
    m_model->filterList(true);
    QCOMPARE(Keys(*m_model), QStringList{"K-01"});
    // A removed row holds back the one list announcement that follows it.
    emit m_bed->recorder->Table()->SignalListLoaded();
    QCOMPARE(loaded.count(), 0);
    emit m_bed->recorder->Table()->SignalListLoaded();
    QCOMPARE(loaded.count(), 1);
}

// Delete after the question, restore only what is selected; the values go out percent-encoded.
void TestQmlModelsServer::trashAndRestore()
{
    Load();
    {
        Answerer no(QMessageBox::No);
        m_model->removeRecording(QStringLiteral("K 6&x"));
        m_model->removeSelected();
        m_model->removeRecording(QString());
        QCOMPARE(no.questions, (QStringList{"Are you sure you want to delete recording\nK 6&x?",
                                            "Are you sure you want to delete the selected recordings?"}));
    }
    {
        Answerer yes(QMessageBox::Yes);
        m_model->toggle(3);
        m_host->held = Qt::ControlModifier;
        m_model->toggle(1);
        m_model->removeSelected();
        QCOMPARE(yes.questions.size(), 1);
    }
    QVERIFY(m_bed->bed.WaitForCommands(5));
    QTRY_COMPARE_WITH_TIMEOUT(Sent({"k"}), (QStringList{"recorder.deleteRecording k=K-02", "recorder.deleteRecording k=K 6&x"}),
                              XpsTestBed::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_bed->recorder->IsRequestPending(), XpsTestBed::kWaitMs);

    m_model->filterList(true);
    m_model->toggle(0);
    m_model->restoreSelected();
    m_model->restoreFromTrash(QString());
    QTRY_COMPARE_WITH_TIMEOUT(Sent({"bDelete", "k"}).size(), 3, XpsTestBed::kWaitMs);
    QCOMPARE(Sent({"bDelete", "k"}).last(), QStringLiteral("recorder.deleteRecording bDelete=false k=K-04"));
    for (const RecordedRequest& request : m_bed->bed.Commands())
        if (StandInControlApi::Value(request, "k") == QLatin1String("K 6&x"))
            QCOMPARE(Wire(request, "k"), QStringLiteral("K%206%26x"));
}

// Sharing never repeats a room; the link is https with the key encoded, copied only on Yes.
void TestQmlModelsServer::shareAndLink()
{
    Skin skin;
    skin.SelectSkin(QString());
    Load();
    // Each request goes on a connection of its own, which reach the service in no set order: the
    // next share waits until the service has the one before, as a user's next click would.
    m_model->shareRecordingTo(QStringLiteral("K-01"), QStringLiteral("555 1"), true);
    QTRY_COMPARE_WITH_TIMEOUT(Sent({"ac", "key", "b"}).size(), 1, XpsTestBed::kWaitMs);
    m_model->shareRecordingTo(QStringLiteral("K-01"), QStringLiteral("555 1"), true);
    QCOMPARE(m_model->index(2, 0).data(KxRecordedVideoList::IsSharedToCurrentSessionRole), QVariant(true));
    QVERIFY(m_model->isRecordingSharedTo(QStringLiteral("555 1")));
    QTRY_COMPARE_WITH_TIMEOUT(Sent({"ac", "key", "b"}).size(), 2, XpsTestBed::kWaitMs);
    m_model->shareRecordingTo(QStringLiteral("K-01"), QStringLiteral("555 1"), false);
    QVERIFY(!m_model->isRecordingSharedTo(QStringLiteral("555 1")));
    QTRY_COMPARE_WITH_TIMEOUT(Sent({"ac", "key", "b"}).size(), 3, XpsTestBed::kWaitMs);
    QCOMPARE(Sent({"ac", "key", "b"}),
             (QStringList{"recorder.shareRecording ac=555 1 key=K-01 b=true", "recorder.shareRecording ac=555 1 key=K-01 b=true",
                          "recorder.shareRecording ac=555 1 key=K-01 b=false"}));
    QCOMPARE(Wire(m_bed->bed.Commands().last(), "ac"), QStringLiteral("555%201"));

    const QString expected = QStringLiteral("https://%1/play?K%206%26x").arg(skin.Current().webHost);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    {
        Answerer no(QMessageBox::No);
        QCOMPARE(m_model->shareLink(QStringLiteral("K 6&x")), expected);
        QCOMPARE(no.questions.size(), 1);
        QVERIFY(no.questions.first().contains(expected));
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    Answerer yes(QMessageBox::Yes);
    m_model->shareLink(QStringLiteral("K 6&x"));
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

// A recording started here, stopped twice from the panel: one share question (the recorder's),
// one share request, one stop request.
void TestQmlModelsServer::stopAsksOnceAndStopsOnce()
{
    QCOMPARE(settingsSetValue(kAutoShare, true), KX::S_OK);
    m_bed->bed.api.SetVariant(QStringLiteral("recorder.record"), QStringLiteral("number"));
    m_bed->Join();
    m_host->inCall = true;
    Load();
    QVERIFY(KX::Succeeded(m_bed->recorder->StartRecording(false)));
    QTRY_COMPARE_WITH_TIMEOUT(m_model->recordingKey(), QStringLiteral("12345678"), XpsTestBed::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_bed->recorder->IsRequestPending(), XpsTestBed::kWaitMs);
    m_bed->recorder->SlotRecordStartConfirmed(true);
    m_model->filterList(QString());
    m_model->setCurrentIndex(0);
    QCOMPARE(m_model->index(0, 0).data(KxRecordedVideoList::IsRecordingRole), QVariant(true));

    Answerer yes(QMessageBox::Yes);
    m_model->stopRecording();
    m_model->stopRecording();
    QCOMPARE(yes.questions, QStringList{"Do you want to share the recording in this meeting?"});
    QTRY_VERIFY_WITH_TIMEOUT(m_model->isRecordingStopped(), XpsTestBed::kWaitMs);
    // The share and the stop leave together, each on a connection of its own: the service may
    // hear them in either order.
    QStringList sent = Sent({"recordingkey", "key", "b"});
    QCOMPARE(sent.value(0), QStringLiteral("recorder.record"));
    sent.removeFirst();
    sent.sort();
    QCOMPARE(sent, (QStringList{"recorder.record recordingkey=12345678", "recorder.shareRecording key=12345678 b=true"}));
}

// Recording asks the recorder and unmutes a lone participant; playing into the meeting sets the
// viewer up at once and starts it later; the playback steps reach the engine.
void TestQmlModelsServer::recordAndPlay()
{
    m_bed->Join();
    m_host->inCall = true;
    Load();
    m_host->participants = 1;
    {
        Answerer cancel(QMessageBox::No);
        QTimer::singleShot(0, m_bed->recorder->InfoDialog(), [this] {
            QTRY_VERIFY(m_bed->recorder->InfoDialog()->isVisible());
            m_bed->recorder->InfoDialog()->reject();
        });
        m_model->recordSession();
    }
    QCOMPARE(m_host->calls, QStringList{"mute 0"});
    m_host->participants = 3;
    m_host->calls.clear();

    // Without a playback viewer the delayed start has nothing to start.
    m_model->setDelayedPlayInterval(0);
    m_model->toggle(0);
    m_bed->engine->Take();
    m_model->playCurrent();
    QCOMPARE(m_bed->recorder->NumberToPlay(), QStringLiteral("12345678"));
    QCOMPARE(m_bed->engine->Take(), (QStringList{"JumpTo 1", "Pause 0"}));
    QTest::qWait(2 * DialogRecord::kDelayMs);
    m_bed->engine->Take();

    m_model->stopAndDisconnectPlayback();
    QVERIFY(m_bed->engine->Take().contains(QStringLiteral("Play 0")));

    // The player's Stop while nothing is recorded stops the player, once, and asks the recorder
    // nothing: a stop of no recording would be read as a start.
    m_model->stopRecording();
    QCOMPARE(m_bed->engine->Take().count(QStringLiteral("Play 0")), 1);
    QTest::qWait(2 * DialogRecord::kDelayMs);
    // Every request sent has reached the server once it is answered.
    QTRY_VERIFY_WITH_TIMEOUT(!m_bed->recorder->IsRequestPending(), XpsTestBed::kWaitMs);
    QVERIFY2(!Sent({}).contains(QStringLiteral("recorder.record")), qPrintable(Sent({}).join(',')));
}

// One list request at a time; one the server never answers stops holding back the next.
void TestQmlModelsServer::roomsFromTheStandIn()
{
    KX::KxSessionList rooms;
    QAbstractItemModelTester tester(&rooms, QAbstractItemModelTester::FailureReportingMode::QtTest);
    rooms.initialize();
    const auto requests = [this] {
        int count = 0;
        for (const RecordedRequest& request : m_bed->bed.Commands())
            count += StandInControlApi::Command(request) == QLatin1String("getMeetings");
        return count;
    };
    const int before = requests();
    m_bed->bed.api.SetVariant(QStringLiteral("getMeetings"), QStringLiteral("planned"));
    rooms.updateSessionList();
    QVERIFY(rooms.isRequestPending());
    rooms.updateSessionList();
    QTRY_COMPARE_WITH_TIMEOUT(rooms.rowCount(), 2, XpsTestBed::kWaitMs);
    QVERIFY(!rooms.isRequestPending());
    QCOMPARE(requests() - before, 1);
    QCOMPARE(rooms.getAccessCode(0), QStringLiteral("555001"));
    QCOMPARE(rooms.index(1, 0).data(KX::KxSessionList::NameRole).toString(), QStringLiteral("Board <b>"));

    StandInControlApi::Behaviour silent;
    silent.silent = true;
    m_bed->bed.api.Set(QStringLiteral("getMeetings"), silent);
    rooms.setRequestTimeout(XpsTestBed::kSilenceMs);
    rooms.updateSessionList();
    QVERIFY(rooms.isRequestPending());
    QTRY_VERIFY_WITH_TIMEOUT(!rooms.isRequestPending(), XpsTestBed::kWaitMs);
    QCOMPARE(rooms.rowCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(requests() - before, 2, XpsTestBed::kWaitMs);
}

// The host's pending grants and removals reach the server as moderator requests, the client ids
// percent-encoded; the host's own client is never named.
void TestQmlModelsServer::moderatorRequests()
{
    m_bed->Join();
    ParticipantListDockWidget registry;
    ParticipantListView table;
    registry.AttachTableView(&table);
    m_host->registry = &registry;
    KX::KxParticipantList all;
    all.initialize();
    const QString ann = QStringLiteral("{A1000000-0000-4000-8000-000000000000}");
    const QString annClient = QStringLiteral("{C1000000-0000-4000-8000-000000000000}");
    const QString bob = QStringLiteral("{A2000000-0000-4000-8000-000000000000}");
    const QString bobClient = QStringLiteral("{C2000000-0000-4000-8000-000000000000}");
    registry.AddLocalParticipant(QStringLiteral("{CA11CA11-0000-4000-8000-000000000001}"),
                                 QStringLiteral("{C5000000-0000-4000-8000-000000000000}"), QStringLiteral("Me"));
    registry.SlotParticipantEnter(ann, annClient, TerminalType::Client, QStringLiteral("Ann"));
    registry.SlotParticipantEnter(bob, bobClient, TerminalType::Client, QStringLiteral("Bob"));
    QCOMPARE(all.count(), 3);

    all.addTempModerator(ann);
    all.removeTempModerator(bob);
    all.addTempModerator(QStringLiteral("{CA11CA11-0000-4000-8000-000000000001}"));
    all.applyModeratorRights();
    const auto sent = [this] {
        QStringList lines;
        for (const RecordedRequest& request : m_bed->bed.Commands()) {
            const QString command = StandInControlApi::Command(request);
            if (command.endsWith(QLatin1String("Moderator")))
                lines << command + ' ' + Wire(request, QStringLiteral("guid"));
        }
        return lines;
    };
    QTRY_COMPARE_WITH_TIMEOUT(sent(), (QStringList{"addModerator %7Bc1000000-0000-4000-8000-000000000000%7D",
                                                   "removeModerator %7Bc2000000-0000-4000-8000-000000000000%7D"}),
                              XpsTestBed::kWaitMs);
}

KX_TEST_MAIN_ISOLATED(TestQmlModelsServer)
#include "tst_qmlmodelsserver.moc"
