/*
 * Walks the user through three audio tests: a local prompt sound, a call that plays audio from the
 * server, and a call that plays the user's voice back. Yes moves on to the next test; No tries
 * another device or repeats the server call. The start of each test calls StopTests, which ends
 * the earlier sound, timer and own call and raises m_run, so that steps still pending from Later
 * lapse. m_currentTest tells the buttons which test is being answered. StartFromSession opens the
 * dialog, and closing goes through done, which stops the tests and unhides the host.
 */
#include "voip/ui/dialogvoiptuner.h"

#include "core/services/dialoghelpers.h"
#include "core/services/textutils.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"
#include "voip/ui/deviceicon.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>

#include <utility>

const char* const DialogVoipTuner::kPromptSound = ":/Sounds/Resources/1-Press-yes-if-you-hear-this.raw";

namespace {

// Percent-encoding also covers commas, so the device lists joined with "," in on_btnStart_clicked
// can be split again: "Mic, USB" becomes "Mic%2C%20USB". The result is pure ASCII, which makes
// fromLatin1 lossless.
QString encoded(const QString& name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

} // namespace

// The phone may be null, so its signals are connected only when it exists, and later uses check it
// again. The timer has no parent and is deleted in the destructor.
DialogVoipTuner::DialogVoipTuner(IPhoneHost* host, QWidget* parent)
    : QDialog(parent)
    , m_host(host)
    , m_phone(pzphone::Instance())
    , m_testTimer(new QTimer)
{
    Q_INIT_RESOURCE(voipui);
    // setupUi also connects the on_btn..._clicked slots by their names; renaming a button or its
    // slot breaks that link without a compile error.
    ui.setupUi(this);
    for (KxSlider* s : {ui.sliderMic, ui.sliderSpeaker}) {
        s->setSingleStep(5);
        s->setPageStep(25);
        // The sliders stay hidden until StartFromSession has them back in this dialog's grid.
        s->hide();
    }
    if (m_phone) {
        connect(m_phone, &pzphone::SignalVoipConnected, this, &DialogVoipTuner::SlotVoipConnected);
        connect(m_phone, &pzphone::SignalVoipMicLevelChanged, ui.sliderMic, &KxSlider::SlotVolume);
        connect(m_phone, &pzphone::SignalVoipSpeakerLevelChanged, ui.sliderSpeaker, &KxSlider::SlotVolume);
        connect(m_phone, &pzphone::SignalVoipMicGainChanged, this, &DialogVoipTuner::SlotVoipMicGainChanged);
        connect(m_phone, &pzphone::SignalVoipSpeakerGainChanged, this, &DialogVoipTuner::SlotVoipSpeakerGainChanged);
        // The device lists changed: read the choices and gains again.
        connect(m_phone, &pzphone::SignalVoipDeviceListsChanged, this, &DialogVoipTuner::Initialize);
    }
    m_speakerMenu = new QMenu(ui.btnSpeakerToolButton);
    m_micMenu = new QMenu(ui.btnMicToolButton);
    connect(m_speakerMenu, &QMenu::aboutToShow, this, &DialogVoipTuner::SlotAboutToShowOutputMenu);
    connect(m_micMenu, &QMenu::aboutToShow, this, &DialogVoipTuner::SlotAboutToShowInputMenu);
    connect(m_speakerMenu, &QMenu::triggered, this, &DialogVoipTuner::SlotChangeAudioOutput);
    connect(m_micMenu, &QMenu::triggered, this, &DialogVoipTuner::SlotChangeAudioInput);
    ui.btnSpeakerToolButton->setMenu(m_speakerMenu);
    ui.btnMicToolButton->setMenu(m_micMenu);
    ui.btnSpeakerToolButton->setIcon(DeviceIcon::Icon(DeviceIcon::Kind::Speaker));
    ui.btnMicToolButton->setIcon(DeviceIcon::Icon(DeviceIcon::Kind::Microphone));
    ui.btnSpeakerToolButton->setToolTip(tr("Choose the speaker"));
    ui.btnMicToolButton->setToolTip(tr("Choose the microphone"));
    // Used here to reach the idle state: only Start enabled and no question. It needs the form and
    // the timer, so it must come after both.
    on_btnCancel_clicked();
    ui.sliderMic->setMaximumSize(3000, 3000);
    ui.sliderSpeaker->setMaximumSize(3000, 3000);
    hide();
}

DialogVoipTuner::~DialogVoipTuner()
{
    delete m_testTimer;
}

void DialogVoipTuner::Retranslate()
{
    ui.retranslateUi(this);
}

// Delayed steps belong to the run that scheduled them; a stop in between drops them, so nothing
// is dialled after the user cancelled.
void DialogVoipTuner::Later(int ms, void (DialogVoipTuner::*step)())
{
    // A step scheduled while m_run is 4 does nothing once StopTests has made it 5. Later must
    // therefore be called after StopTests, never before it. The dialog as context object drops the
    // shot when the dialog is destroyed.
    const quint64 run = m_run;
    QTimer::singleShot(int(ms * m_delayScale), this, [this, run, step] {
        if (run == m_run)
            (this->*step)();
    });
}

void DialogVoipTuner::Report(const QString& message, const QString& test, const QString& key, const QString& value)
{
    QVariantMap event{{QStringLiteral("reason"), QStringLiteral("atw")}, {QStringLiteral("message"), message}};
    if (!test.isEmpty())
        event.insert(QStringLiteral("test"), test);
    // The key decides, not the value: an empty device name is still reported under its key.
    if (!key.isEmpty())
        event.insert(key, value);
    if (m_host)
        m_host->ReportEvent(event);
}

void DialogVoipTuner::DialTestCall(const QString& number)
{
    // Marks the call as the wizard's own, so that StopTests may hang it up. Set before Dial, so a
    // stop that comes while Dial runs already sees it.
    m_ownTestCall = true;
    if (m_host)
        m_host->Dial(number, true, false, false);
}

// --- the three tests ---

void DialogVoipTuner::on_btnStart_clicked()
{
    m_testCallConnected = false;
    for (QLabel* l : {ui.lblSpeakerResult, ui.lblServerResult, ui.lblMicResult})
        l->setText(tr("Not Tested"));
    ui.groupTest->setEnabled(true);
    ui.btnCancel->setEnabled(true);
    ui.btnStart->setEnabled(false);
    QStringList speakers, mics;
    if (m_phone) {
        for (const QString& n : m_phone->GetSpeakerDeviceNames())
            speakers << encoded(n);
        for (const QString& n : m_phone->GetMicDeviceNames())
            mics << encoded(n);
    }
    QVariantMap event{{QStringLiteral("reason"), QStringLiteral("atw")},
                      {QStringLiteral("message"), QStringLiteral("Starting ATW voice tests")},
                      {QStringLiteral("speakers"), speakers.join(QLatin1Char(','))},
                      {QStringLiteral("mics"), mics.join(QLatin1Char(','))}};
    if (m_host)
        m_host->ReportEvent(event);
    StartTest1();
}

void DialogVoipTuner::StartTest1()
{
    // Comes first because it clears the timer connection and the question that the lines below set
    // up anew.
    StopTests();
    m_currentTest = 1;
    Initialize();
    m_testTimer->setInterval(int(kTestIntervalMs * m_delayScale));
    connect(m_testTimer, &QTimer::timeout, this, &DialogVoipTuner::SlotTest1, Qt::UniqueConnection);
    m_testTimer->start();
    ui.btnYes->setEnabled(true);
    // The timer fires only after a full interval, so the first round is played directly.
    SlotTest1();
}

void DialogVoipTuner::SlotTest1()
{
    ui.lblSpeakerResult->setText(tr("Testing..."));
    SetQuestion(tr("Do you hear audio from the correct device?"));
    // Read again on every timer round, so a speaker chosen through No or the menu shows up with
    // the next prompt.
    const QString device = m_phone ? m_phone->GetSpeakerDeviceName() : QString();
    // Without a device name the sound goes to the system's default output: say so, not "".
    ui.lblSuggestion->setText(device.isEmpty() ? tr("Playing audio using the default device")
                                               : tr("Playing audio using \"%1\"").arg(device));
    int id = 0;
    if (m_phone)
        m_phone->PlaySound(QLatin1String(kPromptSound), true, true, 100, &id);
    // Kept for StopSound in StopTests; it is 0 when there is no phone.
    m_promptSoundId = id;
}

void DialogVoipTuner::StartTest2()
{
    // Yes stays disabled until SlotVoipConnected reports a connection, so the server test cannot
    // be passed without one. This method also runs when No repeats test 2.
    ui.btnYes->setEnabled(false);
    ui.lblSpeakerResult->setText(tr("PASSED"));
    // Must precede DialTestCall: it hangs up the wizard's own call, which after the dial would be
    // the new one.
    StopTests();
    m_currentTest = 2;
    DialTestCall(QStringLiteral("svraudtst"));
    Later(1000, &DialogVoipTuner::SlotTest2);
}

void DialogVoipTuner::SlotTest2()
{
    ui.lblServerResult->setText(tr("Testing..."));
    SetQuestion(tr("Do you still hear audio?"));
    ui.lblSuggestion->setText(tr("Playing audio from the server."));
}

void DialogVoipTuner::SlotVoipConnected(int, bool, bool)
{
    // Remembered for No in test 2, which chooses between the help page and a network startup by
    // it.
    m_testCallConnected = true;
    if (m_currentTest == 2 || m_currentTest == 3)
        ui.btnYes->setEnabled(true);
}

void DialogVoipTuner::StartTest3()
{
    ui.btnYes->setEnabled(false);
    ui.lblServerResult->setText(tr("PASSED"));
    StopTests();
    m_currentTest = 3;
    ui.btnNo->setText(tr("No"));
    // The dial waits two seconds after StopTests has hung up the test 2 call. With a delay scale
    // of 1 the question follows a second after the dial, three seconds after Yes.
    Later(2000, &DialogVoipTuner::SlotStartTest3);
}

void DialogVoipTuner::SlotStartTest3()
{
    DialTestCall(QStringLiteral("svrmictst"));
    Later(1000, &DialogVoipTuner::SlotTest3);
}

void DialogVoipTuner::SlotTest3()
{
    // Also runs again after No has switched the microphone; the call stays up then and only the
    // texts are renewed.
    ui.lblMicResult->setText(tr("Testing..."));
    SetQuestion(tr("Click Yes if your voice was acceptable when it is played back"));
    const QString device = m_phone ? m_phone->GetMicDeviceName() : QString();
    ui.lblSuggestion->setText(tr("Speak into your microphone. Testing \"%1\"").arg(device));
}

void DialogVoipTuner::on_btnYes_clicked()
{
    // Takes the old question away at once; the next one appears only when the following test's
    // slot runs.
    SetQuestion(QString());
    switch (m_currentTest) {
    case 1:
        Report(QStringLiteral("Yes clicked on Test 1"), QStringLiteral("Speaker Test"), QStringLiteral("speaker"),
               encoded(m_phone ? m_phone->GetSpeakerDeviceName() : QString()));
        StartTest2();
        break;
    case 2:
        Report(QStringLiteral("Yes clicked on Test 2"), QStringLiteral("Connection Test"), QString(), QString());
        StartTest3();
        break;
    case 3:
        Report(QStringLiteral("Yes clicked on Test 3"), QStringLiteral("Mic Test"), QStringLiteral("mic"),
               encoded(m_phone ? m_phone->GetMicDeviceName() : QString()));
        ui.lblMicResult->setText(tr("PASSED"));
        // Ends the test call before the message appears. The result labels are not touched, so the
        // passed marks stay visible.
        on_btnCancel_clicked();
        showInfoDialogDefaultTitle(tr("Congratulations!  Your successfully configured your audio settings.<br /><br />You "
                                      "can close the tuner window now."),
                                   this, Qt::RichText);
        break;
    default:
        break;
    }
}

void DialogVoipTuner::on_btnNo_clicked()
{
    SetQuestion(QString());
    const QString noSpeaker = QStringLiteral("No speaker devices found!");
    const QString noMic = QStringLiteral("No microphone devices found!");
    switch (m_currentTest) {
    case 1: {
        // A missing phone counts as zero devices, so past the check below m_phone can be used
        // without another test.
        const int count = m_phone ? m_phone->GetSpeakerDeviceCount() : 0;
        if (count == 0) {
            Report(QStringLiteral("No clicked on Test 1"), QStringLiteral("Speaker Test"), QStringLiteral("speaker"), noSpeaker);
            showErrorDialog(QStringLiteral("E3010600: ") + tr("No speaker devices found!"), this);
            break;
        }
        // Reported before the switch, so the event names the device the user rejected.
        Report(QStringLiteral("No clicked on Test 1"), QStringLiteral("Speaker Test"), QStringLiteral("speaker"),
               encoded(m_phone->GetSpeakerDeviceName()));
        // Wraps round: with three speakers, index 2 is followed by 0. The timer of test 1 is still
        // running and plays the prompt again, so nothing is scheduled here.
        m_speakerIndex = (m_speakerIndex + 1) % count;
        m_phone->SetSpeakerDeviceIndex(m_speakerIndex);
        break;
    }
    case 2: {
        const QString help = addIdentityParameters(QStringLiteral("/kb?id=194791"));
        QString action;
        // A connected call shows that the server was reached, so help is opened; otherwise the
        // network startup is run. In that case action stays empty and Report leaves its key out.
        if (m_testCallConnected) {
            action = QStringLiteral("Opening URL: ") + help;
            QDesktopServices::openUrl(QUrl(help));
        } else {
            setWaitCursor(true);
            if (m_host)
                m_host->NetworkStartup();
            setWaitCursor(false);
        }
        Report(QStringLiteral("No clicked on Test 2"), QStringLiteral("Connection Test"),
               action.isEmpty() ? QString() : QStringLiteral("action"), action);
        StartTest2();
        break;
    }
    case 3: {
        const int count = m_phone ? m_phone->GetMicDeviceCount() : 0;
        if (count == 0) {
            Report(QStringLiteral("No clicked on Test 3"), QStringLiteral("Mic Test"), QStringLiteral("mic"), noMic);
            showErrorDialog(QStringLiteral("E3010601: ") + tr("No microphone devices found!"), this);
            break;
        }
        Report(QStringLiteral("No clicked on Test 3"), QStringLiteral("Mic Test"), QStringLiteral("mic"),
               encoded(m_phone->GetMicDeviceName()));
        m_micIndex = (m_micIndex + 1) % count;
        m_phone->SetMicDeviceIndex(m_micIndex);
        // Test 3 has no repeating timer, so the question must be scheduled again after the switch.
        Later(1000, &DialogVoipTuner::SlotTest3);
        break;
    }
    default:
        break;
    }
}

// --- stopping, the question area, opening and closing ---

void DialogVoipTuner::StopTests()
{
    // Makes all pending Later steps lapse. The whole method may run with nothing active, as it
    // does from the constructor and on repeated stops.
    ++m_run;
    if (m_phone)
        m_phone->StopSound(m_promptSoundId);
    m_promptSoundId = 0;
    // Only the wizard's own test call ends here; a meeting and its data connection stay as they are.
    if (m_ownTestCall && m_phone)
        m_phone->HangUp(-1);
    m_ownTestCall = false;
    SetQuestion(QString());
    m_testTimer->stop();
    // Undoes the connection made in StartTest1, so the timer is tied to test 1 alone.
    disconnect(m_testTimer, &QTimer::timeout, this, &DialogVoipTuner::SlotTest1);
    ui.btnNo->setText(tr("No"));
}

void DialogVoipTuner::on_btnCancel_clicked()
{
    // Also the common way to idle for the constructor, the end of test 3 and done. StopTests goes
    // first, then the groups are switched off.
    StopTests();
    ui.groupTest->setEnabled(false);
    ui.groupQuestion->setEnabled(false);
    ui.btnCancel->setEnabled(false);
    ui.btnStart->setEnabled(true);
    SetQuestion(QString());
}

void DialogVoipTuner::SetQuestion(QString text)
{
    // An empty text means that no question is open. A real question also enables the test group,
    // so it must not be set after a cancel; the run check in Later prevents that for delayed
    // steps.
    ui.groupQuestion->setEnabled(!text.isEmpty());
    if (!text.isEmpty()) {
        ui.groupTest->setEnabled(true);
        ui.lblQuestion->setText(text);
    } else {
        ui.lblSuggestion->setText(tr("No test running"));
        ui.lblQuestion->setText(tr("No test running"));
    }
}

void DialogVoipTuner::StartFromSession(QWidget* parent)
{
    // Asked before anything changes: answering no leaves the meeting and the windows as they are.
    if (m_host && m_host->IsConnectedCall()) {
        if (!askYesNo(tr("You will be disconnected from your current meeting. Do you wish to continue?"),
                      parentWidget(), true, false))
            return;
        m_host->LeaveMeeting();
    }
    // Passing the window flags keeps the dialog a separate window under its new parent. setParent
    // hides the widget, so show has to come afterwards.
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    if (m_host)
        m_host->SetHidden(true);
    show();
    activateWindow();
    emit SignalOpened();
    // The QML volume sliders lend them back while the wizard is open; here they are the wizard's
    // gain controls and level meters, hidden while they may be lent out.
    for (const auto& [slider, row] : {std::pair(ui.sliderMic, 2), std::pair(ui.sliderSpeaker, 0)}) {
        // A negative index means the slider is not in this grid at the moment; adding it puts it
        // back in its own row.
        if (ui.gridTest->indexOf(slider) < 0)
            ui.gridTest->addWidget(slider, row, 3, 1, 1);
        // A slider that still belongs to another window is left alone.
        if (slider->window() == this)
            slider->show();
    }
}

void DialogVoipTuner::closeEvent(QCloseEvent* event)
{
    event->accept();
    // done unhides the host first; only then are its windows shown.
    done(-1);
    if (m_host)
        m_host->ShowAllWindows();
}

void DialogVoipTuner::done(int)
{
    // QDialog routes accept and reject, and so the Escape key, through done, so those ways out
    // also stop the tests. The base version is not called, so QDialog's finished signal is not
    // sent; SignalClosed tells listeners instead.
    on_btnCancel_clicked();
    if (m_host)
        m_host->SetHidden(false);
    hide();
    emit SignalClosed();
}
