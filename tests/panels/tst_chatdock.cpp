// The chat dock's targets, permissions, input state, transcripts, unread marks, private replies
// picked in the public chat, and its layout.
#include "chatfixture.h"

#include "tests/support/isolatedhome.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTranslator>

using namespace PanelsTest;

namespace {

// The channels' names in another language.
class ChannelTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "ChatDockWidget") != 0)
            return {};
        if (qstrcmp(source, "Public Chat") == 0)
            return QStringLiteral("Czat publiczny");
        if (qstrcmp(source, "All Moderators") == 0)
            return QStringLiteral("Wszyscy moderatorzy");
        // The prompts, marked as the language's.
        if (!strchr(source, '%'))
            return QStringLiteral("pl: ") + QString::fromUtf8(source);
        return {};
    }
};

} // namespace

class TestChatDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void targetsFollowRightsAndPermissions_data();
    void targetsFollowRightsAndPermissions();
    void permissionChangeKeepsTheChoiceOrFallsBackToPublic();
    void inputState_data();
    void inputState();
    void renamedParticipantKeepsEntryAndTranscript();
    void publicEntryStaysWhileTheSessionIsOpen();
    void presentationRightListsAGuest();
    void choosingATargetShowsItsTranscript();
    void replyPickedInThePublicChat();
    void inputHeightFollowsTheDock_data();
    void inputHeightFollowsTheDock();
    void connectedCallClearsTargetsAndKeepsTranscripts();
    void joiningOpensOnThePublicChat();
    void scrollSwitchIsRemembered();
    void channelsFollowTheLanguage();
    void promptOutOfAMeetingFollowsTheLanguage();
    void channelLinesAfterTheLanguageChangeCarryItsNames();

private:
    std::unique_ptr<ChatBed> m_bed;
};

void TestChatDock::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestChatDock")), KX::S_OK);
}

void TestChatDock::init()
{
    SetMixes(true, false);
    m_bed = std::make_unique<ChatBed>();
}

void TestChatDock::cleanup()
{
    m_bed.reset();
}

void TestChatDock::targetsFollowRightsAndPermissions_data()
{
    QTest::addColumn<bool>("guests");
    QTest::addColumn<bool>("limitedWithReplies");
    QTest::addColumn<QStringList>("entries");
    const QStringList channels{"Public Chat", "All Moderators"};
    QTest::newRow("guests not allowed: the privileged only") << false << false << channels + QStringList{"Mo", "Pat", "Hal"};
    QTest::newRow("guests allowed: every data participant") << true << false
                                                            << channels + QStringList{"Ann", "Mo", "Pat", "Hal"};
    QTest::newRow("limited moderator with private replies") << false << true
                                                            << channels + QStringList{"Ann", "Mo", "Pat", "Hal"};
}

// A phone caller has no call a private line could go to, and a call known only by its id has no
// name to show: neither is a target.
void TestChatDock::targetsFollowRightsAndPermissions()
{
    QFETCH(bool, guests);
    QFETCH(bool, limitedWithReplies);
    QFETCH(QStringList, entries);
    m_bed->registry.session.rights.limitedModerator = limitedWithReplies;
    m_bed->registry.session.rights.prlm = limitedWithReplies;
    m_bed->dock->SetChatPermissions(guests, true);
    m_bed->Enter("A1", "Ann");
    m_bed->SetState(m_bed->Enter("B2", "Mo"), EParticipantState::moderator);
    m_bed->SetState(m_bed->Enter("C3", "Pat"), EParticipantState::presenter);
    m_bed->SetState(m_bed->Enter("D4", "Hal"), EParticipantState::host);
    CVoiceParticipant caller;
    caller.callerId = QStringLiteral("5551234");
    caller.channel = QStringLiteral("SIP/77");
    m_bed->Registry().AddOrUpdateVoiceParticipant(caller);
    m_bed->Registry().SlotParticipantEnter(Id("E5"), Id("C5"), TerminalType::Playback, Id("E5"));
    QCOMPARE(m_bed->Entries(), entries);
}

void TestChatDock::permissionChangeKeepsTheChoiceOrFallsBackToPublic()
{
    m_bed->dock->SetChatPermissions(true, true);
    m_bed->Enter("A1", "Ann");
    m_bed->SetState(m_bed->Enter("B2", "Mo"), EParticipantState::moderator);
    m_bed->Choose("Mo");
    QCOMPARE(m_bed->dock->SetChatPermissions(false, true), KX::S_OK);
    QCOMPARE(m_bed->Entries(), (QStringList{"Public Chat", "All Moderators", "Mo"}));
    QCOMPARE(m_bed->dock->CurrentTarget(), QStringLiteral("Mo"));
    // The chosen guest goes: the public chat is chosen, never another participant.
    m_bed->dock->SetChatPermissions(true, true);
    m_bed->Choose("Ann");
    m_bed->dock->SetChatPermissions(false, true);
    QCOMPARE(m_bed->dock->CurrentTarget(), QStringLiteral("Public Chat"));
    // Unchanged values rebuild nothing.
    SignalLog log(m_bed->registry.dock.get());
    QCOMPARE(m_bed->dock->SetChatPermissions(false, true), KX::E_FAIL);
    QVERIFY(log.lines.isEmpty());
}

void TestChatDock::inputState_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("guests");
    QTest::addColumn<bool>("publicChat");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("public allowed") << "Public Chat" << false << true << true << "Enter Chat Here:";
    QTest::newRow("public not allowed") << "Public Chat" << false << false << false << "Public Chat Not Allowed";
    QTest::newRow("moderators always") << "All Moderators" << false << false << true << "Private Chat to 'All Moderators'";
    QTest::newRow("a guest, allowed") << "Ann" << true << true << true << "Private Chat to 'Ann'";
    QTest::newRow("a moderator, guests not allowed") << "Mo" << false << true << true << "Private Chat to 'Mo'";
}

void TestChatDock::inputState()
{
    QFETCH(QString, target);
    QFETCH(bool, guests);
    QFETCH(bool, publicChat);
    QFETCH(bool, enabled);
    QFETCH(QString, prompt);
    m_bed->dock->SetChatPermissions(true, true);
    m_bed->Enter("A1", "Ann");
    m_bed->SetState(m_bed->Enter("B2", "Mo"), EParticipantState::moderator);
    m_bed->Choose(target);
    // The input follows a change of the permissions at once.
    m_bed->dock->SetChatPermissions(guests, publicChat);
    m_bed->Choose(target);
    QCOMPARE(m_bed->input->isEnabled(), enabled);
    QCOMPARE(m_bed->prompt->text(), prompt);
    QCOMPARE(m_bed->input->toolTip(), prompt);
}

void TestChatDock::renamedParticipantKeepsEntryAndTranscript()
{
    m_bed->dock->SetChatPermissions(true, true);
    CParticipant* ann = m_bed->Enter("A1", "Ann");
    m_bed->Choose("Ann");
    m_bed->Type(QStringLiteral("hi"));
    m_bed->Registry().RenameParticipant(ann, QStringLiteral("Anna <x>"));
    QCOMPARE(m_bed->Entries(), (QStringList{"Public Chat", "All Moderators", "Anna <x>"}));
    QCOMPARE(m_bed->dock->CurrentTarget(), QStringLiteral("Anna <x>"));
    QCOMPARE(m_bed->prompt->text(), QStringLiteral("Private Chat to 'Anna <x>'"));
    QCOMPARE(m_bed->prompt->textFormat(), Qt::PlainText);
    m_bed->registry.host.Take();
    m_bed->Type(QStringLiteral("again"));
    QCOMPARE(m_bed->registry.host.Take(), QStringList{"chat A1 again"});
    QCOMPARE(m_bed->Transcript("Anna <x>"), (QStringList{"Me: hi", "Me: again"}));
}

void TestChatDock::publicEntryStaysWhileTheSessionIsOpen()
{
    CParticipant* channel = nullptr;
    m_bed->Registry().FindParticipantByCall(kPublicChatChannel, &channel);
    QVERIFY(channel);
    m_bed->registry.host.sessionOpen = true;
    QCOMPARE(m_bed->dock->SlotParticipantLeave(channel), KX::S_FALSE);
    QVERIFY(m_bed->Entries().contains("Public Chat"));
    m_bed->registry.host.sessionOpen = false;
    QCOMPARE(m_bed->dock->SlotParticipantLeave(channel), KX::S_OK);
    QVERIFY(!m_bed->Entries().contains("Public Chat"));
}

// Withdrawing the presentation takes a guest off the list, but not a participant who stays
// privileged by another right.
void TestChatDock::presentationRightListsAGuest()
{
    CParticipant* ann = m_bed->Enter("A1", "Ann");
    m_bed->SetState(m_bed->Enter("B2", "Mo"), EParticipantState::moderator);
    m_bed->dock->SetPresentationGranted(ann->CallText(), true);
    QVERIFY(ann->presenter);
    QVERIFY(m_bed->Entries().contains("Ann"));
    m_bed->dock->SetPresentationGranted(ann->CallText(), false);
    QVERIFY(!m_bed->Entries().contains("Ann"));
    m_bed->dock->SetPresentationGranted(m_bed->Named("Mo")->CallText(), false);
    QVERIFY(m_bed->Entries().contains("Mo"));
}

void TestChatDock::choosingATargetShowsItsTranscript()
{
    m_bed->dock->SetChatPermissions(true, true);
    CParticipant* ann = m_bed->Enter("A1", "Ann");
    m_bed->Type(QStringLiteral("to all"));
    m_bed->dock->ReceiveChat(ann->CallText(), QStringLiteral("secret"), true, false);
    QCOMPARE(m_bed->Shown(), (QStringList{"Me: to all", "Ann: secret"}));
    SetMixes(false, false);
    m_bed->dock->ReceiveChat(ann->CallText(), QStringLiteral("more"), true, false);
    QCOMPARE(m_bed->Entries(), (QStringList{"Public Chat", "All Moderators", "Ann*"}));
    QVERIFY(m_bed->dock->IsUnreadHighlighted());
    QCOMPARE(m_bed->dock->palette().color(QPalette::Window), QColor(255, 0, 0));
    m_bed->Choose("Ann");
    QCOMPARE(m_bed->Shown(), (QStringList{"Ann: secret", "Ann: more"}));
    QVERIFY(!m_bed->view->toHtml().contains(QStringLiteral("<br /></p>")));
    QCOMPARE(m_bed->Entries(), (QStringList{"Public Chat", "All Moderators", "Ann"}));
    QVERIFY(!m_bed->dock->IsUnreadHighlighted());
    QVERIFY(m_bed->dock->palette().color(QPalette::Window) != QColor(255, 0, 0));
}

// A moderating user double-clicks a name at the start of a public line: the selection turns
// violet, the prompt names the participant, and the next text goes to it alone.
void TestChatDock::replyPickedInThePublicChat()
{
    // A moderating user's chat permissions are both on.
    m_bed->registry.session.rights.detailModerator = true;
    m_bed->dock->SetChatPermissions(true, true);
    CParticipant* ann = m_bed->Enter("A1", "Ann");
    m_bed->dock->ReceiveChat(ann->CallText(), QStringLiteral("question: why?"), false, false);
    m_bed->dock->ReceiveChat(ann->CallText(), QStringLiteral("and more"), false, false);
    m_bed->main.resize(400, 400);
    m_bed->dock->resize(400, 400);
    m_bed->main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_bed->main));
    QTextCursor cursor = m_bed->view->document()->find(QStringLiteral("Ann"), 0);
    cursor.setPosition(cursor.selectionStart() + 1);
    QTest::mouseDClick(m_bed->view->viewport(), Qt::LeftButton, {}, m_bed->view->cursorRect(cursor).center());
    QTRY_COMPARE(m_bed->dock->ReplyTarget(), ann->CallText());
    QCOMPARE(m_bed->view->textCursor().selectedText(), QStringLiteral("Ann"));
    QCOMPARE(m_bed->view->palette().color(QPalette::Highlight), ChatDockWidget::kReplySelectionColour);
    QCOMPARE(m_bed->prompt->text(), QStringLiteral("Private Chat to 'Ann'"));
    m_bed->registry.host.Take();
    m_bed->Type(QStringLiteral("because"));
    QCOMPARE(m_bed->registry.host.Take(), QStringList{"chat A1 because"});
    QCOMPARE(m_bed->Transcript("Ann"), QStringList{"Me: because"});
    // Any other selection clears the reply target.
    cursor = m_bed->view->document()->find(QStringLiteral("more"));
    m_bed->view->setTextCursor(cursor);
    QTRY_VERIFY(m_bed->dock->ReplyTarget().isEmpty());
    QCOMPARE(m_bed->view->palette().color(QPalette::Highlight), ChatDockWidget::kSelectionColour);
}

void TestChatDock::inputHeightFollowsTheDock_data()
{
    QTest::addColumn<int>("dockHeight");
    QTest::addColumn<int>("inputHeight");
    QTest::newRow("199") << 199 << 30;
    QTest::newRow("200") << 200 << 40;
    QTest::newRow("250") << 250 << 50;
}

void TestChatDock::inputHeightFollowsTheDock()
{
    QFETCH(int, dockHeight);
    QFETCH(int, inputHeight);
    m_bed->dock->resize(300, dockHeight);
    QResizeEvent event(QSize(300, dockHeight), QSize());
    QApplication::sendEvent(m_bed->dock, &event);
    QCOMPARE(m_bed->input->height(), inputHeight);
}

void TestChatDock::connectedCallClearsTargetsAndKeepsTranscripts()
{
    m_bed->dock->SetChatPermissions(false, true);
    m_bed->Type(QStringLiteral("kept"));
    m_bed->dock->SlotConnectedCall(true);
    QVERIFY(m_bed->Entries().isEmpty());
    QCOMPARE(m_bed->Shown(), QStringList{"Me: kept"});
    m_bed->dock->SlotConnectedCall(false);
    QVERIFY(m_bed->Shown().isEmpty());
}

// A guest joining a meeting hears of the host before its own entry brings the channels: the list
// still starts with them, and a message typed at once goes to everybody, not privately to the host.
void TestChatDock::joiningOpensOnThePublicChat()
{
    m_bed = std::make_unique<ChatBed>(false);
    m_bed->SetState(m_bed->Enter("D4", "Hal"), EParticipantState::host);
    QCOMPARE(m_bed->Entries(), QStringList{"Hal"});
    m_bed->Registry().AddLocalParticipant(Id("F0"), Id("E0"), QStringLiteral("Me"));
    QCOMPARE(m_bed->Entries(), (QStringList{"Public Chat", "All Moderators", "Hal"}));
    QCOMPARE(m_bed->dock->CurrentTarget(), QStringLiteral("Public Chat"));
    QCOMPARE(m_bed->targets->currentText(), QStringLiteral("Public Chat"));
}

void TestChatDock::scrollSwitchIsRemembered()
{
    QVERIFY(m_bed->scroll->isCheckable());
    QVERIFY(m_bed->dock->AutoScroll());
    m_bed->scroll->setChecked(false);
    QVERIFY(!m_bed->dock->AutoScroll());
    m_bed.reset();
    QCOMPARE(settingsGetBool(QStringLiteral("mem_chatScroll"), true, false), false);
    m_bed = std::make_unique<ChatBed>();
    QVERIFY(!m_bed->scroll->isChecked());
    QVERIFY(!m_bed->dock->AutoScroll());
    m_bed->scroll->setChecked(true);
}

// A language change names the channels anew, in the list and as the chosen target, and back.
void TestChatDock::channelsFollowTheLanguage()
{
    m_bed->Enter("A1", "Ann");
    m_bed->dock->SetChatPermissions(true, true);
    QCOMPARE(m_bed->targets->currentText(), QStringLiteral("Public Chat"));
    ChannelTranslator polish;
    QCoreApplication::installTranslator(&polish);
    // The application posts the change to its windows.
    QTRY_COMPARE(m_bed->Entries(), (QStringList{"Czat publiczny", "Wszyscy moderatorzy", "Ann"}));
    QCOMPARE(m_bed->targets->currentText(), QStringLiteral("Czat publiczny"));
    QCOMPARE(m_bed->dock->CurrentTarget(), QStringLiteral("Czat publiczny"));
    m_bed->Choose("Wszyscy moderatorzy");
    QCoreApplication::removeTranslator(&polish);
    QTRY_COMPARE(m_bed->Entries(), (QStringList{"Public Chat", "All Moderators", "Ann"}));
    QCOMPARE(m_bed->dock->CurrentTarget(), QStringLiteral("All Moderators"));
}

// Out of a meeting the input says why it takes nothing: said again in a language chosen there.
void TestChatDock::promptOutOfAMeetingFollowsTheLanguage()
{
    m_bed->dock->SlotConnectedCall(true);
    m_bed->dock->SlotConnectedCall(false);
    const QString english = m_bed->prompt->text();
    QVERIFY(!english.isEmpty());
    ChannelTranslator polish;
    QCoreApplication::installTranslator(&polish);
    QTRY_COMPARE(m_bed->prompt->text(), QStringLiteral("pl: ") + english);
    QCOMPARE(m_bed->input->toolTip(), QStringLiteral("pl: ") + english);
    QCoreApplication::removeTranslator(&polish);
    QTRY_COMPARE(m_bed->prompt->text(), english);
}

// After a language change the client's own names in new lines (the public channel's notices,
// a line to the moderators) are the language's, and the public chat still shows its transcript
// under its new name. What was shown before stays as it was written.
void TestChatDock::channelLinesAfterTheLanguageChangeCarryItsNames()
{
    m_bed->SetState(m_bed->Enter("B2", "Mo"), EParticipantState::moderator);
    m_bed->dock->SetChatPermissions(true, true);
    m_bed->Type(QStringLiteral("before"));
    m_bed->dock->AddSystemMessage(kPublicChatChannel, QStringLiteral("Playback Started"));
    ChannelTranslator polish;
    QCoreApplication::installTranslator(&polish);
    QTRY_COMPARE(m_bed->Entries(), (QStringList{"Czat publiczny", "Wszyscy moderatorzy", "Mo"}));
    m_bed->dock->AddSystemMessage(kPublicChatChannel, QStringLiteral("Playback Stopped"));
    QCOMPARE(m_bed->Shown().last(), QStringLiteral("Czat publiczny: [Playback Stopped]"));
    m_bed->Choose("Wszyscy moderatorzy");
    m_bed->Type(QStringLiteral("q"));
    QCOMPARE(m_bed->Shown(), QStringList{"Me: q"});
    m_bed->Choose("Czat publiczny");
    const QStringList polishLines{"Me: before", "Public Chat: [Playback Started]", "Czat publiczny: [Playback Stopped]",
                                  "Privately to Wszyscy moderatorzy: q"};
    QCOMPARE(m_bed->Shown(), polishLines);
    QCoreApplication::removeTranslator(&polish);
    QTRY_COMPARE(m_bed->Entries(), (QStringList{"Public Chat", "All Moderators", "Mo"}));
    m_bed->dock->AddSystemMessage(kPublicChatChannel, QStringLiteral("Playback Started"));
    QCOMPARE(m_bed->Shown(), polishLines + QStringList{"Public Chat: [Playback Started]"});
}

KX_TEST_MAIN_ISOLATED(TestChatDock)
#include "tst_chatdock.moc"
