// The audio tuning wizard walked page by page, on an agent without sound hardware that records
// what reaches it; the host stands in for the main window.
#include "../support/boxanswerer.h"
#include "phonehost.h"
#include "sipxtest.h"
#include "voip/sipxrules.h"
#include "voip/ui/dialogvoiptuner.h"

#include <QTemporaryDir>

namespace {

// Takes the place of everything that would need a sound card or a network and writes down what was
// asked of it. The lists and choices of devices are still handled by sipx.
class NullAudioAgent : public sipx
{
public:
    // Static because the agent is made and scanned inside fresh(), before a test could reach a
    // member of it. It outlives the agent, so a test that sets it must put it back.
    static inline bool noDevices = false;
    QStringList dialled, sounds;
    int hangUps = 0, micGains = 0;

    KX::HRESULT Initialize() override
    {
        // Only the first call scans; a repeated one leaves the device list alone.
        if (!m_initialised)
            RescanDevices(true);
        m_initialised = true;
        return KX::S_OK;
    }
    KX::HRESULT RescanDevices(bool) override
    {
        // The number marks the direction: 1 is an input, 2 an output. "Speaker, USB" carries a
        // comma to test how names are joined, and the inputs stand at both ends so that positions
        // among the speakers differ from positions in the whole list.
        const QList<QPair<const char*, int>> devices{{"Built-in Mic", 1}, {"Speaker A", 2}, {"Speaker, USB", 2},
                                                      {"HDMI", 2}, {"Headset Mic", 1}};
        QVector<SipAudioDevInfo> list;
        // The empty list is built with decltype so that both branches have the same type.
        for (const auto& d : noDevices ? decltype(devices)() : devices) {
            SipAudioDevInfo info;
            info.name = QString::fromLatin1(d.first);
            info.inputCount = d.second == 1 ? 1 : 0;
            info.outputCount = d.second == 2 ? 2 : 0;
            // Read before the append, so it equals the position the entry is about to get.
            info.stackIndex = list.size();
            list << info;
        }
        StoreDeviceList(SipxRules::DeviceList(list));
        return KX::S_OK;
    }
    KX::HRESULT ApplyDevices(bool) override { return KX::S_OK; }
    // Records the number and reports success, but never a connection. A test has to emit
    // SignalVoipConnected itself, which lets it look at the state in between.
    KX::HRESULT SlotVoipDial(QString, QString number, QString, int, ESpeed, bool) override
    {
        dialled << number;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipHangUp(int) override
    {
        ++hangUps;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipSetMicMute(bool) override { return KX::S_OK; }
    KX::HRESULT SlotVoipSetMicGain(int) override
    {
        ++micGains;
        return KX::S_OK;
    }
    KX::HRESULT PlaySound(QString sound, int volume, bool, bool speaker, int, int* result) override
    {
        // The flag is printed as 1 or 0, so a prompt on the speaker device reads "... speaker 1
        // volume 100".
        sounds << QStringLiteral("%1 speaker %2 volume %3").arg(sound).arg(speaker).arg(volume);
        if (result)
            *result = 0;
        // The failure is deliberate: the wizard has to go on repeating its prompt even when
        // nothing can be played.
        return KX::E_FAIL; // no device
    }
};

} // namespace

// Each test calls fresh() and then builds its own wizard, so phone, agent and recorded calls start
// anew. Only the host is shared by all of them.
class TestVoipTuner : public QObject
{
    Q_OBJECT

private:
    // Declared before the phone, so it is destroyed after it. fresh() empties its calls and events
    // but leaves its other flags as they are.
    TestPhoneHost m_host;
    std::unique_ptr<pzphone> m_phone;
    // Set when the phone calls the factory. It is valid only after fresh(), and the next fresh()
    // replaces it.
    NullAudioAgent* m_agent = nullptr;
    static constexpr double kScale = 0.02; // 5 s prompt interval -> 100 ms

    void fresh()
    {
        settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), QStringLiteral("voice.example.com"));
        // Destroys the old phone first. The assignment below would otherwise build the new one
        // while the old one still exists.
        m_phone.reset();
        m_phone = std::make_unique<pzphone>();
        // Must be in place before ReInitialize, which makes the agent through it; afterwards
        // m_agent points to the agent in use.
        m_phone->SetAgentFactory([this] { return m_agent = new NullAudioAgent; });
        QCOMPARE(m_phone->ReInitialize(true), KX::S_OK);
        // The choices the preferences make at start-up.
        m_phone->SelectDevicesByName(QStringLiteral("Built-in Mic"), QStringLiteral("Speaker A"), QStringLiteral("Speaker A"));
        // Drops what the set-up itself recorded, so the tests can count from zero.
        m_host.calls.clear();
        m_host.events.clear();
    }
    QPushButton* yes(DialogVoipTuner& t) { return t.Form().btnYes; }
    QPushButton* no(DialogVoipTuner& t) { return t.Form().btnNo; }

private slots:
    void initTestCase()
    {
        prepare();
        // The host is registered before the first phone is built and, in cleanupTestCase,
        // withdrawn only after the last one is gone.
        setPhoneHost(&m_host);
    }
    void cleanupTestCase()
    {
        m_phone.reset();
        setPhoneHost(nullptr);
    }

    // Plays a user who passes all three tests. Three calls are placed, two to the audio test and
    // one to the microphone test, and each must be ended once, so hangUps goes from 0 to 1 and
    // finishes at 3.
    void walksAllThreeTests()
    {
        fresh();
        DialogVoipTuner tuner(&m_host);
        tuner.SetDelayScale(kScale);
        QCOMPARE(m_agent->hangUps, 0); // set-up ends no call it did not place
        QSignalSpy opened(&tuner, &DialogVoipTuner::SignalOpened);
        QSignalSpy closed(&tuner, &DialogVoipTuner::SignalClosed);
        tuner.StartFromSession(nullptr);
        QVERIFY(tuner.isVisible());
        QCOMPARE(opened.size(), 1);
        QVERIFY(m_host.hidden);
        QVERIFY(QTest::qWaitForWindowExposed(&tuner));
        screenshot(&tuner, QStringLiteral("tuner-idle"));

        // Start: one record with every device name; a comma inside a name survives the join.
        QTest::mouseClick(tuner.Form().btnStart, Qt::LeftButton);
        QCOMPARE(m_host.events.size(), 1);
        const QVariantMap start = m_host.events.at(0);
        QCOMPARE(start.value("reason").toString(), QStringLiteral("atw"));
        QCOMPARE(start.value("message").toString(), QStringLiteral("Starting ATW voice tests"));
        QStringList speakers;
        // Splits first and decodes afterwards. The comma in "Speaker, USB" travels as %2C, so the
        // text falls into three parts and not four.
        for (const QString& s : start.value("speakers").toString().split(QLatin1Char(',')))
            speakers << QUrl::fromPercentEncoding(s.toLatin1());
        QCOMPARE(speakers, (QStringList{"Speaker A", "Speaker, USB", "HDMI"}));
        QCOMPARE(start.value("mics").toString(), QStringLiteral("Built-in%20Mic,Headset%20Mic"));

        // Test 1: the prompt on the speaker device, again at every tick.
        QCOMPARE(tuner.CurrentTest(), 1);
        QCOMPARE(m_agent->sounds.value(0),
                 QStringLiteral("%1 speaker 1 volume 100").arg(QLatin1String(DialogVoipTuner::kPromptSound)));
        // With the shortened interval a prompt is due about every 100 ms, so three of them arrive
        // well within the time QTRY_VERIFY allows.
        QTRY_VERIFY(m_agent->sounds.size() >= 3);
        QCOMPARE(tuner.Form().lblSpeakerResult->text(), QStringLiteral("Testing..."));
        screenshot(&tuner, QStringLiteral("tuner-speaker-test"));
        // Three No answers go round the speakers and back.
        const QString first = m_phone->GetSpeakerDeviceName();
        QStringList seen;
        // There are three speakers, so three steps must show three different names and end on the
        // one in use at the start.
        for (int i = 0; i < 3; ++i) {
            QTRY_VERIFY(no(tuner)->isEnabled()); // the question is back at the next tick
            QTest::mouseClick(no(tuner), Qt::LeftButton);
            seen << m_phone->GetSpeakerDeviceName();
            QCOMPARE(m_host.events.last().value("message").toString(), QStringLiteral("No clicked on Test 1"));
        }
        QCOMPARE(seen.last(), first);
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), 3);

        // Test 2: a call to the audio test; Yes waits for the connection, No dials again.
        QTRY_VERIFY(yes(tuner)->isEnabled());
        QTest::mouseClick(yes(tuner), Qt::LeftButton);
        QCOMPARE(tuner.CurrentTest(), 2);
        QCOMPARE(tuner.Form().lblSpeakerResult->text(), QStringLiteral("PASSED"));
        // The dial request is recorded by the host as well as by the agent. The agent's record is
        // waited for, since it may come later.
        QVERIFY(m_host.calls.contains(QStringLiteral("dial svraudtst voice 1 data 0 remember 0")));
        QTRY_COMPARE(m_agent->dialled, QStringList{"svraudtst"});
        QTRY_COMPARE(tuner.Form().lblQuestion->text(), QStringLiteral("Do you still hear audio?"));
        // Without a connection there is nothing to hear, so only No can be answered.
        QVERIFY(!yes(tuner)->isEnabled());
        QTest::mouseClick(no(tuner), Qt::LeftButton);
        QVERIFY(m_host.calls.contains(QStringLiteral("network start-up")));
        QTRY_COMPARE(m_agent->dialled.size(), 2);
        // Dialling again must first end the call that is still open; otherwise two test calls
        // would run side by side.
        QTRY_COMPARE(m_agent->hangUps, 1); // the first test call, nothing else
        // Stands in for the server answering. Only this signal makes Yes available.
        emit m_agent->SignalVoipConnected(0, true, false);
        QTRY_VERIFY(yes(tuner)->isEnabled());
        screenshot(&tuner, QStringLiteral("tuner-connection-test"));

        // Test 3: after a pause a call to the microphone test.
        QTest::mouseClick(yes(tuner), Qt::LeftButton);
        QCOMPARE(tuner.CurrentTest(), 3);
        QTRY_COMPARE(m_agent->dialled.last(), QStringLiteral("svrmictst"));
        QTRY_COMPARE(tuner.Form().lblMicResult->text(), QStringLiteral("Testing..."));
        emit m_agent->SignalVoipConnected(0, true, false);
        QTRY_VERIFY(yes(tuner)->isEnabled());
        screenshot(&tuner, QStringLiteral("tuner-microphone-test"));
        // Set up before the click, because the answer has to be waiting when the box appears.
        KxTest::answerWith(QMessageBox::Ok);
        QTest::mouseClick(yes(tuner), Qt::LeftButton);
        QCOMPARE(m_host.events.last().value("message").toString(), QStringLiteral("Yes clicked on Test 3"));
        QCOMPARE(m_host.events.last().value("mic").toString(), QUrl::toPercentEncoding(m_phone->GetMicDeviceName()));
        for (QLabel* l : {tuner.Form().lblSpeakerResult, tuner.Form().lblServerResult, tuner.Form().lblMicResult})
            QCOMPARE(l->text(), QStringLiteral("PASSED"));
        QVERIFY(tuner.Form().btnStart->isEnabled());
        QVERIFY(!tuner.Form().groupTest->isEnabled());
        // The number of the last test stays after the end. That the tests are over shows in the
        // disabled group and the enabled Start button.
        QCOMPARE(tuner.CurrentTest(), 3);
        QTRY_COMPARE(m_agent->hangUps, 3);
        screenshot(&tuner, QStringLiteral("tuner-done"));

        tuner.close();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!m_host.hidden);
        QVERIFY(m_host.calls.contains(QStringLiteral("show all")));
        QCOMPARE(m_agent->hangUps, 3); // closing the idle wizard ends nothing
    }

    // Cancels during the pause before the microphone call. A timer that survived Cancel would
    // still dial, for a user who has already stopped.
    void cancelDropsTheDelayedCall()
    {
        fresh();
        DialogVoipTuner tuner(&m_host);
        tuner.SetDelayScale(kScale);
        QTest::mouseClick(tuner.Form().btnStart, Qt::LeftButton);
        // Jumps straight to the third test, so no audio test call is placed and a dialled number
        // could only come from the delayed one.
        tuner.StartTest3(); // the microphone call would follow after a pause
        QTest::mouseClick(tuner.Form().btnCancel, Qt::LeftButton);
        // Waits 80 ms (4000 * 0.02) to give a leftover timer the chance to fire before the list is
        // checked.
        QTest::qWait(int(4000 * kScale));
        QVERIFY(m_agent->dialled.isEmpty());
        // No call was placed, so there is none to end, and Cancel must not hang up a call that is
        // not the wizard's.
        QCOMPARE(m_agent->hangUps, 0);
    }

    // Declining must leave both the meeting and the hidden wizard as they were; agreeing leaves
    // the meeting and then shows the window.
    void openingDuringAMeeting()
    {
        fresh();
        DialogVoipTuner tuner(&m_host);
        m_host.meeting = true;
        KxTest::answerWith(QMessageBox::No);
        tuner.StartFromSession(nullptr);
        QVERIFY(!tuner.isVisible());
        QVERIFY(m_host.meeting);
        QVERIFY(!m_host.calls.contains(QStringLiteral("leave meeting")));
        KxTest::answerWith(QMessageBox::Yes);
        tuner.StartFromSession(nullptr);
        QVERIFY(tuner.isVisible());
        QVERIFY(m_host.calls.contains(QStringLiteral("leave meeting")));
    }

    // What the user works with: device buttons that show what they choose, and the two gain
    // sliders with their level meters.
    void deviceButtonsAndGainControlsShow()
    {
        fresh();
        DialogVoipTuner tuner(&m_host);
        tuner.StartFromSession(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&tuner));
        for (QToolButton* button : {tuner.Form().btnSpeakerToolButton, tuner.Form().btnMicToolButton}) {
            for (int size : {24, 48}) {
                // Converted to ARGB32 so that qAlpha reads a true alpha value whatever format the
                // icon has.
                const QImage icon = button->icon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
                int inked = 0;
                for (int y = 0; y < icon.height(); ++y)
                    for (int x = 0; x < icon.width(); ++x)
                        inked += qAlpha(icon.pixel(x, y)) > 128 ? 1 : 0;
                // More than a tenth of the area must be mostly opaque: over 57 pixels at size 24
                // and over 230 at size 48. A missing icon gives an empty image with no such pixels
                // and fails here.
                QVERIFY2(inked > size * size / 10, qPrintable(button->objectName()));
                screenshotImage(icon, QStringLiteral("tuner-%1-%2").arg(button->objectName()).arg(size));
            }
        }
        QVERIFY(tuner.Form().sliderMic->isVisible());
        QVERIFY(tuner.Form().sliderSpeaker->isVisible());
        // A live level lights the meter under the speaker slider while a test runs (the level
        // slider draws its meter only when enabled).
        tuner.Form().groupTest->setEnabled(true);
        // Taken before the level arrives, as the picture the lit meter is compared with.
        const QImage quiet = tuner.Form().sliderSpeaker->grab().toImage();
        emit m_agent->SignalVoipSpeakerLevelChanged(80);
        QTRY_COMPARE(tuner.Form().sliderSpeaker->Level(), 80);
        QVERIFY(tuner.Form().sliderSpeaker->grab().toImage() != quiet);
        screenshot(&tuner, QStringLiteral("tuner-controls"));
        tuner.close();
    }

    void gainsAndSliders()
    {
        fresh();
        DialogVoipTuner tuner(&m_host);
        emit m_agent->SignalVoipMicGainChanged(40);
        QTRY_COMPARE(tuner.Form().sliderMic->value(), 40);
        // Gives a request that might be sent with a delay time to show up, so that the zero below
        // means something.
        QTest::qWait(50);
        QCOMPARE(m_agent->micGains, 0); // reported, not asked for again
        // The slider already stands at 40, and Qt emits no change for an equal value. Only the
        // step to 55 may reach the agent, which makes one request.
        tuner.Form().sliderMic->setValue(40);
        tuner.Form().sliderMic->setValue(55);
        QTRY_COMPARE(m_agent->micGains, 1);
        // A level below the scale is shown as 0 and not passed on as a negative number.
        emit m_agent->SignalVoipSpeakerLevelChanged(-5);
        QTRY_COMPARE(tuner.Form().sliderSpeaker->Level(), 0);
    }

    void deviceMenus()
    {
        fresh();
        DialogVoipTuner tuner(&m_host);
        QMenu* menu = tuner.SpeakerMenu();
        // The menu is filled when it is about to show. Emitting the signal by hand does that
        // without opening a popup, so the actions must be read after this line.
        emit menu->aboutToShow();
        const QList<QAction*> actions = menu->actions();
        // Three speakers, a separator and the mixer entry. The two microphones must not appear.
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Speaker, USB"));
        QVERIFY(actions.at(3)->isSeparator());
        QCOMPARE(actions.at(4)->text(), QStringLiteral("Volume Control"));
        // The device in use is shown in bold, which is 75 on the font weight scale of Qt 5. The
        // menu has to keep the order of the phone's speaker index for this lookup to fit.
        QCOMPARE(actions.at(m_phone->GetSpeakerDeviceIndex())->font().weight(), 75);
        actions.at(1)->trigger();
        QCOMPARE(m_phone->GetSpeakerDeviceName(), QStringLiteral("Speaker, USB"));
        // Opens the sound settings, keeps the device; with no mixer installed the user is told.
        QTemporaryDir noPrograms;
        // PATH is pointed at an empty folder, so no mixer program can be found, and is restored
        // right after the click. The checks come later because a failed one leaves the slot at
        // once.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", noPrograms.path().toUtf8());
        QString shown;
        KxTest::whenBoxShown([&shown](QMessageBox* box) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        actions.at(4)->trigger();
        qputenv("PATH", path);
        QVERIFY2(shown.contains(QStringLiteral("no sound mixer (such as pavucontrol) is installed")), qPrintable(shown));
        QCOMPARE(m_phone->GetSpeakerDeviceName(), QStringLiteral("Speaker, USB"));
    }

    void noSpeakerDevice()
    {
        // Must come before fresh(), since the agent scans for devices while the phone is being
        // initialised.
        NullAudioAgent::noDevices = true;
        fresh();
        DialogVoipTuner tuner(&m_host);
        tuner.SetDelayScale(kScale);
        QTest::mouseClick(tuner.Form().btnStart, Qt::LeftButton);
        QCOMPARE(m_host.events.at(0).value("speakers").toString(), QString());
        QCOMPARE(tuner.Form().lblSuggestion->text(), QStringLiteral("Playing audio using the default device"));
        QString shown;
        KxTest::whenBoxShown([&shown](QMessageBox* box) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // With no speaker to move on to, No brings up an error box and records the same message in
        // place of a device name. The handler above is set first so that the box gets closed.
        QTest::mouseClick(no(tuner), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("E3010600: No speaker devices found!"));
        QCOMPARE(m_host.events.last().value("speaker").toString(), QStringLiteral("No speaker devices found!"));
        // The count is taken after the box has closed, so a higher one proves that the prompts
        // continue after the error.
        const int played = m_agent->sounds.size();
        QTRY_VERIFY(m_agent->sounds.size() > played); // the test goes on
        QCOMPARE(tuner.CurrentTest(), 1);
        NullAudioAgent::noDevices = false;
    }

    void retranslateResetsTheLabels()
    {
        fresh();
        DialogVoipTuner tuner(&m_host);
        tuner.StartTest1();
        // The slider ends at 99, the top of the gain scale, and not at 100.
        QCOMPARE(tuner.Form().sliderMic->maximum(), 99);
        // Called while the first test is running: the labels go back to their starting texts
        // instead of keeping "Testing...".
        tuner.Retranslate();
        QCOMPARE(tuner.Form().lblSpeakerResult->text(), QStringLiteral("Not Testing...."));
        QCOMPARE(tuner.Form().lblServerResult->text(), QStringLiteral("Not Testing..."));
        QCOMPARE(tuner.Form().lblQuestion->text(), QStringLiteral("Question"));
        // Ends the test started above, so no further prompt comes due while the wizard is being
        // destroyed.
        tuner.StopTests();
    }
};

KX_TEST_MAIN_ISOLATED(TestVoipTuner)
#include "tst_voiptuner.moc"
