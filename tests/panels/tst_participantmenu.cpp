// The participant table under X: which menu entries a user sees and may use, what each chosen
// entry asks of the session, the state icon's quick action, sorting, and how the list looks.
#include "panelsfixture.h"

#include "panels/participantmenu.h"
#include "tests/dialogs/boxcollector.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/popupmenu.h"

#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>

using namespace PanelsTest;

namespace {

// Rights of the local user, by words: host, moderator, limited, presenter (the local user
// presents), granted (somebody presents, "B2"), type2, p2p, nosupport (session refuses offers).
PanelRights RightsOf(const QString& words)
{
    // Each word is looked for as a substring of the whole string, so order and separators do not
    // matter, but a new word must not contain an old one. "moderator type2" gives a moderator with
    // userType 2, and an empty string a guest with userType 1.
    PanelRights r;
    r.host = words.contains("host");
    r.moderator = words.contains("moderator");
    r.limitedModerator = words.contains("limited");
    r.localPresenter = words.contains("presenter");
    r.presentationGranted = r.localPresenter || words.contains("granted");
    // The local presenter wins over "granted": "presenter" gives E5, "granted" alone gives B2, and
    // with neither word the call is empty.
    r.presenterCall = r.localPresenter ? Id("E5") : r.presentationGranted ? Id("B2") : QString();
    r.userType = words.contains("type2") ? 2 : 1;
    r.pointToPoint = words.contains("p2p");
    // On unless it is refused, so most rows need no word for it.
    r.canSupOffer = !words.contains("nosupport");
    // The same call id that init() gives the local participant "Me".
    r.ownCall = Id("E5");
    return r;
}

// A target by flags: the status-text positions "voice data muted presenter moderator controller
// host raised accepted remote-support canPresent" and "local".
void Apply(CParticipant* p, const QString& words)
{
    // Split into whole words and compared exactly, unlike in RightsOf. Each flag below is
    // assigned, not added, so a second call replaces what the first one set: after "voice muted",
    // a call with "data" leaves voice and muted off.
    const QStringList list = words.split(' ', Qt::SkipEmptyParts);
    p->onVoice = list.contains("voice");
    p->dataConnected = list.contains("data");
    p->muted = list.contains("muted");
    p->presenter = list.contains("presenter");
    p->moderator = list.contains("moderator");
    p->controller = list.contains("controller");
    p->handRaised = list.contains("raised");
    p->handAccepted = list.contains("accepted");
    p->support = list.contains("support");
    // On by default and switched off by the word "cannot", so a target such as "data" can present.
    p->canPresent = !list.contains("cannot");
    p->isLocal = list.contains("local");
}

// Turns a filled menu into text in menu order. Separators are left out and a disabled entry gets
// the suffix " (off)", so one comparison covers wording, order and whether an entry can be used.
QStringList Entries(QMenu& menu)
{
    QStringList entries;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator())
            continue;
        entries << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return entries;
}

// Matches the full text, so "Mute" does not find "Unmute Mic". Returns null when no entry has the
// text.
QAction* Find(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Does nothing unless KX_SCREENSHOT_DIR is set, so an ordinary run writes no pictures. A failed
// save marks the test as failed but returns from this helper only.
void Screenshot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so the
// window, dock and view are new every time. The two recorders belong to the one test object and
// live on between tests, which is why their calls are taken out and the rights set again.
class TestParticipantMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entries_data();
    void entries();
    void informationBox();
    void informationBoxShowsTheNameAsWritten();
    void menuShowsTheNameAsWritten();
    void longNameIsCut();
    void nameIsTheTitle();
    void chosenEntries_data();
    void chosenEntries();
    void rowChangedWhileOpen();
    void iconAction_data();
    void iconAction();
    void clicks();
    void sorting();
    void sortMovesTheRows();
    void populatedList();

private:
    // Stays null when the lookup leaves the out parameter alone, so it also serves as a check that
    // a row with this name exists.
    CParticipant* Named(const QString& name)
    {
        CParticipant* p = nullptr;
        m_dock->FindParticipantByName(name, &p);
        return p;
    }
    // A point in viewport coordinates at the middle height of the row. The default x falls on the
    // name; tests that want the state icon pass 6.
    QPoint RowPoint(const QString& name, int x = 60);
    // Right-clicks the row and, once the menu is up, runs `act` on it.
    void OnMenu(const QString& name, const std::function<void(QMenu*)>& act);

    // Both recorders are declared before the window and so are destroyed after it: the dock holds
    // a pointer to the host.
    RecordingHost m_host;
    RecordingSession m_session;
    std::unique_ptr<QMainWindow> m_window;
    // Not owned here. Both pointers refer to children of m_window and are valid only from init()
    // to cleanup().
    ParticipantListDockWidget* m_dock = nullptr;
    ParticipantListView* m_view = nullptr;
};

void TestParticipantMenu::init()
{
    // In place before the dock and view exist, so whatever they ask while being built goes to the
    // recorder.
    setPanelSession(&m_session);
    // Tests overwrite these rights on the shared session, so each one starts again as a moderator.
    // Take() then drops calls left over from the test before.
    m_session.rights = RightsOf("moderator");
    m_session.Take();
    m_window = std::make_unique<QMainWindow>();
    // The window is the parent of the dock, and setWidget() hands the view to the dock, so
    // deleting the window frees both.
    m_dock = new ParticipantListDockWidget(m_window.get());
    m_view = new ParticipantListView(m_dock);
    m_dock->setWidget(m_view);
    m_dock->AttachTableView(m_view);
    m_host.dock = m_dock;
    m_host.mainWidget = m_window.get();
    m_dock->SetMainWindow(&m_host);
    m_window->addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    m_window->setCentralWidget(new QWidget);
    m_window->resize(520, 320);
    // The rows stand in order of entry, Me, Ann, Bob, until something sorts them. The first id is
    // the call, which most requests name (A1 for Ann); the second is the client, which the
    // moderator requests name (C1 for Ann).
    m_dock->AddLocalParticipant(Id("E5"), Id("C5"), "Me");
    m_dock->SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, "Ann");
    m_dock->SlotParticipantEnter(Id("B2"), Id("C2"), TerminalType::Client, "Bob");
    m_window->show();
    // The tests aim mouse events at the rows as laid out, so the window has to be up first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Drops what the dock asked of the host during the set-up, so a test sees only its own calls.
    m_host.Take();
}

void TestParticipantMenu::cleanup()
{
    // The window goes first, so the dock and view are destroyed while the session is still set.
    m_window.reset();
    setPanelSession(nullptr);
}

QPoint TestParticipantMenu::RowPoint(const QString& name, int x)
{
    QModelIndex index;
    // For a name without a row, y is 1000, far below the 320 pixel high window, so a click cannot
    // land on somebody else's row.
    if (!m_dock->FindParticipantRow(Named(name), ParticipantListDockWidget::ColumnName, &index))
        return QPoint(x, 1000);
    // Worked out from the layout of the moment. A point kept from before a sort, an entry or a
    // leave may belong to another participant afterwards.
    return QPoint(x, m_view->visualRect(index).center().y());
}

// The callback is registered before the press, so the menu cannot come up unnoticed. `act` has to
// close the menu, by a choice, by Escape or by close(), because the helper then waits until no
// popup is active and fails if one stays.
void TestParticipantMenu::OnMenu(const QString& name, const std::function<void(QMenu*)>& act)
{
    bool done = false;
    KxTest::whenMenuShown([&](QMenu* menu) {
        act(menu);
        // Set after `act` has returned, so the wait below also covers the checks made inside it.
        done = true;
    });
    const QPoint at = RowPoint(name);
    QTest::mousePress(m_view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(m_view->viewport(), Qt::RightButton, {}, at);
    QTRY_VERIFY(done);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestParticipantMenu::entries_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("entries");

    const QString sort = QStringLiteral("Sort by Name,Sort by Role,Sort by Arrival");
    // Adds the three sort entries that end each expected menu, then splits at the commas. An entry
    // text with a comma in it would therefore break the table.
    const auto list = [&sort](const QString& text) { return (text + ',' + sort).split(','); };
    // The space after "PZ5" is part of the compared text; with a version and a system known the
    // entry reads as in informationBox(). Entries a guest may not use are shown disabled, not left
    // out.
    QTest::newRow("guest on another") << "" << "voice data muted"
        << list("'Ann' (off),PZ5 ,Raise Hand (off),Grant Control (off),Make Presenter (off),Provide Remote Support (off)");
    // On the user's own row the hand entry becomes usable and the remote support entry is gone
    // altogether.
    QTest::newRow("guest on own row") << "" << "voice data muted local"
        << list("'Ann' (off),PZ5 ,Raise Hand,Grant Control (off),Make Presenter (off)");
    QTest::newRow("guest on own row, direct call") << "p2p" << "voice data muted local"
        << list("'Ann' (off),PZ5 ,Raise Hand (off),Grant Control (off),Make Presenter (off)");
    // Voice without data in a direct call: the first action is "Open Mic" and enabled, where the
    // row above, with data, has "Raise Hand" disabled.
    QTest::newRow("guest on own phone-only row, direct call") << "p2p" << "voice muted local"
        << list("'Ann' (off),PZ5 ,Open Mic,Grant Control (off),Make Presenter (off)");
    // "granted" is what enables Grant Control here: somebody must be presenting before control can
    // be given. The moderator rows without it expect the entry disabled.
    QTest::newRow("moderator on a muted participant") << "moderator granted" << "voice data muted"
        << list("'Ann' (off),PZ5 ,Unmute Mic,Grant Control,Make Presenter,Provide Remote Support");
    // The same target and presenter as above, but a direct call disables the microphone and
    // control entries and leaves the other two usable.
    QTest::newRow("moderator in a direct call") << "moderator p2p" << "voice data muted"
        << list("'Ann' (off),PZ5 ,Unmute Mic (off),Grant Control (off),Make Presenter,Provide Remote Support");
    QTest::newRow("without voice") << "moderator" << "data muted"
        << list("'Ann' (off),PZ5 ,Unmute Mic (off),Grant Control (off),Make Presenter,Provide Remote Support");
    QTest::newRow("presenter target") << "moderator granted" << "voice data presenter"
        << list("'Ann' (off),PZ5 ,Mute,Grant Control (off),Stop Presenting,Provide Remote Support (off)");
    // The local user presents without being moderator, so control can be revoked while Make
    // Presenter and remote support stay disabled.
    QTest::newRow("controller target") << "presenter" << "data controller muted"
        << list("'Ann' (off),PZ5 ,Unmute Mic (off),Revoke Control,Make Presenter (off),Provide Remote Support (off)");
    // With user type 1, a target who is a moderator brings in a disabled Disconnect; for other
    // targets of that type the entry is absent. User type 2, in the next row, enables it and adds
    // the moderator rights entry.
    QTest::newRow("moderator target, other user type") << "moderator" << "data moderator muted"
        << list("'Ann' (off),PZ5 ,Unmute Mic (off),Grant Control (off),Make Presenter,Provide Remote Support,Disconnect (off)");
    QTest::newRow("moderator target, user type 2") << "moderator type2" << "data moderator muted"
        << list("'Ann' (off),PZ5 ,Unmute Mic (off),Grant Control (off),Make Presenter,Provide Remote Support,"
                "Revoke Moderator Rights,Disconnect");
    // Both type 2 entries are there on the own row but disabled, so users cannot disconnect
    // themselves or change their own moderator rights from here.
    QTest::newRow("own row, user type 2") << "moderator type2" << "data muted local"
        << list("'Ann' (off),PZ5 ,Unmute Mic (off),Grant Control (off),Make Presenter,Grant Moderator Rights (off),"
                "Disconnect (off)");
    // The local user is a guest and the session refuses offers, yet running support can be
    // stopped: neither right is asked for in that direction.
    QTest::newRow("support stops whoever asks") << "nosupport" << "data support"
        << list("'Ann' (off),PZ5 ,Mute (off),Grant Control (off),Make Presenter (off),Stop Remote Support");
    // A raised hand changes nothing in a moderator's menu. A guest looking at the same target sees
    // "Lower Hand", disabled, as the next row shows.
    QTest::newRow("hand raised, moderator") << "moderator" << "voice data muted raised"
        << list("'Ann' (off),PZ5 ,Unmute Mic,Grant Control (off),Make Presenter,Provide Remote Support");
    QTest::newRow("hand raised, guest") << "" << "voice data muted raised"
        << list("'Ann' (off),PZ5 ,Lower Hand (off),Grant Control (off),Make Presenter (off),Provide Remote Support (off)");
    // The accepted hand turns what would be "Mute" into "Done Speaking".
    QTest::newRow("speaking after the hand, moderator") << "moderator" << "voice data accepted"
        << list("'Ann' (off),PZ5 ,Done Speaking,Grant Control (off),Make Presenter,Provide Remote Support");
    // A target who cannot present loses Make Presenter and remote support even for a moderator,
    // since offering support also grants the presentation; the microphone entry is untouched.
    QTest::newRow("cannot present") << "moderator" << "voice data cannot"
        << list("'Ann' (off),PZ5 ,Mute,Grant Control (off),Make Presenter (off),Provide Remote Support (off)");
}

void TestParticipantMenu::entries()
{
    QFETCH(QString, rights);
    QFETCH(QString, target);
    QFETCH(QStringList, entries);
    CParticipant* ann = Named("Ann");
    Apply(ann, target);
    QMenu menu;
    // Filled directly from the rights of the data row and a snapshot of Ann. No menu is opened and
    // the rights held by m_session play no part.
    ParticipantMenu(RightsOf(rights), ParticipantSnapshot(ann), true).Fill(&menu);
    // Joined into one string each, so a failure prints the lists as text.
    QCOMPARE(Entries(menu).join(','), entries.join(','));
}

void TestParticipantMenu::informationBox()
{
    CParticipant* ann = Named("Ann");
    Apply(ann, "voice data presenter accepted");
    ann->clientVersion = QStringLiteral("5.0.63");
    ann->clientOs = QStringLiteral("Linux");
    ann->callerId = QStringLiteral("5550100");
    QMenu menu;
    ParticipantMenu(RightsOf(""), ParticipantSnapshot(ann), true).Fill(&menu);
    // Position 0 is the name, position 1 the information entry.
    QCOMPARE(menu.actions().at(1)->text(), QStringLiteral("PZ5.0.63 Linux"));
    QVERIFY(menu.actions().at(1)->font().italic());
    QCOMPARE(ParticipantMenu::InformationText(ann),
             QStringLiteral("'Ann'\nCaller-Id: 5550100\n= PZ5 =\n\nNot Moderator\nCan Control\nPresenter Paused\n"
                            "Can Text Chat\nUnMuted\n\n5.0.63\nLinux\n"));
    ann->clientVersion.clear();
    CParticipant* me = Named("Me");
    // Sections 0 to 2 are the name, "= PZ5 =" and an empty line, which is why the expected text
    // ends in a line break. Me has no caller id, so the Caller-Id line seen for Ann is missing
    // here.
    QCOMPARE(ParticipantMenu::InformationText(me).section('\n', 0, 2), QStringLiteral("'Me' (me)\n= PZ5 =\n"));
}

// A participant's name is data: the box shows it as written, never as markup (nested tables froze
// the window, an image tag showed a local file).
void TestParticipantMenu::informationBoxShowsTheNameAsWritten()
{
    m_dock->SlotParticipantEnter(Id("E6"), Id("C6"), TerminalType::Client, KxTest::kMarkupName);
    QVERIFY(Named(KxTest::kMarkupName));
    // Has to exist before the entry is chosen, so that the box is collected.
    BoxCollector boxes;
    OnMenu(KxTest::kMarkupName, [](QMenu* menu) {
        QAction* information = nullptr;
        for (QAction* action : menu->actions()) {
            // Found by its entry id, so the test does not depend on the wording or on the
            // position.
            if (ParticipantMenu::EntryOf(action) == ParticipantMenu::EntryInformation)
                information = action;
        }
        QVERIFY(information && information->isEnabled());
        menu->setActiveAction(information);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QCOMPARE(boxes.shown.size(), 1);
    // The raw name must stand between the quotes at the very start, followed by a line break.
    // Escaped or stripped markup would fail here.
    QVERIFY2(boxes.shown.first().startsWith(QLatin1Char('\'') + KxTest::kMarkupName + QStringLiteral("'\n")),
             qPrintable(boxes.shown.first()));
}

// An "&" in a name is a letter of the name, not a shortcut mark.
void TestParticipantMenu::menuShowsTheNameAsWritten()
{
    m_dock->SlotParticipantEnter(Id("F7"), Id("C7"), TerminalType::Client, "Tom & Jerry");
    QMenu menu;
    ParticipantMenu(RightsOf("moderator"), ParticipantSnapshot(Named("Tom & Jerry")), true).Fill(&menu);
    // iconText() gives the text with its shortcut marks taken out, and a doubled "&" comes back as
    // one. Had the name gone into the menu unescaped, its "&" would be missing here.
    QCOMPARE(menu.actions().first()->iconText(), QStringLiteral("'Tom & Jerry'"));
}

// A peer's long name and client words are cut with an ellipsis: the menu stays narrow and on the
// screen, where a 213-byte name made it 1600 px wide, opened at the screen's left edge.
void TestParticipantMenu::longNameIsCut()
{
    // 7 characters and 206 wide letters make the 213 bytes mentioned above.
    const QString name = QStringLiteral("Evelyn ") + QString(206, QLatin1Char('W'));
    m_dock->SlotParticipantEnter(Id("F8"), Id("C8"), TerminalType::Client, name);
    CParticipant* p = Named(name);
    QVERIFY(p);
    p->clientVersion = QString(120, QLatin1Char('9'));
    p->clientOs = QStringLiteral("Linux");
    OnMenu(name, [](QMenu* menu) {
        const QString title = menu->actions().first()->text();
        // The start of the name must survive the cut; U+2026 is the ellipsis. The information
        // entry, with its 120 digit version, is cut as well.
        QVERIFY2(title.startsWith(QStringLiteral("'Evelyn WWW")) && title.contains(QChar(0x2026)), qPrintable(title));
        QVERIFY2(menu->actions().at(1)->text().contains(QChar(0x2026)), qPrintable(menu->actions().at(1)->text()));
        const QRect screen = menu->screen()->availableGeometry();
        QVERIFY2(menu->width() < screen.width() / 2, qPrintable(QString::number(menu->width())));
        QVERIFY(screen.contains(menu->geometry()));
        Screenshot(menu, QStringLiteral("participantmenu-long-name"));
        // Closed by hand because nothing is chosen and OnMenu waits for the menu to go.
        menu->close();
    });
}

// The name heads the menu as its title, which cannot be chosen: the keyboard passes over it.
void TestParticipantMenu::nameIsTheTitle()
{
    OnMenu("Ann", [](QMenu* menu) {
        QAction* name = menu->actions().first();
        QCOMPARE(name->text(), QStringLiteral("'Ann'"));
        QVERIFY(!name->isEnabled());
        QVERIFY(name->font().bold());
        // Nothing is active in a menu just opened, so the first Down goes to the first entry that
        // can be chosen: position 1, as the title is disabled.
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), menu->actions().at(1));
        menu->close();
    });
    QVERIFY(m_session.Take().isEmpty());
}

void TestParticipantMenu::chosenEntries_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("asked");

    // The local user presents and grants control directly. In the next row B2 presents, so the
    // request goes to B2 as a status message that names A1.
    QTest::newRow("control, as presenter") << "presenter" << "Ann" << "data" << "Grant Control"
                                           << QStringList{"GrantControl A1 1"};
    QTest::newRow("control, through the presenter") << "moderator granted" << "Ann" << "data" << "Grant Control"
                                                    << QStringList{"SendClientStatus 'B2' remotecontrol A1"};
    QTest::newRow("revoke control") << "presenter" << "Ann" << "data controller" << "Revoke Control"
                                    << QStringList{"GrantControl A1 0"};
    QTest::newRow("make presenter") << "moderator" << "Ann" << "data" << "Make Presenter"
                                    << QStringList{"GrantPresentation A1 1"};
    // The user's own presenting is stopped through the host window; the session is asked nothing.
    // The prefix "host: " is added by chosenEntries() to tell the two recorders apart.
    QTest::newRow("stop own presenting") << "moderator presenter" << "Me" << "data presenter local" << "Stop Presenting"
                                         << QStringList{"host: stop presenting"};
    // One choice makes four calls, compared in this order. Stopping, in the next row, takes back
    // the last three with 0 and sends no status message.
    QTest::newRow("offer support") << "moderator" << "Ann" << "data" << "Provide Remote Support"
        << QStringList{"SendClientStatus 'A1' remotesupport E5", "ShareClipboard 1", "GrantMedia A1 54505553 1",
                       "GrantPresentation A1 1"};
    QTest::newRow("stop support") << "" << "Ann" << "data support" << "Stop Remote Support"
        << QStringList{"ShareClipboard 0", "GrantMedia A1 54505553 0", "GrantPresentation A1 0"};
    // Moderator rights go by the client id C1, while the other requests about Ann use her call id
    // A1.
    QTest::newRow("grant moderator") << "moderator type2" << "Ann" << "data" << "Grant Moderator Rights"
                                     << QStringList{"AddModerator C1"};
    QTest::newRow("revoke moderator") << "moderator type2" << "Ann" << "data moderator" << "Revoke Moderator Rights"
                                      << QStringList{"RemoveModerator C1"};
    QTest::newRow("disconnect") << "moderator type2" << "Ann" << "data" << "Disconnect" << QStringList{"Zap A1"};
    // A caller by phone only is disconnected by the channel name.
    QTest::newRow("disconnect a phone caller") << "moderator type2" << "Phone" << "voice muted" << "Disconnect"
                                               << QStringList{"Zap SIP/77-1"};
    QTest::newRow("unmute") << "moderator" << "Ann" << "voice data muted" << "Unmute Mic"
                            << QStringList{"host: mute Ann 0"};
    QTest::newRow("mute self") << "" << "Me" << "voice data local" << "Mute" << QStringList{"host: mute Me 1"};
    // With both flags set the accepted hand decides the entry, and choosing it mutes the user.
    QTest::newRow("lower an accepted hand") << "" << "Me" << "voice data accepted local raised" << "Done Speaking"
                                            << QStringList{"host: mute Me 1"};
}

void TestParticipantMenu::chosenEntries()
{
    QFETCH(QString, rights);
    QFETCH(QString, row);
    QFETCH(QString, target);
    QFETCH(QString, entry);
    QFETCH(QStringList, asked);
    // Added for each data row, since the rows are built anew each time; it is the participant
    // called "Phone". It comes before the Take() below, so calls caused by adding it are not
    // counted.
    CVoiceParticipant phone;
    phone.channel = QStringLiteral("SIP/77-1");
    m_dock->AddOrUpdateVoiceParticipant(phone);
    // Set before the menu opens: this menu is built by the view, which gets the rights from the
    // session and not from the test.
    m_session.rights = RightsOf(rights);
    Apply(Named(row), target);
    m_host.Take();
    OnMenu(row, [&](QMenu* menu) {
        QAction* action = Find(menu, entry);
        QVERIFY2(action && action->isEnabled(), qPrintable(entry));
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QStringList heard = m_session.Take();
    for (const QString& call : m_host.Take())
        heard << QStringLiteral("host: ") + call;
    // Session calls come first, then host calls. The whole list is compared, so an extra call
    // fails as surely as a missing one.
    QCOMPARE(heard.join(", "), asked.join(", "));
}

// The participant of the row leaves while the menu is open and another takes the row: the
// choice is dropped rather than aimed at the wrong person.
void TestParticipantMenu::rowChangedWhileOpen()
{
    m_session.rights = RightsOf("moderator");
    // With data on, Make Presenter is enabled in Bob's menu and can really be chosen below.
    Apply(Named("Bob"), "data");
    // The menu holds no loop of its own, so the session's events reach the list while it is open
    // as they would with no menu.
    auto closer = std::make_unique<QObject>();
    // A limit of five seconds in case the menu gets stuck. `closer` is dropped before the choice,
    // once the menu is known to have outlived the change of rows.
    KxTest::closeMenusAfter(closer.get(), 5000);
    const QPoint at = RowPoint("Bob");
    QTest::mousePress(m_view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(m_view->viewport(), Qt::RightButton, {}, at);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    m_dock->SlotParticipantLeave(Id("B2"));
    // New participants are appended, so Me, Ann, Bob becomes Me, Ann, Dan and Dan stands where Bob
    // was.
    m_dock->SlotParticipantEnter(Id("D4"), Id("C4"), TerminalType::Client, "Dan");
    // Dan could be made presenter himself. A choice that followed the row would therefore show up
    // as a request for D4 and not be dropped for want of rights.
    Named("Dan")->dataConnected = Named("Dan")->canPresent = true;
    QVERIFY(menu->isVisible());
    closer.reset();
    menu->setActiveAction(Find(menu, "Make Presenter"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_session.Take(), QStringList());
    // Closed without a choice: nothing either.
    OnMenu("Ann", [](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); });
    // Adding both lists makes one check cover the session and the host.
    QCOMPARE(m_session.Take() + m_host.Take(), QStringList());
}

void TestParticipantMenu::iconAction_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("moderator unmutes") << "moderator" << "voice data muted" << QStringList{"mute Ann 0"};
    QTest::newRow("moderator mutes") << "moderator" << "voice data" << QStringList{"mute Ann 1"};
    // Without voice a full moderator's click does nothing, while the limited moderator in the next
    // row still sends the request.
    QTest::newRow("moderator, not on voice") << "moderator" << "data muted" << QStringList();
    QTest::newRow("limited moderator, not on voice") << "limited" << "data muted" << QStringList{"mute Ann 0"};
    QTest::newRow("guest on another") << "" << "voice data muted" << QStringList();
    // Accepted and not muted, so the click mutes. In the next row the hand is only raised and the
    // same click asks for 0 instead.
    QTest::newRow("accepted hand, speaking") << "host" << "voice data accepted" << QStringList{"mute Ann 1"};
    QTest::newRow("raised hand") << "host" << "voice data raised" << QStringList{"mute Ann 0"};
}

void TestParticipantMenu::iconAction()
{
    QFETCH(QString, rights);
    QFETCH(QString, target);
    QFETCH(QStringList, asked);
    m_session.rights = RightsOf(rights);
    Apply(Named("Ann"), target);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, RowPoint("Ann", 6));
    // Waits for the expected calls. When none are expected this passes at once, so the 50 ms below
    // give an unwanted or second call time to arrive before the final check.
    QTRY_COMPARE(m_host.calls, asked);
    QTest::qWait(50);
    QCOMPARE(m_host.Take(), asked);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestParticipantMenu::clicks()
{
    Apply(Named("Ann"), "voice data muted");
    const QPoint icon = RowPoint("Ann", 6);
    // A double click on the icon is one action, as is a press held past the double-click time.
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, icon);
    QTRY_COMPARE(m_host.calls.size(), 1);
    // The press alone is the action: the second call is awaited while the button is still down.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, icon);
    QTRY_COMPARE(m_host.calls.size(), 2);
    // Let go over the name, well away from the icon, which must add no third call.
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, RowPoint("Ann", 200));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Both calls ask for 0 because the recording host changes nothing: Ann is still muted at the
    // second press.
    QCOMPARE(m_host.Take(), (QStringList{"mute Ann 0", "mute Ann 0"}));

    // Away from the icon: a right press let go as a left one, or a middle press, opens nothing.
    const QPoint name = RowPoint("Ann");
    QTest::mousePress(m_view->viewport(), Qt::RightButton, {}, name);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, name);
    QTest::mousePress(m_view->viewport(), Qt::MiddleButton, {}, name);
    // The button is held past the double-click time, so an action started by a long press would
    // show as well.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseRelease(m_view->viewport(), Qt::MiddleButton, {}, name);
    QTest::qWait(50);
    QVERIFY(!QApplication::activePopupWidget());
    // A left click on a name only selects it.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, name);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_view->selectionModel()->selectedRows().value(0).data().toString(), QString());
    // The current row must be the one under the pointer.
    QCOMPARE(m_view->currentIndex().row(), m_view->rowAt(name.y()));
    QCOMPARE(m_host.Take(), QStringList());
}

void TestParticipantMenu::sorting()
{
    // Read from the model, so the checks below see the order of the rows themselves.
    const auto names = [this] {
        QStringList list;
        for (int row = 0; row < m_dock->Model()->rowCount(); ++row)
            list << m_dock->Model()->index(row, ParticipantListDockWidget::ColumnName).data().toString();
        return list;
    };
    // The view starts sorted by name, ascending: the first "Sort by Name" turns it round.
    QCOMPARE(m_view->SortColumn(), 1);
    // Sorting by the column already in use reverses the order; a new column starts ascending, as
    // the checks on column 4 show.
    m_view->SortBy(1);
    QCOMPARE(names(), (QStringList{"Me", "Bob", "Ann"}));
    m_view->SortBy(1);
    QCOMPARE(names(), (QStringList{"Ann", "Bob", "Me"}));
    // Equal ranks keep their order, both ways; the host goes first, then the moderator (Me).
    m_dock->SlotParticipantEnter(Id("CC"), Id("C3"), TerminalType::Client, "Cy");
    m_dock->SetParticipantState(Id("B2"), EParticipantState::host, true);
    m_view->SortBy(4);
    QCOMPARE(names(), (QStringList{"Bob", "Me", "Ann", "Cy"}));
    QCOMPARE(m_view->SortOrder(), Qt::AscendingOrder);
    // Only the ranks are reversed. Ann and Cy are equal and stay in that order, where turning the
    // whole list round would have given Cy, Ann, Me, Bob.
    m_view->SortBy(4);
    QCOMPARE(names(), (QStringList{"Ann", "Cy", "Me", "Bob"}));
    // Arrival sorts by the time of joining, across a change of month too.
    const auto setJoined = [this](const QString& name, const QDateTime& at) {
        QModelIndex index;
        m_dock->FindParticipantRow(Named(name), ParticipantListDockWidget::ColumnArrival, &index);
        // The text is for display; the date under kSortRole is what the order is meant to follow.
        m_dock->Model()->setData(index, at.toString(Qt::TextDate));
        m_dock->Model()->setData(index, at, ParticipantListView::kSortRole);
    };
    setJoined("Ann", QDateTime(QDate(2026, 12, 1), QTime(9, 5)));
    setJoined("Bob", QDateTime(QDate(2026, 11, 30), QTime(23, 50)));
    setJoined("Me", QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    // The same time as Me on purpose. Cy stands before Me after the last sort, so Cy must still
    // come first in the expected order.
    setJoined("Cy", QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
    m_view->SortBy(3);
    QCOMPARE(names(), (QStringList{"Bob", "Ann", "Cy", "Me"}));
    // With sorting disabled SortBy() leaves the rows alone. Otherwise this second call on column 3
    // would have turned the order round.
    m_view->SetSortingEnabled(false);
    m_view->SortBy(3);
    QCOMPARE(names(), (QStringList{"Bob", "Ann", "Cy", "Me"}));
}

// Sort by Name moves the rows as they are: each keeps its state icon, and the participant whose
// menu the user opened stays selected and current, where his row went.
void TestParticipantMenu::sortMovesTheRows()
{
    // The statuses differ in the third position, muted, which gives Ann and Bob different icons;
    // with equal icons a mix-up would go unseen.
    m_dock->SetParticipantStatus(Id("A1"), "1100000000000000");
    m_dock->SetParticipantStatus(Id("B2"), "1110000000000000");
    QAbstractItemModel* model = m_dock->Model();
    const auto rows = [model] {
        QStringList list;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex state = model->index(row, ParticipantListDockWidget::ColumnState);
            // One line per row: the name, the file name at the end of the icon path, and " no
            // icon" if the path is set but no picture came with it.
            list << model->index(row, ParticipantListDockWidget::ColumnName).data().toString() + QLatin1Char(' ')
                        + state.data(ParticipantListView::kIconPathRole).toString().section(QLatin1Char('/'), -1)
                        + (state.data(Qt::DecorationRole).value<QIcon>().isNull() ? QStringLiteral(" no icon") : QString());
        }
        return list;
    };
    QCOMPARE(rows(), (QStringList{"Me blank.png", "Ann microphone2.png", "Bob microphone2_off.png"}));
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    OnMenu("Ann", [](QMenu* menu) {
        menu->setActiveAction(Find(menu, QStringLiteral("Sort by Name")));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QCOMPARE(rows(), (QStringList{"Me blank.png", "Bob microphone2_off.png", "Ann microphone2.png"}));
    // No row may be taken out and put back on the way, which would lose the selection and the
    // current index.
    QCOMPARE(removed.count(), 0);
    const QModelIndexList selected = m_view->selectionModel()->selectedRows(ParticipantListDockWidget::ColumnName);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toString(), QStringLiteral("Ann"));
    // The current index may lie in another column of the row, so the name is read from its
    // sibling.
    QCOMPARE(m_view->currentIndex().siblingAtColumn(ParticipantListDockWidget::ColumnName).data().toString(),
             QStringLiteral("Ann"));
}

void TestParticipantMenu::populatedList()
{
    m_dock->SetParticipantStatus(Id("A1"), "1100000000000000");
    m_dock->SetParticipantState(Id("A1"), EParticipantState::presenter, true);
    // The eighth position is the raised hand, in the order given above Apply.
    m_dock->SetParticipantStatus(Id("B2"), "1110000100000000");
    m_dock->SetParticipantState(Id("B2"), EParticipantState::moderator, true);
    m_dock->SlotParticipantEnter(Id("D4"), Id("C4"), TerminalType::Client, "Dana Whitfield-Okonkwo");
    m_dock->SetParticipantStatus(Id("D4"), "0100000000000000");
    m_dock->SetParticipantState(Id("D4"), EParticipantState::controller, true);
    CVoiceParticipant phone;
    phone.channel = QStringLiteral("SIP/5550100-1");
    phone.callerId = QStringLiteral("5550100");
    phone.muted = false;
    m_dock->AddOrUpdateVoiceParticipant(phone);
    CVoiceParticipant mine;
    mine.channel = QStringLiteral("SIP/me-1");
    // The client id of Me, so this voice call joins the existing row and does not add one.
    mine.guid = QUuid(Id("C5"));
    m_dock->AddOrUpdateVoiceParticipant(mine);
    m_dock->SetParticipantState(Id("E5"), EParticipantState::host, true);
    m_dock->resize(m_dock->width() + 1, m_dock->height());
    QCOMPARE(m_dock->TotalCount(), 5);
    QTRY_VERIFY(m_view->isVisible());
    // Five rows: Me, Ann, Bob, Dana and the phone caller. Four have voice (all but Dana) and four
    // have data (all but the phone caller).
    QCOMPARE(m_dock->windowTitle(), QStringLiteral("Participant List 5/4/4"));
    Screenshot(m_window.get(), QStringLiteral("participant-list"));
    OnMenu("Ann", [](QMenu* menu) {
        Screenshot(menu, QStringLiteral("participant-menu"));
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}

KX_TEST_MAIN_ISOLATED(TestParticipantMenu)
#include "tst_participantmenu.moc"
