// The audio page: device boxes by name and what reaches the phone controller, the speaker-phone
// pair, the telephone widgets, the voice source port, and the desktop's sound settings.
#include "setupfixture.h"

#include "core/desktop/pictures.h"

#include "app/appsetuplinks.h"
#include "voip/phonesetuplinks.h"
#include "voip/pzphone.h"
#include "voip/sipx.h"
#include "voip/sipxrules.h"

#include "core/services/dialoghelpers.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace KX;
using KxTest::onDisk;

namespace {

// A voice agent with a fixed device list and no SIP stack.
class DeviceAgent : public sipx
{
public:
    // Only the flag is set and success reported, so the voice page finds a ready agent although no
    // stack was started.
    KX::HRESULT Initialize() override
    {
        m_initialised = true;
        return KX::S_OK;
    }
    KX::HRESULT SetAccount(bool, QString, QString, QString, QString, QString, QString) override { return KX::S_OK; }
    KX::HRESULT ApplyDevices(bool) override { return KX::S_OK; }
    // Turns the name and kind pairs into the records a scan would give, runs them through
    // SipxRules::DeviceList() and stores the result. Since `devices` is read afresh on each call,
    // a test can change that list and call for a rescan to imitate plugging or unplugging.
    KX::HRESULT RescanDevices(bool) override
    {
        QVector<SipAudioDevInfo> list;
        for (const auto& device : devices) {
            SipAudioDevInfo info;
            info.name = device.first;
            // Kind is a bit mask: bit 1 gives one input channel, bit 2 gives two output channels.
            // "USB Headset" has kind 3, so it gets both and counts as a microphone and as a
            // speaker.
            info.inputCount = device.second & 1 ? 1 : 0;
            info.outputCount = device.second & 2 ? 2 : 0;
            // Taken before the record is appended, so the indexes run 0, 1, 2 in list order.
            info.stackIndex = list.size();
            list << info;
        }
        StoreDeviceList(SipxRules::DeviceList(list));
        return KX::S_OK;
    }
    // Name and kind (1 records, 2 plays).
    QList<QPair<QString, int>> devices{{QStringLiteral("Built-in Microphone"), 1},
                                        {QStringLiteral("Built-in Speakers"), 2},
                                        {QStringLiteral("USB Headset"), 3}};
};

// Two names of each sort, so that a stored second choice can be told from the first device, which
// the page falls back to.
const QStringList kMics{QStringLiteral("Mic A"), QStringLiteral("Mic B")};
const QStringList kSpeakers{QStringLiteral("Speaker A"), QStringLiteral("Speaker B")};

} // namespace

// Most tests here drive a Setup made by the fixture, whose links record the calls meant for the
// phone controller as text in m_fixture.calls. The last two declared in the sound and controller
// part build their own Setup, because they need real links added to the recording ones.
class TestSetupAudio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void applyAudioDevices_data();
    void applyAudioDevices();
    void nothingBeforeTheVoiceIsReady();
    void absentDeviceKeepsTheChoice();
    void speakerPhonePair();
    void speakerPhoneButtonTellsWhichPair();
    void telephoneWidgets_data();
    void telephoneWidgets();
    void sourcePortAndJitterBuffer();
    void soundSettings();
    void phoneControllerBehindTheLinks();

private:
    template <class T>
    T* child(const char* name) const
    {
        // Looks in the fixture's current dialog, so Create() has to come first. An unknown name
        // gives null, which the callers use unchecked: a renamed widget crashes the test rather
        // than failing a comparison.
        return m_fixture.setup->findChild<T*>(QLatin1String(name));
    }
    // The device names must be in the fixture before Create(), which builds the dialog from them.
    // Ringers share the speaker names, so with nothing stored the three devices are Mic A, Speaker
    // A and Speaker A.
    Setup* CreateWithDevices()
    {
        m_fixture.mics = kMics;
        m_fixture.speakers = kSpeakers;
        m_fixture.ringers = kSpeakers;
        settingsSetValue(QStringLiteral("pref_proxyConfig"), 0); // not a first start
        return m_fixture.Create();
    }

    KxTest::SetupFixture m_fixture;
};

void TestSetupAudio::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSetupAudio")), S_OK);
    m_fixture.Reset();
}

void TestSetupAudio::cleanup()
{
    // Preferences written by one test would otherwise decide the devices chosen in the next.
    m_fixture.Reset();
}

// Each row sets what is stored and what the controller already holds, then names the one hand-over
// expected, as microphone, speaker and ringer joined by "|".
void TestSetupAudio::applyAudioDevices_data()
{
    QTest::addColumn<bool>("firstApply");
    QTest::addColumn<QString>("storedMic");
    QTest::addColumn<QStringList>("requested"); // what the controller holds before this apply
    QTest::addColumn<bool>("speakerPhone");
    QTest::addColumn<QString>("handedOver"); // "" when the controller is not called
    const QStringList same{"Mic A", "Speaker A", "Speaker A"};
    // The first apply is handed over even though the names already match; the next row has the
    // same names and expects silence, so the two differ only in firstApply.
    QTest::newRow("first apply, already requested") << true << "" << same << false << "Mic A|Speaker A|Speaker A";
    QTest::newRow("same names again") << false << "" << same << false << "";
    // Device names are compared without regard to case: "MIC A" against "Mic A" is no change.
    QTest::newRow("letter case only") << false << "" << QStringList{"MIC A", "speaker a", "Speaker A"} << false << "";
    QTest::newRow("another microphone") << false << "Mic B" << same << false << "Mic B|Speaker A|Speaker A";
    // A device away for a moment: its name is still asked for, never an empty one.
    QTest::newRow("absent device") << false << "USB Headset" << same << false << "USB Headset|Speaker A|Speaker A";
    // Only microphone and speaker come from the second pair. The ringer stays Speaker A, as it has
    // no speaker-phone counterpart.
    QTest::newRow("speaker-phone pair") << false << "" << same << true << "Mic B|Speaker B|Speaker A";
}

void TestSetupAudio::applyAudioDevices()
{
    QFETCH(bool, firstApply);
    QFETCH(QString, storedMic);
    QFETCH(QStringList, requested);
    QFETCH(bool, speakerPhone);
    QFETCH(QString, handedOver);
    settingsSetOrRemoveString(QStringLiteral("pref_voiceInputdevice"), storedMic);
    settingsSetValue(QStringLiteral("pref_voiceInputdeviceSP"), QStringLiteral("Mic B"));
    settingsSetValue(QStringLiteral("pref_voiceOutputdeviceSP"), QStringLiteral("Speaker B"));
    Setup* setup = CreateWithDevices();
    // For a later apply, one apply is made beforehand and its calls dropped, so that what is
    // counted below belongs to the second one alone.
    if (!firstApply) {
        setup->ApplyAudioDevices();
        m_fixture.calls.clear();
    }
    // Set after the preparing apply, so that the measured apply compares its names with the row's
    // and not with an earlier state.
    m_fixture.requested = requested;
    m_fixture.speakerPhone = speakerPhone;
    QSignalSpy changed(setup, &Setup::SignalAudioDevicesChanged);
    QCOMPARE(setup->ApplyAudioDevices(), 0);
    // One expectation serves three checks: with a hand-over there is one call to each link and one
    // signal, without it none of them.
    const QStringList expected = handedOver.isEmpty() ? QStringList() : QStringList{handedOver};
    QCOMPARE(m_fixture.Calls(QStringLiteral("setRequestedDevices")), expected);
    QCOMPARE(m_fixture.Calls(QStringLiteral("selectDevicesByName")), expected);
    QCOMPARE(changed.count(), expected.size());
}

// The dialog is made with the voice side not ready. Applying still returns 0, as there is nothing
// to report, but no link may be called, neither by the apply nor by the telephone widgets.
void TestSetupAudio::nothingBeforeTheVoiceIsReady()
{
    m_fixture.mics = kMics;
    Setup* setup = m_fixture.Create(true, false);
    QCOMPARE(setup->ApplyAudioDevices(), 0);
    setup->UpdatePhoneWidgets();
    QVERIFY(m_fixture.calls.isEmpty());
}

void TestSetupAudio::absentDeviceKeepsTheChoice()
{
    settingsSetValue(QStringLiteral("pref_voiceInputdevice"), QStringLiteral("USB Headset"));
    Setup* setup = CreateWithDevices();
    auto* mic = child<QComboBox>("cmbMic");
    // With no entry for the stored name the box shows no selection. Falling back to Mic A here
    // would look like a choice and could be saved as one.
    QCOMPARE(mic->currentIndex(), -1);
    // The voice stack stands in with a device of its own choosing: that is not the user's choice.
    setup->SlotVoipDevicesChanged(QStringLiteral("Mic A"), QStringLiteral("Speaker B"), QStringLiteral("Speaker A"));
    // The two halves of the same report are treated differently: the microphone is ignored because
    // its stored device is absent, while Speaker B is taken over, since the speaker box has a
    // listed device.
    QCOMPARE(onDisk(QStringLiteral("pref_voiceInputdevice")).toString(), QStringLiteral("USB Headset"));
    QCOMPARE(onDisk(QStringLiteral("pref_voiceOutputdevice")).toString(), QStringLiteral("Speaker B"));
    // Saving the page with an empty microphone box must not write that emptiness over the stored
    // name.
    setup->ApplySettings();
    QCOMPARE(onDisk(QStringLiteral("pref_voiceInputdevice")).toString(), QStringLiteral("USB Headset"));

    // Plugged in again: the box shows it once more.
    m_fixture.mics << QStringLiteral("USB Headset");
    // Passing true makes the page ask for a rescan before it refills the boxes, which the single
    // recorded call confirms.
    QCOMPARE(setup->FillAudioDeviceLists(true), 0);
    QCOMPARE(m_fixture.Calls(QStringLiteral("rescanDevices")).size(), 1);
    QCOMPARE(mic->currentText(), QStringLiteral("USB Headset"));
    // A listed device the stack now uses is a choice, and is kept.
    setup->SlotVoipDevicesChanged(QStringLiteral("Mic B"), QStringLiteral("Speaker B"), QStringLiteral("Speaker A"));
    QCOMPARE(onDisk(QStringLiteral("pref_voiceInputdevice")).toString(), QStringLiteral("Mic B"));
}

// Switches from the headset pair to the speaker-phone pair and back, checking the button, the
// visible boxes, the icon path and the call to the controller at each side.
void TestSetupAudio::speakerPhonePair()
{
    Setup* setup = CreateWithDevices();
    // A pair never chosen that equals the first devices is not configured.
    QVERIFY(!setup->IsSpeakerPhoneConfigured());
    QSignalSpy toggled(setup, &Setup::SignalSpeakerPhoneToggled);
    auto* button = child<QToolButton>("btnSpeakerPhone");
    button->click();
    QVERIFY(button->isChecked());
    QCOMPARE(toggled.last().first().toString(), QStringLiteral(":/Images/Resources/telephone.png"));
    // The path names a picture of the client's picture table.
    QVERIFY(!KX::PicturePixmap(setup->GetSpeakerPhoneButtonIconPath()).isNull());
    // isHidden() is used because the dialog is not shown in this test: isVisible() would be false
    // for every child, whereas isHidden() tells whether the widget itself was hidden.
    QVERIFY(child<QComboBox>("cmbMic")->isHidden());
    QVERIFY(!child<QComboBox>("cmbMicSP")->isHidden());
    QCOMPARE(m_fixture.Calls(QStringLiteral("setSpeakerPhoneEnabled")), QStringList{QStringLiteral("1")});
    QVERIFY(onDisk(QStringLiteral("mem_speakerphone_set")).toBool());
    // Chosen once, the same pair counts only when it differs from the headset pair.
    QVERIFY(!setup->IsSpeakerPhoneConfigured());
    // Until here both pairs are Mic A with Speaker A. Index 1 makes the second microphone Mic B,
    // and that one difference is enough to count as configured.
    child<QComboBox>("cmbMicSP")->setCurrentIndex(1);
    QVERIFY(setup->IsSpeakerPhoneConfigured());

    // The way back goes through the method and not through a click, so the button has to follow a
    // change that did not start with it.
    setup->toggledSpeakerPhoneButton();
    QVERIFY(!button->isChecked());
    QCOMPARE(setup->GetSpeakerPhoneButtonIconPath(), QStringLiteral(":/Images/Resources/headset.png"));
    QVERIFY(!KX::PicturePixmap(setup->GetSpeakerPhoneButtonIconPath()).isNull());
    QVERIFY(!child<QComboBox>("cmbMic")->isHidden());
}

void TestSetupAudio::telephoneWidgets_data()
{
    // The last two columns are expectations, read by name through QTEST. They vary independently:
    // an account may lose its telephone widgets and still be handed over with "0".
    QTest::addColumn<QString>("callerId");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("incomingCalls");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("outgoingOnly");
    QTest::newRow("voice account") << "5550100" << true << true << true << true << "0";
    QTest::newRow("no caller id, no queues") << "" << true << true << true << false << "0";
    QTest::newRow("voice off for the account") << "5550100" << false << true << true << false << "0";
    // Unchecked incoming calls and a second instance lead to the same result: the widgets stay
    // visible, but the account is registered for outgoing calls only.
    QTest::newRow("incoming calls unchecked") << "5550100" << true << false << true << true << "1";
    QTest::newRow("second instance") << "5550100" << true << true << false << true << "1";
}

void TestSetupAudio::telephoneWidgets()
{
    QFETCH(QString, callerId);
    QFETCH(bool, voice);
    QFETCH(bool, incomingCalls);
    QFETCH(bool, primary);
    // Preference and instance role are set before the dialog is made and before the account
    // arrives, since both go into the outgoing-only value handed over on validation.
    settingsSetValue(QStringLiteral("pref_voipRegister"), incomingCalls);
    m_fixture.primary = primary;
    Setup* setup = CreateWithDevices();
    CAccountInfo account;
    account.validated = true;
    account.isActive = true;
    account.username = QStringLiteral("ann@example.com");
    account.voipEnabled = voice;
    account.voipCallerId = callerId;
    setup->SlotXpsValidateAccount(200, 0, account, QStringLiteral("test"));
    // The listed widgets belong together and share one expectation; a label left behind without
    // its box would fail here.
    for (const char* name : {"lblRingOnInComingCall", "cmbRinger", "lblRingSpeaker", "chkRingSpeaker", "editCalleridUrl",
                             "lblCalleridUrl", "editQuickAccess", "lblQuickAccess", "chkInComingCalls"})
        QTEST(!setup->findChild<QWidget*>(QLatin1String(name))->isHidden(), "visible");
    // value(0) gives an empty string when no call was recorded, so a missing hand-over fails as a
    // comparison and not as an index error.
    QTEST(m_fixture.Calls(QStringLiteral("setOutgoingAccount")).value(0), "outgoingOnly");
    settingsRemoveEncoded(QStringLiteral("pref_acctUsername"));
}

// Port and latency reach the controller as soon as the widget changes. The latency preference, in
// contrast, is still unset on disk at the end.
void TestSetupAudio::sourcePortAndJitterBuffer()
{
    CreateWithDevices();
    child<QRadioButton>("radioUdpPortSpecific")->click();
    QCOMPARE(child<QLineEdit>("editUdpPort")->text(), QStringLiteral("4444"));
    QVERIFY(child<QLineEdit>("editUdpPort")->isEnabled());
    // Random is expressed as port 0 and locks the field, so the controller sees 4444 and then 0,
    // in the order of the clicks.
    child<QRadioButton>("radioUdpPortRandom")->click();
    QCOMPARE(child<QLineEdit>("editUdpPort")->text(), QStringLiteral("0"));
    QVERIFY(!child<QLineEdit>("editUdpPort")->isEnabled());
    QCOMPARE(m_fixture.sourcePorts, (QList<int>{4444, 0}));

    child<QSlider>("sliderOutlatency")->setValue(450);
    QCOMPARE(child<QLabel>("lblOutlatency")->text(), QStringLiteral("Audio Output (450ms jitter buffer)"));
    QCOMPARE(m_fixture.Calls(QStringLiteral("setSpeakerLatency")), QStringList{QStringLiteral("450")});
    QVERIFY(!onDisk(QStringLiteral("pref_audioOutlatency")).isValid()); // saved with the dialog
}

// Puts a script in place of a sound mixer and narrows PATH to its directory, then repeats the call
// with a PATH that holds no mixer at all.
void TestSetupAudio::soundSettings()
{
    QTemporaryDir bin;
    const QString marker = bin.filePath(QStringLiteral("started"));
    QFile mixer(bin.filePath(QStringLiteral("pavucontrol")));
    QVERIFY(mixer.open(QIODevice::WriteOnly));
    // The script writes its argument count to the marker, which proves that it ran. It works under
    // the narrowed PATH because the shell is named by its full path and echo is built into it.
    mixer.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8());
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    mixer.close();
    mixer.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");

    // This Setup needs the application's own links on top of the fixture's, so it is built here.
    // child() looks only in the fixture's dialog and cannot be used for it.
    SetupLinks links = m_fixture.Links();
    AddAppSetupLinks(links);
    Pref::DeleteAll();
    Setup setup(nullptr, links);
    qputenv("PATH", bin.path().toUtf8());
    QMetaObject::invokeMethod(&setup, "SlotAudioControlPanel");
    // The mixer is a separate process, so the slot returns before the marker exists.
    QTRY_VERIFY(QFile::exists(marker));
    QVERIFY(dialogParentEntries().isEmpty());

    // None installed: the user is told.
    qputenv("PATH", QByteArray("/nonexistent"));
    QString shown;
    // The answerer has to be in place before the slot runs, because the text is read as soon as
    // the slot has returned.
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QMetaObject::invokeMethod(&setup, "SlotAudioControlPanel");
    // PATH is put back before the check, since a failing QVERIFY2 leaves the function at once.
    qputenv("PATH", path);
    QVERIFY2(shown.contains(QStringLiteral("no sound mixer")), qPrintable(shown));
}

// Runs the page against a real pzphone with a scripted agent, so that names travel down through
// the links and device changes travel back up through the controller's signals.
void TestSetupAudio::phoneControllerBehindTheLinks()
{
    settingsSetValue(QStringLiteral("pref_voiceInputdevice"), QStringLiteral("USB Headset"));
    pzphone phone;
    DeviceAgent* agent = nullptr;
    // The factory also leaves the pointer in `agent`: it shows that the voice preferences really
    // created an agent, and gives the test a handle on its device list.
    phone.SetAgentFactory([&agent] { return agent = new DeviceAgent; });
    SetupLinks links = m_fixture.Links();
    AddPhoneSetupLinks(links, &phone);
    Pref::DeleteAll();
    Skin skin;
    Setup setup(nullptr, links);
    setup.InitGeneralPreferences();
    setup.InitVoicePreferences();
    QVERIFY(agent);
    auto* mic = setup.findChild<QComboBox*>(QStringLiteral("cmbMic"));
    // Of the three devices two can record, the built-in microphone and the headset; the speakers
    // are left out of this box.
    QCOMPARE(mic->count(), 2);
    QCOMPARE(mic->currentText(), QStringLiteral("USB Headset"));

    setup.ApplyAudioDevices();
    QString requested[3];
    QVERIFY(Succeeded(phone.GetRequestedDevices(&requested[0], &requested[1], &requested[2])));
    QCOMPARE(requested[0], QStringLiteral("USB Headset"));
    // No speaker was stored, so the first device that plays is asked for.
    QCOMPARE(requested[1], QStringLiteral("Built-in Speakers"));
    QCOMPARE(phone.GetMicDeviceName(), QStringLiteral("USB Headset"));

    // The devices the stack then uses come back through the controller's signal.
    phone.SelectSpeakerDevice(QStringLiteral("USB Headset"), false);
    // Waits, because the change arrives through a signal and is then stored by the page.
    QTRY_COMPARE(onDisk(QStringLiteral("pref_voiceOutputdevice")).toString(), QStringLiteral("USB Headset"));
    // A new device list refills the boxes.
    agent->devices.removeLast();
    phone.RescanDevices(true);
    // The headset was the last in the agent's list, so only the built-in microphone is left to
    // record. The selection becomes empty while the stored name stays, as with the recording
    // links.
    QTRY_COMPARE(mic->count(), 1);
    QCOMPARE(mic->currentIndex(), -1);
    QCOMPARE(Pref::GetString(QStringLiteral("pref_voiceInputdevice")), QStringLiteral("USB Headset"));
}

KX_TEST_MAIN_ISOLATED(TestSetupAudio)
// The button shows from the start which pair is in use, and its tip says what a click does.
void TestSetupAudio::speakerPhoneButtonTellsWhichPair()
{
    // No click comes before the first checks: icon and tip must be right as soon as the dialog is
    // made. The button is then switched on and off again.
    CreateWithDevices();
    auto* button = child<QToolButton>("btnSpeakerPhone");
    const QImage headset = KX::Picture(QStringLiteral(":/Images/Resources/headset.png")).pixmap(24).toImage();
    // Two null images compare equal, so a picture that failed to load would let the next
    // comparison pass.
    QVERIFY(!headset.isNull());
    // Icons have no comparison of their own, so both are rendered at the same size and compared as
    // images.
    QCOMPARE(button->icon().pixmap(24).toImage(), headset);
    QCOMPARE(button->toolTip(), QStringLiteral("Headset devices in use: click for the speaker phone devices"));
    button->click();
    QVERIFY(button->icon().pixmap(24).toImage() != headset);
    QCOMPARE(button->toolTip(), QStringLiteral("Speaker phone devices in use: click for the headset devices"));
    button->click();
    QCOMPARE(button->icon().pixmap(24).toImage(), headset);
}

#include "tst_setupaudio.moc"
