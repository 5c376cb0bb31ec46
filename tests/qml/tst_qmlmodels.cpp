/*
 * Drives the three list models behind the QML lists of raised hands, moderators and session rooms,
 * and reads their rows back through the model roles. A test creates a host, then a model, and
 * calls initialize() before it emits the signals of the dock, table or server object that the
 * model follows. The host's pointers and fields supply whatever the model asks for in between. In
 * most tests a QAbstractItemModelTester watches the model and fails the test if row changes are
 * announced wrongly.
 */
#include "../panels/panelsfixture.h"
#include "panels/cparticipant.h"
#include "panels/handraisedockwidget.h"
#include "qml/kxhandraiselist.h"
#include "qml/kxmoderatorlist.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionlist.h"

#include "core/services/settingsstore.h"
#include "server/xps.h"
#include "sessions/sessiontableview.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using KX::KxHandRaiseList;
using KX::KxModeratorList;
using KX::KxSessionList;
using PanelsTest::Id;

namespace {

class Notifications : public QObject
{
    Q_OBJECT
signals:
    void participantRaisedHand();
    void participantLoweredHand();
};

// The session options object of the main view, as far as the room list uses it.
class SessionOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSessionInProgress MEMBER inProgress)
public:
    // Exposed through MEMBER without a notify signal, so assigning it tells nobody. The room list
    // sees the new value when checkConnectedSession is called.
    bool inProgress = false;
signals:
    void sessionAdded();
    void sessionRemoved();
};

// Owns the session table and the hand raise dock, and hands out their addresses. The other
// pointers are borrowed and start null, so a test can run a model with those objects absent.
class ModelsHost : public KX::KxQmlHost
{
public:
    SessionTableView table;
    QObject* sessionOptions = nullptr;
    QString callNumber;

    SessionTableView* SessionTable() override { return &table; }
    QObject* SessionOptions() override { return sessionOptions; }
    QString CurrentCallNumber() override { return callNumber; }

    HandRaiseDockWidget dock;
    ParticipantListDockWidget* participants = nullptr;
    QObject* notifications = nullptr;

    ParticipantListDockWidget* ParticipantDock() override { return participants; }
    HandRaiseDockWidget* HandRaiseDock() override { return &dock; }
    QObject* Notifications() override { return notifications; }
};

// The caller keeps the record alive for as long as a model may refer to it. Passing -1 as client
// class makes a caller that the hand raise list does not accept.
std::unique_ptr<CParticipant> Participant(const QString& name, qint32 clientClass = 1)
{
    auto p = std::make_unique<CParticipant>(false, name);
    p->clientClass = clientClass;
    return p;
}

// Both models keep the name under the first user role.
QStringList Names(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(Qt::UserRole + 1).toString();
    return names;
}

// The moderator count is text, as in the record itself, so a test can pass something that is no
// number. The seat count is the same for all rooms.
CPlannedSession Planned(const QString& name, const QString& code, const QString& moderators = QStringLiteral("0"))
{
    CPlannedSession s;
    s.name = name;
    s.accessCode = code;
    s.moderatorCount = moderators;
    s.seatCount = 2;
    return s;
}

QStringList Codes(const QAbstractItemModel& model)
{
    QStringList codes;
    for (int row = 0; row < model.rowCount(); ++row)
        codes << model.index(row, 0).data(KxSessionList::AccessCodeRole).toString();
    return codes;
}

// A registry with the moderator model following it, the local user Me ({E5}) as the host.
struct ModeratorBed
{
    // The member order matters: the host borrows the registry's dock, and the model works with
    // both. Destruction runs backwards, so the tester and the model are gone before what they
    // depend on.
    PanelsTest::RegistryBed registry;
    ModelsHost host;
    KxModeratorList model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};

    // The dock has to be in the host before initialize(), which is when the model starts to follow
    // it. The local user enters afterwards and gets no row, since being the host does not make Me
    // a moderator.
    ModeratorBed()
    {
        registry.session.rights.host = true;
        host.participants = registry.dock.get();
        model.initialize();
        registry.dock->AddLocalParticipant(Id("E5"), Id("C5"), QStringLiteral("Me"));
    }
    // The tag gives both ids: "1" makes call id A1 and client id C1. The record is then found by
    // name, so names within a bed must differ. The moderator right comes as a separate update
    // after the entry, so the row appears through a state change.
    CParticipant* Enter(const QString& tag, const QString& name, bool moderator)
    {
        registry.dock->SlotParticipantEnter(Id("A" + tag), Id("C" + tag), TerminalType::Client, name);
        CParticipant* p = registry.Named(name);
        if (moderator)
            SetModerator(p, true);
        return p;
    }
    // Goes through the dock instead of setting the field on the record, because the model learns
    // of the change from the dock's update.
    void SetModerator(CParticipant* p, bool on)
    {
        registry.dock->UpdateParticipantState(p, EParticipantState::moderator, on);
    }
};

} // namespace

// The tests build their own host and model, so they do not depend on each other's order.
class TestQmlModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handRaiseQueueFollowsTheDock();
    void handRaiseRowBelongsToItsRecord();
    void handRaiseWithoutNotificationsOrClient();
    void moderatorRowsFollowTheRegistry();
    void moderatorSearch();
    void moderatorPendingGrants_data();
    void moderatorPendingGrants();
    void moderatorSelectionGrants();
    void sessionListFollowsTheTable();
    void sessionCurrentIndexFollowsItsRoom();
    void sessionLastCreatedRoom();
};

// Runs before the tests, so the settings are open under a name of this test's own by the time a
// model uses them.
void TestQmlModels::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestQmlModels")), KX::S_OK);
}

void TestQmlModels::handRaiseQueueFollowsTheDock()
{
    ModelsHost host;
    Notifications notifications;
    host.notifications = &notifications;
    KxHandRaiseList model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.initialize();
    // QML delegates address the roles by these names, so renaming one breaks the bindings without
    // a compile error.
    QCOMPARE(model.roleNames().value(KxHandRaiseList::NameRole), QByteArray("name"));
    QCOMPARE(model.roleNames().value(KxHandRaiseList::RoleTextRole), QByteArray("role"));
    QCOMPARE(model.roleNames().value(KxHandRaiseList::TimeRole), QByteArray("time"));

    QSignalSpy raised(&notifications, &Notifications::participantRaisedHand);
    QSignalSpy lowered(&notifications, &Notifications::participantLoweredHand);
    auto a = Participant(QStringLiteral("Ann"));
    auto b = Participant(QStringLiteral("Bob"));
    auto c = Participant(QStringLiteral("Cid"));
    b->host = true;
    b->moderator = true;
    for (CParticipant* p : {a.get(), b.get(), c.get()})
        emit host.dock.SignalParticipantAdded(p);
    QCOMPARE(Names(model), (QStringList{"Ann", "Bob", "Cid"}));
    // The role text joins the rights of the record: host and moderator together read "Host
    // Moderator".
    QCOMPARE(model.index(1, 0).data(KxHandRaiseList::RoleTextRole).toString(), QStringLiteral("Host Moderator"));
    QCOMPARE(model.index(0, 0).data(KxHandRaiseList::TimeRole).toString(), a->joinTime.toString(Qt::TextDate));
    // The model answers its own roles and nothing for the standard display role.
    QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
    QCOMPARE(raised.count(), 3);

    // Bob is taken from the middle: the rows around him close up in their old order, and one
    // lowered hand is announced.
    emit host.dock.SignalParticipantRemoved(b.get());
    QCOMPARE(Names(model), (QStringList{"Ann", "Cid"}));
    QCOMPARE(lowered.count(), 1);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // A call coming up keeps the queue and the end of the call empties it. The clearing is one
    // reset for the two rows that are left.
    emit host.SignalConnectedCall(true);
    QCOMPARE(model.rowCount(), 2);
    emit host.SignalConnectedCall(false);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.count(), 1);
}

// Two phone callers share a name and a role; one that became presenter since is still found.
void TestQmlModels::handRaiseRowBelongsToItsRecord()
{
    ModelsHost host;
    KxHandRaiseList model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.initialize();
    auto first = Participant(QStringLiteral("Phone"));
    auto second = Participant(QStringLiteral("Phone"));
    emit host.dock.SignalParticipantAdded(first.get());
    emit host.dock.SignalParticipantAdded(second.get());
    QCOMPARE(model.rowCount(), 2);

    // The role text of the second record now differs from the one it was listed with, so looking
    // the row up by name and role would miss it.
    second->presenter = true;
    emit host.dock.SignalParticipantRemoved(second.get());
    QCOMPARE(model.rowCount(), 1);
    // The same record is removed twice. The remaining row has the same name but belongs to the
    // other record, so it must stay.
    emit host.dock.SignalParticipantRemoved(second.get());
    QCOMPARE(model.rowCount(), 1);
    emit host.dock.SignalParticipantRemoved(first.get());
    QCOMPARE(model.rowCount(), 0);
}

void TestQmlModels::handRaiseWithoutNotificationsOrClient()
{
    ModelsHost host;
    Notifications notifications;
    KxHandRaiseList model;
    model.initialize();
    QSignalSpy raised(&notifications, &Notifications::participantRaisedHand);

    host.notifications = &notifications;
    // The client class is not known yet, so there is neither a row nor an announcement, although
    // the notifications object is present.
    auto unknown = Participant(QStringLiteral("Early"), -1);
    emit host.dock.SignalParticipantAdded(unknown.get());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(raised.count(), 0);

    host.notifications = nullptr;
    auto known = Participant(QStringLiteral("Known"));
    emit host.dock.SignalParticipantAdded(known.get());
    // Without a notifications object the row is still added; only the announcement drops out.
    QCOMPARE(model.rowCount(), 1);
    // Row 1 is past the single entry, so the index is invalid and yields an invalid value.
    QVERIFY(!model.index(1, 0).data(KxHandRaiseList::NameRole).isValid());
}

// Joins, rights given and taken, a rename, departures and the end of the call; the chat channels
// enter under translated names and are never listed.
void TestQmlModels::moderatorRowsFollowTheRegistry()
{
    ModeratorBed bed;
    ParticipantListDockWidget& dock = *bed.registry.dock;
    dock.SlotParticipantEnter(kPublicChatChannel, kPublicChatChannel, TerminalType::Channel, QStringLiteral("Chat public"));
    dock.SlotParticipantEnter(kModeratorsChatChannel, kModeratorsChatChannel, TerminalType::Channel,
                              QStringLiteral("Tous les modérateurs"));
    // Even with the moderator right set, the two channels stay out of the list, so they are not
    // excluded merely for lacking it.
    for (const QString& name : {QStringLiteral("Chat public"), QStringLiteral("Tous les modérateurs")})
        bed.SetModerator(bed.registry.Named(name), true);
    CParticipant* ann = bed.Enter("1", "Ann", true);
    CParticipant* bob = bed.Enter("2", "Bob", false);
    QCOMPARE(Names(bed.model), QStringList{"Ann"});
    QCOMPARE(bed.model.index(0, 0).data(KxModeratorList::RoleTextRole).toString(), QStringLiteral("Guest Moderator"));
    // The role holds the call id A1, not the client id C1. Comparing as QUuid keeps the check
    // independent of how the id is written as text.
    QCOMPARE(QUuid(bed.model.index(0, 0).data(KxModeratorList::GuidRole).toString()), QUuid(Id("A1")));
    QCOMPARE(bed.model.index(0, 0).data(KxModeratorList::IsModeratorRole), QVariant(true));

    bed.SetModerator(bob, true);
    QCOMPARE(Names(bed.model), (QStringList{"Ann", "Bob"}));
    bed.registry.dock->UpdateParticipantState(ann, EParticipantState::presenter, true);
    // Becoming presenter replaces the text "Guest Moderator" in place; the row itself stays first.
    QCOMPARE(bed.model.index(0, 0).data(KxModeratorList::RoleTextRole).toString(), QStringLiteral("Presenting"));
    bed.SetModerator(ann, false);
    QCOMPARE(Names(bed.model), QStringList{"Bob"});
    bed.SetModerator(ann, true);
    // Ann returns at the end, not in her old place: losing the right removed her row, and
    // regaining it appended a new one.
    QCOMPARE(Names(bed.model), (QStringList{"Bob", "Ann"}));

    // Departure is reported by the call id, A2 for Bob.
    dock.SlotParticipantLeave(Id("A2"));
    QCOMPARE(Names(bed.model), QStringList{"Ann"});
    emit bed.host.SignalConnectedCall(true);
    QCOMPARE(bed.model.rowCount(), 1);
    emit bed.host.SignalConnectedCall(false);
    QCOMPARE(bed.model.rowCount(), 0);
}

void TestQmlModels::moderatorSearch()
{
    ModeratorBed bed;
    bed.Enter("1", "Ann", true);
    CParticipant* dan = bed.Enter("2", "Dan", true);
    bed.Enter("3", "Zoe", true);
    bed.Enter("4", "Hank", false);

    bed.model.findParticipants(QStringLiteral("mod"));
    // None of the names contains "mod", so the matches come from the role text "Guest Moderator".
    // Hank is no moderator and stays out.
    QCOMPARE(Names(bed.model), (QStringList{"Ann", "Dan", "Zoe"}));
    bed.model.findParticipants(QStringLiteral("AN"));
    // Letter case is ignored: "AN" finds Ann and Dan, while neither Zoe nor her role text contains
    // it.
    QCOMPARE(Names(bed.model), (QStringList{"Ann", "Dan"}));

    // Arrivals and changes during a search show where the search puts them, in joining order.
    bed.Enter("5", "Nan", true);
    bed.Enter("6", "Bea", true);
    // Nan matches and is appended to the result. Bea becomes a moderator too, but stays hidden
    // until the search ends.
    QCOMPARE(Names(bed.model), (QStringList{"Ann", "Dan", "Nan"}));
    bed.SetModerator(bed.registry.Named("Hank"), true);
    QCOMPARE(Names(bed.model), (QStringList{"Ann", "Dan", "Nan", "Hank"}));
    bed.registry.dock->UpdateParticipantState(dan, EParticipantState::presenter, true);
    // Dan's role text changes during the search, but his name still matches, so he keeps his
    // place.
    QCOMPARE(Names(bed.model), (QStringList{"Ann", "Dan", "Nan", "Hank"}));

    bed.model.stopFindingParticipants();
    // The full list returns with Bea in her place. Hank entered before Nan and Bea but comes last,
    // because he became a moderator after them.
    QCOMPARE(Names(bed.model), (QStringList{"Ann", "Dan", "Zoe", "Nan", "Bea", "Hank"}));
    // Six rows end at index 5, so index 6 is the first one past the end.
    QVERIFY(!bed.model.index(6, 0).data(KxModeratorList::NameRole).isValid());
}

void TestQmlModels::moderatorPendingGrants_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("temp");

    // Steps: "+tag" stars, "-tag" unstars, by call id; temp lists whom isTempModerator names.
    QTest::newRow("grant and revoke") << true << QStringList{"+A1", "-A2"}
                                      << QStringList{"AddModerator C1", "RemoveModerator C2"} << "E5 A1";
    // Ann ends unstarred, so the last step alone is sent, and starring Bob twice gives one
    // request. Grants go out before revocations, although Ann's steps came first.
    QTest::newRow("last change wins") << true << QStringList{"+A1", "-A1", "+A2", "+A2"}
                                      << QStringList{"AddModerator C2", "RemoveModerator C1"} << "E5 A2";
    // The host cannot drop the own star, and an id that belongs to no participant is ignored, so
    // nothing is sent.
    QTest::newRow("own and unknown ids") << true << QStringList{"+E5", "-E5", "+F9"} << QStringList{} << "E5";
    // Without the host right the steps have no effect, and even E5 is not named.
    QTest::newRow("not the host") << false << QStringList{"+A1", "-A2"} << QStringList{} << "";
}

void TestQmlModels::moderatorPendingGrants()
{
    QFETCH(bool, host);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    QFETCH(QString, temp);

    ModeratorBed bed;
    bed.Enter("1", "Ann", false);
    bed.Enter("2", "Bob", true);
    // Set after the participants have entered, because the bed starts with the host right switched
    // on.
    bed.registry.session.rights.host = host;
    for (const QString& step : qAsConst(steps)) {
        if (step.startsWith('+'))
            bed.model.addTempModerator(Id(step.mid(1)));
        else
            bed.model.removeTempModerator(Id(step.mid(1)));
    }
    QStringList named;
    // The ids are asked in a fixed order, so the joined text can be compared whatever order the
    // steps had.
    for (const QString& tag : {"E5", "A1", "A2", "F9"})
        if (bed.model.isTempModerator(Id(tag)))
            named << tag;
    QCOMPARE(named.join(' '), temp);

    // Empties the log of requests, so the next Take holds what applyModeratorRights sends and
    // nothing from the setup.
    bed.registry.session.Take();
    bed.model.applyModeratorRights();
    QCOMPARE(bed.registry.session.Take(), sent);
    // The rights come back as updates of the participants; the model itself waits for them.
    QCOMPARE(Names(bed.model), QStringList{"Bob"});

    // Clearing drops the pending changes, so applying once more sends no request.
    bed.model.clearModeratorList();
    bed.model.applyModeratorRights();
    QCOMPARE(bed.registry.session.Take(), QStringList{});
}

// Phone callers have no client id: starring one would name the host's own client to the server.
void TestQmlModels::moderatorSelectionGrants()
{
    ModeratorBed bed;
    bed.Enter("1", "Ann", true);
    // The client id is cleared before Bob gets the moderator right, so his row is created from a
    // record that already lacks it. The rows are then Ann 0, Bob 1 and Cid 2.
    bed.Enter("2", "Bob", false)->clientGuid = QUuid();
    bed.SetModerator(bed.registry.Named("Bob"), true);
    bed.Enter("3", "Cid", true);
    bed.registry.session.Take();

    // Both ends of the range are included and the last row is 2, so 0 to 3 reaches past the end
    // and selects nothing at all.
    bed.model.selectItems(0, 3);
    bed.model.grantSelectedItemsModeratorRights(false);
    QCOMPARE(bed.registry.session.Take(), QStringList{});
    // Rows 0 and 1 are Ann and Bob. Bob has no client id and is skipped, which leaves the one
    // request for C1.
    bed.model.selectItems(0, 1);
    bed.model.grantSelectedItemsModeratorRights(false);
    QCOMPARE(bed.registry.session.Take(), QStringList{"RemoveModerator C1"});
    // Selections add up: rows 1 and 2 join the earlier 0 and 1, so Ann is sent again along with
    // Cid, and Bob is skipped as before.
    bed.model.selectItems(1, 2);
    bed.model.grantSelectedItemsModeratorRights(true);
    QCOMPARE(bed.registry.session.Take(), (QStringList{"AddModerator C1", "AddModerator C3"}));

    // Cid matches the search and was selected, yet nothing is sent: starting a search drops the
    // selection, since row numbers mean other people in the result.
    bed.model.findParticipants(QStringLiteral("c"));
    bed.model.grantSelectedItemsModeratorRights(true);
    QCOMPARE(bed.registry.session.Take(), QStringList{});
    bed.model.clearSelection();
}

void TestQmlModels::sessionListFollowsTheTable()
{
    ModelsHost host;
    SessionOptions options;
    host.sessionOptions = &options;
    KxSessionList model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.initialize();
    QSignalSpy removed(&options, &SessionOptions::sessionRemoved);

    emit host.table.SignalSessionAdded("Weekly", "111", 3, true, 2, true, true);
    // The access code identifies a room. This second 111 is ignored, so the first record keeps its
    // values.
    emit host.table.SignalSessionAdded("Copy", "111", 1, false, 0, false, false);
    emit host.table.SignalSessionAdded("Daily", "222", 1, false, 0, false, false);
    QCOMPARE(Codes(model), (QStringList{"111", "222"}));
    // A plain index, not a persistent one. It stays usable because no rows are added or removed
    // until room 111 itself goes, and it is not read after that.
    const QModelIndex weekly = model.index(0, 0);
    QCOMPARE(weekly.data(KxSessionList::NameRole).toString(), QStringLiteral("Weekly"));
    QCOMPARE(weekly.data(KxSessionList::SeatCountRole).toInt(), 3);
    QCOMPARE(weekly.data(KxSessionList::ModeratorCountRole).toInt(), 2);
    QCOMPARE(weekly.data(KxSessionList::IsRecordingRole).toBool(), true);
    QCOMPARE(weekly.data(KxSessionList::IsOpenRole).toBool(), true);
    QCOMPARE(weekly.data(KxSessionList::HasVoipRole).toBool(), true);
    // The value can be read from C++ but has no role name, so QML delegates cannot reach it.
    QVERIFY(!model.roleNames().contains(KxSessionList::HasVoipRole));
    QCOMPARE(model.roleNames().value(KxSessionList::IsVisibleRole), QByteArray("isVisible"));

    // Showing the join button of a room lasts until its record changes.
    model.setIsVisible(0, true);
    // There is no row 5; the call is ignored and row 0 keeps its button.
    model.setIsVisible(5, true);
    QCOMPARE(weekly.data(KxSessionList::IsVisibleRole).toBool(), true);
    emit host.table.SignalSessionUpdated("Weekly team", "111", 4, false, 1, true, true);
    // An update for a code that is not listed does not create a room, so the count stays at two.
    emit host.table.SignalSessionUpdated("Ghost", "999", 4, false, 1, true, true);
    QCOMPARE(weekly.data(KxSessionList::NameRole).toString(), QStringLiteral("Weekly team"));
    QCOMPARE(weekly.data(KxSessionList::IsVisibleRole).toBool(), false);
    QCOMPARE(model.rowCount(), 2);

    host.callNumber = QStringLiteral("222");
    model.checkConnectedSession();
    // A matching call number alone is not enough: room 222 counts as connected once the options
    // object also reports a session in progress.
    QCOMPARE(model.index(1, 0).data(KxSessionList::IsConnectedRole).toBool(), false);
    options.inProgress = true;
    model.checkConnectedSession();
    QCOMPARE(model.index(1, 0).data(KxSessionList::IsConnectedRole).toBool(), true);
    QCOMPARE(weekly.data(KxSessionList::IsConnectedRole).toBool(), false);

    emit host.table.SignalSessionRemoved("999");
    emit host.table.SignalSessionRemoved("111");
    QCOMPARE(Codes(model), QStringList{"222"});
    // Two announcements for one removed row: the unknown code 999 is announced as well, although
    // the list does not change for it.
    QCOMPARE(removed.count(), 2);
    QCOMPARE(model.getAccessCode(0), QStringLiteral("222"));
    // A row past the end gives an empty code.
    QCOMPARE(model.getAccessCode(1), QString());
    QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());

    QSignalSpy loaded(&model, &KxSessionList::listLoaded);
    emit host.table.SignalListLoadingFinished();
    QCOMPARE(loaded.count(), 1);
    // A failed validation empties the list, including the room still in it.
    emit host.SignalValidateFail();
    QCOMPARE(model.rowCount(), 0);
}

void TestQmlModels::sessionCurrentIndexFollowsItsRoom()
{
    ModelsHost host;
    KxSessionList model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.initialize();
    model.SlotGetSessions(true, {Planned("A", "1"), Planned("B", "2"), Planned("C", "3"), Planned("D", "4")});
    // Row 2 is room C with code "3". The model remembers that code, and the checks below follow it
    // while the row number moves.
    model.setCurrentIndex(2);
    QCOMPARE(model.currentRoomAccessCode(), QStringLiteral("3"));

    // Removing a row above the current one moves the index from 2 to 1, so it still points to room
    // C. Removing room 4 below it leaves the index alone.
    emit host.table.SignalSessionRemoved("1");
    QCOMPARE(model.getCurrentIndex(), 1);
    QCOMPARE(model.currentItem()->accessCode, QStringLiteral("3"));
    emit host.table.SignalSessionRemoved("4");
    QCOMPARE(model.getCurrentIndex(), 1);

    model.SlotGetSessions(true, {Planned("D", "4"), Planned("E", "5"), Planned("C", "3")});
    // In the new order D, E, C the remembered code is found at row 2, not at the old index 1.
    QCOMPARE(model.getCurrentIndex(), 2);
    model.SlotGetSessions(true, {Planned("D", "4")});
    // Room 3 is missing from this list, so there is no current row. The code is kept, so the room
    // can become current again.
    QCOMPARE(model.getCurrentIndex(), -1);
    QVERIFY(!model.currentItem());
    QCOMPARE(model.currentRoomAccessCode(), QStringLiteral("3"));
    // A failed request empties the list. The next successful one brings room 3 back, and it is
    // current again at row 0 without being chosen.
    model.SlotGetSessions(false, {});
    QCOMPARE(model.rowCount(), 0);
    model.SlotGetSessions(true, {Planned("C", "3"), Planned("D", "4")});
    QCOMPARE(model.getCurrentIndex(), 0);

    emit host.table.SignalSessionRemoved("3");
    // Removing the current room itself clears the index and does not pass it on to the neighbour.
    // The code is still remembered.
    QCOMPARE(model.getCurrentIndex(), -1);
    QCOMPARE(model.getCurrentAccessCode(), QStringLiteral("3"));
    model.setCurrentRoomAccessCode(QStringLiteral("4"));
    // Room D is the one row left, so choosing code "4" gives index 0.
    QCOMPARE(model.getCurrentIndex(), 0);
    model.setCurrentIndex(7);
    // Index 7 lies outside the list, so there is no current item to return.
    QVERIFY(!model.currentItem());
}

// The room this client created last becomes current once, after the list is announced.
void TestQmlModels::sessionLastCreatedRoom()
{
    ModelsHost host;
    SessionOptions options;
    host.sessionOptions = &options;
    // Created before the model is initialized. The model is not handed this object, yet it follows
    // the object's signal and reads the new room's name from it.
    Xps xps;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
    // A value left by an earlier run could satisfy the check at the end, so the key is removed
    // first.
    store.remove(QLatin1String(KxSessionList::kLastSessionKey));
    KxSessionList model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.initialize();

    QStringList heard;
    // Two senders write into one list because the order between them matters: the list is
    // announced as loaded before the new room is.
    connect(&model, &KxSessionList::listLoaded, this, [&heard] { heard << "listLoaded"; });
    connect(&options, &SessionOptions::sessionAdded, this, [&heard] { heard << "sessionAdded"; });
    xps.SetNewMeetingName(QStringLiteral("New room"));
    // The new room comes twice with code "2" and is listed once. The count "x" of the first room
    // is no number and is read as 0.
    const CPlannedSessionVector list{Planned("Old", "1", "x"), Planned("New room", "2"), Planned("New room", "2")};
    emit xps.SignalXpsGetSessions(true, list);
    QCOMPARE(Codes(model), (QStringList{"1", "2"}));
    QCOMPARE(model.index(0, 0).data(KxSessionList::ModeratorCountRole).toInt(), 0);
    QCOMPARE(heard, (QStringList{"listLoaded", "sessionAdded"}));
    QCOMPARE(model.getCurrentIndex(), 1);
    // The name is used up once its room is found, which keeps later lists from selecting that room
    // again.
    QCOMPARE(xps.GetNewMeetingName(), QString());
    store.sync();
    // The stored value is the row of the new room: 1, while its access code is "2".
    QCOMPARE(store.value(QLatin1String(KxSessionList::kLastSessionKey)).toInt(), 1);

    heard.clear();
    model.setCurrentIndex(0);
    // The same list arrives again, but the name is spent: no room is announced as added, and the
    // row chosen by hand, 0, stays current.
    emit xps.SignalXpsGetSessions(true, list);
    QCOMPARE(heard, QStringList{"listLoaded"});
    QCOMPARE(model.getCurrentIndex(), 0);
}

QTEST_MAIN(TestQmlModels)
#include "tst_qmlmodels.moc"
