/*
 * Checks how pictures reach the whiteboard: from a file, a link, the library folder, the clipboard
 * and the screen. initTestCase starts one local HTTPS server that answers by path, and the
 * download tests count its recorded requests as a difference from the number at their start. A
 * test builds its own hosted window, arranges the answers to dialogs before the call that opens
 * them, and then waits for the result with a time limit. The capture tests swap the static screen
 * grabber for a lambda that returns a known picture, and put the real one back at their end.
 */
#include "tests/support/isolatedhome.h"
#include "tests/support/legacytlspeer.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"
#include "tests/whiteboard/wbfilessupport.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/stream/iwhiteboardnetworkcallback.h"
#include "whiteboard/items/bpmn/toolbarbutton.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/window/resizehandle.h"
#include "whiteboard/window/screencapturewidget.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QStandardPaths>
#include <QtTest>

using namespace KX;
using namespace KxTest;

namespace {

// Upper limit for steps that go over the network. The waiting macros return as soon as their
// condition holds, so a passing run does not spend this time.
constexpr int kWaitMs = 15000;

// Images compare as equal only in the same format, so tests that compare pixels convert the
// picture they got to this RGB32 format first.
QImage filled(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// PNG keeps colours exactly, so a picture sent over the server can be compared pixel by pixel with
// filled() of the same size and colour.
QByteArray png(const QSize& size, const QColor& color)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    filled(size, color).save(&buffer, "PNG");
    return bytes;
}

// The location goes out as given, so a handler can redirect by bare path, which the client
// resolves against the URL it asked for, or by a full URL with another scheme.
StandInReply redirect(const QByteArray& location)
{
    StandInReply reply;
    reply.status = 302;
    reply.reason = "Found";
    reply.extraHeaders << "Location: " + location;
    return reply;
}

// As the desktop shows it: only the widget's mask covers the grey desktop behind it.
void screenshot(QWidget* widget, const QString& name)
{
    // Unset and empty both mean that no picture is written, so an ordinary run leaves no files
    // behind.
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QPixmap shot(widget->size());
    shot.fill(Qt::lightGray);
    QPainter painter(&shot);
    // An empty mask means that the widget has none. Used as a clip region it would cut off all the
    // drawing and leave a plain grey picture.
    if (!widget->mask().isEmpty())
        painter.setClipRegion(widget->mask());
    painter.drawPixmap(0, 0, widget->grab());
    painter.end();
    // A failed check here returns from this helper alone: the test is marked as failed, but the
    // calling function goes on with its next line.
    QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name));
}

} // namespace

// Qt Test runs initTestCase once before the other slots and calls a slot once for each row of its
// _data partner. The server, its certificates and the picture are shared by all the tests, and the
// request log carries on from one test to the next, so an absolute request count would depend on
// which tests ran before.
class TestWbWindowPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageFromFile();
    void lostPictureComesFromItsLink();
    void onePickActsOnce_data();
    void onePickActsOnce();
    void library_data();
    void library();
    void backgroundFromClipboard();
    void download_data();
    void download();
    void tls11ServerIsRefused();
    void cloudTestAsksForLogsOnce();
    void cloudTestSuccessIsToldAsSuccess();
    void captureIsPixelExact();
    void captureFrame();
    void frameHandles_data();
    void frameHandles();
    void captureEndings_data();
    void captureEndings();
    void twoCapturesInNewWorkbook();
    void blankCaptureAskedOnce();
    void snapshotFromSlide();

private:
    QString url(const QByteArray& path) const
    {
        return QStringLiteral("https://localhost:%1%2").arg(m_server.Port()).arg(QString::fromLatin1(path));
    }

    TestCa m_ca;
    StandInWebServer m_server;
    // The server gets the address of this configuration. As a member it is still there when later
    // tests connect, which a local of initTestCase would not be.
    QSslConfiguration m_tls;
    // Tests expect this size and colour literally, as QSize(24, 16) and Qt::darkGreen. A change
    // here has to be made there too.
    QByteArray m_picture = png(QSize(24, 16), Qt::darkGreen);
};

// The order matters: the authority must be valid before it can issue the server's configuration,
// and the server must be running before its port can be read for the redirects. A failure here
// keeps Qt Test from running the other tests.
void TestWbWindowPictures::initTestCase()
{
    QVERIFY2(m_ca.IsValid(), qPrintable(m_ca.Error()));
    m_ca.TrustOnlyThisCa();
    m_tls = m_ca.ServerConfiguration();
    QVERIFY(m_server.Start(&m_tls));
    const QByteArray port = QByteArray::number(m_server.Port());
    // The handler is called long after this function has returned, so it holds its own copy of the
    // port and reaches the picture through this.
    m_server.SetHandler([this, port](const RecordedRequest& request) {
        // The query is cut off before paths are compared, so a retry such as /fail/?retryCount=1
        // still gets the answer of /fail/. The recorded request keeps the full target.
        const QByteArray path = request.target.split('?').first();
        StandInReply reply;
        if (path == "/pic.png") {
            reply.contentType = "image/png";
            reply.body = m_picture;
        } else if (path == "/chain1") {
            // First of two hops: /chain1 leads to /chain2 by a bare path, and /chain2 to the
            // picture by a full URL, so both forms of a redirect are followed in one download.
            reply = redirect("/chain2");
        } else if (path == "/chain2") {
            reply = redirect("https://localhost:" + port + "/pic.png");
        } else if (path == "/a") {
            // /a and /b point at each other without end, so it is up to the client to stop.
            reply = redirect("/b");
        } else if (path == "/b") {
            reply = redirect("/a");
        } else if (path == "/tohttp") {
            // The address has the same host and port and differs in the scheme alone, so a refusal
            // can have no other cause than the step down from https.
            reply = redirect("http://localhost:" + port + "/pic.png");
        } else if (path == "/page") {
            reply.contentType = "text/html";
            reply.body = "<html>no picture here</html>";
        } else if (path == "/fail/") {
            reply.status = 500;
            reply.reason = "Internal Server Error";
        } else {
            reply.status = 404;
            reply.reason = "Not Found";
        }
        return reply;
    });
}

// An image item from a file reaches the session as a command while presenting; a file that is no
// picture is logged.
void TestWbWindowPictures::imageFromFile()
{
    HostedWindow w;
    FileDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    QVERIFY(filled(QSize(30, 20), Qt::red).save(path));
    // Connected, moderator, somebody presents, and that somebody is this window. Going into this
    // state sends messages of its own, so the list is cleared next; the "command" found later then
    // comes from the picture.
    w.host.callState(true, true, true, true);
    w.host.sent.clear();
    dialogs.choose(path);
    w.window.addImage();
    QCOMPARE(dialogs.requests.first().caption, QStringLiteral("Add Image"));
    // The test's home has no pictures folder: the dialog starts in a folder that is there.
    QVERIFY(!QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).exists());
    QCOMPARE(dialogs.requests.first().directory, QDir::homePath());
    const QList<Image*> added = images(w.slide());
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first()->pixmap().size(), QSize(30, 20));
    // The folder of the picked file is remembered in place of the home folder where the dialog
    // started.
    QCOMPARE(w.window.picturesFolder().absolutePath(), QDir(folder.path()).absolutePath());
    QVERIFY(!w.host.messages().filter(QStringLiteral("command ")).isEmpty());

    QSignalSpy log(&w.window, &SharedWhiteBoard::SignalLogMessage);
    // The name ends in .png although the content is text, so it is reading the picture that fails
    // and not the choice by file name.
    const QString text = folder.filePath(QStringLiteral("notes.png"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    // Closing writes out what is still buffered, so the window reads the whole text.
    notes.close();
    dialogs.choose(text);
    w.window.addImage();
    QCOMPARE(images(w.slide()).size(), 1);
    QCOMPARE(log.last().first().toString(), QStringLiteral("WB: Failed to open image at ") + text);
}

// A presenting host's picture carries its storage link. Its file cut before the picture's bytes
// opens as damaged, the box counts the picture, and the slide shows it fetched from the link, as
// the guests' slides do.
void TestWbWindowPictures::lostPictureComesFromItsLink()
{
    // This setting is static and not part of the window, so it would outlast the test; the last
    // line empties it again.
    LinkPolicy::setStorageHosts({QStringLiteral("localhost")});
    HostedWindow w;
    FileDialogs dialogs;
    QTemporaryDir folder;
    Document* slide = w.slide();
    const int cached = w.window.addImageToCache(slide->workbookId(), slide->slideId, m_picture, QStringLiteral("png"));
    // The item starts with an empty pixmap and refers to the cached bytes by id. The link set
    // below is what the reopened slide has left once those bytes are cut from the file.
    auto* picture = new Image(-1, QPixmap(), cached, slide);
    picture->setRect(QRectF(0, 0, 24, 16));
    picture->setUrl(url("/pic.png"));
    new AddShapeCommand(slide, picture, true);
    const QString path = folder.filePath(QStringLiteral("cut22.kxd"));
    dialogs.choose(path);
    w.window.saveAsDocument();
    QVERIFY(QFileInfo::exists(path));
    // The original workbook is removed, so the checks further down look at what was read from the
    // file.
    w.window.removeWorkbookById(w.window.workbookBar()->currentWorkbook()->id());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    int pictureAt = -1;
    // Walks the records of the file, which begin after 7 bytes. A record is an 8-byte length, high
    // byte first, and then that many bytes, the first of which is the type. With length 300 at
    // offset 7, the type is at 15 and the next record at 7 + 8 + 300 = 315. The condition keeps
    // the type byte inside the file.
    for (int at = 7; at + 8 < bytes.size();) {
        quint64 length = 0;
        // Builds the length a byte at a time. Without the cast to quint8, a byte of 0x80 or more
        // could turn negative and fill the upper bits with ones.
        for (int i = 0; i < 8; ++i)
            length = length << 8 | quint8(bytes.at(at + i));
        // The test for a negative pictureAt keeps the first picture record; later ones do not
        // replace it.
        if (quint8(bytes.at(at + 8)) == WbImageData && pictureAt < 0)
            pictureAt = at;
        at += 8 + int(length);
    }
    // An offset that was found is at least 7, so -1 for "no picture record" fails here before it
    // is used to cut the file.
    QVERIFY(pictureAt > 0);
    // Cuts right before the record's length field. The records in front of it stay whole, and the
    // picture is lost with all that follows it.
    bytes.truncate(pictureAt);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    const int before = m_server.Requests().size();
    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    w.window.openFileFromUrl(path);
    QTRY_COMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QLatin1String("1 picture(s) are missing from it.")), qPrintable(boxes.first()));
    Workbook* opened = w.window.workbookBar()->currentWorkbook();
    QCOMPARE(w.window.workbookBar()->tabText(w.window.workbookBar()->currentIndex()), QStringLiteral("cut22 (damaged)*"));
    Document* shown = opened->currentScene();
    QVERIFY(shown && images(shown).size() == 1);
    // The slide has its image item at once, but the pixmap is empty until the download is through.
    // The list is asked for anew at each try.
    QTRY_VERIFY_WITH_TIMEOUT(!images(shown).first()->pixmap().isNull(), kWaitMs);
    QCOMPARE(images(shown).first()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             filled(QSize(24, 16), Qt::darkGreen));
    // One request in all: the picture is fetched a single time, although the box has already
    // counted it as missing.
    QCOMPARE(m_server.Requests().mid(before).size(), 1);
    QCOMPARE(m_server.Requests().mid(before).first().target, QByteArray("/pic.png"));
    LinkPolicy::setStorageHosts({});
}

// With several workbooks open, one pick of the palette opens one dialog and acts on the current
// slide alone; a drawing tool still reaches every open slide.
void TestWbWindowPictures::onePickActsOnce_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("Image") << int(Item::ImageItem);
    QTest::newRow("Screen Capture") << int(Item::ScreenCaptureTool);
    QTest::newRow("Ellipse") << int(Item::EllipseItem);
}

void TestWbWindowPictures::onePickActsOnce()
{
    QFETCH(int, tool);
    HostedWindow w;
    QList<Document*> slides{w.slide()};
    // Leaves four workbooks open with the newest one current, which the check after the loop makes
    // sure of; the rest of the test takes w.slide() to be the last slide of the list.
    for (const QString& name : {QStringLiteral("second"), QStringLiteral("third"), QStringLiteral("fourth")}) {
        const int id = w.window.newWorkbook(false, -1, name, true, true, true);
        slides << w.window.workbook(id)->currentScene();
    }
    QVERIFY(slides.back() && slides.back() == w.slide());
    FileDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    QVERIFY(filled(QSize(30, 20), Qt::red).save(path));
    // Four answers for the one dialog that is expected. Should each slide open its own, they would
    // all be answered and show up as four requests.
    for (int i = 0; i < slides.size(); ++i)
        dialogs.choose(path);
    const QPixmap captured = QPixmap::fromImage(filled(QSize(40, 30), Qt::darkCyan));
    // grabber() gives a reference to the function that takes the picture, so assigning to it
    // replaces the grab for every frame. The lambda refers to a local pixmap and must be taken out
    // before the test returns.
    ScreenCaptureWidget::grabber() = [&](const QRect&) { return captured; };
    QSignalSpy capturing(&w.window, &SharedWhiteBoard::SignalCapturing);

    w.window.takeDocumentToolBar()->button(tool)->click();
    // For this tool the click merely opens the frame; the picture comes after the frame is
    // accepted, and not at once.
    if (tool == Item::ScreenCaptureTool) {
        QCOMPARE(capturing.size(), 1);
        w.window.GetScreenCaptureWidget()->accept();
        QTRY_COMPARE(images(w.slide()).size(), 1);
    }
    // Image and capture put one picture on the current slide and none on the other three. The
    // ellipse adds no picture anywhere, and all four slides must have it as their active tool.
    const bool adds = tool == Item::ImageItem || tool == Item::ScreenCaptureTool;
    QCOMPARE(dialogs.requests.size(), tool == Item::ImageItem ? 1 : 0);
    for (Document* slide : slides) {
        QCOMPARE(images(slide).size(), adds && slide == w.slide() ? 1 : 0);
        if (!adds)
            QCOMPARE(slide->activeTool, tool);
    }
    ScreenCaptureWidget::grabber() = &ScreenCaptureWidget::grabScreenArea;
}

// Each library entry sets exactly its own picture, also where one name begins another.
void TestWbWindowPictures::library_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QColor>("color");
    // "sea" is also the start of "sea-blue", and the two "a" files differ in nothing but their
    // ending. A match by prefix or by base name would pick the wrong colour in one of these rows.
    QTest::newRow("sea") << "sea.png" << QColor(Qt::red);
    QTest::newRow("sea-blue") << "sea-blue.png" << QColor(Qt::blue);
    QTest::newRow("a.png") << "a.png" << QColor(Qt::green);
    QTest::newRow("a.jpg") << "a.jpg" << QColor(Qt::yellow);
}

void TestWbWindowPictures::library()
{
    QFETCH(QString, entry);
    QFETCH(QColor, color);
    const QString folder = documentsFolder() + QStringLiteral("/pz5/Backgrounds");
    QDir().mkpath(folder);
    const QList<QPair<QString, QColor>> files{{"sea.png", Qt::red}, {"sea-blue.png", Qt::blue},
                                              {"a.png", Qt::green}, {"a.jpg", Qt::yellow}};
    // The files are there before the window is built. Later rows write the same four names again,
    // so the menu has four entries in every row.
    for (const auto& file : files)
        QVERIFY(filled(QSize(32, 24), file.second).save(folder + QLatin1Char('/') + file.first));
    HostedWindow w;
    QTRY_COMPARE(w.window.libraryMenuActions().size(), 4);
    QAction* chosen = nullptr;
    for (QAction* action : w.window.libraryMenuActions())
        if (action->text() == entry)
            chosen = action;
    QVERIFY(chosen);
    chosen->trigger();
    const QImage background = w.slide()->backgroundPixmap.toImage();
    QVERIFY(!background.isNull());
    const QColor seen = background.pixelColor(background.width() / 2, background.height() / 2);
    // JPEG does not keep colours exactly, so each channel may be off by up to 15. The four colours
    // differ by 255 in at least one channel and cannot be taken for each other.
    QVERIFY2(qAbs(seen.red() - color.red()) < 16 && qAbs(seen.green() - color.green()) < 16 &&
                 qAbs(seen.blue() - color.blue()) < 16,
             qPrintable(seen.name()));
}

// A picture or a picture file on the clipboard becomes the background; anything else is E1010401.
void TestWbWindowPictures::backgroundFromClipboard()
{
    HostedWindow w;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setImage(filled(QSize(20, 10), Qt::magenta));
    QTRY_VERIFY(clipboard->mimeData()->hasImage());
    w.window.backgroundFromClipboard();
    QCOMPARE(w.slide()->backgroundPixmap.isNull(), false);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("back.png"));
    QVERIFY(filled(QSize(16, 16), Qt::cyan).save(path));
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    clipboard->setMimeData(data);
    QTRY_VERIFY(clipboard->mimeData()->hasUrls());
    // Starts from a slide without a background; otherwise the one set from the first picture would
    // satisfy the check below.
    w.window.newDocument();
    w.window.backgroundFromClipboard();
    QVERIFY(!w.slide()->backgroundPixmap.isNull());

    clipboard->setText(QStringLiteral("just words"));
    QTRY_VERIFY(!clipboard->mimeData()->hasImage());
    w.window.newDocument();
    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    w.window.backgroundFromClipboard();
    QCOMPARE(boxes, QStringList{"Cannot Paste: E1010401: There is no image in the clipboard to paste as the background."});
    QVERIFY(w.slide()->backgroundPixmap.isNull());
}

void TestWbWindowPictures::download_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("requests");
    QTest::newRow("picture") << QByteArray("/pic.png") << QString() << 1;
    QTest::newRow("redirect chain") << QByteArray("/chain1") << QString() << 3;
    // The first request and five followed redirects make six: /a, /b, /a, /b, /a, /b. The redirect
    // in the sixth answer is not followed.
    QTest::newRow("loop stopped at 5") << QByteArray("/a") << "Too many redirects" << 6;
    // One request means that the refusal comes before anything is asked of the http address.
    QTest::newRow("https to http refused") << QByteArray("/tohttp") << "Redirect from https to http refused" << 1;
    QTest::newRow("404") << QByteArray("/missing.png") << "Not Found" << 1;
    QTest::newRow("not a picture") << QByteArray("/page") << "Invalid image file" << 1;
}

void TestWbWindowPictures::download()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, error);
    QFETCH(int, requests);
    HostedWindow w;
    const int before = m_server.Requests().size();
    QStringList boxes;
    if (!error.isEmpty())
        answerBoxes({QMessageBox::Ok}, &boxes);
    answerPrompt(url(path));
    // With false the picture becomes an item on the slide; the TLS test below passes true and
    // looks at the background instead.
    w.window.backgroundFromUrl(false);
    if (error.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(images(w.slide()).size(), 1, kWaitMs);
        QCOMPARE(images(w.slide()).first()->pixmap().size(), QSize(24, 16));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, kWaitMs);
        QVERIFY2(boxes.first().startsWith(QLatin1String("Download Image Error: ")) && boxes.first().contains(error),
                 qPrintable(boxes.first()));
        QVERIFY(images(w.slide()).isEmpty());
    }
    // Counted after the picture or the box has come, when the redirects have all been followed.
    QCOMPARE(m_server.Requests().size() - before, requests);
}

void TestWbWindowPictures::tls11ServerIsRefused()
{
    LegacyTlsPeer peer(m_tls);
    QVERIFY2(LegacyTlsIsAdmitted(&peer, kWaitMs), "the policy must admit TLS 1.1, or nothing is shown here");
    // Taken after the probe, which completes a handshake itself. If the number is the same at the
    // end, the window's connection never got as far as being encrypted.
    const int handshakes = peer.encrypted;
    HostedWindow w;
    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    answerPrompt(QStringLiteral("https://localhost:%1/pic.png").arg(peer.serverPort()));
    w.window.backgroundFromUrl(true);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, kWaitMs);
    QVERIFY(boxes.first().startsWith(QLatin1String("Download Image Error: ")));
    QCOMPARE(peer.encrypted, handshakes);
    QVERIFY(w.slide()->backgroundPixmap.isNull());
}

// The test tries five times, then asks once for the logs.
void TestWbWindowPictures::cloudTestAsksForLogsOnce()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"))
        .setValue(QStringLiteral("custom_wbCloudTestImageUrl"), url("/fail/"));
    HostedWindow w;
    QSignalSpy logs(&w.window, &SharedWhiteBoard::SignalSendLogs);
    const int before = m_server.Requests().size();
    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    w.window.testFromURL();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, kWaitMs);
    // The first try and four retries. The first target has no query; the retries count from
    // retryCount=1 to retryCount=4, and more may follow after the error type.
    QCOMPARE(m_server.Requests().size() - before, 5);
    QCOMPARE(logs.size(), 1);
    QCOMPARE(logs.first(), (QVariantList{"FileDownloadError", "File failed for download"}));
    const QList<RecordedRequest> all = m_server.Requests();
    QCOMPARE(all.at(before).target, QByteArray("/fail/"));
    for (int retry = 1; retry <= 4; ++retry)
        QVERIFY(all.at(before + retry).target.startsWith("/fail/?retryCount=" + QByteArray::number(retry) + "&errorType=error"));
}

// A test that read the picture says so as news, not with a warning's triangle.
void TestWbWindowPictures::cloudTestSuccessIsToldAsSuccess()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"))
        .setValue(QStringLiteral("custom_wbCloudTestImageUrl"), url("/pic.png"));
    HostedWindow w;
    QString seen;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The poll is set up before the test is started, so it can answer the box even if the call
    // waits for it. Returning false means look again later, and true ends the poll.
    pollWhileTestRuns([&] {
        const auto entries = dialogParentEntries();
        auto* box = entries.isEmpty() ? nullptr : qobject_cast<QMessageBox*>(entries.last().object.data());
        if (!box || !box->isVisible())
            return false;
        // Title, text and icon are read before the click, because the click closes the box.
        seen = box->windowTitle() + QStringLiteral(": ") + box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    w.window.testFromURL();
    QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), kWaitMs);
    QCOMPARE(seen, QStringLiteral("Download Image Test: Downloading image by URL: SUCCESS"));
    QCOMPARE(icon, QMessageBox::Information);
}

// What a window shows on the X server arrives exactly as it is drawn.
void TestWbWindowPictures::captureIsPixelExact()
{
    // With fewer bits the display rounds colours, and an exact comparison could not hold.
    if (QGuiApplication::primaryScreen()->depth() < 24)
        QSKIP("the display has fewer than 24 bits a pixel");
    QImage pattern(120, 80, QImage::Format_RGB32);
    // Red grows with x up to 238, green with y up to 237, and blue mixes the two. Neighbouring
    // pixels differ, so a grab that is off by a single pixel does not pass.
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) & 0xff));
    QLabel shown;
    // Without a frame and without the window manager, the label stays exactly at (100, 100), which
    // the calculation of the expected part relies on.
    shown.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    shown.setPixmap(QPixmap::fromImage(pattern));
    shown.setGeometry(100, 100, 120, 80);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const QRect area(110, 105, 50, 40);
    // Screen to pattern: (110, 105) less the window's corner (100, 100) is (10, 5), again 50 x 40.
    const QImage expected = pattern.copy(area.translated(-100, -100));
    // Exposed does not mean that the pixels are already on the screen, so the grab is repeated
    // until it matches.
    QTRY_COMPARE(ScreenCaptureWidget::grabScreenArea(area).toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void TestWbWindowPictures::captureFrame()
{
    HostedWindow w;
    ScreenCaptureWidget* frame = w.window.GetScreenCaptureWidget();
    QCOMPARE(frame->size(), QSize(450, 450));
    QCOMPARE(frame->sizeText(), QStringLiteral("450x450"));
    QSignalSpy capturing(&w.window, &SharedWhiteBoard::SignalCapturing);
    QSignalSpy hide(&w.window, &SharedWhiteBoard::SignalHideParentWindows);
    w.window.captureScreen();
    QCOMPARE(capturing.size(), 1);
    QCOMPARE(hide.size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY(frame->handle(0)->isVisible());
    // The button starts at x = 414 and is 22 wide, which leaves 14 pixels to the frame's right
    // edge.
    QCOMPARE(frame->button(ScreenCaptureWidget::Accept)->geometry(), QRect(450 - 36, 0, 22, 22));
    screenshot(frame, QStringLiteral("wbcapture-frame.png"));
    frame->reject();
    QVERIFY(!frame->isVisible());
    QVERIFY(!frame->handle(0)->isVisible());
}

// Each grip moves its own edges; no drag makes the frame smaller than 30 x 30.
void TestWbWindowPictures::frameHandles_data()
{
    // The index is the one handle() takes, and the numbers do not run round the frame: 3 is left,
    // 4 is bottom-right and 7 is right. The point is where the mouse goes, having caught the grip
    // 2 pixels in from its corner. Left and top edges therefore land 2 before the point, 150
    // giving 148, and right and bottom edges 6 beyond it, 700 giving 706.
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    // The frame starts at (200, 100), 450 x 450: edges 200..649, 100..549.
    QTest::newRow("top-left") << 0 << QPoint(150, 60) << QRect(QPoint(148, 58), QPoint(649, 549));
    QTest::newRow("top") << 1 << QPoint(400, 80) << QRect(QPoint(200, 78), QPoint(649, 549));
    QTest::newRow("top-right") << 2 << QPoint(700, 80) << QRect(QPoint(200, 78), QPoint(706, 549));
    QTest::newRow("left") << 3 << QPoint(250, 300) << QRect(QPoint(248, 100), QPoint(649, 549));
    QTest::newRow("bottom-right") << 4 << QPoint(500, 400) << QRect(QPoint(200, 100), QPoint(506, 406));
    QTest::newRow("bottom") << 5 << QPoint(400, 600) << QRect(QPoint(200, 100), QPoint(649, 606));
    QTest::newRow("bottom-left") << 6 << QPoint(210, 300) << QRect(QPoint(208, 100), QPoint(649, 306));
    QTest::newRow("right") << 7 << QPoint(300, 300) << QRect(QPoint(200, 100), QPoint(306, 549));
    // The right edge would land at 106, left of the frame's left edge at 200. The left edge stays
    // put and the width stops at 30, so the frame covers 200..649 no more but 200..229.
    QTest::newRow("right, past the left") << 7 << QPoint(100, 300) << QRect(QPoint(200, 100), QSize(30, 450));
    QTest::newRow("bottom, past the top") << 5 << QPoint(400, 50) << QRect(QPoint(200, 100), QSize(450, 30));
}

void TestWbWindowPictures::frameHandles()
{
    QFETCH(int, index);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    // Just the corner of this rectangle shows in the result: the frame starts there at 450 x 450,
    // not at 1 x 1.
    ScreenCaptureWidget frame(nullptr, QRect(200, 100, 1, 1));
    // The signal is sent by hand in place of a mouse drag, so the result depends on the frame's
    // arithmetic alone.
    emit frame.handle(index)->handleMoved(to, QPoint(2, 2));
    QCOMPARE(frame.geometry(), expected);
    QCOMPARE(frame.sizeText(), QStringLiteral("%1x%2").arg(expected.width()).arg(expected.height()));
    // The bottom-right grip has to follow the new size and stay wholly inside the frame, its
    // corner one grip's side in from the edges.
    QCOMPARE(frame.handle(4)->pos(), QPoint(expected.width() - ResizeHandle::kSide, expected.height() - ResizeHandle::kSide));
}

// Accepting pastes the picture and puts it on the clipboard; a cancel or a failed grab changes
// nothing; the application's windows come back every time.
void TestWbWindowPictures::captureEndings_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("grabbed");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("accept") << "accept" << true << true;
    QTest::newRow("accept, grab failed") << "accept" << false << false;
    // The grab would succeed in this row, so it is the cancel that keeps the picture out.
    QTest::newRow("cancel") << "cancel" << true << false;
    QTest::newRow("background, grab failed") << "background" << false << false;
}

void TestWbWindowPictures::captureEndings()
{
    QFETCH(QString, ending);
    QFETCH(bool, grabbed);
    QFETCH(bool, pasted);
    HostedWindow w;
    const QPixmap picture = QPixmap::fromImage(filled(QSize(40, 30), Qt::darkCyan));
    // An empty pixmap stands for a failed grab. The lambda refers to locals of this test, which is
    // why the real grabber is put back at the end.
    ScreenCaptureWidget::grabber() = [&](const QRect&) { return grabbed ? picture : QPixmap(); };
    Workbook* book = w.window.workbookBar()->currentWorkbook();
    const int slides = book->count();
    QSignalSpy shown(&w.window, &SharedWhiteBoard::SignalShowEvent);
    w.window.captureScreen();
    ScreenCaptureWidget* frame = w.window.GetScreenCaptureWidget();
    if (ending == QLatin1String("accept"))
        frame->accept();
    else if (ending == QLatin1String("cancel"))
        frame->reject();
    else
        frame->SlotSaveAsBackground();
    // The windows' return is the sign that the ending is through, so the state is checked after
    // it. It must come exactly once, also after a cancel or a failed grab.
    QTRY_COMPARE(shown.size(), 1);
    QVERIFY(!frame->isVisible());
    QCOMPARE(images(w.slide()).size(), pasted ? 1 : 0);
    QCOMPARE(book->isModified(), pasted);
    // No ending here adds a slide, not even the background one, whose grab has failed.
    QCOMPARE(book->count(), slides);
    if (pasted)
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(40, 30));
    ScreenCaptureWidget::grabber() = &ScreenCaptureWidget::grabScreenArea;
}

// The first capture fills the fresh capture workbook's first slide, the next one a slide of its own.
void TestWbWindowPictures::twoCapturesInNewWorkbook()
{
    HostedWindow w;
    const QPixmap picture = QPixmap::fromImage(filled(QSize(40, 30), Qt::darkYellow));
    ScreenCaptureWidget::grabber() = [&](const QRect&) { return picture; };
    const int before = w.window.workbookBar()->count();
    ScreenCaptureWidget* frame = w.window.GetScreenCaptureWidget();
    for (int i = 0; i < 2; ++i) {
        // A new spy in each round starts from zero, so waiting for one signal means this round's
        // own.
        QSignalSpy shown(&w.window, &SharedWhiteBoard::SignalShowEvent);
        w.window.captureScreen();
        frame->SlotSaveInNewWorkbook();
        QTRY_COMPARE(shown.size(), 1);
    }
    // Two captures, one new workbook: the second round must find the workbook that the first one
    // made.
    QCOMPARE(w.window.workbookBar()->count(), before + 1);
    Workbook* captures = w.window.workbook(w.window.captureWorkbookId());
    QVERIFY(captures && captures->isModified());
    QCOMPARE(captures->count(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(images(captures->sceneAt(i)).size(), 1);
    ScreenCaptureWidget::grabber() = &ScreenCaptureWidget::grabScreenArea;
}

// An all-black first capture brings the question; later captures, black or not, never do.
void TestWbWindowPictures::blankCaptureAskedOnce()
{
    HostedWindow w;
    const QPixmap black = QPixmap::fromImage(filled(QSize(20, 20), Qt::black));
    ScreenCaptureWidget::grabber() = [&](const QRect&) { return black; };
    ScreenCaptureWidget* frame = w.window.GetScreenCaptureWidget();
    QStringList boxes;
    // A single answer is prepared, for the one question that is expected. "No" does not discard
    // the capture, as both pictures are on the slide in the end.
    answerBoxes({QMessageBox::No}, &boxes);
    for (int i = 0; i < 2; ++i) {
        QSignalSpy shown(&w.window, &SharedWhiteBoard::SignalShowEvent);
        w.window.captureScreen();
        frame->accept();
        QTRY_COMPARE(shown.size(), 1);
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QLatin1String("Blank Image: ")));
    QCOMPARE(images(w.slide()).size(), 2);
    ScreenCaptureWidget::grabber() = &ScreenCaptureWidget::grabScreenArea;
}

// The slide's picture, without selection handles, becomes the background of a new slide.
void TestWbWindowPictures::snapshotFromSlide()
{
    HostedWindow w;
    Document* source = w.slide();
    // The ellipse is selected so that its handles would be in the picture if the snapshot did not
    // clear the selection first.
    drawEllipse(source, QRectF(10, 10, 200, 100))->graphicsItem()->setSelected(true);
    Workbook* book = w.window.workbookBar()->currentWorkbook();
    w.window.slotNewSnapshotFromSlide();
    QCOMPARE(book->count(), 2);
    QVERIFY(w.slide() != source);
    const QImage background = w.slide()->backgroundPixmap.toImage();
    QCOMPARE(background.size(), source->sceneRect().size().toSize());
    // The ellipse's leftmost point is x = 10 at half its height, 10 + 50 = 60, so its dark outline
    // must be here. The point (400, 300) lies well outside, as the ellipse ends near (210, 110),
    // and must be white.
    QVERIFY(background.pixelColor(10, 60).lightness() < 128);
    QCOMPARE(background.pixelColor(400, 300), QColor(Qt::white));
    QVERIFY(source->selectedItems().isEmpty());
}

// Supplies the program's main function. The .moc include after it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
KX_TEST_MAIN_ISOLATED(TestWbWindowPictures)
#include "tst_wbwindowpictures.moc"
