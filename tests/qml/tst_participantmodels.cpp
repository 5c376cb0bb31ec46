// The participant models over a real participant registry: the panels' replay scripts, the
// participant list's search, rights and presenter commands, and the suggestions model.
#include "../panels/chatfixture.h"
#include "../panels/participantscript.h"
#include "qmlfixture.h"
#include "qml/kxmoderatorlist.h"
#include "qml/kxparticipantlist.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxvipparticipantlist.h"

#include "core/services/secretstore.h"
#include "tests/support/isolatedhome.h"

#include <QAbstractItemModelTester>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTranslator>

using KX::KxParticipantList;
using KX::KxParticipantRows;
using KX::KxVipParticipantList;
using namespace PanelsTest;

namespace {

class Notifications : public QObject
{
    Q_OBJECT
signals:
    void participantJoined();
    void participantDisconnected();
};

class ParticipantsHost : public KX::KxQmlHost
{
public:
    ParticipantListDockWidget* participants = nullptr;
    QObject* notifications = nullptr;
    KX::KxParticipantList* model = nullptr;
    bool inCall = true;

    KX::KxParticipantList* ParticipantListModel() override { return model; }

    ParticipantListDockWidget* ParticipantDock() override { return participants; }
    QObject* Notifications() override { return notifications; }
    bool IsConnectedCall() override { return inCall; }
};

// French for the chat channels' labels.
class TestTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (qstrcmp(source, "Public Chat") == 0)
            return QStringLiteral("Discussion publique");
        if (qstrcmp(source, "All Moderators") == 0)
            return QStringLiteral("Tous les modérateurs");
        return QString();
    }
};

QStringList Column(const QAbstractItemModel& model, int role = KxParticipantRows::NameRole)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// A registry, the local user Me ({E5}) on it, both participant models following it.
struct Bed
{
    RegistryBed registry;
    ParticipantsHost host;
    Notifications notifications;
    KxParticipantList all;
    KxVipParticipantList vip;
    QAbstractItemModelTester allTester{&all, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester vipTester{&vip, QAbstractItemModelTester::FailureReportingMode::QtTest};

    explicit Bed(bool withLocal = true)
    {
        host.participants = registry.dock.get();
        host.notifications = &notifications;
        all.initialize();
        vip.initialize();
        if (withLocal)
            registry.dock->AddLocalParticipant(Id("E5"), Id("C5"), QStringLiteral("Me"));
    }
    ParticipantListDockWidget& Dock() { return *registry.dock; }
    CParticipant* Enter(const QString& tag, const QString& name)
    {
        Dock().SlotParticipantEnter(Id("A" + tag), Id("C" + tag), TerminalType::Client, name);
        return registry.Named(name);
    }
    void Set(CParticipant* p, EParticipantState kind, bool on = true) { Dock().UpdateParticipantState(p, kind, on); }
};

} // namespace

class TestParticipantModels : public QObject
{
    Q_OBJECT

private slots:
    void replayScripts_data();
    void replayScripts();
    void rowsFollowTheRegistry();
    void departuresTogether();
    void search();
    void phoneCallersAndChannels();
    void presenterAndLocalRole();
    void presenterAndControllerCommands();
    void sessionOptionsChoosePresentersThroughTheModel();
    void pendingModerators_data();
    void pendingModerators();
    void selection();
    void suggestions_data();
    void suggestions();
    void suggestionsSearchAndUpdates();
    void quickView();
};

// Every script of the registry through the three models that follow it, each watched by the
// model tester; the chat channels never show and the chat dock's re-announcement changes nothing.
void TestParticipantModels::replayScripts_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("arrivals") << "arrivals";
    QTest::newRow("voice") << "voice";
    QTest::newRow("call change") << "callchange";
}

void TestParticipantModels::replayScripts()
{
    QFETCH(QString, script);
    const QStringList lines = ScriptLines(script);
    QVERIFY2(!lines.isEmpty(), qPrintable(script));
    Bed bed(false);
    bed.registry.session.rights.moderator = true;
    KX::KxModeratorList moderators;
    QAbstractItemModelTester moderatorTester(&moderators, QAbstractItemModelTester::FailureReportingMode::QtTest);
    moderators.initialize();
    QSignalSpy joined(&bed.notifications, &Notifications::participantJoined);
    QSignalSpy left(&bed.notifications, &Notifications::participantDisconnected);

    for (const QString& line : lines) {
        QString result;
        const int before = joined.count() + left.count();
        const QStringList rowsBefore = Column(bed.all);
        // The main window ends the models' call before the registry's, as it does in the application.
        if (line.startsWith(QLatin1String("connected ")))
            emit bed.host.SignalConnectedCall(line.endsWith('1'));
        QVERIFY2(RunScriptStep(bed.Dock(), line, &result), qPrintable(line));
        if (line == QLatin1String("reannounce")) {
            QCOMPARE(joined.count() + left.count(), before);
            QCOMPARE(Column(bed.all), rowsBefore);
        }
        // The table and the model list the same people; the model keeps phone callers' voice
        // legs out only while their name is a client id.
        QStringList table;
        for (const QString& row : Rows(bed.Dock()))
            table << row.section(QStringLiteral(" | "), 1, 1);
        for (const QString& name : Column(bed.all)) {
            QVERIFY2(!name.contains(QLatin1String("Chat")) && !name.contains(QLatin1String("Moderators")),
                     qPrintable(line + ": " + name));
        }
        if (line == QLatin1String("show")) {
            QStringList model = Column(bed.all);
            model.removeAll(QStringLiteral("Player"));
            model.removeAll(QStringLiteral("Recorder"));
            table.sort();
            model.sort();
            QCOMPARE(model, table);
            QCOMPARE(bed.all.count(), bed.all.rowCount());
        }
    }
}

// Arrivals, changes and departures, with the notifications and the count the views follow.
void TestParticipantModels::rowsFollowTheRegistry()
{
    Bed bed;
    QSignalSpy joined(&bed.notifications, &Notifications::participantJoined);
    QSignalSpy left(&bed.notifications, &Notifications::participantDisconnected);
    QSignalSpy counted(&bed.all, &KxParticipantList::participantCountChanged);
    CParticipant* ann = bed.Enter("1", "Ann");
    bed.Enter("2", "Bob");
    QCOMPARE(Column(bed.all), (QStringList{"Me", "Ann", "Bob"}));
    QCOMPARE(joined.count(), 2);
    QCOMPARE(counted.count(), 2);
    const QModelIndex first = bed.all.index(1, 0);
    QCOMPARE(QUuid(first.data(KxParticipantRows::GuidRole).toString()), QUuid(Id("A1")));
    // Nobody told this client Ann's role: her row names none.
    QCOMPARE(first.data(KxParticipantRows::RoleTextRole).toString(), QString());
    QCOMPARE(first.data(KxParticipantRows::TimeRole).toString(), ann->joinTime.toString(Qt::TextDate));
    QCOMPARE(first.data(KxParticipantRows::IsSelectedRole), QVariant(false));
    QCOMPARE(bed.all.roleNames().value(KxParticipantRows::IsHostRole), QByteArray("isHost"));
    QCOMPARE(bed.all.roleNames().value(KxParticipantRows::NameRole), QByteArray("name"));
    QVERIFY(!bed.all.index(3, 0).data(KxParticipantRows::NameRole).isValid());

    bed.Set(ann, EParticipantState::handRaised);
    bed.Set(ann, EParticipantState::moderator);
    QCOMPARE(first.data(KxParticipantRows::IsHandRaisedRole), QVariant(true));
    QCOMPARE(first.data(KxParticipantRows::IsModeratorRole), QVariant(true));
    QCOMPARE(first.data(KxParticipantRows::RoleTextRole).toString(), QStringLiteral("Guest Moderator"));
    QCOMPARE(joined.count(), 2);

    // A participant announced under its client id has no row until it is named.
    bed.Dock().SlotParticipantEnter(Id("A3"), Id("C3"), TerminalType::Client, QUuid(Id("C3")).toString().toLower());
    QCOMPARE(bed.all.count(), 3);
    QCOMPARE(joined.count(), 2);

    bed.Dock().SlotParticipantLeave(Id("A1"));
    QCOMPARE(Column(bed.all), (QStringList{"Me", "Bob"}));
    QCOMPARE(left.count(), 1);
    QCOMPARE(counted.count(), 3);

    // The end of the call empties the model at once; its start changes nothing.
    QSignalSpy reset(&bed.all, &QAbstractItemModel::modelReset);
    emit bed.host.SignalConnectedCall(true);
    QCOMPARE(bed.all.rowCount(), 2);
    emit bed.host.SignalConnectedCall(false);
    QCOMPARE(bed.all.rowCount(), 0);
    QCOMPARE(bed.all.count(), 0);
    QCOMPARE(reset.count(), 1);
}

// Many leave in the same moment, their departures queued one after the other, and each removal asks
// the Secret Service for the account (the row's log line names it by the edition): every removal
// takes its own row alone, none runs inside another, and the list ends with those who stayed.
void TestParticipantModels::departuresTogether()
{
    // One hexadecimal digit each; the local user's call is C5.
    const QStringList tags = {"0", "1", "2", "3", "4", "6", "7", "8", "9", "A", "B", "C"};
    const int kLeaving = tags.size();
    Bed bed;
    QSignalSpy left(&bed.notifications, &Notifications::participantDisconnected);
    bed.Enter("F", "Stays");
    for (int i = 0; i < kLeaving; ++i)
        bed.Enter(tags.at(i), QStringLiteral("Guest %1").arg(i));
    QCOMPARE(bed.all.count(), kLeaving + 2);

    int handled = 0;
    int inside = 0;
    bool nested = false;
    for (int i = 0; i < kLeaving; ++i) {
        QMetaObject::invokeMethod(
            &bed.all,
            [&, i] {
                nested = nested || inside > 0;
                ++inside;
                const int before = bed.all.count();
                // Nothing held: the log line's account read goes to the Secret Service.
                SecretStore::ForgetHeld();
                bed.Dock().SlotParticipantLeave(Id("A" + tags.at(i)));
                nested = nested || bed.all.count() != before - 1;
                --inside;
                ++handled;
            },
            Qt::QueuedConnection);
    }
    QTRY_COMPARE(handled, kLeaving);
    QVERIFY(!nested);
    QCOMPARE(Column(bed.all), (QStringList{"Me", "Stays"}));
    QCOMPARE(left.count(), kLeaving);
}

void TestParticipantModels::search()
{
    Bed bed;
    bed.Set(bed.Enter("1", "Ann"), EParticipantState::moderator);
    bed.Enter("2", "Dan");
    bed.Enter("3", "Zoe Model");
    bed.Enter("4", "Hank");

    bed.all.findParticipants(QStringLiteral("mod"));
    QCOMPARE(Column(bed.all), (QStringList{"Ann", "Zoe Model"}));
    QCOMPARE(bed.all.count(), 5);
    bed.all.findParticipants(QStringLiteral("AN"));
    QCOMPARE(Column(bed.all), (QStringList{"Ann", "Dan", "Hank"}));

    // Arrivals during a search take their place by the search, and the count still grows.
    QSignalSpy joined(&bed.notifications, &Notifications::participantJoined);
    bed.Enter("8", "Bea");
    bed.Enter("6", "Nan");
    QCOMPARE(Column(bed.all), (QStringList{"Ann", "Dan", "Hank", "Nan"}));
    QCOMPARE(bed.all.count(), 7);
    QCOMPARE(joined.count(), 2);
    // A change that makes a participant match shows it in its place.
    bed.all.findParticipants(QStringLiteral("host"));
    QCOMPARE(Column(bed.all), QStringList{});
    bed.Set(bed.registry.Named("Dan"), EParticipantState::host);
    bed.Set(bed.registry.Named("Bea"), EParticipantState::host);
    QCOMPARE(Column(bed.all), (QStringList{"Dan", "Bea"}));

    bed.all.stopFindingParticipants();
    QCOMPARE(Column(bed.all), (QStringList{"Me", "Ann", "Dan", "Zoe Model", "Hank", "Bea", "Nan"}));
    // Leaving the search is final: the next arrival does not bring the old text back.
    bed.Enter("7", "Quinn");
    QCOMPARE(bed.all.rowCount(), 8);
}

// Two callers without a call id are two rows and leave one by one; the chat channels enter under
// translated names and are never participants, while a person named like a channel is one.
void TestParticipantModels::phoneCallersAndChannels()
{
    Bed bed;
    bed.Dock().SlotParticipantEnter(kPublicChatChannel, kPublicChatChannel, TerminalType::Channel, QStringLiteral("Chat public"));
    bed.Dock().SlotParticipantEnter(kModeratorsChatChannel, kModeratorsChatChannel, TerminalType::Channel,
                                    QStringLiteral("Tous les modérateurs"));
    bed.Enter("1", "Private Chat");
    CVoiceParticipant first;
    first.channel = QStringLiteral("SIP/100-1");
    CVoiceParticipant second;
    second.channel = QStringLiteral("SIP/100-2");
    QVERIFY(KX::Succeeded(bed.Dock().AddOrUpdateVoiceParticipant(first)));
    QVERIFY(KX::Succeeded(bed.Dock().AddOrUpdateVoiceParticipant(second)));
    QCOMPARE(bed.all.count(), 4);
    QCOMPARE(bed.all.rowCount(), 4);
    QCOMPARE(Column(bed.all).at(1), QStringLiteral("Private Chat"));
    for (const QString& name : Column(bed.all))
        QVERIFY(!name.startsWith(QLatin1String("Chat")) && !name.startsWith(QLatin1String("Tous")));

    // The callers are guests that moderator requests can never name.
    bed.registry.session.rights.host = true;
    bed.registry.session.Take();
    bed.all.selectItems(2, 3);
    bed.all.grantSelectedItemsModeratorRights(true);
    bed.all.addTempModerator(QUuid().toString());
    bed.all.applyModeratorRights();
    QCOMPARE(bed.registry.session.Take(), QStringList{});

    QVERIFY(KX::Succeeded(bed.Dock().VoiceParticipantLeft(first)));
    QCOMPARE(bed.all.count(), 3);
    QVERIFY(KX::Succeeded(bed.Dock().VoiceParticipantLeft(second)));
    QCOMPARE(Column(bed.all), (QStringList{"Me", "Private Chat"}));
}

void TestParticipantModels::presenterAndLocalRole()
{
    Bed bed;
    CParticipant* ann = bed.Enter("1", "Ann");
    QSignalSpy presenter(&bed.all, &KxParticipantList::presenterChanged);
    QSignalSpy localRole(&bed.all, &KxParticipantList::localParticipantRoleChanged);
    QCOMPARE(bed.all.currentPresenter(), QString());

    bed.Set(ann, EParticipantState::presenter);
    QCOMPARE(bed.all.index(1, 0).data(KxParticipantRows::RoleTextRole).toString(), QStringLiteral("Presenting"));
    QCOMPARE(bed.all.currentPresenter(), QStringLiteral("Ann"));
    QCOMPARE(bed.all.property("currentPresenter").toString(), QStringLiteral("Ann"));
    bed.Set(ann, EParticipantState::handRaised);
    QCOMPARE(presenter.count(), 1);
    bed.Set(ann, EParticipantState::presenter, false);
    QCOMPARE(bed.all.currentPresenter(), QStringLiteral("Ann"));

    bed.Set(ann, EParticipantState::moderator);
    QCOMPARE(localRole.count(), 0);
    QCOMPARE(bed.all.localParticipantRole(), QStringLiteral("Guest"));
    bed.Set(bed.Dock().LocalParticipant(), EParticipantState::moderator);
    QCOMPARE(localRole.count(), 1);
    QCOMPARE(bed.all.localParticipantRole(), QStringLiteral("Guest Moderator"));
    bed.Set(bed.Dock().LocalParticipant(), EParticipantState::muted, false);
    QCOMPARE(localRole.count(), 1);
}

// The presenter and controller are told by their flags, not by the translated role text, and a
// search does not hide them from being stopped.
void TestParticipantModels::presenterAndControllerCommands()
{
    ParticipantRoleWords words;
    words.presenting = QStringLiteral("Präsentiert");
    setParticipantRoleWords(words);
    Bed bed;
    CParticipant* ann = bed.Enter("1", "Ann");
    CParticipant* bob = bed.Enter("2", "Bob");
    bed.Enter("3", "Cid");
    bed.Set(ann, EParticipantState::presenter);
    bed.Set(bob, EParticipantState::controller);
    RecordingSession& session = bed.registry.session;
    session.Take();

    QCOMPARE(bed.all.presenterCallGuid(), QString());
    session.rights.presentationGranted = true;
    session.rights.presenterCall = Id("A1").toLower();
    QCOMPARE(QUuid(bed.all.presenterCallGuid()), QUuid(Id("A1")));

    bed.all.findParticipants(QStringLiteral("Cid"));
    bed.all.stopCurrentPresenter();
    bed.all.stopCurrentController();
    QCOMPARE(session.Take(), (QStringList{"GrantPresentation A1 0", "SendClientStatus 'A1' revokecontrol A2"}));

    QCOMPARE(bed.all.makePresenter(Id("A3"), true), int(KX::S_OK));
    QCOMPARE(bed.all.makeController(Id("A3"), false), int(KX::S_OK));
    QCOMPARE(session.Take(), (QStringList{"GrantPresentation A3 1", "GrantControl A3 0"}));
    setParticipantRoleWords(ParticipantRoleWords());
}

// The views' session options grant and stop through the published model: a presenter chosen
// elsewhere is stopped too, and the name comes from the model.
void TestParticipantModels::sessionOptionsChoosePresentersThroughTheModel()
{
    Bed bed;
    bed.host.model = &bed.all;
    CParticipant* ann = bed.Enter("1", "Ann");
    bed.Enter("3", "Cid");
    bed.Set(ann, EParticipantState::presenter);
    RecordingSession& session = bed.registry.session;
    session.Take();
    KX::KxSessionOptions options;
    QCOMPARE(options.currentPresenterName(), QStringLiteral("Ann"));

    options.stopCurrentPresenter();
    QCOMPARE(session.Take(), QStringList{"GrantPresentation A1 0"});
    options.makePresenter(Id("A3"));
    QCOMPARE(session.Take(), QStringList{"GrantPresentation A3 1"});
}

void TestParticipantModels::pendingModerators_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("temp");

    // Steps: "+tag" stars, "-tag" unstars, by call id; temp lists whom isTempModerator names.
    // Ann (A1) is a guest, Bob (A2) a moderator, Me (E5) the local user.
    QTest::newRow("grant and revoke") << "host" << QStringList{"+A1", "-A2"}
                                      << QStringList{"AddModerator C1", "RemoveModerator C2"} << "A1";
    QTest::newRow("last mark wins") << "moderator" << QStringList{"+A1", "-A1", "+A2", "+A2"}
                                    << QStringList{"AddModerator C2", "RemoveModerator C1"} << "A2";
    QTest::newRow("own client never sent") << "host" << QStringList{"+E5", "+F9"} << QStringList{} << "E5 A2";
    QTest::newRow("limited moderator") << "limited" << QStringList{"+A1", "-A2"} << QStringList{} << "A2";
    QTest::newRow("guest") << "guest" << QStringList{"+A1"} << QStringList{} << "A2";
    QTest::newRow("outside a call") << "outside" << QStringList{} << QStringList{} << "";
}

void TestParticipantModels::pendingModerators()
{
    QFETCH(QString, standing);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    QFETCH(QString, temp);

    Bed bed;
    bed.Enter("1", "Ann");
    bed.Set(bed.Enter("2", "Bob"), EParticipantState::moderator);
    PanelRights& rights = bed.registry.session.rights;
    rights.host = standing == "host";
    rights.moderator = standing == "moderator" || standing == "limited";
    rights.limitedModerator = standing == "limited";
    bed.host.inCall = standing != "outside";
    for (const QString& step : qAsConst(steps)) {
        if (step.startsWith('+'))
            bed.all.addTempModerator(Id(step.mid(1)));
        else
            bed.all.removeTempModerator(Id(step.mid(1)));
    }
    QStringList named;
    for (const QString& tag : {"E5", "A1", "A2", "F9"})
        if (bed.all.isTempModerator(Id(tag)))
            named << tag;
    QCOMPARE(named.join(' '), temp);

    bed.registry.session.Take();
    bed.all.applyModeratorRights();
    QCOMPARE(bed.registry.session.Take(), sent);
    // The marks outlive a search and the end of a call, until the list is cleared.
    bed.all.findParticipants(QStringLiteral("zzz"));
    emit bed.host.SignalConnectedCall(false);
    bed.Enter("1", "Ann");
    bed.Set(bed.Enter("2", "Bob"), EParticipantState::moderator);
    bed.all.applyModeratorRights();
    QCOMPARE(bed.registry.session.Take(), sent);
    bed.all.clearModeratorList();
    bed.all.applyModeratorRights();
    QCOMPARE(bed.registry.session.Take(), QStringList{});
}

void TestParticipantModels::selection()
{
    Bed bed;
    bed.Enter("1", "Ann");
    bed.Enter("2", "Bob");
    bed.registry.session.rights.host = true;
    bed.registry.session.Take();
    for (const auto& range : {qMakePair(2, 1), qMakePair(-1, 0), qMakePair(0, 3)})
        bed.all.selectItems(range.first, range.second);
    QCOMPARE(Column(bed.all, KxParticipantRows::IsSelectedRole), (QStringList{"false", "false", "false"}));

    QSignalSpy changed(&bed.all, &QAbstractItemModel::dataChanged);
    bed.all.selectItems(1, 2);
    QCOMPARE(Column(bed.all, KxParticipantRows::IsSelectedRole), (QStringList{"false", "true", "true"}));
    QCOMPARE(changed.count(), 1);
    // Marks stay while people come and go, and leave with their rows.
    bed.Enter("3", "Cid");
    bed.Dock().SlotParticipantLeave(Id("A2"));
    QCOMPARE(Column(bed.all, KxParticipantRows::IsSelectedRole), (QStringList{"false", "true", "false"}));
    bed.all.grantSelectedItemsModeratorRights(true);
    QCOMPARE(bed.registry.session.Take(), QStringList{"AddModerator C1"});
    bed.all.clearSelection();
    bed.all.grantSelectedItemsModeratorRights(false);
    QCOMPARE(bed.registry.session.Take(), QStringList{});

    bed.all.selectItems(0, 2);
    bed.all.findParticipants(QStringLiteral("i"));
    QCOMPARE(Column(bed.all, KxParticipantRows::IsSelectedRole), QStringList{"false"});
    bed.registry.session.rights.host = false;
    bed.all.selectItems(0, 0);
    bed.all.grantSelectedItemsModeratorRights(true);
    QCOMPARE(bed.registry.session.Take(), QStringList{});
}

void TestParticipantModels::suggestions_data()
{
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("suggested");

    QTest::newRow("guest") << QStringList{} << false << false;
    QTest::newRow("moderator") << QStringList{"4"} << false << true;
    QTest::newRow("presenter") << QStringList{"3"} << false << true;
    QTest::newRow("hand raised") << QStringList{"7"} << false << true;
    QTest::newRow("hand accepted, lowered") << QStringList{"7", "8", "-7"} << false << true;
    QTest::newRow("hand lowered") << QStringList{"7", "-7"} << false << false;
    QTest::newRow("controller only") << QStringList{"5"} << false << false;
    QTest::newRow("local presenting") << QStringList{"presenting"} << true << true;
}

void TestParticipantModels::suggestions()
{
    QFETCH(QStringList, states);
    QFETCH(bool, local);
    QFETCH(bool, suggested);

    Bed bed;
    CParticipant* p = local ? bed.Dock().LocalParticipant() : bed.Enter("1", "Ann");
    for (const QString& state : qAsConst(states)) {
        if (state == QLatin1String("presenting")) {
            p->presenting = true;
            bed.Set(p, EParticipantState::muted, !p->muted);
        } else {
            bed.Set(p, EParticipantState(qAbs(state.toInt())), !state.startsWith('-'));
        }
    }
    QCOMPARE(Column(bed.vip), suggested ? QStringList{p->displayName} : QStringList{});
    bed.vip.findParticipants(p->displayName);
    QCOMPARE(Column(bed.vip), QStringList{p->displayName});
}

// Suggestions hold everybody; a change only decides the row. Search by name or role, and the roles
// the model leaves to the full list.
void TestParticipantModels::suggestionsSearchAndUpdates()
{
    Bed bed;
    CParticipant* ann = bed.Enter("1", "Ann");
    CParticipant* dan = bed.Enter("2", "Dan");
    bed.Set(bed.Enter("3", "Zed"), EParticipantState::moderator);
    QCOMPARE(Column(bed.vip), QStringList{"Zed"});

    bed.Set(ann, EParticipantState::handRaised);
    QCOMPARE(Column(bed.vip), (QStringList{"Ann", "Zed"}));
    QCOMPARE(bed.vip.index(0, 0).data(KxParticipantRows::IsHandRaisedRole), QVariant(true));
    bed.Set(ann, EParticipantState::handRaised, false);
    QCOMPARE(Column(bed.vip), QStringList{"Zed"});
    // Two changes of a participant who is not suggested keep it held and findable.
    bed.Set(dan, EParticipantState::muted, false);
    bed.Set(dan, EParticipantState::muted, true);
    bed.vip.findParticipants(QStringLiteral("an"));
    QCOMPARE(Column(bed.vip), (QStringList{"Ann", "Dan"}));
    bed.vip.findParticipants(QStringLiteral("moderator"));
    QCOMPARE(Column(bed.vip), QStringList{"Zed"});
    bed.vip.findParticipants(QString());
    QCOMPARE(Column(bed.vip), QStringList{"Zed"});

    // A later moderator takes its place in arrival order.
    bed.Set(dan, EParticipantState::moderator);
    QCOMPARE(Column(bed.vip), (QStringList{"Dan", "Zed"}));
    QVERIFY(!bed.vip.index(0, 0).data(KxParticipantRows::IsSelectedRole).isValid());
    QVERIFY(!bed.vip.roleNames().contains(KxParticipantRows::IsSelectedRole));
    QVERIFY(!bed.vip.index(2, 0).data(KxParticipantRows::NameRole).isValid());

    bed.Dock().SlotParticipantLeave(Id("A2"));
    QCOMPARE(Column(bed.vip), QStringList{"Zed"});
    emit bed.host.SignalConnectedCall(false);
    QCOMPARE(bed.vip.rowCount(), 0);
}

// The QtQuick lists of everybody and of the suggestions, over a session whose chat dock speaks
// French: role texts, the search, two phone callers, and no channel among the participants.
void TestParticipantModels::quickView()
{
    TestTranslator french;
    QCoreApplication::installTranslator(&french);
    ChatBed chat(false);
    ParticipantsHost host;
    host.participants = chat.registry.dock.get();
    KxParticipantList all;
    KxVipParticipantList vip;
    QAbstractItemModelTester allTester(&all, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester vipTester(&vip, QAbstractItemModelTester::FailureReportingMode::QtTest);
    all.initialize();
    vip.initialize();
    ParticipantListDockWidget& dock = chat.Registry();
    dock.AddLocalParticipant(Id("E5"), Id("C5"), QStringLiteral("Me"));
    QVERIFY(chat.Named(QStringLiteral("Discussion publique")));
    QVERIFY(chat.Named(QStringLiteral("Tous les modérateurs")));
    const QList<QPair<QString, QList<EParticipantState>>> people{
        {"Anna Berg", {EParticipantState::moderator}},
        {"Ravi Kumar", {EParticipantState::presenter}},
        {"Lena Ortiz", {EParticipantState::handRaised}},
        {"Dan Hale", {}},
        {"Jana Novak", {EParticipantState::host, EParticipantState::moderator}}};
    // Client ids C1 to C4 and C6: C5 is the local user's.
    int tag = 1;
    for (const auto& person : people) {
        CParticipant* p = chat.Enter(QStringLiteral("A%1").arg(tag == 5 ? ++tag : tag), person.first);
        ++tag;
        QVERIFY2(p, qPrintable(person.first));
        for (EParticipantState state : person.second)
            chat.SetState(p, state);
    }
    for (const QString& channel : {QStringLiteral("SIP/100-1"), QStringLiteral("SIP/100-2")}) {
        CVoiceParticipant caller;
        caller.channel = channel;
        QVERIFY(KX::Succeeded(dock.AddOrUpdateVoiceParticipant(caller)));
    }
    QCoreApplication::removeTranslator(&french);

    QQuickWidget view;
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    view.rootContext()->setContextProperty(QStringLiteral("KxParticipantListModel"), &all);
    view.rootContext()->setContextProperty(QStringLiteral("KxVipParticipantListModel"), &vip);
    view.setSource(QUrl::fromLocalFile(QmlTest::ViewPath(QStringLiteral("ParticipantsView.qml"))));
    QCOMPARE(view.status(), QQuickWidget::Ready);
    view.resize(560, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto list = [&view](const char* column) {
        auto* item = view.rootObject()->findChild<QQuickItem*>(QLatin1String(column));
        return item ? item->property("list").value<QObject*>() : nullptr;
    };
    QObject* everybody = list("everybody");
    QObject* suggested = list("suggested");
    QVERIFY(everybody && suggested);
    const auto shown = [](QObject* listView) { return listView->property("count").toInt(); };
    // The picture once the scene has drawn the change: the widget draws on its own timer.
    QImage last;
    const auto shot = [&view, &last](const QString& name) {
        QTRY_VERIFY(view.grab().toImage() != last);
        last = view.grab().toImage();
        QmlTest::Screenshot(&view, name);
    };

    QCOMPARE(all.count(), 8);
    QCOMPARE(shown(everybody), 8);
    for (const QString& name : Column(all))
        QVERIFY2(!name.contains(QLatin1String("Discussion")) && !name.contains(QLatin1String("modérateurs")), qPrintable(name));
    QCOMPARE(Column(vip), (QStringList{"Anna Berg", "Ravi Kumar", "Lena Ortiz", "Jana Novak"}));
    QCOMPARE(Column(vip, KxParticipantRows::RoleTextRole),
             (QStringList{"Guest Moderator", "Presenting", "", "Host Moderator"}));
    QCOMPARE(shown(suggested), 4);
    shot(QStringLiteral("participantmodels-everybody.png"));

    QObject* search = view.rootObject()->findChild<QObject*>(QStringLiteral("search"));
    QVERIFY(search);
    search->setProperty("text", QStringLiteral("mod"));
    QCOMPARE(Column(all), (QStringList{"Anna Berg", "Jana Novak"}));
    QTRY_COMPARE(shown(everybody), 2);
    shot(QStringLiteral("participantmodels-mod.png"));
    search->setProperty("text", QStringLiteral("an"));
    QCOMPARE(Column(all), (QStringList{"Anna Berg", "Dan Hale", "Jana Novak"}));
    QCOMPARE(Column(vip), (QStringList{"Anna Berg", "Dan Hale", "Jana Novak"}));
    QTRY_COMPARE(shown(everybody), 3);
    shot(QStringLiteral("participantmodels-an.png"));
    search->setProperty("text", QString());
    QTRY_COMPARE(shown(everybody), 8);
    QCOMPARE(shown(suggested), 4);
}

KX_TEST_MAIN_ISOLATED(TestParticipantModels)
#include "tst_participantmodels.moc"
