// Journey of a picture and a link on the presented whiteboard: the host pastes a picture and makes
// a link text while presenting; the guest's slide shows the same picture, pixel for pixel, fetched
// from the service's image storage, and the link, which the guest opens for itself from the bar
// shown over it (the only thing that bar offers a guest). The host edits the link and undoes the
// edit: text and address come back at both. The host's cloud access test reads the service's test
// picture. The host saves the workbook, the file loses its picture's bytes, and opened again it is
// told as damaged while the slide shows the picture fetched from its storage link, as the guest's.
#include "tests/journeys/journeyfixture.h"
#include "tests/journeys/meetingsteps.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

using namespace board;

namespace {

constexpr int kShownMs = 40000;
// The board's Undo button in its edit tool bar, in a main window of the board's size.
const QPoint kUndoButton(517, 137);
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

// True when every pixel of the picture that `shot` shows (the presenter's slide frame covers its
// outer edge) is the pasted picture's pixel for that place: each pixel names its own column and
// row, so the first one shown gives where the picture stands.
bool ShowsPictureUnderFrame(const QImage& shot, int lift)
{
    const QRect box = PictureIn(shot, lift);
    if (box.width() < kPicture.width() - 8 || box.height() < kPicture.height() - 8)
        return false;
    const QColor first = shot.pixelColor(box.topLeft());
    const QPoint origin = box.topLeft() - QPoint(first.green(), first.blue());
    const QImage picture = Picture();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shot.pixel(x, y) != picture.pixel(x - origin.x(), y - origin.y()))
                return false;
    return true;
}

// The box of the link text's blue letters on the slide; null when none show.
QRect LinkBox(const QImage& shot, int lift)
{
    const QRect area = kSlide.translated(0, -lift) & shot.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 80 && c.green() < 80)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

QPoint LinkIn(const QImage& shot, int lift)
{
    const QRect box = LinkBox(shot, lift);
    return box.isNull() ? QPoint() : box.center();
}

// The link bar shown over a link, and its buttons as fractions of its width: Launch For Everyone, Launch For Me, Edit.
const QSize kBarSize(374, 35);
constexpr double kBarButtons[] = {0.16, 0.465, 0.77};

// Whether the bar's button `which` shows its label in black, as an enabled button does (a greyed
// one shows it grey).
bool BarButtonEnabled(const QImage& bar, int which)
{
    const int middle = int(bar.width() * kBarButtons[which]);
    const QRect area = QRect(middle - 40, 6, 80, bar.height() - 12) & bar.rect();
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = bar.pixelColor(x, y);
            dark += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    return dark > 10;
}

QPoint BarButton(const QRect& bar, int which)
{
    return QPoint(int(bar.width() * kBarButtons[which]), bar.height() / 2);
}

void Save(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QStringLiteral("%1/journey-pictures-%2.png").arg(folder, name));
}

} // namespace

class TestJourneyPictures : public JourneyFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureAndLink();
    void oversizedPictureIsToldWhy();

private:
    // Writes a saved workbook file to `cutPath` cut just before its first picture's packet.
    static bool CutBeforePictures(const QString& path, const QString& cutPath, QString* why);
    // The window of the client that was not there in `before`; 0 when none came within the time.
    // With `size`, only a window of that size counts (the link bar, not a tool tip).
    static quint64 NewWindow(const JourneyClient& client, const QList<quint64>& before, const QSize& size = QSize());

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

quint64 TestJourneyPictures::NewWindow(const JourneyClient& client, const QList<quint64>& before, const QSize& size)
{
    quint64 found = 0;
    // A window that never comes leaves `found` at 0, which the caller reports.
    static_cast<void>(WaitUntil(
        [&] {
            for (quint64 window : client.VisibleWindows())
                if (!before.contains(window) && (size.isEmpty() || JourneyClient::WindowRect(window).size() == size))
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
    const quint64 bar = NewWindow(guest, beforeBar, kBarSize);
    QVERIFY2(bar, "pressing the link showed no bar");
    QTest::qWait(500);
    guest.ScreenshotAsShown(QStringLiteral("pictures-guest-link-bar"));
    // The bar's buttons: Launch For Everyone, Launch For Me, Edit, close. A guest watching the
    // presenter's slide neither opens the link for everyone nor changes it: Launch For Me only.
    const QRect barRect = JourneyClient::WindowRect(bar);
    const QImage guestBar = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(barRect);
    Save(guestBar, QStringLiteral("guest-link-bar"));
    QVERIFY2(!BarButtonEnabled(guestBar, 0) && BarButtonEnabled(guestBar, 1) && !BarButtonEnabled(guestBar, 2),
             "the guest's link bar offers more than Launch For Me");
    QVERIFY2(guest.Click(BarButton(barRect, 1), 1, &why, bar), qPrintable(why));
    const QString opened = m_tools.filePath(QStringLiteral("opened"));
    const auto openedLinks = [&] {
        QFile noted(opened);
        return noted.open(QIODevice::ReadOnly) ? QString::fromUtf8(noted.readAll()).split('\n', Qt::SkipEmptyParts)
                                               : QStringList();
    };
    QVERIFY2(WaitUntil([&] { return openedLinks().size() == 1; }, kShownMs), "the guest opened no link");
    QCOMPARE(openedLinks(), QStringList{QStringLiteral("http://example.com/agenda")});

    // The host edits the link (text and address) from its own bar, and undoes the edit: both
    // slides show the old text again, and the link leads to the old address at both.
    const QRect hostAgenda = LinkBox(host.Grab(), 0);
    const QRect guestAgenda = LinkBox(guest.Grab(), kToolRowsHeight);
    QVERIFY2(host.Click(kPointerTool, 1, &why), qPrintable(why));
    const auto openHostBar = [&] {
        const QList<quint64> before = host.VisibleWindows();
        if (!host.Click(LinkIn(host.Grab(), 0), 1, &why))
            return quint64(0);
        return NewWindow(host, before, kBarSize);
    };
    quint64 hostBar = openHostBar();
    QVERIFY2(hostBar, qPrintable(QStringLiteral("pressing the host's link showed no bar ") + why));
    QTest::qWait(500);
    const QRect hostBarRect = JourneyClient::WindowRect(hostBar);
    const QImage hostBarShot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(hostBarRect);
    Save(hostBarShot, QStringLiteral("host-link-bar"));
    QVERIFY2(BarButtonEnabled(hostBarShot, 0) && BarButtonEnabled(hostBarShot, 1) && BarButtonEnabled(hostBarShot, 2),
             "the presenter's link bar greys a button");
    const QList<quint64> beforeEdit = host.VisibleWindows();
    QVERIFY2(host.Click(BarButton(hostBarRect, 2), 1, &why, hostBar), qPrintable(why));
    const quint64 editDialog = NewWindow(host, beforeEdit);
    QVERIFY2(editDialog && editDialog == host.WindowTitled(QStringLiteral("Editing URL")),
             qPrintable(host.WindowTitles().join(QStringLiteral(" | "))));
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("pictures-host-link-edit"));
    QVERIFY(XdotoolKeys({QStringLiteral("ctrl+a")}));
    QVERIFY2(host.Type(QStringLiteral("Plan"), &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Tab"), QStringLiteral("ctrl+a")}));
    QVERIFY2(host.Type(QStringLiteral("example.org/plan"), &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    QVERIFY2(WaitUntil([&] { return !host.VisibleWindows().contains(editDialog); }, kShownMs), "the link dialog stayed");
    // "Plan" is shorter than "Agenda", at the host and at the guest.
    QVERIFY2(WaitUntil([&] { return LinkBox(guest.Grab(), kToolRowsHeight).width() < guestAgenda.width() - 10; }, kShownMs),
             "the guest's slide does not show the edited link");
    QVERIFY(LinkBox(host.Grab(), 0).width() < hostAgenda.width() - 10);
    Save(guest.Grab(), QStringLiteral("guest-link-edited"));
    QVERIFY2(host.Click(kUndoButton, 1, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return LinkBox(host.Grab(), 0) == hostAgenda; }, kShownMs), "the host's undo left the edit");
    QVERIFY2(WaitUntil([&] { return LinkBox(guest.Grab(), kToolRowsHeight) == guestAgenda; }, kShownMs),
             "the guest's slide kept the undone edit");
    Save(guest.Grab(), QStringLiteral("guest-link-undone"));
    // The address: Launch For Me at the guest, then at the host.
    const QList<quint64> beforeGuestBar = guest.VisibleWindows();
    QVERIFY2(guest.Click(LinkIn(guest.Grab(), kToolRowsHeight), 1, &why), qPrintable(why));
    const quint64 guestBarAgain = NewWindow(guest, beforeGuestBar, kBarSize);
    QVERIFY2(guestBarAgain, "pressing the link after the undo showed no bar");
    QVERIFY2(guest.Click(BarButton(JourneyClient::WindowRect(guestBarAgain), 1), 1, &why, guestBarAgain), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return openedLinks().size() == 2; }, kShownMs), "the guest opened no link after the undo");
    hostBar = openHostBar();
    QVERIFY2(hostBar, "pressing the host's link after the undo showed no bar");
    QVERIFY2(host.Click(BarButton(JourneyClient::WindowRect(hostBar), 1), 1, &why, hostBar), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return openedLinks().size() == 3; }, kShownMs), "the host opened no link after the undo");
    const QString agenda = QStringLiteral("http://example.com/agenda");
    QCOMPARE(openedLinks(), (QStringList{agenda, agenda, agenda}));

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
    const QString board = m_folder->filePath(QStringLiteral("board.kxd"));
    QVERIFY2(host.Type(board, &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    QVERIFY2(WaitUntil([&] { return QFileInfo(board).size() > 0 && !host.VisibleWindows().contains(saveDialog); },
                       kShownMs),
             qPrintable(host.WindowTitles().join(QStringLiteral(" | "))));

    // A copy of the file loses its end from the picture's packet on; opened, the host is told so, and
    // its slide shows the picture fetched from the storage link, pixel for pixel as the guest's.
    const QString cut = m_folder->filePath(QStringLiteral("cut22.kxd"));
    QVERIFY2(CutBeforePictures(board, cut, &why), qPrintable(why));
    const QList<quint64> beforeOpen = host.VisibleWindows();
    QVERIFY2(host.PressKeys({QStringLiteral("ctrl+o")}, &why), qPrintable(why));
    const quint64 openDialog = NewWindow(host, beforeOpen);
    QVERIFY2(openDialog, "ctrl+o opened no file dialog");
    QTest::qWait(1000);
    QVERIFY2(host.Type(cut, &why), qPrintable(why));
    QVERIFY(XdotoolKeys({QStringLiteral("Return")}));
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Damaged file")) != 0; }, kShownMs),
             qPrintable(host.WindowTitles().join(QStringLiteral(" | "))));
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("pictures-host-damaged-box"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("Damaged file"), {QStringLiteral("Return")}, &why), qPrintable(why));
    QImage reopened;
    QVERIFY2(WaitUntil(
                 [&] {
                     reopened = host.Grab();
                     return ShowsPictureUnderFrame(reopened, 0);
                 },
                 kShownMs),
             qPrintable(QStringLiteral("host after opening: %1x%2").arg(PictureIn(reopened, 0).width())
                            .arg(PictureIn(reopened, 0).height())));
    Save(reopened, QStringLiteral("host-reopened"));
    const QImage guestNow = guest.Grab();
    Save(guestNow, QStringLiteral("guest-after-reopen"));
    QVERIFY(ShowsPicture(guestNow, PictureIn(guestNow, kToolRowsHeight).topLeft() - QPoint(1, 0)));
    // What the box said, and that the picture came from its link, as the host's log has it.
    const QString told = host.LogText();
    QVERIFY2(told.contains(QLatin1String("WB: Opened a damaged file: ") + cut +
                           QLatin1String(" (1 picture(s) are missing from it.)")),
             qPrintable(told.right(3000)));
    QVERIFY2(told.contains(QLatin1String("WB: Fetching 1 missing picture(s) of ") + cut + QLatin1String(" from their links")),
             qPrintable(told.right(3000)));
}

// A picture larger than the service's storage takes (43 MB as a PNG of noise): pasted while
// presenting, the slide asks whether to grow (two answers, no third), and the failed upload is
// told with the service's reason.
void TestJourneyPictures::oversizedPictureIsToldWhy()
{
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    QVERIFY2(Sized(host, &why), qPrintable(why));
    QTest::qWait(1000);
    QVERIFY2(host.Click(kStartButton, 1, &why), qPrintable(why));
    QTest::qWait(3000);
    QImage noise(4000, 3600, QImage::Format_RGB32);
    QRandomGenerator random(115);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    QGuiApplication::clipboard()->setImage(noise);
    QVERIFY2(host.Click(kPointerTool, 1, &why) && host.Click(kSlide.center(), 1, &why), qPrintable(why));
    QVERIFY2(host.PressKeys({QStringLiteral("ctrl+v")}, &why), qPrintable(why));
    constexpr int kLargeMs = 240000;
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Slide not large enough")) != 0; }, kLargeMs),
             qPrintable(host.WindowTitles().join(QStringLiteral(" | "))));
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("pictures-host-slide-fit"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("Slide not large enough"), {QStringLiteral("Return")}, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("Upload Failed")) != 0; }, kLargeMs),
             qPrintable(host.WindowTitles().join(QStringLiteral(" | "))));
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("pictures-host-upload-failed"));
    QVERIFY2(host.PressKeysIn(QStringLiteral("Upload Failed"), {QStringLiteral("Return")}, &why), qPrintable(why));
    QTest::qWait(500);
    const QString told = host.LogText();
    QVERIFY2(told.contains(QLatin1String("Payload Too Large")), qPrintable(told.right(3000)));
}

bool TestJourneyPictures::CutBeforePictures(const QString& path, const QString& cutPath, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read ") + path;
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // Packets after the 7-byte signature: 8 bytes of length, then the kind (5: picture data).
    int cut = -1;
    for (int at = 7; at + 8 < bytes.size() && cut < 0;) {
        quint64 length = 0;
        for (int i = 0; i < 8; ++i)
            length = length << 8 | quint8(bytes.at(at + i));
        if (quint8(bytes.at(at + 8)) == 5)
            cut = at;
        at += 8 + int(length);
    }
    if (cut < 0) {
        *why = QStringLiteral("the saved file holds no picture");
        return false;
    }
    bytes.truncate(cut);
    QFile copy(cutPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(bytes) != bytes.size()) {
        *why = QStringLiteral("cannot write ") + cutPath;
        return false;
    }
    return true;
}

QTEST_MAIN(TestJourneyPictures)
#include "tst_journeypictures.moc"
