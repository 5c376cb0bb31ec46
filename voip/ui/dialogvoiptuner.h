#pragma once

#include "ui_dialogvoiptuner.h"

#include <QDialog>
#include <QMenu>
#include <QTimer>

class IPhoneHost;
class pzphone;

// The audio tuning wizard: a speaker test (a prompt played every 5 s), a connection test (a call to
// the voice server's "svraudtst") and a microphone test (a call to "svrmictst"), each answered by
// the user; device menus, gain sliders with live levels, and the system's sound settings.
class DialogVoipTuner : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTestIntervalMs = 5000;
    static const char* const kPromptSound;

    DialogVoipTuner(IPhoneHost* host, QWidget* parent = nullptr);
    ~DialogVoipTuner() override;

    QWidget* GetMicSlider() { return ui.sliderMic; }
    QWidget* GetSpeakerSlider() { return ui.sliderSpeaker; }
    void Retranslate();
    void StartFromSession(QWidget* parent);

    int CurrentTest() const { return m_currentTest; }
    const Ui::DialogVoipTunerClass& Form() const { return ui; }
    QMenu* SpeakerMenu() const { return m_speakerMenu; }
    QMenu* MicMenu() const { return m_micMenu; }
    // Shorter delays for tests; the proportions stay.
    void SetDelayScale(double scale) { m_delayScale = scale; }

signals:
    void SignalClosed();
    void SignalOpened();

public slots:
    void Initialize();
    void StartTest1();
    void StartTest2();
    void StartTest3();
    void StopTests();
    void SetQuestion(QString text);
    void SlotPressDigit(char key);
    void SlotPressDigitOne();
    void SlotVoIPReady();
    void SlotTest1();
    void SlotTest2();
    void SlotTest3();
    void SlotStartTest3();
    void SlotVoipMicGainChanged(int gain);
    void SlotVoipSpeakerGainChanged(int gain);
    void SlotVoipConnected(int call, bool outgoing, bool encrypted);
    void on_btnNo_clicked();
    void on_btnYes_clicked();
    void on_btnCancel_clicked();
    void on_btnStart_clicked();
    void on_btnAudioControlPanel_clicked();
    void on_sliderMic_valueChanged(int value);
    void on_sliderSpeaker_valueChanged(int value);
    void SlotAboutToShowOutputMenu();
    void SlotAboutToShowInputMenu();
    void SlotShowOutputVolumeControl();
    void SlotShowInputVolumeControl();
    void SlotChangeAudioOutput(QAction* action);
    void SlotChangeAudioInput(QAction* action);

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void Later(int ms, void (DialogVoipTuner::*step)());
    void Report(const QString& message, const QString& test, const QString& key, const QString& value);
    void DialTestCall(const QString& number);
    void FillMenu(QMenu* menu, const QVector<QString>& names, int current, void (DialogVoipTuner::*volume)());

    Ui::DialogVoipTunerClass ui;
    IPhoneHost* m_host;
    pzphone* m_phone;
    int m_micGain = -1;
    int m_speakerGain = -1;
    QTimer* m_testTimer;
    int m_currentTest = 0;
    int m_speakerIndex = -1;
    int m_micIndex = -1;
    bool m_testCallConnected = false;
    int m_promptSoundId = 0;
    QMenu* m_speakerMenu = nullptr;
    QMenu* m_micMenu = nullptr;
    bool m_ownTestCall = false;
    quint64 m_run = 0;
    double m_delayScale = 1.0;
};
