// Journey of a recording: the host shares a picture, records it by the action bar's button, stops,
// finds the recording and plays it back by its number; its viewer shows the recorded picture pixel
// for pixel, steered by the playback controls.
#include "tests/journeys/journeyfixture.h"

#include "localservice/recordingplayer.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtTest>


namespace {

constexpr int kShownMs = 40000;
const QRect kPatternAt(20, 20, 240, 160);
// The host's own row in its participant list and the action bar's Record button, in its window.
const QPoint kOwnRow(50, 103);
// While the host shares, the action bar reads Leave, Resume, Stop, Presenter, Whiteboard, Annotate, Record.
const QPoint kRecordButton(447, 43);
const QPoint kStopShareButton(150, 43);
// The main window's presentation area, where a played recording shows at one to one.
const QRect kPresentationArea(250, 90, 770, 620);

QImage Pattern()
{
    QImage image(kPatternAt.size(), QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QPainter painter(&image);
    painter.fillRect(0, 0, 120, 80, QColor(140, 40, 160));
    painter.fillRect(120, 80, 120, 80, QColor(20, 90, 200));
    for (int x = 0; x < image.width(); x += 3)
        painter.fillRect(x, 120, 1, 30, Qt::black);
    painter.setPen(QColor(10, 120, 30));
    painter.drawText(QRect(130, 10, 100, 60), Qt::AlignCenter, QStringLiteral("Recorded"));
    return image;
}

void SaveScreen(const QString& name, const QImage& image)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QStringLiteral("%1/journey-%2.png").arg(folder, name));
}

QImage Screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

} // namespace

class TestJourneyRecording : public JourneyFixture
{
    Q_OBJECT

private slots:
    void recordAndPlayBack();

private:
    const ServiceStore::Recording* Recording() const;
    const MeetingRoom* Room() const;
    // Clicks the action bar's Record button where it is while the host shares, raising nothing,
    // so the picture stays above the main window.
    bool ClickRecord() const { return ClickAt(kRecordButton); }
    static bool ClickAt(const QPoint& at);
};

const MeetingRoom* TestJourneyRecording::Room() const
{
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    return meeting ? m_service->Data().Room(QUuid::fromString(meeting->sessionGuid)) : nullptr;
}

bool TestJourneyRecording::ClickAt(const QPoint& at)
{
    return Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())})
           && Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

const ServiceStore::Recording* TestJourneyRecording::Recording() const
{
    const QList<ServiceStore::Recording> all = m_service->Store().RecordingsOf(m_welcome.user, m_welcome.accessCode);
    return all.isEmpty() ? nullptr : m_service->Store().EditRecording(all.constFirst().key);
}

void TestJourneyRecording::recordAndPlayBack()
{
    QLabel picture;
    picture.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    const QImage image = Pattern();
    picture.setPixmap(QPixmap::fromImage(image));
    picture.setGeometry(kPatternAt);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));

    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    // The side bar settles as the window learns it is in the meeting: the own row is clicked once
    // it shows its status mark.
    const auto rowShown = [&host] {
        const QImage shown = host.Grab();
        for (int y = kOwnRow.y() - 4; y <= kOwnRow.y() + 4; ++y) {
            for (int x = 14; x <= 22; ++x) {
                if (shown.valid(x, y) && shown.pixelColor(x, y).saturation() > 100)
                    return true;
            }
        }
        return false;
    };
    QVERIFY2(QTest::qWaitFor(rowShown, kShownMs), "the host's participant row did not show");

    // The host makes itself presenter by its own row's menu (the third entry that can be chosen);
    // the share settings open. Shift held then keeps the main window, whose Record button is
    // pressed next, instead of the mini toolbar.
    QVERIFY2(host.ClickForPopup(kOwnRow, 3, &why), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down")});
    Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    XdotoolKeys({QStringLiteral("Return")});
    const QString settings = QStringLiteral("Share Screen Settings");
    const bool settingsShown = QTest::qWaitFor([&] { return host.WindowTitled(settings) != 0; }, kShownMs);
    QTest::qWait(1000);
    Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    QVERIFY2(settingsShown, "the host's share settings did not open");
    const quint64 chooser = host.WindowTitled(settings);
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(chooser)});
    XdotoolKeys({QStringLiteral("alt+h")});
    Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    const bool clicked = host.Click({JourneyClient::WindowRect(chooser).width() - 78, 63}, 1, &why, chooser);
    QTest::qWait(1000);
    Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    QVERIFY2(clicked, qPrintable(why));
    QVERIFY2(QTest::qWaitFor([&] { return Room() && !Room()->Presenter().isNull(); }, kShownMs),
             "the host never presented");

    // Record, then Save in the recording's details: the service's recorder joins the meeting.
    QVERIFY2(ClickRecord(), "the Record button is not where it should be");
    QVERIFY(QTest::qWaitFor([&] { return host.WindowTitled(QStringLiteral("Recording Info")) != 0; }, kShownMs));
    QVERIFY2(host.PressKeysIn(QStringLiteral("Recording Info"), {QStringLiteral("Return")}, &why), qPrintable(why));
    QVERIFY2(QTest::qWaitFor([&] { return Room() && Room()->Recording(); }, kShownMs), "the recorder never joined");
    const QString number = Recording() ? Recording()->key : QString();
    QVERIFY(!number.isEmpty());
    picture.raise();
    QTest::qWait(4000);
    SaveScreen(QStringLiteral("6-recording-host"), Screen());

    // Stop Rec (the same button): the recording is kept and listed with its length.
    QVERIFY2(ClickRecord(), "the Record button is not where it should be");
    QVERIFY2(QTest::qWaitFor([&] { return Recording() && Recording()->durationSecs >= 0; }, kShownMs),
             "the recording never stopped");
    QVERIFY(!Room()->Recording());
    QCOMPARE(m_service->Store().RecordingsOf(m_welcome.user, QString()).size(), 1);
    picture.hide();
    // The action bar's Stop ends the share, and with it the outline that is the largest window.
    QVERIFY(ClickAt(kStopShareButton));
    QVERIFY2(QTest::qWaitFor([&] { return host.WindowTitled(QStringLiteral("PZ5")) == 0; }, kShownMs),
             "the share did not stop");

    // File > Leave Meeting, "Leave" (one before the default "Don't Leave").
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Down"),
                             QStringLiteral("Return")},
                            &why),
             qPrintable(why));
    QVERIFY(QTest::qWaitFor([&] { return host.WindowTitles().contains(QStringLiteral("PZ5")); }, kShownMs));
    QVERIFY2(host.PressKeysIn(QStringLiteral("PZ5"), {QStringLiteral("shift+Tab"), QStringLiteral("space")}, &why),
             qPrintable(why));
    QVERIFY2(WaitInRoom({}, kJoinMs), qPrintable(InRoom().join(',')));

    // File > Play Recording... asks for the 8-digit number the recording was given.
    QVERIFY2(host.PressKeys({QStringLiteral("alt+f"), QStringLiteral("Down"), QStringLiteral("Return")}, &why),
             qPrintable(why));
    const QString ask = QStringLiteral("Playback Recording");
    QVERIFY(QTest::qWaitFor([&] { return host.WindowTitled(ask) != 0; }, kShownMs));
    QStringList digits;
    for (const QChar digit : number)
        digits << QString(digit);
    digits << QStringLiteral("Return");
    QVERIFY2(host.PressKeysIn(ask, digits, &why), qPrintable(why));

    // The client joins a playback session of its own and starts the player from the beginning;
    // its presentation area shows the recorded screen, picture and all, pixel for pixel.
    const auto playing = [this] {
        for (const QUuid& session : m_service->Data().PlaybackSessions()) {
            const MeetingRoom* room = m_service->Data().Room(session);
            if (room && room->Player() && room->Player()->Running())
                return true;
        }
        return false;
    };
    QVERIFY2(QTest::qWaitFor(playing, kJoinMs), "the client never started the player");
    QImage screen;
    const bool shown = QTest::qWaitFor([&] {
        screen = Screen();
        return !FindPicture(screen, image, kPresentationArea).isNull();
    }, kShownMs);
    SaveScreen(QStringLiteral("6-playback-host"), screen);
    QVERIFY2(shown, "the recorded picture never showed");
}

QTEST_MAIN(TestJourneyRecording)
#include "tst_journeyrecording.moc"
