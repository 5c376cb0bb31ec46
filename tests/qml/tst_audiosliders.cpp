// The speaker and microphone sliders: lent to the audio tuning wizard while it is open and back in
// the scene after, their own limits kept; the device menu; mute through the right path.
#include "core/services/settingsstore.h"
#include "qml/kxaudioslider.h"
#include "tests/qml/qmlfixture.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/popupmenu.h"
#include "tests/voip/phonehost.h"
#include "tests/voip/sipxtest.h"
#include "voip/sipxrules.h"

#include <QTimer>

using namespace KX;
using namespace QmlTest;

namespace {

// An agent without audio hardware. It offers four fixed devices, answers the overridden device,
// microphone and hang-up calls with S_OK, and counts hang-ups so that a test can prove none was
// made.
class DeviceAgent : public sipx
{
public:
    int hangUps = 0;
    KX::HRESULT Initialize() override
    {
        if (!m_initialised)
            RescanDevices(true);
        m_initialised = true;
        return KX::S_OK;
    }
    KX::HRESULT RescanDevices(bool) override
    {
        // The number tells the direction: 1 makes an input, 2 an output. {"HDMI", 2} becomes
        // inputCount 0, outputCount 2 and stackIndex 2, its place in the list.
        const QList<QPair<const char*, int>> devices{{"Built-in Mic", 1}, {"Speaker A", 2}, {"HDMI", 2}, {"Headset Mic", 1}};
        QVector<SipAudioDevInfo> list;
        for (const auto& d : devices) {
            SipAudioDevInfo info;
            info.name = QString::fromLatin1(d.first);
            info.inputCount = d.second == 1 ? 1 : 0;
            info.outputCount = d.second == 2 ? 2 : 0;
            info.stackIndex = list.size();
            list << info;
        }
        StoreDeviceList(SipxRules::DeviceList(list));
        return KX::S_OK;
    }
    KX::HRESULT ApplyDevices(bool) override { return KX::S_OK; }
    KX::HRESULT SlotVoipHangUp(int) override
    {
        ++hangUps;
        return KX::S_OK;
    }
    KX::HRESULT SlotVoipSetMicMute(bool) override { return KX::S_OK; }
    KX::HRESULT SlotVoipSetMicGain(int) override { return KX::S_OK; }
    KX::HRESULT PlaySound(QString, int, bool, bool, int, int* result) override
    {
        if (result)
            *result = 0;
        return KX::E_FAIL;
    }
};

// Keeps the wizard for the proxies and writes down what they ask of the host, in order, so that
// tests can compare whole call lists.
class SliderHost : public TestHost
{
public:
    QPointer<DialogVoipTuner> tuner;
    bool micMuted = false;
    DialogVoipTuner* AudioTuner() override { return tuner; }
    void SetAudioTuner(DialogVoipTuner* t) override { tuner = t; }
    void SetAudioTunerOpen(bool open) override { calls << QStringLiteral("tuner open %1").arg(open); }
    bool GetMicMuted() override { return micMuted; }
    void MuteLocalParticipant(bool mute) override { calls << QStringLiteral("mute local %1").arg(mute); }
    // The QPointer turns null when the dialog is deleted elsewhere, and deleting null does
    // nothing, so the wizard is not deleted twice.
    ~SliderHost() override { delete tuner.data(); }
};

} // namespace

class TestAudioSliders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void slidersComeFromTheWizard();
    void wizardBorrowsThemAndGivesThemBack();
    void deviceMenu();
    void muting();
    void gainAfterADeviceChange();

private:
    KxAudioSlider* Slider(const char* name) { return Item<KxAudioSlider>(m_view.get(), QString::fromLatin1(name)); }

    // First of the members, so destroyed last: it outlives the phone that is set up with it.
    TestPhoneHost m_phoneHost;
    std::unique_ptr<pzphone> m_phone;
    DeviceAgent* m_agent = nullptr;
    std::unique_ptr<SliderHost> m_host;
    std::unique_ptr<QQuickWidget> m_view;
};

void TestAudioSliders::initTestCase()
{
    prepare();
    setPhoneHost(&m_phoneHost);
    settingsSetValue(QStringLiteral("pref_voipServerAddress_Pz5"), QStringLiteral("voice.example.com"));
    m_phone = std::make_unique<pzphone>();
    // The factory has to be in place before ReInitialize, so that the phone gets a DeviceAgent and
    // its fixed devices rather than the machine's own.
    m_phone->SetAgentFactory([this] { return m_agent = new DeviceAgent; });
    QCOMPARE(m_phone->ReInitialize(true), KX::S_OK);
    // deviceMenu() relies on this choice: it expects HDMI to be the marked speaker.
    m_phone->SelectDevicesByName(QStringLiteral("Built-in Mic"), QStringLiteral("HDMI"), QStringLiteral("HDMI"));
    RegisterProxyWidgetTypes();
    // The host exists before the scene loads: no test makes a wizard, yet the first one expects to
    // find it in the host.
    m_host = std::make_unique<SliderHost>();
    m_view = LoadView(QStringLiteral("SlidersView.qml"), QSize(300, 200));
    QVERIFY(m_view);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestAudioSliders::cleanupTestCase()
{
    // The scene goes first while the host and its wizard still exist, then the host, then the
    // phone. The phone host is unset only after the phone is gone.
    m_view.reset();
    m_host.reset();
    m_phone.reset();
    setPhoneHost(nullptr);
}

void TestAudioSliders::slidersComeFromTheWizard()
{
    QVERIFY(m_host->tuner);
    QCOMPARE(Slider("speaker")->widget(), m_host->tuner->GetSpeakerSlider());
    QCOMPARE(Slider("mic")->widget(), m_host->tuner->GetMicSlider());
    for (const char* name : {"speaker", "mic"}) {
        QWidget* slider = Slider(name)->widget();
        // A borrowed slider is a real child widget of the view, laid exactly over its item's scene
        // rectangle.
        QCOMPARE(slider->parentWidget(), m_view.get());
        QVERIFY(slider->isVisible());
        QCOMPARE(slider->geometry(), Slider(name)->sceneRect());
    }
    Screenshot(m_view.get(), QStringLiteral("qml-audio-sliders.png"));
}

void TestAudioSliders::wizardBorrowsThemAndGivesThemBack()
{
    DialogVoipTuner* tuner = m_host->tuner;
    QWidget* speaker = tuner->GetSpeakerSlider();
    QWidget* mic = tuner->GetMicSlider();
    mic->setMaximumSize(180, 30);
    // Three rounds, since one trip could pass while parents, limits or positions drift with each
    // further one.
    for (int round = 0; round < 3; ++round) {
        m_host->calls.clear();
        tuner->StartFromSession(nullptr);
        QVERIFY(tuner->isVisible());
        for (QWidget* slider : {speaker, mic}) {
            QVERIFY(tuner->isAncestorOf(slider));
            QVERIFY(slider->isVisible());
            QCOMPARE(slider->maximumSize(), QSize(KxAudioSlider::kWizardMaxWidth, KxAudioSlider::kWizardMaxHeight));
        }
        // While the wizard has the slider, the proxy holds none. Moving the empty proxy to (3, 4)
        // must leave no trace: after closing, its position is (0, 0) again and the slider lies on
        // its rectangle.
        QCOMPARE(Slider("speaker")->widget(), nullptr);
        Slider("speaker")->setPosition(QPointF(3, 4));
        tuner->close();
        // The list was emptied at the start of the round, so exactly one opening and one closing,
        // in that order, are allowed.
        QCOMPARE(m_host->calls, (QStringList{QStringLiteral("tuner open 1"), QStringLiteral("tuner open 0")}));
        for (const char* name : {"speaker", "mic"}) {
            KxAudioSlider* proxy = Slider(name);
            QCOMPARE(proxy->widget()->parentWidget(), m_view.get());
            QVERIFY(proxy->widget()->isVisible());
            QCOMPARE(proxy->position(), QPointF(0, 0));
            QCOMPARE(proxy->widget()->geometry(), proxy->sceneRect());
        }
        // The output slider's limits are 100 x 21; the input slider keeps the ones it has.
        QCOMPARE(speaker->maximumSize(), QSize(100, 21));
        QVERIFY(mic->maximumWidth() > 0 && mic->maximumHeight() > 0);
    }
    // The wizard ended no call it did not place.
    QCOMPARE(m_agent->hangUps, 0);
    // Limits set through the proxy must survive the trip too: the wizard puts its own on the
    // slider while open, and 150 x 25 is back after closing.
    Slider("mic")->setMaxWidth(150);
    Slider("mic")->setMaxHeight(25);
    tuner->StartFromSession(nullptr);
    tuner->close();
    QCOMPARE(mic->maximumSize(), QSize(150, 25));
}

void TestAudioSliders::deviceMenu()
{
    KxAudioSlider* speaker = Slider("speaker");
    auto* output = qobject_cast<KxAudioOutputSlider*>(speaker);
    QObject closer; // takes the timer with it when the test ends
    // Were the menu to run a loop of its own, this timer would close it and the visibility check
    // would fail instead of the test hanging.
    KxTest::closeMenusAfter(&closer);
    output->showOutputDevicesContext(speaker);
    // Open once the call returned: the menu does not hold the caller in a loop of its own.
    QMenu* menu = speaker->deviceMenu();
    QVERIFY(menu->isVisible());
    QStringList entries;
    QStringList bold;
    for (QAction* a : menu->actions()) {
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (a->font().bold())
            bold << a->text();
    }
    // Outputs only, in scan order: the two microphones of DeviceAgent are left out.
    QCOMPARE(entries, (QStringList{QStringLiteral("Speaker A"), QStringLiteral("HDMI"), QStringLiteral("-"),
                                    QStringLiteral("Volume Control")}));
    QCOMPARE(bold, QStringList{QStringLiteral("HDMI")});
    QCOMPARE(menu->pos(), speaker->view()->mapToGlobal(QPoint(20 + 11, 20 + 32)));
    menu->actions().first()->trigger();
    menu->close();
    QCOMPARE(m_phone->GetSpeakerDeviceName(), QStringLiteral("Speaker A"));
    // A null item only prepares the menu.
    output->showOutputDevicesContext(nullptr);
    QVERIFY(!speaker->deviceMenu()->isVisible());
}

void TestAudioSliders::muting()
{
    auto* speaker = qobject_cast<KxAudioOutputSlider*>(Slider("speaker"));
    // The state is read, not assumed, and the second toggle puts it back for the tests that
    // follow.
    const bool before = speaker->isMuted();
    speaker->toggleMute();
    QCOMPARE(m_phone->IsSpeakerMuted(), !before);
    QCOMPARE(speaker->isMuted(), !before);
    speaker->toggleMute();
    auto* mic = qobject_cast<KxAudioInputSlider*>(Slider("mic"));
    m_host->calls.clear();
    // The host only records mute requests and never changes micMuted, so the test sets it by hand.
    // Each toggle asks for the opposite: false gives "mute local 1", true gives "mute local 0".
    m_host->micMuted = false;
    mic->toggleMute();
    m_host->micMuted = true;
    mic->toggleMute();
    QCOMPARE(m_host->calls, (QStringList{QStringLiteral("mute local 1"), QStringLiteral("mute local 0")}));
}

void TestAudioSliders::gainAfterADeviceChange()
{
    auto* speaker = qobject_cast<KxAudioOutputSlider*>(Slider("speaker"));
    auto* slider = qobject_cast<QAbstractSlider*>(speaker->widget());
    QSignalSpy changed(speaker, &KxAudioOutputSlider::audioOutputDeviceChanged);
    // The start is a stored gain of -1 and the slider at 30: a device change is passed on once and
    // leaves 30 standing. With 70 stored, the next change moves the slider to 70.
    settingsSetValue(QStringLiteral("pref_speaker_gain"), -1);
    slider->setValue(30);
    emit m_host->SignalAudioDevicesChanged();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(slider->value(), 30);
    settingsSetValue(QStringLiteral("pref_speaker_gain"), 70);
    emit m_host->SignalAudioDevicesChanged();
    QCOMPARE(slider->value(), 70);
}

KX_TEST_MAIN_ISOLATED(TestAudioSliders)
#include "tst_audiosliders.moc"
