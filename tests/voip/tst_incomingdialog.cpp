// The incoming-call window: its label, the caller-id lookup, and real calls from sipp answered
// and refused with its buttons.
#include "phonehost.h"
#include "sipxtest.h"
#include "core/services/logwindow.h"
#include "voip/ui/incomingdialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>

namespace {

// The SIP agent, counting the tone buffers it hands to the sound output.
class CountingAgent : public sipx
{
public:
    // Read by sippCall() to tell that the ring is repeating.
    int played = 0;
    KX::HRESULT PlaySamples(const qint16* samples, qint64 count, bool speaker, int* result) override
    {
        // Counted before forwarding, so the buffer counts whatever the real output returns.
        ++played;
        return sipx::PlaySamples(samples, count, speaker, result);
    }
};

} // namespace

// One m_host serves the whole suite and keeps its records from case to case, so a case that counts
// lookups or opened pages must clear the list first.
class TestInComingDialog : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name, as a slot taking a QUrl, so renaming it means
    // changing the strings in initTestCase() too. The fully encoded form keeps escapes such as %26
    // visible to the comparison.
    void opened(const QUrl& url) { m_opened << url.toString(QUrl::FullyEncoded); }

private:
    TestPhoneHost m_host;
    QStringList m_opened;

    // Finds the button by object name; a name the dialog does not have gives null, which the mouse
    // clicks cannot take.
    QPushButton* button(InComingDialog& d, const char* name) { return d.findChild<QPushButton*>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        prepare();
        setPhoneHost(&m_host);
        // Both schemes are caught, so a page opened over plain http by mistake shows up in
        // m_opened instead of starting a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "opened");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "opened");
    }
    void cleanupTestCase()
    {
        // The handlers and the host pointer refer to this object, so they are taken back before it
        // goes.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        setPhoneHost(nullptr);
    }

    void label_data()
    {
        QTest::addColumn<QString>("remoteName");
        QTest::addColumn<QString>("remoteAddress");
        QTest::addColumn<QString>("localName");
        QTest::addColumn<QString>("localAddress");
        QTest::addColumn<QString>("label");
        // The number of CallerIdLookup() requests the host records: 2 stands for a quick one
        // followed by a full one.
        QTest::addColumn<int>("lookups");
        QTest::newRow("nothing known") << "" << "" << "" << "" << "InComing Call: " << 0;
        // The "sip:" at the start of the remote name brings the "SIP: " prefix, and the name
        // itself is still shown whole. Bob has no address, so no bracketed part follows him.
        QTest::newRow("prefix, both ends")
            << "sip:alice" << "555" << "Bob" << "" << "SIP: InComing Call:  from 'sip:alice' [caller-id 555] to 'Bob'" << 2;
        // Here only the local end has a number. It is shown in brackets but must not be looked up,
        // as lookups are for the caller's number.
        QTest::newRow("markup stays text") << "<b>Eve</b><img src=x>" << "" << "" << "7001"
                                           << "InComing Call:  from '<b>Eve</b><img src=x>' to [7001]" << 0;
        // This row and the next hold the limit from both sides: 20 characters are still looked up,
        // 21 are only shown.
        QTest::newRow("21 characters: no lookup") << "" << "123456789012345678901" << "" << ""
                                                  << "InComing Call:  from [caller-id 123456789012345678901]" << 0;
        QTest::newRow("20 characters: looked up") << "" << "12345678901234567890" << "" << ""
                                                  << "InComing Call:  from [caller-id 12345678901234567890]" << 2;
    }

    void label()
    {
        QFETCH(QString, remoteName);
        QFETCH(QString, remoteAddress);
        QFETCH(QString, localName);
        QFETCH(QString, localAddress);
        QFETCH(QString, label);
        QFETCH(int, lookups);
        // The host outlives each row, so lookups left from the row before would spoil the count.
        m_host.lookups.clear();
        InComingDialog d;
        d.ShowCall(3, true, remoteName, remoteAddress, localName, localAddress);
        QVERIFY(d.isVisible());
        QCOMPARE(d.GetCallId(), 3);
        auto* from = d.findChild<QLabel*>(QStringLiteral("lblFrom"));
        QCOMPARE(from->text(), label);
        // The caller chooses the name, so the label must not interpret it: as rich text, the
        // markup row would lose its tags and show Eve in bold.
        QCOMPARE(from->textFormat(), Qt::PlainText);
        QCOMPARE(m_host.lookups.size(), lookups);
        if (lookups)
            QVERIFY(m_host.lookups.at(0).second && !m_host.lookups.at(1).second); // quick one first
        // With false the window hides, yet it still takes over the new call id, 4 in place of 3.
        d.ShowCall(4, false, QString(), QString(), QString(), QString());
        QVERIFY(!d.isVisible());
        QCOMPARE(d.GetCallId(), 4);
    }

    void lookupReplies()
    {
        InComingDialog d;
        d.ShowCall(1, true, QStringLiteral("Alice"), QStringLiteral("5551234"), QString(), QString());
        const QString before = d.LabelText();
        // Three replies that must leave the label alone: a failed lookup, one for another number,
        // and a successful one that brings no name.
        d.SlotCallerIdLookup(false, QStringLiteral("5551234"), QStringLiteral("Alice Smith"));
        d.SlotCallerIdLookup(true, QStringLiteral("5550000"), QStringLiteral("Someone Else"));
        d.SlotCallerIdLookup(true, QStringLiteral("5551234"), QString());
        QCOMPARE(d.LabelText(), before);
        // The first usable reply replaces the whole text, caller id included. The leading space is
        // what follows "SIP:" when that prefix is present, as in Bob's label below.
        d.SlotCallerIdLookup(true, QStringLiteral("5551234"), QStringLiteral("Alice Smith"));
        QCOMPARE(d.LabelText(), QStringLiteral(" InComing call from 'Alice Smith'"));
        // A new call: replies for the earlier number no longer count.
        d.ShowCall(2, true, QStringLiteral("sip:bob"), QStringLiteral("777"), QString(), QString());
        // A slow answer for 5551234 arrives while 777 is ringing; accepting it would show the
        // wrong caller's name.
        d.SlotCallerIdLookup(true, QStringLiteral("5551234"), QStringLiteral("Alice Smith"));
        QVERIFY(d.LabelText().startsWith(QLatin1String("SIP: InComing Call: ")));
        d.SlotCallerIdLookup(true, QStringLiteral("777"), QStringLiteral("Bob"));
        QCOMPARE(d.LabelText(), QStringLiteral("SIP: InComing call from 'Bob'"));
        // Retranslating puts the label's fixed text back, so the text built for the call is gone
        // afterwards.
        d.Retranslate();
        QCOMPARE(d.LabelText(), QStringLiteral("from"));
    }

    void lookupPage_data()
    {
        QTest::addColumn<QString>("lookupUrl");
        QTest::addColumn<QString>("number");
        // The URL the browser should be given; an empty one means the click must open nothing.
        QTest::addColumn<QString>("opened");
        QTest::newRow("placeholder") << "https://lookup.example/?number=%1" << "5551234"
                                     << "https://lookup.example/?number=5551234";
        // Unencoded, the & would begin a second query parameter and the # a fragment, cutting the
        // number down to 555. Encoded, & becomes %26, = becomes %3D and # becomes %23.
        QTest::newRow("number is percent-encoded") << "https://lookup.example/?number=%1" << "555&x=1#f"
                                                   << "https://lookup.example/?number=555%26x%3D1%23f";
        // A URL without the %1 placeholder gets the number added at its end.
        QTest::newRow("appended") << "https://lookup.example/find?n=" << "5551234"
                                  << "https://lookup.example/find?n=5551234";
        // The expected page lies under the custom_webserver_url that lookupPage() sets.
        QTest::newRow("web server's page") << "" << "5551234" << "https://web.example/tools?number=5551234";
        QTest::newRow("plain http refused") << "http://lookup.example/?number=%1" << "5551234" << "";
        QTest::newRow("other scheme refused") << "javascript:alert(%1)" << "5551234" << "";
        QTest::newRow("no number: nothing") << "https://lookup.example/?number=%1" << "" << "";
    }

    void lookupPage()
    {
        QFETCH(QString, lookupUrl);
        QFETCH(QString, number);
        QFETCH(QString, opened);
        settingsSetValue(QStringLiteral("pref_calleridLookupUrl"), lookupUrl);
        settingsSetValue(QStringLiteral("custom_webserver_url"), QStringLiteral("https://web.example"));
        m_opened.clear();
        InComingDialog d;
        d.ShowCall(1, true, QString(), number, QString(), QString());
        // Clicked twice on purpose: the button must stay usable after the first page, so the
        // expected list holds the same URL twice.
        QTest::mouseClick(button(d, "btnLookupCallerid"), Qt::LeftButton);
        QTest::mouseClick(button(d, "btnLookupCallerid"), Qt::LeftButton);
        const QStringList want = opened.isEmpty() ? QStringList() : QStringList({opened, opened});
        QCOMPARE(m_opened, want);
    }

    void sippCall_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("answered") << true;
        QTest::newRow("refused") << false;
    }

    // Wired as the main window wires it: ringing shows the window, Answer goes to the controller.
    void sippCall()
    {
        QFETCH(bool, answer);
        settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), QStringLiteral("127.0.0.1:5060"));
        // A single quarter note at 240 beats a minute lasts 60 / 240 = 0.25 s, which keeps the
        // ring's period short enough for the repeat check below.
        settingsSetValue(QStringLiteral("custom_ringTone"), QStringLiteral("short:d=4,o=5,b=240:a"));
        pzphone phone;
        CountingAgent* agent = nullptr;
        // The agent pointer stays null until the phone calls this factory, which must have
        // happened before LocalSipPort() is read for sipp.
        phone.SetAgentFactory([&agent] { return agent = new CountingAgent; });
        CAccountInfo account;
        account.voipUser = kUser;
        account.voipPassword = kPassword;
        account.alias = QStringLiteral("Ann");
        // No socket has connected in this test: the local address comes from the override setting.
        settingsSetValue(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1"));
        phone.SetOutgoingAccount(false); // takes calls
        phone.SlotXpsAccountInfo(account);
        QCOMPARE(phone.ReInitialize(true), KX::S_OK);
        InComingDialog dialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
        connect(&phone, &pzphone::SignalVoipInRinging, &dialog, &InComingDialog::ShowCall);
        // Only answering is wired here. The test connects nothing for a refusal, so the dialog has
        // to see to that itself.
        connect(&dialog, &InComingDialog::SignalAcceptCall, &phone, [&phone](int call) { phone.Answer(call, QString()); });
        // Both spies exist before sipp starts, so no signal of the call can be missed.
        QSignalSpy connected(&phone, &pzphone::SignalVoipConnected);
        QSignalSpy disconnected(&phone, &pzphone::SignalVoipDisconnected);

        SippPeer sipp;
        // sipp calls the port the agent really listens on, so the phone must be initialized by
        // now. Each scenario expects its own outcome, which makes sipp's exit code a second
        // verdict on the button.
        QVERIFY(sipp.StartClient(answer ? QStringLiteral("uac_answered.xml") : QStringLiteral("uac_refused.xml"),
                                 QStringLiteral("127.0.0.1:%1").arg(agent->LocalSipPort()),
                                 vars({{"viahost", QStringLiteral("127.0.0.1")}})));
        QTRY_VERIFY2_WITH_TIMEOUT(dialog.isVisible(), qPrintable(sipp.Output()), 10000);
        QVERIFY(dialog.LabelText().contains(QLatin1String("[caller-id 5551234]")));
        QCOMPARE(phone.GetDialString(), QStringLiteral("5551234"));
        screenshot(&dialog, QStringLiteral("incoming-call"));
        // The ring (1.25 s a period) comes round again while nobody answers.
        QTRY_VERIFY_WITH_TIMEOUT(agent->played >= 2, 4000);
        QTest::mouseClick(button(dialog, answer ? "btnInComingAnswer" : "btnInComingReject"), Qt::LeftButton);
        // Checked without waiting: the click itself must close the window, before the other side
        // has replied.
        QVERIFY(!dialog.isVisible());
        if (answer) {
            QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 10000);
            QCOMPARE(connected.at(0).at(1).toBool(), false);
        }
        // A refused call also ends with exactly one disconnect, though it never connected.
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 10000);
        if (answer)
            QCOMPARE(disconnected.at(0).at(1).toBool(), false); // the caller hung up an incoming call
        QVERIFY2(sipp.WaitSucceeded(), qPrintable(sipp.Output()));
        QCOMPARE(connected.size(), answer ? 1 : 0);
        settingsRemove(QStringLiteral("custom_ringTone"));
    }
};

KX_TEST_MAIN_ISOLATED(TestInComingDialog)
#include "tst_incomingdialog.moc"
