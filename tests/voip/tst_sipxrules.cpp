/*
 * Checks the SipxRules functions with plain values, without a running SIP stack. Where a slot has
 * a partner ending in _data, that partner fills a table and Qt Test runs the slot once per row,
 * fetching the values by column name, so names and types must agree in both. The slots without a
 * partner spell out their inputs themselves. No slot leaves anything behind for another, so they
 * can run alone or in a different order.
 */
#include "voip/sipxrules.h"

#include <QtTest>

using namespace SipxRules;

class TestSipxRules : public QObject
{
    Q_OBJECT

private slots:
    // Whether an INVITE's top Via, as the stack's transport left it, proves it came from the voice
    // server (127.0.0.1): the transport writes "received" only when the sent-by host is not the
    // source, so any address the Via names may be the source.
    void fromAllowedPeer_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the server's own address") << "SIP/2.0/UDP 127.0.0.1:5060;branch=z9hG4bK1;rport" << true;
        QTest::newRow("the server by name, source added") << "SIP/2.0/TCP voice.example.com;branch=z;received=127.0.0.1"
                                                         << true;
        // The allowed list below holds only the plain IPv4 form, so an IPv4-mapped IPv6 address in
        // brackets has to be reduced to it before the comparison.
        QTest::newRow("mapped address") << "SIP/2.0/UDP [::ffff:127.0.0.1]:5060;branch=z" << true;
        QTest::newRow("only the top Via counts") << "SIP/2.0/UDP 127.0.0.1;rport=5060, SIP/2.0/UDP 10.0.0.9;received=127.0.0.2"
                                                 << true;
        QTest::newRow("forged received kept beside the sender's own host")
            << "SIP/2.0/UDP 127.0.0.2:5061;branch=z;received=127.0.0.1" << false;
        QTest::newRow("posing as the server, source added") << "SIP/2.0/UDP 127.0.0.1:5061;branch=z;received=127.0.0.2"
                                                            << false;
        QTest::newRow("a second received") << "SIP/2.0/UDP 127.0.0.1;received=127.0.0.1;RECEIVED=127.0.0.2" << false;
        QTest::newRow("forged rport changes nothing") << "SIP/2.0/UDP 127.0.0.2;rport=5060;received=127.0.0.1" << false;
        // The same host name is accepted above with a matching "received". Alone it gives no
        // address to compare, and that means no.
        QTest::newRow("a name and no source") << "SIP/2.0/UDP voice.example.com;branch=z" << false;
        // An unreadable "received" is not skipped: it outweighs a sent-by host that would have
        // matched.
        QTest::newRow("received that is no address") << "SIP/2.0/UDP 127.0.0.1;received=voice" << false;
        QTest::newRow("no Via") << "" << false;
        // The bare address is the allowed one, but without the protocol part in front it does not
        // count as a Via.
        QTest::newRow("not a Via") << "127.0.0.1" << false;
    }

    void fromAllowedPeer()
    {
        QFETCH(QString, via);
        // QTEST compares the result with the column named in its last argument, which is why
        // "allowed" is not fetched above. The list of permitted peers has a single entry.
        QTEST(FromAllowedPeer(via, {QHostAddress(QStringLiteral("127.0.0.1"))}), "allowed");
    }

    void disconnectDetail_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        const QString prefix = QStringLiteral("There was an error connecting to the voice server: ");
        // Success has no message. QString compares null and empty as equal, so this row accepts
        // either.
        QTest::newRow("200") << 200 << QString();
        QTest::newRow("401") << 401 << prefix + "You are not authorized to connect to this meeting (401).";
        QTest::newRow("403") << 403 << prefix + "You are forbidden to access this meeting (403).";
        QTest::newRow("404") << 404 << prefix + "The meeting does not exist (404).";
        QTest::newRow("407") << 407 << prefix + "Proxy authentication required (407).";
        QTest::newRow("408") << 408 << prefix + "The connection timed out (408).";
        // A status without a sentence of its own still gets the prefix, followed by the bare
        // number: "... voice server: 486".
        QTest::newRow("486") << 486 << prefix + "486";
        QTest::newRow("600") << 600 << prefix + "600";
    }

    void disconnectDetail()
    {
        QFETCH(int, status);
        QFETCH(QString, detail);
        QCOMPARE(DisconnectDetail(status), detail);
    }

    void callerId_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("caller");
        // The result is the part between "sip:" and "@", so the quoted name, the brackets, the
        // host and the port all fall away.
        QTest::newRow("display and address") << "\"Bob\" <sip:5551234@10.0.0.1:5060>" << "5551234";
        QTest::newRow("address only") << "sip:5551234@host" << "5551234";
        // The first "sip:" here belongs to the display name. A search that stopped there would not
        // arrive at 42.
        QTest::newRow("sip: in the display name") << "\"sip:x\" <sip:42@h>" << "42";
        // Text without a SIP address comes back as it is, so there is still something to show.
        QTest::newRow("plain text") << "Bob" << "Bob";
    }

    void callerId()
    {
        QFETCH(QString, remote);
        QFETCH(QString, caller);
        QCOMPARE(CallerId(remote), caller);
    }

    void codecPriorities_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QList<int>>("priorities"); // G722 speex8 speex16 iLBC gsm PCMA PCMU
        // The numbers are matched by position with the codec order in the comment above: here 129
        // belongs to speex8 and 130 to iLBC.
        QTest::newRow("low") << 0 << QList<int>{0, 129, 0, 130, 0, 0, 0};
        QTest::newRow("normal") << 1 << QList<int>{0, 0, 0, 0, 0, 131, 131};
        QTest::newRow("high") << 2 << QList<int>{131, 0, 132, 0, 0, 130, 130};
        // An unknown speed is not mapped to a neighbouring one; all seven priorities become 0.
        QTest::newRow("other") << 5 << QList<int>{0, 0, 0, 0, 0, 0, 0};
    }

    void codecPriorities()
    {
        QFETCH(int, speed);
        QFETCH(QList<int>, priorities);
        const auto table = CodecPriorities(speed);
        // A failed QCOMPARE leaves the slot, so this check keeps at(6) below within the table.
        QCOMPARE(table.size(), 7);
        // The first and last names pin the order of the table. The five between them are checked
        // by their priorities alone.
        QCOMPARE(table.at(0).first, QStringLiteral("G722"));
        QCOMPARE(table.at(6).first, QStringLiteral("PCMU/8000"));
        QList<int> got;
        for (const auto& row : table)
            got << row.second;
        QCOMPARE(got, priorities);
    }

    void stunServers_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("servers");
        QStringList ten;
        // Builds s0:3478 to s9:3478. The first row expects s0 to s7 back, so the surplus is cut
        // from the end without an error.
        for (int i = 0; i < 10; ++i)
            ten << QStringLiteral("s%1:3478").arg(i);
        QTest::newRow("ten: the first eight") << ten.join(QLatin1Char(',')) << QStringList(ten.mid(0, 8));
        QTest::newRow("one") << "stun.example.org:3478" << QStringList{"stun.example.org:3478"};
        // Empty parts keep their place, so three entries come back, and the middle one is empty.
        QTest::newRow("empty part kept") << "a:1,,b:2" << QStringList{"a:1", "", "b:2"};
        // Splitting an empty QString yields a list with one empty string, so the empty setting
        // needs its own case to give no servers at all.
        QTest::newRow("empty") << "" << QStringList{};
    }

    void stunServers()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, servers);
        QCOMPARE(StunServers(setting), servers);
    }

    void dialable_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("ok");
        QTest::newRow("digits") << "1234567" << true;
        QTest::newRow("star and pound") << "*12#" << true;
        // These two words pass although they consist of letters. They must match exactly: the
        // upper-case form further down is refused.
        QTest::newRow("audio test") << "svraudtst" << true;
        QTest::newRow("microphone test") << "svrmictst" << true;
        // In a SIP address "@", ";" and "?" begin the host, the parameters and the headers. A
        // number holding one of them could change where or how the call goes, so the whole text is
        // refused rather than trimmed.
        QTest::newRow("host") << "1234@evil.example" << false;
        QTest::newRow("parameter") << "1234;transport=tcp" << false;
        QTest::newRow("header") << "1234?To=x" << false;
        QTest::newRow("blank") << "12 34" << false;
        // The line break comes last on purpose: in many regular expressions "$" also matches just
        // before a final newline, and such a pattern would let this through.
        QTest::newRow("line break") << "1234\n" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("test extension in other case") << "SVRAUDTST" << false;
        QTest::newRow("too long") << QString(65, '1') << false;
    }

    void dialable()
    {
        QFETCH(QString, number);
        QFETCH(bool, ok);
        QCOMPARE(IsDialable(number), ok);
    }

    void server_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("hostPort");
        QTest::addColumn<bool>("tls");
        // Without a port in the text, hostPort equals host; no default port is filled in.
        QTest::newRow("host") << "voice.example.com" << "voice.example.com" << "voice.example.com" << false;
        QTest::newRow("host and port") << "10.1.2.3:5070" << "10.1.2.3" << "10.1.2.3:5070" << false;
        QTest::newRow("sips") << "sips:voice.example.com" << "voice.example.com" << "voice.example.com" << true;
        // The parameter sets the tls flag and is then cut off, so hostPort ends after 5061. The
        // "sips:" scheme above is treated the same way.
        QTest::newRow("tls parameter") << "voice.example.com:5061;transport=tls" << "voice.example.com"
                                       << "voice.example.com:5061" << true;
        // A parameter other than the transport makes the whole text invalid instead of being
        // dropped. Refused text leaves host and hostPort empty and tls false, so an empty host is
        // the sign of failure.
        QTest::newRow("other parameter") << "voice.example.com;maddr=evil" << "" << "" << false;
        QTest::newRow("user part") << "x@voice.example.com" << "" << "" << false;
        // Ports end at 65535, so 99999 is refused together with its otherwise valid host.
        QTest::newRow("bad port") << "voice.example.com:99999" << "" << "" << false;
        QTest::newRow("empty") << "" << "" << "" << false;
    }

    void server()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(QString, hostPort);
        QFETCH(bool, tls);
        const Server s = ParseServer(text);
        QCOMPARE(s.host, host);
        QCOMPARE(s.hostPort, hostPort);
        QCOMPARE(s.tls, tls);
    }

    void displayNameIsEscaped()
    {
        QCOMPARE(QuotedDisplayName(QStringLiteral("Ann")), QStringLiteral("Ann"));
        // Quotes and backslashes each get a backslash in front, so a name cannot close the quoted
        // string it is placed in.
        QCOMPARE(QuotedDisplayName(QStringLiteral("A \"B\" \\C")), QStringLiteral("A \\\"B\\\" \\\\C"));
        // CR and LF are removed, not escaped. Left in, they would end the header line and the rest
        // of the name would be read as a header of its own.
        QCOMPARE(QuotedDisplayName(QStringLiteral("Ann\r\nVia: x")), QStringLiteral("AnnVia: x"));
    }

    // HA1 is the MD5 of user, realm and password joined by colons. All three arguments have the
    // same type, so a swapped pair would still compile; only the known result shows the mistake.
    void digestIsTheStandardOne()
    {
        // RFC 2617's example credential.
        QCOMPARE(DigestHa1(QStringLiteral("Mufasa"), QStringLiteral("testrealm@host.com"), QStringLiteral("Circle Of Life")),
                 QStringLiteral("939e7578ed9e3c518a452acee763bce9"));
    }

    void gains_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("reported");
        QTest::newRow("99") << 99 << 100 << 99;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("50") << 50 << 50 << 50;
        // Values outside 0 to 99 are not moved to the nearest end: both 100 and -5 give 70 percent
        // and are reported as 69.
        QTest::newRow("100") << 100 << 70 << 69;
        QTest::newRow("-5") << -5 << 70 << 69;
    }

    void gains()
    {
        QFETCH(int, gain);
        QFETCH(int, percent);
        QFETCH(int, reported);
        // -1 is not an expected value in any row, so the check below fails if the function does
        // not write the gain it used.
        int got = -1;
        QCOMPARE(GainToPercent(gain, &got), percent);
        QCOMPARE(got, reported);
    }

    void volumes_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("gain");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("100") << 100 << 99 << true;
        QTest::newRow("70") << 70 << 69 << true;
        // 150 percent falls back to the gain that 70 percent gives, and only the flag tells the
        // two apart.
        QTest::newRow("150") << 150 << 69 << false;
    }

    void volumes()
    {
        QFETCH(int, percent);
        QFETCH(int, gain);
        QFETCH(bool, inRange);
        // Starts as the opposite of the expected answer, so a function that never sets the flag
        // fails the row.
        bool ok = !inRange;
        QCOMPARE(PercentToGain(percent, &ok), gain);
        QCOMPARE(ok, inRange);
    }

    void toneDigits()
    {
        QString keys;
        // Relies on the sixteen DTMF tones having consecutive values in keypad order, row by row
        // with A to D at the row ends.
        for (int tone = ToneDtmf1; tone <= ToneDtmfD; ++tone)
            keys += ToneToDtmf(tone);
        QCOMPARE(keys, QStringLiteral("123A456B789C*0#D"));
        // Call progress tones have no key, and neither do numbers outside the list. Both give an
        // empty string rather than a wrong digit.
        for (int tone : {int(ToneRing), int(ToneRingBack), int(ToneBusy), int(ToneFastBusy), -1, -2, 20})
            QVERIFY(ToneToDtmf(tone).isEmpty());
        QCOMPARE(DtmfInfoBody(QLatin1Char('5')), QStringLiteral("Signal=5\r\nDuration=300"));
    }

    void deviceList()
    {
        // Two of these entries can be used. "None" and "DEFAULT" are left out although they claim
        // an input and an output, and "Mute" has neither.
        const QVector<SipAudioDevInfo> stack{
            {"None", "alsa", 1, 1, 0, 0},   {"DEFAULT", "alsa", 1, 1, 0, 1}, {"Mute", "alsa", 0, 0, 0, 2},
            {"Headset", "pulse", 1, 1, 24, 3}, {"Speakers", "pulse", 0, 2, 16, 4},
        };
        const QVector<VoipDevice> list = DeviceList(stack);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].name, QStringLiteral("Headset"));
        QCOMPARE(list[0].kind, 7);
        // The headset is first in the filtered list but number 3 in the stack. The two numberings
        // differ once entries are dropped, so they must not be mixed.
        QCOMPARE(list[0].stackIndex, 3);
        QCOMPARE(list[1].name, QStringLiteral("Speakers"));
        QCOMPARE(list[1].kind, 6);
        QCOMPARE(list[1].capabilities, 16u);
    }

    void levels()
    {
        QCOMPARE(LevelFromDb(0.0f), 99);
        QCOMPARE(LevelFromDb(-60.0f), 0);
        // Half way between -60 and 0 dB would be 49.5 on the scale of 0 to 99; the result is cut
        // down, not rounded up.
        QCOMPARE(LevelFromDb(-30.0f), 49);
        // Minus infinity is the decibel value of complete silence. Converting an infinite float to
        // int is undefined in C++, so the value has to be bounded before the conversion.
        QCOMPARE(LevelFromDb(-std::numeric_limits<float>::infinity()), 0);
    }
};

// Creates a QCoreApplication only, so the tests run without a display. The moc include has to
// follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSipxRules)
#include "tst_sipxrules.moc"
