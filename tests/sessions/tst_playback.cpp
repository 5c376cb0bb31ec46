// Playing recordings back through the recorder: joined on their own by number when in no call,
// played into the joined meeting otherwise, and the controls that go out as the session client's
// recorder operations.
#include "recorderbed.h"

#include "ui_dialogrecord.h"

#include "prefs/setup.h"
#include "tests/support/isolatedhome.h"

using namespace RecordingsTest;

class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void playableNumbers_data();
    void playableNumbers();
    void selectedRecordingJoined();
    void playIntoMeeting();
    void mayNotPlayIntoMeeting();
    void sliderFollowsPosition();
    void joinedPlaybackSession();

private:
    void Tick() { QVERIFY(QMetaObject::invokeMethod(m_bed->recorder.get(), "SlotPlayTimer")); }
    QStringList Recent() const
    {
        QStringList list;
        m_bed->recorder->LoadRecentNumbers(&list);
        return list;
    }

    TestCa m_ca;
    std::unique_ptr<RecorderBed> m_bed;
};

void TestPlayback::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPlayback"));
}

void TestPlayback::init()
{
    settingsRemove(QString::fromLatin1(DialogRecord::kRecentKey));
    Setup::SetEnablePhone(false, true);
    m_bed = std::make_unique<RecorderBed>(m_ca);
    m_bed->recorder->SetTickInterval(std::numeric_limits<int>::max());
}

void TestPlayback::cleanup()
{
    m_bed.reset();
}

void TestPlayback::playableNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("playable");
    QTest::newRow("8 digits") << "12345678" << true;
    QTest::newRow("7 digits") << "1234567" << false;
    QTest::newRow("9 digits") << "123456789" << false;
    QTest::newRow("leading 0") << "01234567" << false;
    QTest::newRow("text before") << "x12345678" << false;
    QTest::newRow("text after") << "12345678x" << false;
    QTest::newRow("empty") << "" << false;
}

// In no call a playable number is dialled like an access code through the main window; anything
// else is refused with a message and dials nothing.
void TestPlayback::playableNumbers()
{
    QFETCH(QString, number);
    QFETCH(bool, playable);
    DialogRecord& r = *m_bed->recorder;
    QString message;
    if (!playable)
        AnswerBox(&message, QMessageBox::Ok);
    r.SetNumberToPlay(number);
    r.SlotBtnPlayStart();
    if (playable) {
        QTRY_COMPARE(m_bed->host.calls,
                     (QStringList{"number 12345678", "dial 12345678 voice 0 data 1 remember 1"}));
        QVERIFY(r.IsPlayStarted());
        QVERIFY(!r.IsIntoSession());
        QCOMPARE(Recent(), QStringList{"12345678"});
    } else {
        QTRY_COMPARE(message, QStringLiteral("E0010205: Please select or enter Recording to play first"));
        QVERIFY(m_bed->host.Take().isEmpty());
        QVERIFY(!r.IsPlayStarted());
        QVERIFY(Recent().isEmpty());
    }
    QVERIFY(m_bed->Commands().isEmpty());
}

// A recording chosen in the table plays with its own voice and data flags and its known length.
void TestPlayback::selectedRecordingJoined()
{
    DialogRecord& r = *m_bed->recorder;
    Setup::SetEnablePhone(true, true);
    QCOMPARE(r.SlotJoinSession(Rec("87654321", "Board", "hv mp", 600)), KX::S_OK);
    QCOMPARE(r.Form()->editName->text(), QStringLiteral("87654321"));
    QTRY_COMPARE(m_bed->host.calls, (QStringList{"number 87654321", "dial 87654321 voice 1 data 0 remember 1"}));
    QCOMPARE(r.Duration(), 600);
    QCOMPARE(r.Form()->sliderPlayback->maximum(), 600);
}

// In a meeting the server plays the recording into it; every control is a recorder operation of
// the session client.
void TestPlayback::playIntoMeeting()
{
    DialogRecord& r = *m_bed->recorder;
    m_bed->Join();
    r.SetNumberToPlay(QStringLiteral("12345678"));
    r.SlotBtnPlayStart();
    QTRY_VERIFY(r.IsIntoSession());
    QTRY_VERIFY_WITH_TIMEOUT(!r.IsRequestPending(), XpsTestBed::kWaitMs);
    QCOMPARE(m_bed->Commands({"p", "k"}), QStringList{"recorder.play p=123456789 k=12345678"});
    QCOMPARE(r.PlayStatus(), QStringLiteral("Playback of PK-5 into 123456789 starting..."));
    QVERIFY(m_bed->host.Take().isEmpty());

    QSignalSpy playing(&r, &DialogRecord::SignalIsPlayingRecordingChanged);
    r.SlotPlayStartConfirmed(true);
    QCOMPARE(playing.count(), 1);
    QCOMPARE(m_bed->engine->Take(), (QStringList{"PlayChat 0", "GetDuration"}));
    QVERIFY(r.Form()->btnPlayStop->isEnabled());
    QCOMPARE(r.Form()->btnPlayStart->toolTip(), QStringLiteral("Pause Play"));
    // The same report again changes nothing.
    QCOMPARE(r.SlotPlayStartConfirmed(true), KX::S_FALSE);
    QCOMPARE(playing.count(), 1);

    r.SlotBtnPlayPause();
    QVERIFY(r.IsPaused());
    QCOMPARE(IconName(r.Form()->btnPlayStart), QStringLiteral("media_play_green"));
    r.SlotBtnPlayStart(); // while playing: resumes
    QVERIFY(!r.IsPaused());
    r.SlotBtnPlayStepForward();
    QCOMPARE(r.Position(), 30);
    r.SlotBtnPlayStepBack();
    QCOMPARE(r.Position(), 0);
    r.SlotBtnPlayGotoEnd();
    r.SlotBtnPlayGotoBegin();
    QCOMPARE(r.Position(), 0);
    r.SlotBtnPlayFastForward();
    r.SlotBtnPlayFastBack();
    r.Form()->sliderPlayback->setValue(42);
    QVERIFY(QMetaObject::invokeMethod(&r, "SlotSliderPlayReleased"));
    QCOMPARE(r.Position(), 42);
    r.SlotBtnPlayStop();
    QCOMPARE(m_bed->engine->Take(), (QStringList{"Pause 1", "Pause 0", "Jump 1", "Jump 0", "Jump 1", "Play 1",
                                                  "PlayFast 1", "JumpTo 42", "Play 0"}));
}

// A recording that may not be played into a running meeting is refused there, and nothing of the
// playback starts.
void TestPlayback::mayNotPlayIntoMeeting()
{
    DialogRecord& r = *m_bed->recorder;
    QCOMPARE(r.SlotSelectSession(Rec("87654321", "Private", "hv hd")), KX::S_OK);
    m_bed->Join();
    // Once in the meeting, choosing it again is refused and clears the field.
    QCOMPARE(r.SlotSelectSession(Rec("87654321", "Private", "hv hd")), KX::S_FALSE);
    QVERIFY(r.Form()->editName->text().isEmpty());

    QString message;
    AnswerBox(&message, QMessageBox::Ok);
    r.SetNumberToPlay(QStringLiteral("87654321"));
    r.SlotBtnPlayStart();
    QTRY_COMPARE(message, QStringLiteral("E0010103: You may not play this recording while already in a session."));
    QVERIFY(!r.IsPlayStarted());
    QVERIFY(Recent().isEmpty());
    QVERIFY(m_bed->Commands().isEmpty());
}

// With an unknown length the slider's bound grows with the position; a reported length takes over.
// While the user holds the slider the position does not move it.
void TestPlayback::sliderFollowsPosition()
{
    DialogRecord& r = *m_bed->recorder;
    m_bed->Join();
    r.SetNumberToPlay(QStringLiteral("12345678"));
    r.SlotBtnPlayStart();
    QTRY_VERIFY_WITH_TIMEOUT(r.IsIntoSession() && !r.IsRequestPending(), XpsTestBed::kWaitMs);
    r.SlotPlayStartConfirmed(true);
    QSlider* slider = r.Form()->sliderPlayback;
    QCOMPARE(slider->maximum(), DialogRecord::kSliderStartMaximum);
    for (int tick = 0; tick < 100; ++tick)
        Tick();
    QCOMPARE(slider->maximum(), 100);
    Tick();
    QCOMPARE(slider->maximum(), 151);
    QCOMPARE(slider->value(), 101);
    QCOMPARE(r.PlayStatus(), QStringLiteral("Playing: 1 mins 41 secs"));

    QCOMPARE(r.SetPlaybackLength(0), KX::S_OK);
    QCOMPARE(slider->maximum(), 151);
    r.SetPlaybackLength(600);
    QCOMPARE(slider->maximum(), 600);
    QVERIFY(QMetaObject::invokeMethod(&r, "SlotSliderPlayPressed"));
    Tick();
    QCOMPARE(slider->value(), 101);
    QCOMPARE(r.PlayStatus(), QStringLiteral("Playing: 1 mins 42 secs - 10 mins 0 secs"));

    r.SlotBtnPlayPause();
    Tick();
    QCOMPARE(r.PlayStatus(), QStringLiteral("Paused: 1 mins 42 secs - 10 mins 0 secs"));
    r.SlotPlayStartConfirmed(false);
    Tick();
    QCOMPARE(r.PlayStatus(), QStringLiteral("Playback Stopped"));
}

// A recording joined on its own: the session is a playback session, the play control only pauses
// and resumes, the recorder plays it from the start, and stopping hangs the call up.
void TestPlayback::joinedPlaybackSession()
{
    DialogRecord& r = *m_bed->recorder;
    m_bed->Session(false, false, true);
    m_bed->Join(QStringLiteral("12345678"));
    QVERIFY(r.IsPlaybackSession());
    QVERIFY(r.IsPlayStarted());
    QCOMPARE(r.Form()->editName->text(), QStringLiteral("12345678"));
    QVERIFY(!r.Form()->editName->isEnabled());
    QVERIFY(!r.CanRecordHere());

    r.SlotPlayStartConfirmed(true);
    QCOMPARE(m_bed->engine->Take(), (QStringList{"GetDuration", "Play 1"}));
    r.SlotBtnPlayStart();
    QVERIFY(r.IsPaused());
    r.SlotBtnPlayStop();
    QCOMPARE(m_bed->engine->Take(), (QStringList{"Pause 1", "HangUp"}));
    QVERIFY(m_bed->host.Take().isEmpty());

    m_bed->client->QEventDisconnected();
    QTRY_VERIFY(!r.IsDataConnected());
    QVERIFY(!r.IsPlayStarted());
    QVERIFY(!r.IsPaused());
    QVERIFY(r.Form()->editName->isEnabled());
}

KX_TEST_MAIN_ISOLATED(TestPlayback)
#include "tst_playback.moc"
