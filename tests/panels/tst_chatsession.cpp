// Chat between two clients of one loopback session: this process's session client with the chat
// dock and the participant registry, and the engine's test host in a second process (TLS). The
// test plays the main window's part: it hands the client's arrivals, peer status texts and chat to
// the panels, and the panels' sends to the client.
#include "chatfixture.h"

#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/engine/hostprocess.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/testca.h"

#include <QScopeGuard>

using namespace PanelsTest;

namespace {

// The main window's senders, over the real session client.
class SessionHost : public RecordingHost
{
public:
    PanoptixClient* client = nullptr;
    void SendChatToCall(const QString& call, const QString& text) override
    {
        RecordingHost::SendChatToCall(call, text);
        client->SlotSendChat(call, text);
    }
};

} // namespace

class TestChatSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linesReachTheRightTranscripts();

private:
    // Waits until the far end has printed a chat line with this text (from this client).
    bool FarHears(const QString& line);
    QStringList FarChat() const;

    std::unique_ptr<TestCa> m_ca;
    HostProcess* m_far = nullptr;
};

void TestChatSession::initTestCase()
{
    m_ca = std::make_unique<TestCa>();
    QVERIFY2(m_ca->IsValid(), qPrintable(m_ca->Error()));
    m_ca->TrustOnlyThisCa();
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestChatSession")), KX::S_OK);
}

bool TestChatSession::FarHears(const QString& line)
{
    return m_far->WaitForEvent(QStringLiteral("ChatReceived peer ") + line);
}

QStringList TestChatSession::FarChat() const
{
    QStringList lines;
    for (const QString& event : m_far->Events())
        if (event.startsWith(QLatin1String("ChatReceived ")))
            lines << event.mid(13);
    return lines;
}

void TestChatSession::linesReachTheRightTranscripts()
{
    SetMixes(false, false);
    KxStateEngine store;
    QVERIFY(store.StartHub());
    KxStateEngine::SetInstance(&store);
    const auto uninstall = qScopeGuard([] { KxStateEngine::SetInstance(nullptr); });
    PanoptixClient client(nullptr);
    QCOMPARE(client.InitResult(), KX::S_OK);
    HostProcess far;
    m_far = &far;

    // The panels, wired as the main window wires them.
    SessionHost host;
    host.client = &client;
    ChatBed bed(false, &host);
    ParticipantListDockWidget* registry = bed.registry.dock.get();
    connect(&client, &PanoptixClient::SignalParticipantEnter, registry, &ParticipantListDockWidget::SlotParticipantEnter,
            Qt::QueuedConnection);
    connect(&client, &PanoptixClient::SignalClientCommandReceived, registry,
            [registry](const QString& call, const QString& command) {
                if (command.startsWith(QLatin1String("s:"), Qt::CaseInsensitive))
                    registry->SetParticipantStatus(call, command.mid(2));
            },
            Qt::QueuedConnection);
    connect(&client, &PanoptixClient::SignalChatReceived, bed.dock,
            [&bed](const QString& call, const QString& text, bool isPrivate) {
                if (!text.trimmed().startsWith(QLatin1String("##")))
                    bed.dock->ReceiveChat(call, text, isPrivate, false);
            },
            Qt::QueuedConnection);

    // The far end listens; this client calls it and both are in the session.
    QVERIFY(far.Start(QStringLiteral(PANOPTIX_HOST_PATH), {m_ca->Directory(), QStringLiteral("serve")}));
    QVERIFY(far.Run("name Listener") >= 0);
    const quint16 port = far.ListenOnFreePort();
    QVERIFY(port);
    IPanoptix* engine = client.Engine();
    QCOMPARE(engine->SetHost(QStringLiteral("127.0.0.1")), KX::S_OK);
    QCOMPARE(engine->SetPort(port), KX::S_OK);
    QCOMPARE(engine->SetUseSsl(true), KX::S_OK);
    QCOMPARE(engine->SetDisplayName(QStringLiteral("Caller")), KX::S_OK);
    QVERIFY(KX::Succeeded(engine->Connect()));
    QVERIFY(far.WaitForEvent("Incoming Caller"));
    QVERIFY(far.Run("accept") >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(client.IsConnected(), 20000);
    QVERIFY(far.WaitForEvent("Connected 1"));
    QCOMPARE(registry->AddLocalParticipant(client.MyCallGuid(), client.MyClientGuid(), QStringLiteral("Caller")),
             KX::S_OK);
    QTRY_VERIFY(bed.Named("Listener"));
    CParticipant* listener = bed.Named("Listener");
    const QString listenerCall = listener->CallText();
    bed.dock->SetChatPermissions(true, true);
    QCOMPARE(bed.Entries(), (QStringList{"Public Chat", "All Moderators", "Listener"}));

    // From the far end: a public line shows in the public chat; a private one is filed under its
    // sender and marks the entry unread.
    bed.Choose("Public Chat");
    QVERIFY(far.Run("chat - hello all") >= 0);
    QTRY_COMPARE(bed.Transcript("Public Chat"), QStringList{"Listener: hello all"});
    QVERIFY(far.Run("chat peer psst") >= 0);
    QTRY_COMPARE(bed.Transcript("Listener"), QStringList{"Listener: psst"});
    QCOMPARE(bed.Shown(), QStringList{"Listener: hello all"});
    QCOMPARE(bed.Entries(), (QStringList{"Public Chat", "All Moderators", "Listener*"}));

    // To the far end: public, then privately.
    bed.Type(QStringLiteral("hi everyone"));
    QVERIFY(FarHears("0 hi everyone"));
    bed.Choose("Listener");
    QCOMPARE(bed.Entries().last(), QStringLiteral("Listener"));
    bed.Type(QStringLiteral("just you"));
    QVERIFY(FarHears("1 just you"));
    QCOMPARE(bed.Transcript("Listener"), (QStringList{"Listener: psst", "Caller: just you"}));

    // The far end calls itself a moderator in its status text: it is none, and a line for the
    // moderators does not reach it, nor shows as sent: it stays in the input. Once the server
    // names it, the next one goes.
    QVERIFY(far.Run("command peer s:0000100000000000") >= 0);
    QVERIFY(far.Run("chat - after the claim") >= 0);
    QTRY_COMPARE(bed.Transcript("Public Chat").size(), 3);
    QVERIFY(!listener->moderator);
    bed.Choose("All Moderators");
    bed.Type(QStringLiteral("moderators only"));
    QCOMPARE(bed.input->toPlainText(), QStringLiteral("moderators only"));
    bed.Choose("Public Chat");
    bed.Type(QStringLiteral("a marker after it"));
    QVERIFY(FarHears("0 a marker after it"));
    QVERIFY(!FarChat().join('|').contains(QStringLiteral("moderators only")));
    QCOMPARE(bed.Transcript("All Moderators"), QStringList());
    registry->UpdateParticipantState(listener, EParticipantState::moderator, true);
    bed.Choose("All Moderators");
    bed.Type(QStringLiteral("now for moderators"));
    QVERIFY(FarHears("1 now for moderators"));
    // A moderator's private line is filed under the moderators too.
    QVERIFY(far.Run("chat peer from a moderator") >= 0);
    QTRY_COMPARE(bed.Transcript("All Moderators").last(), QStringLiteral("Listener: from a moderator"));
    QCOMPARE(bed.Shown().last(), QStringLiteral("Listener: from a moderator"));

    // Marked as the session's recorder, the far end's markup is replayed without pictures or
    // links to files.
    QCOMPARE(registry->AddRecorder(listenerCall), KX::S_OK);
    bed.Choose("Public Chat");
    QVERIFY(far.Run("chat - <img src=\"file:///etc/passwd\"><b>Eve</b>: <a href=\"file:///etc/passwd\">look</a> "
                    "<img src=\"http://127.0.0.1:9/x.png\">") >= 0);
    QTRY_COMPARE(bed.Transcript("Public Chat").last().trimmed(), QStringLiteral("Eve: look"));
    const QString html = bed.view->toHtml();
    QVERIFY(!html.contains(QStringLiteral("<img")));
    QVERIFY(!html.contains(QStringLiteral("file:")));

    QCOMPARE(engine->HangUp(), KX::S_OK);
    QTRY_VERIFY(!client.IsConnected());
    QVERIFY(far.Run("quit") >= 0);
    QCOMPARE(far.Finish(), 0);
    m_far = nullptr;
}

KX_TEST_MAIN_ISOLATED(TestChatSession)
#include "tst_chatsession.moc"
