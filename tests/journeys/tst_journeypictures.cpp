// Journey of a picture and a link on the presented whiteboard: the host pastes a picture and makes
// a link text while presenting; the guest's slide shows the same picture, pixel for pixel, fetched
// from the service's image storage, and the link, which the guest opens for itself from the bar
// shown over it. The host's cloud access test reads the service's test picture.
#include "tests/journeys/journeyfixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtTest>

namespace {

constexpr int kShownMs = 40000;
// Both main windows get this size, so the board's tools stand where the row clicks (as in the
// whiteboard journey).
const QSize kWindowSize(1000, 720);
constexpr int kToolRowsHeight = 95;
const QPoint kStartButton(275, 233);
const QPoint kPointerTool(275, 344);
const QPoint kTextTool(275, 649);
const QRect kSlide(300, 256, 620, 390);
const QSize kPicture(200, 150);
// The whiteboard's own File menu in the main view.
const QPoint kBoardFileMenu(276, 108);

// Red full, green and blue counting the column and row: no other pixel of the window looks so.
QImage Picture()
{
    QImage image(kPicture, QImage::Format_RGB32);
    for (int y = 0; y < kPicture.height(); ++y)
        for (int x = 0; x < kPicture.width(); ++x)
            image.setPixel(x, y, qRgb(255, x, y));
    return image;
}

// Where the picture stands on the slide shown in `shot` (around the slide's corner): the box of its
// pixels but its first column, whose green is 0; null without any.
QRect PictureIn(const QImage& shot, int lift)
{
    const QRect area = kSlide.adjusted(-20, -20, 0, 0).translated(0, -lift) & shot.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() == 255 && c.green() < kPicture.width() && c.blue() < kPicture.height() && c.green() > 0)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// True when `shot` shows the picture unscaled, every pixel as it was pasted, at `at`.
bool ShowsPicture(const QImage& shot, const QPoint& at)
{
    const QImage picture = Picture();
    const QImage seen = shot.copy(QRect(at, kPicture)).convertToFormat(QImage::Format_RGB32);
    return seen == picture;
}

// The centre of the link text's blue letters on the slide; null when none show.
QPoint LinkIn(const QImage& shot, int lift)
{
    const QRect area = kSlide.translated(0, -lift) & shot.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 80 && c.green() < 80)
                box |= QRect(x, y, 1, 1);
        }
    return box.isNull() ? QPoint() : box.center();
}

void Save(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QStringLiteral("%1/journey-pictures-%2.png").arg(folder, name));
}

bool Drag(const JourneyClient& client, const QPoint& from, const QPoint& to, QString* why)
{
    const QString id = QString::number(client.LargestWindow());
    const auto move = [&](const QPoint& at) {
        return Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(at.x()),
                        QString::number(at.y())});
    };
    bool ok = move(from) && Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; ok && step <= 8; ++step) {
        QTest::qWait(30);
        ok = move(from + (to - from) * step / 8);
    }
    ok = ok && Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (!ok)
        *why = QStringLiteral("could not drag");
    QTest::qWait(300);
    return ok;
}

} // namespace

class TestJourneyPictures : public JourneyFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureAndLink();

private:
    bool Sized(const JourneyClient& client, QString* why);
    // The window of the client that was not there in `before`; 0 when none came within the time.
    static quint64 NewWindow(const JourneyClient& client, const QList<quint64>& before);

    QTemporaryDir m_tools;
};

// Links the clients open go to a stand-in of the desktop's opener, which notes them.
void TestJourneyPictures::initTestCase()
{
    QVERIFY(m_tools.isValid());
    QFile opener(m_tools.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", m_tools.path().toUtf8() + ':' + qgetenv("PATH"));
}

bool TestJourneyPictures::Sized(const JourneyClient& client, QString* why)
{
    const QString id = QString::number(client.LargestWindow());
    Xdotool({QStringLiteral("windowmove"), id, QStringLiteral("0"), QStringLiteral("0")});
    if (!Xdotool({QStringLiteral("windowsize"), id, QString::number(kWindowSize.width()),
                  QString::number(kWindowSize.height())})) {
        *why = QStringLiteral("could not size the window");
        return false;
    }
    return WaitUntil([&] { return JourneyClient::WindowRect(client.LargestWindow()).size() == kWindowSize; },
                           kShownMs);
}

quint64 TestJourneyPictures::NewWindow(const JourneyClient& client, const QList<quint64>& before)
{
    quint64 found = 0;
    // A window that never comes leaves `found` at 0, which the caller reports.
    static_cast<void>(WaitUntil(
        [&] {
            for (quint64 window : client.VisibleWindows())
                if (!before.contains(window))
                    found = window;
            return found != 0;
        },
        kShownMs));
    return found;
}

void TestJourneyPictures::pictureAndLink()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    JourneyClient& guest = AddClient(QStringLiteral("Gina"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::Guest, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Gina")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(Sized(host, &why), qPrintable(why));
    QVERIFY2(Sized(guest, &why), qPrintable(why));
    QTest::qWait(1000);

    // The host presents and pastes a picture: it lands in the slide's corner.
    QVERIFY2(host.Click(kStartButton, 1, &why), qPrintable(why));
    QTest::qWait(3000);
    QGuiApplication::clipboard()->setImage(Picture());
    QVERIFY2(host.Click(kPointerTool, 1, &why) && host.Click(kSlide.center(), 1, &why), qPrintable(why));
    QVERIFY2(host.PressKeys({QStringLiteral("ctrl+v")}, &why), qPrintable(why));
    QImage hostShot;
    QVERIFY2(WaitUntil(
                 [&] {
                     hostShot = host.Grab();
                     // The presenter's slide frame covers the picture's edge.
                     return PictureIn(hostShot, 0).width() > kPicture.width() * 9 / 10;
                 },
                 kShownMs),
             qPrintable(QStringLiteral("host: %1x%2").arg(PictureIn(hostShot, 0).width()).arg(PictureIn(hostShot, 0).height())));
    Save(hostShot, QStringLiteral("host-picture"));

    // The guest's slide shows it as pasted, every pixel: fetched from the storage it was uploaded to.
    QImage guestShot;
    QVERIFY2(WaitUntil(
                 [&] {
                     guestShot = guest.Grab();
                     const QRect box = PictureIn(guestShot, kToolRowsHeight);
                     return !box.isNull() && ShowsPicture(guestShot, box.topLeft() - QPoint(1, 0));
                 },
                 kShownMs),
             qPrintable(QStringLiteral("guest: %1x%2\n").arg(PictureIn(guestShot, kToolRowsHeight).width())
                            .arg(PictureIn(guestShot, kToolRowsHeight).height())));
    Save(guestShot, QStringLiteral("guest-picture"));

    // The host makes a link text: the Text tool held down offers its URL style, a box drawn asks
    // for the text and the address.
    // A click raises the host's window and picks the tool; holding the button then opens its menu.
    QVERIFY2(host.Click(kTextTool, 1, &why), qPrintable(why));
    QTest::qWait(500);
    const QString id = QString::number(host.LargestWindow());
    QVERIFY(Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(kTextTool.x()),
                     QString::number(kTextTool.y())}));
    // The style menu opens while the button is held; it stays open after the release.
    QVERIFY(Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QTest::qWait(1500);
    QVERIFY(Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("pictures-host-text-menu"));
    QVERIFY(XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    QTest::qWait(500);
    const QList<quint64> beforeDialog = host.VisibleWindows();
    QVERIFY2(Drag(host, QPoint(560, 560), QPoint(780, 600), &why), qPrintable(why));
    const quint64 dialog = NewWindow(host, beforeDialog);
    QVERIFY2(dialog, "drawing a URL text box asked for no link");
    QTest::qWait(500);
    QVERIFY2(host.Type(QStringLiteral("Agenda"), &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Tab")}));
    QVERIFY2(host.Type(QStringLiteral("example.com/agenda"), &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    QVERIFY2(WaitUntil([&] { return !host.VisibleWindows().contains(dialog); }, kShownMs), "the link dialog stayed");
    QVERIFY2(WaitUntil([&] { return !LinkIn(host.Grab(), 0).isNull(); }, kShownMs), "the host shows no link");
    Save(host.Grab(), QStringLiteral("host-link"));

    // The guest sees the link; pressing it shows the bar, and "Launch For Me" opens it here.
    QPoint link;
    QVERIFY2(WaitUntil(
                 [&] {
                     guestShot = guest.Grab();
                     link = LinkIn(guestShot, kToolRowsHeight);
                     return !link.isNull();
                 },
                 kShownMs),
             "the guest shows no link");
    QVERIFY(ShowsPicture(guestShot, PictureIn(guestShot, kToolRowsHeight).topLeft() - QPoint(1, 0)));
    const QList<quint64> beforeBar = guest.VisibleWindows();
    QVERIFY2(guest.Click(link, 1, &why), qPrintable(why));
    const quint64 bar = NewWindow(guest, beforeBar);
    QVERIFY2(bar, "pressing the link showed no bar");
    QTest::qWait(500);
    guest.ScreenshotAsShown(QStringLiteral("pictures-guest-link-bar"));
    // The bar's buttons: Launch For Everyone (off for a guest), Launch For Me, Edit, close.
    const QRect barRect = JourneyClient::WindowRect(bar);
    QVERIFY2(guest.Click(QPoint(barRect.width() * 45 / 100, barRect.height() / 2), 1, &why, bar), qPrintable(why));
    const QString opened = m_tools.filePath(QStringLiteral("opened"));
    QVERIFY2(WaitUntil([&] { return QFile::exists(opened); }, kShownMs), "the guest opened no link");
    QFile noted(opened);
    QVERIFY(noted.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(noted.readAll()).trimmed(), QStringLiteral("http://example.com/agenda"));

    // File > Test Cloud Access (second from the menu's end) reads the service's test picture.
    QVERIFY2(host.ClickForPopup(kBoardFileMenu, 1, &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")}));
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Download Image Test")) != 0; }, kShownMs),
             qPrintable(host.WindowTitles().join(QStringLiteral(" | "))));
    host.ScreenshotAsShown(QStringLiteral("pictures-host-cloud-test"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("Download Image Test"), {QStringLiteral("Return")}, &why), qPrintable(why));

    // File > Save Workbook (the fifth entry) on the never-saved workbook asks where to save it.
    QTest::qWait(500);
    const QList<quint64> beforeSave = host.VisibleWindows();
    QVERIFY2(host.ClickForPopup(kBoardFileMenu, 1, &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                         QStringLiteral("Down"), QStringLiteral("Return")}));
    const quint64 saveDialog = NewWindow(host, beforeSave);
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("pictures-host-save"));
    QVERIFY2(saveDialog && host.WindowTitled(QStringLiteral("Download Image Error")) == 0,
             qPrintable(host.WindowTitles().join(QStringLiteral(" | "))));
    QVERIFY(XdotoolKeys({QStringLiteral("Escape")}));
}

QTEST_MAIN(TestJourneyPictures)
#include "tst_journeypictures.moc"
