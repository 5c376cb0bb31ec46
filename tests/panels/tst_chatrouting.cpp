// Chat texts on their way: what a typed text or command sends, stores and shows; where a received
// text is filed, what shows and what is marked unread; notices; a replayed recording's markup; and
// a picture of the dock.
#include "chatfixture.h"

#include "tests/support/isolatedhome.h"

#include <QtMath>

using namespace PanelsTest;

namespace {

void Screenshot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(widget.grab().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
}

// Transcripts by owner: "public", "moderators" or a participant's name.
using Transcripts = QMap<QString, QStringList>;

} // namespace

Q_DECLARE_METATYPE(Transcripts)

class TestChatRouting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sending_data();
    void sending();
    void publicTextKeptWhilePublicChatIsNotAllowed();
    void moderatorsLineNeedsAModeratorToReach();
    void guestWritesToThePresenterWithPrivateChatOff();
    void receiving_data();
    void receiving();
    void noticeOfAParticipant();
    void replayedLinesKeepOnlyTheChatsMarkup();
    void unknownSenderChangesNothing();
    void screenshot();

private:
    Transcripts AllTranscripts() const;
    std::unique_ptr<ChatBed> m_bed;
};

void TestChatRouting::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestChatRouting")), KX::S_OK);
}

// Me, the guest Ann and the moderators Mo and Max; guests may chat, and so may everybody publicly.
void TestChatRouting::init()
{
    SetMixes(true, false);
    m_bed = std::make_unique<ChatBed>();
    m_bed->dock->SetChatPermissions(true, true);
    m_bed->Enter("A1", "Ann");
    m_bed->SetState(m_bed->Enter("B2", "Mo"), EParticipantState::moderator);
    m_bed->SetState(m_bed->Enter("C3", "Max"), EParticipantState::moderator);
    m_bed->registry.host.Take();
}

void TestChatRouting::cleanup()
{
    m_bed.reset();
}

Transcripts TestChatRouting::AllTranscripts() const
{
    Transcripts all;
    for (const QString& owner : {"Public Chat", "All Moderators", "Ann", "Mo", "Max"}) {
        const QStringList lines = m_bed->Transcript(owner);
        const QString key = owner == QLatin1String("Public Chat")      ? QStringLiteral("public")
                            : owner == QLatin1String("All Moderators") ? QStringLiteral("moderators")
                                                                        : QString(owner);
        if (!lines.isEmpty())
            all.insert(key, lines);
    }
    return all;
}

void TestChatRouting::sending_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<Transcripts>("transcripts");
    QTest::addColumn<QStringList>("shown");

    const QStringList none;
    QTest::newRow("public") << "Public Chat" << "hello" << false << QStringList{"chat  hello"}
                            << Transcripts{{"public", {"Me: hello"}}} << QStringList{"Me: hello"};
    QTest::newRow("the moderators, each privately")
        << "All Moderators" << "q" << false << QStringList{"chat B2 q", "chat C3 q"}
        << Transcripts{{"public", {"Privately to All Moderators: q"}}, {"moderators", {"Me: q"}}, {"Mo", {"Me: q"}},
                       {"Max", {"Me: q"}}}
        << QStringList{"Me: q"};
    QTest::newRow("a participant") << "Ann" << "hi" << false << QStringList{"chat A1 hi"}
                                   << Transcripts{{"public", {"Privately to Ann: hi"}}, {"Ann", {"Me: hi"}}}
                                   << QStringList{"Me: hi"};
    QTest::newRow("emoticons off, by a moderator, to everybody")
        << "Ann" << ".EMOTICONS OFF" << true << QStringList{"chat  .EMOTICONS OFF"}
        << Transcripts{{"public", {"Public Chat: [emoticons disabled]"}}} << none;
    QTest::newRow("emoticons off, by anybody else: swallowed") << "Public Chat" << ".emoticons off" << false << none
                                                               << Transcripts{} << none;
    QTest::newRow("a command to a participant") << "Ann" << "##dbg version" << true
                                                << QStringList{"chat A1 ##dbg version"} << Transcripts{} << none;
    QTest::newRow("a command to the moderators") << "All Moderators" << "##DBG ping" << true
                                                 << QStringList{"chat B2 ##DBG ping", "chat C3 ##DBG ping"}
                                                 << Transcripts{} << none;
    QTest::newRow("a command to everybody") << "Public Chat" << "##dbg ping" << true << QStringList{"chat  ##dbg ping"}
                                            << Transcripts{} << none;
    QTest::newRow("a command by a guest: swallowed") << "Ann" << "##dbg ping" << false << none << Transcripts{} << none;
    QTest::newRow("version, public: own answer, then every row")
        << "Public Chat" << "?Version" << true
        << QStringList{"execute '' version", "chat F0 ##dbg version", "chat A1 ##dbg version", "chat B2 ##dbg version",
                       "chat C3 ##dbg version"}
        << Transcripts{} << QStringList{"Panoptix 5 <1>"};
    QTest::newRow("version, the moderators") << "All Moderators" << "?version" << true
                                             << QStringList{"chat B2 ##dbg version", "chat C3 ##dbg version"}
                                             << Transcripts{} << none;
}

void TestChatRouting::sending()
{
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(bool, moderator);
    QFETCH(QStringList, sent);
    QFETCH(Transcripts, transcripts);
    QFETCH(QStringList, shown);
    m_bed->SetState(m_bed->Me(), EParticipantState::moderator, moderator);
    m_bed->registry.host.commandReply = QStringLiteral("Panoptix 5 <1>");
    m_bed->Choose(target);
    m_bed->view->clear();
    m_bed->registry.host.Take();
    m_bed->Type(text);
    QStringList calls = m_bed->registry.host.Take();
    calls.removeAll(QStringLiteral("notify unseen"));
    QCOMPARE(calls, sent);
    QCOMPARE(AllTranscripts(), transcripts);
    QCOMPARE(m_bed->Shown(), shown);
    QVERIFY(m_bed->input->toPlainText().isEmpty());
}

void TestChatRouting::publicTextKeptWhilePublicChatIsNotAllowed()
{
    m_bed->Choose("Public Chat");
    m_bed->input->setPlainText(QStringLiteral("keep me"));
    m_bed->dock->SetChatPermissions(true, false);
    QCOMPARE(m_bed->dock->SlotEnterPressed(), KX::E_FAIL);
    QCOMPARE(m_bed->input->toPlainText(), QStringLiteral("keep me"));
    QCOMPARE(m_bed->prompt->text(), QStringLiteral("Public Chat Not Allowed"));
    QVERIFY(m_bed->registry.host.Take().isEmpty());
}

// A guest's client that knows of no moderator (the service told it of none): a line to the
// moderators would be shown as sent and reach nobody. The input says why and keeps the text; once a moderator is known, it goes to him,
// and when he leaves the input says why again.
void TestChatRouting::moderatorsLineNeedsAModeratorToReach()
{
    for (const QString& name : {"Mo", "Max"})
        m_bed->SetState(m_bed->Named(name), EParticipantState::moderator, false);
    m_bed->Choose("All Moderators");
    m_bed->view->clear();
    m_bed->registry.host.Take();
    const QString why = QStringLiteral("No moderator is known in this meeting: write to the presenter or in Public Chat");
    QVERIFY(!m_bed->input->isEnabled());
    QCOMPARE(m_bed->prompt->text(), why);
    // The docked chat shows the reason only in the input, with no prompt line: over as many lines
    // as the input has at the sidebar's width, cut only past the last one, whole where it fits.
    m_bed->prompt->hide();
    m_bed->main.resize(360, 420);
    m_bed->dock->resize(360, 420);
    m_bed->main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_bed->main));
    const auto drawn = [this](const QString& text) {
        const QFontMetrics metrics = m_bed->input->fontMetrics();
        const int margin = qCeil(m_bed->input->document()->documentMargin());
        const QRect room = m_bed->input->viewport()->rect().adjusted(margin, margin, -margin, -margin);
        return metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::AlignTop | Qt::TextWordWrap, text).height()
               <= room.height();
    };
    const QFontMetrics metrics = m_bed->input->fontMetrics();
    const int lineWidth = m_bed->input->viewport()->width() - 2 * qCeil(m_bed->input->document()->documentMargin());
    const int lines = (m_bed->input->viewport()->height() - 2 * qCeil(m_bed->input->document()->documentMargin()))
                      / metrics.lineSpacing();
    QVERIFY2(metrics.horizontalAdvance(why) > lineWidth, "the reason must be wider than the input for this check");
    const QString hint = m_bed->input->placeholderText();
    QVERIFY2(hint == why || (hint.endsWith(QChar(0x2026)) && why.startsWith(hint.chopped(1))), qPrintable(hint));
    QVERIFY(drawn(hint));
    if (lines >= 2)
        QVERIFY2(hint.size() > metrics.elidedText(why, Qt::ElideRight, lineWidth).size(), qPrintable(hint));
    Screenshot(m_bed->main, QStringLiteral("chat-moderators-reason"));
    // One line of room: the reason is cut there.
    m_bed->input->setFixedHeight(metrics.lineSpacing() + 2 * qCeil(m_bed->input->document()->documentMargin()) + 4);
    QTRY_VERIFY(m_bed->input->placeholderText().endsWith(QChar(0x2026)));
    QVERIFY(drawn(m_bed->input->placeholderText()));
    m_bed->input->setMinimumHeight(0);
    m_bed->input->setMaximumHeight(QWIDGETSIZE_MAX);
    m_bed->dock->resize(1000, 420);
    QTRY_COMPARE(m_bed->input->placeholderText(), why);
    m_bed->input->setPlainText(QStringLiteral("anyone there?"));
    QCOMPARE(m_bed->dock->SlotEnterPressed(), KX::E_FAIL);
    QCOMPARE(m_bed->input->toPlainText(), QStringLiteral("anyone there?"));
    QVERIFY(m_bed->registry.host.Take().isEmpty());
    QCOMPARE(AllTranscripts(), Transcripts{});
    QCOMPARE(m_bed->Shown(), QStringList());

    // A moderator this client hears of: the line reaches him and shows as sent.
    m_bed->SetState(m_bed->Named("Mo"), EParticipantState::moderator);
    QVERIFY(m_bed->input->isEnabled());
    QCOMPARE(m_bed->prompt->text(), QStringLiteral("Private Chat to 'All Moderators'"));
    QCOMPARE(m_bed->input->placeholderText(), QString());
    QCOMPARE(m_bed->dock->SlotEnterPressed(), KX::S_OK);
    QStringList calls = m_bed->registry.host.Take();
    calls.removeAll(QStringLiteral("notify unseen"));
    QCOMPARE(calls, QStringList{"chat B2 anyone there?"});
    QCOMPARE(m_bed->Shown(), QStringList{"Me: anyone there?"});

    // The host alone: no other moderator to reach.
    m_bed->SetState(m_bed->Me(), EParticipantState::host);
    m_bed->Registry().SlotParticipantLeave(Id("B2"));
    QTRY_VERIFY(!m_bed->input->isEnabled());
    QCOMPARE(m_bed->prompt->text(), QStringLiteral("No other moderator is known in this meeting"));
}

// Private chat among guests is off and a guest is told of nobody's role: the presenter, who is
// listed and offered, is the one the guest can write to privately, and the line reaches him.
void TestChatRouting::guestWritesToThePresenterWithPrivateChatOff()
{
    m_bed->dock->SetChatPermissions(false, true);
    CParticipant* ann = m_bed->Named("Ann");
    m_bed->dock->SetPresentationGranted(ann->CallText(), true);
    m_bed->Choose("Ann");
    QVERIFY(m_bed->input->isEnabled());
    m_bed->view->clear();
    m_bed->registry.host.Take();
    m_bed->Type(QStringLiteral("may I ask?"));
    QStringList calls = m_bed->registry.host.Take();
    calls.removeAll(QStringLiteral("notify unseen"));
    QCOMPARE(calls, QStringList{"chat A1 may I ask?"});
    QCOMPARE(m_bed->Transcript("Ann"), QStringList{"Me: may I ask?"});
    QCOMPARE(m_bed->Shown(), QStringList{"Me: may I ask?"});
}

void TestChatRouting::receiving_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<bool>("privateMix");
    QTest::addColumn<bool>("publicMix");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("active");
    QTest::addColumn<Transcripts>("transcripts");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("unread");
    QTest::addColumn<QStringList>("notices");

    const QStringList received{"notify received"};
    const QStringList unseen{"notify unseen"};
    const QStringList both{"notify received", "notify unseen"};
    const QStringList none;
    QTest::newRow("public, public shown, public mix")
        << "Ann" << false << true << true << "Public Chat" << true
        << Transcripts{{"public", {"Ann: x"}}, {"Ann", {"Ann (publicly): x"}}} << QStringList{"Ann: x"} << none
        << received;
    QTest::newRow("public from a moderator, moderators shown, public mix")
        << "Mo" << false << true << true << "All Moderators" << true
        << Transcripts{{"public", {"Mo: x"}}, {"moderators", {"Mo (publicly): x"}}, {"Mo", {"Mo (publicly): x"}}}
        << QStringList{"Mo (publicly): x"} << none << received;
    QTest::newRow("private from a guest, public shown, no private mix")
        << "Ann" << true << false << false << "Public Chat" << true << Transcripts{{"Ann", {"Ann: x"}}} << none
        << QStringList{"Ann"} << both;
    QTest::newRow("private from a moderator, private mix")
        << "Mo" << true << true << false << "Public Chat" << false
        << Transcripts{{"public", {"Mo: x"}}, {"moderators", {"Mo: x"}}, {"Mo", {"Mo: x"}}} << QStringList{"Mo: x"}
        << none << unseen;
    QTest::newRow("public while the sender is shown, no public mix")
        << "Ann" << false << true << false << "Ann" << true << Transcripts{{"public", {"Ann: x"}}} << none
        << QStringList{"Public Chat"} << both;
    QTest::newRow("public from a guest, moderators shown")
        << "Ann" << false << true << false << "All Moderators" << true << Transcripts{{"public", {"Ann: x"}}} << none
        << QStringList{"Public Chat"} << both;
    QTest::newRow("private while somebody else is shown")
        << "Ann" << true << false << false << "Mo" << true << Transcripts{{"Ann", {"Ann: x"}}} << none << none << both;
    QTest::newRow("the public channel's notice, public shown")
        << "Public Chat" << false << true << false << "Public Chat" << true
        << Transcripts{{"public", {"Public Chat: [Playback Started]"}}} << QStringList{"Public Chat: [Playback Started]"}
        << none << received;
    QTest::newRow("the public channel's notice, public mix")
        << "Public Chat" << false << true << true << "Public Chat" << true
        << Transcripts{{"public", {"Public Chat: [Playback Started]"}}} << QStringList{"Public Chat: [Playback Started]"}
        << none << received;
}

void TestChatRouting::receiving()
{
    QFETCH(QString, sender);
    QFETCH(bool, isPrivate);
    QFETCH(bool, privateMix);
    QFETCH(bool, publicMix);
    QFETCH(QString, current);
    QFETCH(bool, active);
    QFETCH(Transcripts, transcripts);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, unread);
    QFETCH(QStringList, notices);
    if (active) {
        m_bed->main.show();
        QApplication::setActiveWindow(&m_bed->main);
        QTRY_VERIFY(m_bed->main.isActiveWindow());
    }
    SetMixes(privateMix, publicMix);
    m_bed->Choose(current);
    m_bed->registry.host.Take();
    const QString call = m_bed->Named(sender)->CallText();
    if (sender == QLatin1String("Public Chat"))
        m_bed->dock->AddSystemMessage(call, QStringLiteral("Playback Started"));
    else
        m_bed->dock->ReceiveChat(call, QStringLiteral("  x \n"), isPrivate, false);
    QCOMPARE(AllTranscripts(), transcripts);
    QCOMPARE(m_bed->Shown(), shown);
    QStringList marked;
    for (const QString& entry : m_bed->Entries())
        if (entry.endsWith(QLatin1Char('*')))
            marked << entry.chopped(1);
    QCOMPARE(marked, unread);
    QCOMPARE(m_bed->dock->IsUnreadHighlighted(), !unread.isEmpty());
    QCOMPARE(m_bed->registry.host.Take(), notices);
}

// A notice about a participant is that participant's public line, in red brackets.
void TestChatRouting::noticeOfAParticipant()
{
    m_bed->Choose("Public Chat");
    m_bed->dock->AddSystemMessage(m_bed->Named("Ann")->CallText(), QStringLiteral("Hand <Raised>"));
    QCOMPARE(m_bed->Transcript("Public Chat"), QStringList{"Ann: [Hand <Raised>]"});
    QVERIFY(m_bed->Named("Public Chat")->chatHistory.contains(QStringLiteral("<font color=red>[Hand &lt;Raised&gt;]")));
    m_bed->dock->AddSystemMessage(Id("99"), QStringLiteral("nobody"));
    QCOMPARE(m_bed->Transcript("Public Chat").size(), 1);
}

void TestChatRouting::replayedLinesKeepOnlyTheChatsMarkup()
{
    QCOMPARE(m_bed->Registry().AddRecorder(Id("D9")), KX::S_OK);
    m_bed->Choose("Public Chat");
    m_bed->registry.host.Take();
    const QString recorded = QStringLiteral("<font color=\"#000000\"><strong>Eve</strong>: look <img src=\"file:///etc/"
                                            "passwd\"><img src=\"http://127.0.0.1:9/t.png\"> <a href=\"file:///etc/"
                                            "passwd\">here</a> <a href=\"https://a.org/\">web</a></font>");
    m_bed->dock->ReceiveChat(Id("D9"), recorded, false, false);
    const QString html = m_bed->view->toHtml();
    QVERIFY(!html.contains(QStringLiteral("<img")));
    QVERIFY(!html.contains(QStringLiteral("file:")));
    QVERIFY(html.contains(QStringLiteral("href=\"https://a.org/\"")));
    QCOMPARE(m_bed->Shown(), QStringList{"Eve: look here web"});
    QCOMPARE(m_bed->Transcript("Public Chat"), QStringList{"Eve: look here web"});
    QVERIFY(m_bed->registry.host.Take().isEmpty());
}

void TestChatRouting::unknownSenderChangesNothing()
{
    for (bool isPrivate : {false, true})
        m_bed->dock->ReceiveChat(Id("99"), QStringLiteral("who?"), isPrivate, false);
    QVERIFY(AllTranscripts().isEmpty());
    QVERIFY(m_bed->Shown().isEmpty());
    QVERIFY(m_bed->registry.host.Take().isEmpty());
}

void TestChatRouting::screenshot()
{
    m_bed->SetState(m_bed->Me(), EParticipantState::moderator);
    m_bed->Named("Mo")->chatColor = QStringLiteral("1060C0");
    m_bed->Choose("Public Chat");
    m_bed->Type(QStringLiteral("Good morning everybody :-) the agenda is at https://example.org/agenda?id=7"));
    m_bed->dock->ReceiveChat(m_bed->Named("Mo")->CallText(), QStringLiteral("Thanks (Y) <:o) a < b & c"), false, false);
    m_bed->dock->ReceiveChat(m_bed->Named("Ann")->CallText(), QStringLiteral("Can you share the slides?\nPage 2 (*)"),
                             true, false);
    m_bed->dock->AddSystemMessage(m_bed->Named("Max")->CallText(), QStringLiteral("Hand Raised"));
    m_bed->input->setPlainText(QStringLiteral("Sure, one moment"));
    m_bed->main.resize(360, 420);
    m_bed->dock->resize(360, 420);
    m_bed->main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_bed->main));
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(m_bed->dock->grab().save(dir + QStringLiteral("/chat-dock.png")));
    // A private line nobody sees marks its sender's entry and the dock.
    SetMixes(false, false);
    m_bed->dock->ReceiveChat(m_bed->Named("Max")->CallText(), QStringLiteral("a private question"), true, false);
    if (!dir.isEmpty()) {
        QVERIFY(m_bed->dock->grab().save(dir + QStringLiteral("/chat-dock-unread.png")));
        m_bed->targets->showPopup();
        QTRY_VERIFY(m_bed->targets->view()->isVisible());
        QVERIFY(m_bed->targets->view()->window()->grab().save(dir + QStringLiteral("/chat-dock-targets.png")));
        m_bed->targets->hidePopup();
    }
    QCOMPARE(m_bed->Entries(), (QStringList{"Public Chat", "All Moderators", "Ann", "Mo", "Max*"}));
}

KX_TEST_MAIN_ISOLATED(TestChatRouting)
#include "tst_chatrouting.moc"
