// The agent's own state: device list and choices, stored account values. No SIP stack runs: the
// device list comes from the test.
#include "../support/isolatedhome.h"
#include "core/services/settingsstore.h"
#include "voip/sipx.h"
#include "voip/sipxrules.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Replaces the two steps that would reach the sound system, scanning and applying. The choice of
// devices, the signals and the stored account are the real code of sipx.
class FakeAgent : public sipx
{
public:
    // What the next scan will find. A change here does not reach the agent's own list until
    // RescanDevices runs.
    QVector<SipAudioDevInfo> stackDevices;
    // Counts the calls of ApplyDevices, so a test can tell that a choice was passed on and how
    // often.
    int applied = 0;

    // Lets the agent pass for initialised although no stack has been started.
    FakeAgent() { m_initialised = true; }
    KX::HRESULT RescanDevices(bool) override
    {
        // Goes through the same filter as a real scan, so names such as "None" would be dropped
        // here too and later positions would move up.
        StoreDeviceList(SipxRules::DeviceList(stackDevices));
        return KX::S_OK;
    }
    KX::HRESULT ApplyDevices(bool) override
    {
        ++applied;
        return KX::S_OK;
    }
    // Makes the present choices the ones that position -1 leads back to. It is useful only after a
    // scan, when there are choices to copy.
    void RememberDefaults()
    {
        m_mic.defaultIndex = m_mic.index;
        m_speaker.defaultIndex = m_speaker.index;
        m_ringer.defaultIndex = m_ringer.index;
    }
    QString Password() const { return m_password; }
};

// Sets only what the selection tests vary; the remaining fields keep the values the struct gives
// them.
SipAudioDevInfo dev(const char* name, int in, int out, int index)
{
    SipAudioDevInfo d;
    d.name = QString::fromLatin1(name);
    d.inputCount = in;
    d.outputCount = out;
    d.stackIndex = index;
    return d;
}

} // namespace

// Needed for the QVector<SipAudioDevInfo> test column: Qt handles the vector by itself once the
// element type is declared. The macro must stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(SipAudioDevInfo)

class TestVoipAgent : public QObject
{
    Q_OBJECT

private slots:
    // The settings must be open before the first agent is made, since storing an account reads the
    // password setting.
    void initTestCase() { QCOMPARE(settingsOpen(), KX::S_OK); }

    void firstDevicesOfAScan_data()
    {
        QTest::addColumn<QVector<SipAudioDevInfo>>("devices");
        QTest::addColumn<QString>("mic");
        QTest::addColumn<QString>("speaker");
        // "A" could play as well, but it is already the microphone, so an output that is still
        // free is preferred for the speaker.
        QTest::newRow("duplex then output") << QVector<SipAudioDevInfo>{dev("A", 1, 1, 0), dev("B", 0, 1, 1)} << "A" << "B";
        QTest::newRow("output then input") << QVector<SipAudioDevInfo>{dev("A", 0, 1, 0), dev("B", 1, 0, 1)} << "B" << "A";
        // One duplex device (a sound server's single entry) also plays the call.
        QTest::newRow("one duplex device") << QVector<SipAudioDevInfo>{dev("A", 1, 1, 0)} << "A" << "A";
    }

    void firstDevicesOfAScan()
    {
        QFETCH(QVector<SipAudioDevInfo>, devices);
        QFETCH(QString, mic);
        QFETCH(QString, speaker);
        FakeAgent agent;
        agent.stackDevices = devices;
        agent.RescanDevices(true);
        // The agent reports positions in its list. No test device is filtered out, so the same
        // positions fit this list, and value() gives an empty name for a position outside it, such
        // as -1.
        QVector<QString> names;
        for (const auto& d : devices)
            names << d.name;
        QCOMPARE(names.value(agent.GetMicIndex()), mic);
        QCOMPARE(names.value(agent.GetSpeakerIndex()), speaker);
        // No ringer is asked for, so it follows the speaker.
        QCOMPARE(agent.GetRingerIndex(), agent.GetSpeakerIndex());
    }

    void selectionByName()
    {
        FakeAgent agent;
        // The test does not scan after this line: the first SelectMic has to do so itself to find
        // anything.
        agent.stackDevices = {dev("USB Headset Microphone", 1, 0, 0), dev("Built-in Speakers", 0, 1, 1),
                              dev("USB Headset", 0, 1, 2)};
        QSignalSpy changed(&agent, &voip::SignalVoipDevicesChanged);
        QSignalSpy events(&agent, &voip::SignalVoipEvent);

        // A prefix finds a device in any letter case, even without approximation.
        QCOMPARE(agent.SelectMic(QStringLiteral("usb headset"), false), KX::S_OK);
        QCOMPARE(agent.GetMicName(), QStringLiteral("USB Headset Microphone"));
        QCOMPARE(changed.size(), 1);
        // The same device again changes nothing.
        QCOMPARE(agent.SelectMic(QStringLiteral("USB Headset Microphone"), false), KX::S_FALSE);
        QCOMPARE(changed.size(), 1);

        // This text is also the beginning of the microphone's name, but that device has no output.
        // The exact match sits at position 2, counted over the whole list and not over the
        // outputs.
        QCOMPARE(agent.SelectSpeaker(QStringLiteral("USB Headset"), false), KX::S_OK);
        QCOMPARE(agent.GetSpeakerIndex(), 2);
        // No output device shares a prefix: refused without approximation, and told.
        events.clear();
        QCOMPARE(agent.SelectSpeaker(QStringLiteral("Bluetooth"), false), KX::E_FAIL);
        QCOMPARE(agent.GetSpeakerName(), QStringLiteral("USB Headset"));
        QCOMPARE(events.size(), 1);
        const auto event = events.at(0).at(0).value<QMap<QString, QVariant>>();
        QCOMPARE(event.value("reason").toString(), QStringLiteral("speakerchanged"));
        // Names are percent-encoded in the event. The refused speaker is reported as empty
        // although the agent keeps the headset, as the check of GetSpeakerName shows.
        QCOMPARE(event.value("mic").toString(), QStringLiteral("USB%20Headset%20Microphone"));
        QCOMPARE(event.value("speaker").toString(), QString());
        // With approximation the first output device stands in.
        QCOMPARE(agent.SelectSpeaker(QStringLiteral("Bluetooth"), true), KX::S_OK);
        QCOMPARE(agent.GetSpeakerName(), QStringLiteral("Built-in Speakers"));

        QCOMPARE(agent.SelectMicByIndex(7), KX::S_FALSE); // outside: position 0, already chosen
        // Counts go by direction: one of the three devices can record and two can play.
        QCOMPARE(agent.GetMicCount(), 1);
        QCOMPARE(agent.GetSpeakerCount(), 2);
    }

    void setDevicesByPosition()
    {
        FakeAgent agent;
        agent.stackDevices = {dev("Mic", 1, 0, 0), dev("First out", 0, 1, 1), dev("Second out", 0, 1, 2)};
        agent.RescanDevices(true);
        // The scan has just chosen microphone 0 and output 1 for speaker and ringer. These are the
        // values that the call with -1 must bring back.
        agent.RememberDefaults();
        QSignalSpy changed(&agent, &voip::SignalVoipDevicesChanged);
        agent.SlotVoipSetDevices(0, 2, 2);
        // 0 is the first device, not "default".
        QCOMPARE(agent.GetMicIndex(), 0);
        QCOMPARE(agent.GetSpeakerIndex(), 2);
        agent.SlotVoipSetDevices(-1, -1, -1);
        QCOMPARE(agent.GetSpeakerIndex(), 1);
        QCOMPARE(agent.GetRingerIndex(), 1);
        // One signal for each call, not for each device: both calls change speaker and ringer
        // together.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(agent.applied, 2);
    }

    void unpluggedDeviceKeepsTheUsersChoice()
    {
        FakeAgent agent;
        // The request is accepted before any scan, so the wanted device need not be present yet.
        QCOMPARE(agent.SetRequestedDevices(QString(), QStringLiteral("USB Headset"), QString()), KX::S_OK);
        agent.stackDevices = {dev("Mic", 1, 0, 0), dev("Speakers", 0, 1, 1), dev("USB Headset", 0, 1, 2)};
        agent.RescanDevices(true);
        QCOMPARE(agent.GetSpeakerName(), QStringLiteral("USB Headset"));
        // Unplugged: the first output plays meanwhile, the request stays.
        agent.stackDevices.removeLast();
        agent.RescanDevices(true);
        agent.SelectSpeaker(QStringLiteral("USB Headset"), true);
        QCOMPARE(agent.GetSpeakerName(), QStringLiteral("Speakers"));
        QString mic, speaker, ringer;
        QCOMPARE(agent.GetRequestedDevices(&mic, &speaker, &ringer), KX::S_OK);
        QCOMPARE(speaker, QStringLiteral("USB Headset"));
        // Plugged in again: it is chosen again.
        agent.stackDevices.append(dev("USB Headset", 0, 1, 5));
        agent.RescanDevices(true);
        QCOMPARE(agent.GetSpeakerName(), QStringLiteral("USB Headset"));
        QCOMPARE(agent.GetSpeakerIndex(), 2);
    }

    void requestedDevicesOfAFreshAgent()
    {
        FakeAgent agent;
        // Filled beforehand to show that the outputs are cleared even when the answer is S_FALSE.
        QString mic = "x", speaker = "x", ringer = "x";
        QCOMPARE(agent.GetRequestedDevices(&mic, &speaker, &ringer), KX::S_FALSE);
        QVERIFY(mic.isEmpty() && speaker.isEmpty() && ringer.isEmpty());
        bool use = true;
        QCOMPARE(agent.GetUseRingerDevice(&use), KX::S_FALSE);
        QVERIFY(!use);
    }

    void storedAccountValues()
    {
        FakeAgent agent;
        const QString server = QStringLiteral("Voice.Example.com");
        QCOMPARE(agent.StoreAccount(false, "u", "pw", "Ann", "", "10.0.0.1", server), KX::S_OK);
        // The host name differs only in letter case and counts as unchanged, hence S_FALSE. The
        // password on the next line differs in the same way and does count as a change.
        QCOMPARE(agent.StoreAccount(false, "u", "pw", "Ann", "", "10.0.0.1", server.toLower()), KX::S_FALSE);
        QCOMPARE(agent.StoreAccount(false, "u", "PW", "Ann", "", "10.0.0.1", server), KX::S_OK);
        // The protected setting wins over what the caller passes.
        QCOMPARE(settingsSetEncoded(QStringLiteral("custom_voipPassword"), QStringLiteral("from-keyring")), KX::S_OK);
        // The stored password was "PW". The effective one is now the setting and not the "pw"
        // passed in, so the account has changed and the result is S_OK.
        QCOMPARE(agent.StoreAccount(false, "u", "pw", "Ann", "", "10.0.0.1", server), KX::S_OK);
        QCOMPARE(agent.Password(), QStringLiteral("from-keyring"));
        // A plain read of the same key must not show the password in clear text, because it was
        // written encoded.
        QVERIFY(!settingsGetString(QStringLiteral("custom_voipPassword"), QString(), false).contains("from-keyring"));
        // The settings outlive this slot. A password left here would override the one passed by
        // any later StoreAccount.
        settingsSetOrRemoveString(QStringLiteral("custom_voipPassword"), QString());
        settingsSetEncoded(QStringLiteral("custom_voipPassword"), QString());
    }

    void sampleRate()
    {
        QCOMPARE(voip::GetSampleRate(), 8000);
        // The second call must repeat the first, whether the rate is worked out again or
        // remembered.
        QCOMPARE(voip::GetSampleRate(), 8000);
    }
};

KX_TEST_MAIN_ISOLATED(TestVoipAgent)
#include "tst_voipagent.moc"
