/*
 * Runs the whiteboard's picture upload against a local TLS server that plays both the command API
 * and the storage, and checks what is sent and what the user is told. The window asks for a
 * storage slot, posts the picture to the address it gets, has the post checked and then sets the
 * picture's link. joinToService makes the signal connections this path needs, while Storage
 * answers the requests, counts them and fails as many as a test asks for. The work runs through
 * the event loop, so the tests wait for a progress signal or for the viewer's picture before they
 * read the counts. Message boxes are found in a list shared by the whole process, so a test that
 * raises one also closes it.
 */
#include "core/services/dialoghelpers.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbcallsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"
#include "whiteboard/window/imageuploadform.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QNetworkReply>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

using namespace KX;
using KxTest::HostedWindow;
using KxTest::Participant;

namespace {

constexpr int kTimeoutMs = 15000;
const QString kStorageId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// Draws the same pixels at each call, so a test can encode the picture again and compare bytes.
// The yellow square covers x and y from 4 to 11, the rest is dark cyan.
QPixmap picture()
{
    QPixmap pixmap(24, 16);
    pixmap.fill(Qt::darkCyan);
    QPainter(&pixmap).fillRect(4, 4, 8, 8, Qt::yellow);
    return pixmap;
}

// The window's storage requests and verifications go through the command API client, as the main
// window joins them.
void joinToService(SharedWhiteBoard& window, Xps& xps)
{
    QObject::connect(&window, &SharedWhiteBoard::SignalUploadImageToS3, &xps,
                     [&xps](const QString& name, const QString& mime, int size, const QVariantMap& map, const QString& guid) {
                         xps.S3Upload(name, mime, size, nullptr, map, guid);
                     });
    // The request travels back with the answer, also on refusal, because it is all uploadRefused
    // gets to tell which upload ended.
    QObject::connect(&xps, &Xps::SignalXpsS3, &window,
                     [&window](bool ok, const QString& upload, const QString& image, const QString& expire,
                               const QVariant& request) {
                         if (ok)
                             window.uploadPendingImages(upload, image, expire, request);
                         else
                             window.uploadRefused(request);
                     });
    // The check is a second round trip after the post. Without these two connections an upload
    // would never be verified and its picture never linked.
    QObject::connect(&window, &SharedWhiteBoard::SignalwbImageCheck, &xps, &Xps::SlotwbImageCheck);
    QObject::connect(&xps, &Xps::SignalXpsImageCheck, &window, &SharedWhiteBoard::SlotUploadVerified);
}

// The stand-in's command API and storage, with a count of posts and checks and chosen failures.
struct Storage
{
    XpsTestBed& bed;
    int posts = 0;
    int checks = 0;
    int failPosts = 0;
    int failChecks = 0;
    // What a failed post answers.
    int failStatus = 500;
    QByteArray failReason = "Internal Server Error";
    bool challengeFirstPost = false;

    // The handler keeps a pointer to this object and uses bed by reference, so the object must
    // stay where it was made and bed must outlive it.
    explicit Storage(XpsTestBed& testBed) : bed(testBed)
    {
        bed.api.SetVariant(QStringLiteral("s3"), QStringLiteral("storage"));
        bed.api.SetVariable(QStringLiteral("WEB_PORT"), QString::number(bed.web.Port()));
        bed.api.SetVariable(QStringLiteral("STORAGE_ID"), kStorageId);
        bed.web.SetHandler([this](const RecordedRequest& request) {
            // Commands and uploads arrive at the same server, so a command sent as POST must be
            // left out of the count.
            if (request.method == "POST" && !StandInControlApi::IsCommand(request)) {
                ++posts;
                // The challenged post counts as well, so a challenge followed by one retry makes
                // two posts.
                if (challengeFirstPost && posts == 1) {
                    StandInReply reply;
                    reply.status = 401;
                    reply.reason = "Unauthorized";
                    reply.extraHeaders.append("WWW-Authenticate: Basic realm=\"storage\"");
                    return reply;
                }
                if (posts <= failPosts) {
                    StandInReply reply;
                    reply.status = failStatus;
                    reply.reason = failReason;
                    return reply;
                }
            }
            // The variant has to be set before the request is passed on, since it decides the
            // answer. With failChecks at 1, the first check makes checks 1 and is refused, the
            // second makes it 2 and is accepted.
            if (StandInControlApi::Command(request) == QLatin1String("wbImageCheck"))
                bed.api.SetVariant(QStringLiteral("wbImageCheck"), ++checks <= failChecks ? "refused" : "ok");
            return bed.api.Handler()(request);
        });
    }
    QList<RecordedRequest> requests() const { return bed.web.Requests(); }
};

// Returns the first picture found on the slide, so the slide should hold no other picture. Callers
// get null if none was added; the slide keeps ownership.
Image* addPicture(Document* slide)
{
    slide->addImage(picture(), false, QString(), QPointF(10, 10));
    for (QGraphicsItem* graphics : slide->items())
        if (Item* item = slide->toItem(graphics); item && item->itemType() == Item::ImageItem)
            return static_cast<Image*>(item);
    return nullptr;
}

// The newest message box the window put up, or null.
QMessageBox* newestBox()
{
    // The loop does not stop at the first match, so the last box in the list wins. Entries whose
    // object is gone or is no message box are passed over.
    QMessageBox* found = nullptr;
    for (const DialogParentEntry& entry : dialogParentEntries())
        if (auto* box = qobject_cast<QMessageBox*>(entry.object.data()))
            found = box;
    return found;
}

void closeBox(QMessageBox* box)
{
    box->button(QMessageBox::Ok)->click();
    // The list must be empty before the next data row, or newestBox would find this box again
    // there.
    QTRY_VERIFY(dialogParentEntries().isEmpty());
}

} // namespace

class TestWbWindowUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void storageIds_data();
    void storageIds();
    void retries_data();
    void retries();
    void challengeGetsNoCredentials();
    void storageRefused();
    void linkReachesViewerAfterCheck();
    void workbookWithoutPictures();

private:
    // One certificate authority serves the whole class; a test bed made from it is new in each
    // test that needs a server.
    TestCa m_ca;
};

void TestWbWindowUpload::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("tst_wbwindowupload"));
    LinkPolicy::setStorageHosts({QStringLiteral("127.0.0.1")});
}

// The form as it goes over TLS: byte for byte, under a boundary a seeded generator draws.
void TestWbWindowUpload::form()
{
    XpsTestBed bed(m_ca);
    HostedWindow w;
    QRandomGenerator seeded(2026);
    // The generator must be in place before the post, because the boundary is drawn from it while
    // the form is built.
    w.window.setUploadRandomGenerator(&seeded);
    const QUrl target(QStringLiteral("https://127.0.0.1:%1/upload/%2").arg(bed.web.Port()).arg(kStorageId));
    // Posts directly, without a storage slot or a check. The QPointer turns null when the window
    // deletes the reply, which the wait further down relies on.
    QPointer<QNetworkReply> reply = w.window.postImageUpload(target, picture(), {{"itemId", 3}});
    QCOMPARE(reply->property("imageData").toMap().value("itemId").toInt(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(bed.web.Requests().size(), 1, kTimeoutMs);
    // The window lets a finished reply go.
    QTRY_VERIFY_WITH_TIMEOUT(!reply, kTimeoutMs);

    // The same seed yields the same numbers, so the test can work out the boundary the window must
    // have used.
    QRandomGenerator again(2026);
    QByteArray boundary = "---------------------------";
    for (int i = 0; i < 3; ++i)
        boundary += QByteArray::number(again.generate());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture().save(&buffer, "PNG");
    // In the body each delimiter is the boundary with two more dashes in front, and the last one
    // also has two behind. The empty "extra" part comes before the file.
    const QByteArray body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"extra\"\r\n\r\n\r\n" + "--" +
                            boundary +
                            "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"uploadimage.png\"\r\n"
                            "Content-Type: image/png\r\nContent-Transfer-Encoding: binary\r\n\r\n" +
                            png + "\r\n--" + boundary + "--\r\n";
    const RecordedRequest request = bed.web.Last();
    QVERIFY(request.encrypted);
    QCOMPARE(request.target, "/upload/" + kStorageId.toLatin1());
    QCOMPARE(request.body, body);
    QCOMPARE(request.headers.value("content-length"), QByteArray::number(body.size()));
    QCOMPARE(request.headers.value("content-type"), "multipart/form-data; boundary=\"" + boundary + '"');
    // A boundary is drawn again while it occurs in the picture.
    QRandomGenerator first(7);
    QByteArray taken = "---------------------------";
    for (int i = 0; i < 3; ++i)
        taken += QByteArray::number(first.generate());
    QRandomGenerator same(7);
    // The generator starts from the seed that made "taken", so the first draw is found in the data
    // and must be thrown away. The letters around it put the match in the middle of the data.
    QVERIFY(ImageUploadForm::boundaryFor("x" + taken + "y", same) != taken);
}

// What the service hands back names storage by id: only a UUID is taken, never text that could
// add parameters to a request.
void TestWbWindowUpload::storageIds_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("id");
    QTest::newRow("asset") << "https://s.example.com/asset/" + kStorageId + ".png" << "/asset/" << kStorageId;
    QTest::newRow("upload") << "https://s.example.com/upload/" + kStorageId + "?sig=1" << "/upload/" << kStorageId;
    // The first marker is followed by "x", so the id is found only by looking after the last
    // marker.
    QTest::newRow("last marker") << "https://s.example.com/asset/x/asset/" + kStorageId << "/asset/" << kStorageId;
    // The first 36 characters after the marker end in "7086772&serv": the length and the hyphens
    // of a UUID are right, so only a test of each character turns it away.
    QTest::newRow("ampersand") << "https://s.example.com/asset/0f8fad5b-d9cb-469f-a165-7086772&server=x" << "/asset/" << "";
    QTest::newRow("short") << "https://s.example.com/asset/0f8fad5b" << "/asset/" << "";
    QTest::newRow("none") << "https://s.example.com/i/" + kStorageId << "/asset/" << "";
}

void TestWbWindowUpload::storageIds()
{
    QFETCH(QString, url);
    QFETCH(QString, marker);
    QFETCH(QString, id);
    QCOMPARE(SharedWhiteBoard::storageIdAfter(url, marker), id);
}

// A workbook upload of one picture, with the post or the check failing: each picture is posted at
// most twice, counted once, linked only when verified, and a final failure is shown with what the
// service answered ("told", after the box's first line).
void TestWbWindowUpload::retries_data()
{
    QTest::addColumn<int>("failPosts");
    QTest::addColumn<int>("failChecks");
    QTest::addColumn<int>("failStatus");
    QTest::addColumn<int>("posts");
    QTest::addColumn<int>("checks");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("told");
    // The values are failed posts, failed checks, status, then the expected posts, checks, link
    // and text.
    QTest::newRow("clean") << 0 << 0 << 500 << 1 << 1 << true << "";
    QTest::newRow("post fails once") << 1 << 0 << 500 << 2 << 1 << true << "";
    // No post got through, so there is nothing to check and checks stays 0.
    QTest::newRow("post fails twice") << 2 << 0 << 500 << 2 << 0 << false
                                      << "\nThe server answered: 500 Internal Server Error";
    QTest::newRow("picture too large") << 2 << 0 << 413 << 2 << 0 << false
                                       << "\nThe server answered: 413 Request Entity Too Large";
    // A refused check sends the picture round again: post 1, check 1 refused, post 2, check 2
    // accepted, which makes 2 and 2.
    QTest::newRow("check fails once") << 0 << 1 << 500 << 2 << 2 << true << "";
    // Both posts were accepted, so there is no failed HTTP answer to quote and the box holds only
    // its first line.
    QTest::newRow("check fails twice") << 0 << 2 << 500 << 2 << 2 << false << "";
}

void TestWbWindowUpload::retries()
{
    QFETCH(int, failPosts);
    QFETCH(int, failChecks);
    QFETCH(int, failStatus);
    QFETCH(int, posts);
    QFETCH(int, checks);
    QFETCH(bool, linked);
    QFETCH(QString, told);
    XpsTestBed bed(m_ca);
    Storage storage(bed);
    storage.failPosts = failPosts;
    storage.failChecks = failChecks;
    storage.failStatus = failStatus;
    if (failStatus == 413)
        storage.failReason = "Request Entity Too Large";
    HostedWindow w;
    joinToService(w.window, *bed.xps);
    Image* image = addPicture(w.slide());
    QVERIFY(image);
    // The spies must exist before the upload begins, since the started signal is expected as soon
    // as the slot returns.
    QSignalSpy started(&w.window, &SharedWhiteBoard::SignalImagesUploadStarted);
    QSignalSpy progress(&w.window, &SharedWhiteBoard::SignalImagesUploadProgress);
    w.window.SlotUploadWorkbook();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().first().toInt(), 1);
    // Progress comes once the picture is finished, retry included, so the counts read below are
    // final.
    QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 1, kTimeoutMs);
    QCOMPARE(progress.first(), (QList<QVariant>{1, 1}));
    QCOMPARE(storage.posts, posts);
    QCOMPARE(storage.checks, checks);
    QCOMPARE(image->url().isEmpty(), !linked);
    // A failed picture must leave the pending list too.
    QCOMPARE(w.slide()->pendingUploads, QList<int>());
    QMessageBox* warning = newestBox();
    // The user sees a box exactly when the picture ended without a link.
    QCOMPARE(warning != nullptr, !linked);
    if (warning) {
        QCOMPARE(warning->windowTitle(), QStringLiteral("Upload Failed"));
        QCOMPARE(warning->text(), QStringLiteral("E1010401: The image failed the upload to the server.") + told);
        closeBox(warning);
    }
}

// The service gives the picture no place: the upload ends as failed, counted and told, nothing posted.
void TestWbWindowUpload::storageRefused()
{
    XpsTestBed bed(m_ca);
    Storage storage(bed);
    // Set after Storage is made, because its constructor chooses the variant that grants a slot.
    bed.api.SetVariant(QStringLiteral("s3"), QStringLiteral("refused"));
    HostedWindow w;
    joinToService(w.window, *bed.xps);
    Image* image = addPicture(w.slide());
    QVERIFY(image);
    QSignalSpy progress(&w.window, &SharedWhiteBoard::SignalImagesUploadProgress);
    w.window.SlotUploadWorkbook();
    QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 1, kTimeoutMs);
    QCOMPARE(progress.first(), (QList<QVariant>{1, 1}));
    QCOMPARE(storage.posts, 0);
    QVERIFY(image->url().isEmpty());
    QMessageBox* warning = newestBox();
    QVERIFY(warning);
    QCOMPARE(warning->windowTitle(), QStringLiteral("Upload Failed"));
    closeBox(warning);
}

// The storage host's challenge is not answered with the account's password (or anything): the
// signed address is the credential.
void TestWbWindowUpload::challengeGetsNoCredentials()
{
    XpsTestBed bed(m_ca);
    Storage storage(bed);
    storage.challengeFirstPost = true;
    HostedWindow w;
    // The window is given a name and a password so that there is something it could wrongly send
    // in reply to the challenge.
    w.window.setAccountNames(QStringLiteral("ann@example.com"), QStringLiteral("s3cret"));
    joinToService(w.window, *bed.xps);
    Image* image = addPicture(w.slide());
    QSignalSpy progress(&w.window, &SharedWhiteBoard::SignalImagesUploadProgress);
    w.window.SlotUploadWorkbook();
    QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 1, kTimeoutMs);
    // The challenged post and the retry. Had credentials been supplied, Qt would have repeated the
    // request with an Authorization header, which the loop below looks for.
    QCOMPARE(storage.posts, 2);
    QVERIFY(!image->url().isEmpty());
    for (const RecordedRequest& request : storage.requests())
        QVERIFY2(!request.headers.contains("authorization"), request.target.constData());
}

// A presenter's new picture goes to storage, is verified, and only then linked; the viewer fetches
// it from the link.
void TestWbWindowUpload::linkReachesViewerAfterCheck()
{
    XpsTestBed bed(m_ca);
    Storage storage(bed);
    KxTest::PresentingPair call;
    QVERIFY(call.Stand());
    Participant& presenter = *call.presenter;
    Participant& viewer = *call.viewer;
    // Only the presenter is joined to the command API; the viewer depends on the link it receives
    // through the call.
    joinToService(presenter.window(), *bed.xps);
    Document* own = presenter.hosted.slide();
    // The viewer keeps the presenter's workbook under a different id, which remoteId derives from
    // the presenter's own.
    const int shared = WhiteboardNetworkCallback::remoteId(own->workbookId());
    QTRY_VERIFY_WITH_TIMEOUT(viewer.window().document(shared, own->slideId), kTimeoutMs);
    Document* copy = viewer.window().document(shared, own->slideId);

    Image* image = addPicture(own);
    QVERIFY(image);
    // The picture item reaches the viewer first, under the same item id, and its link follows once
    // storage has been checked.
    QTRY_VERIFY_WITH_TIMEOUT(copy->itemById(image->itemId), kTimeoutMs);
    auto* mirror = static_cast<Image*>(copy->itemById(image->itemId));
    QTRY_VERIFY_WITH_TIMEOUT(!mirror->url().isEmpty(), kTimeoutMs);
    QCOMPARE(mirror->url(), QStringLiteral("https://127.0.0.1:%1/file/%2").arg(bed.web.Port()).arg(kStorageId));
    QTRY_VERIFY_WITH_TIMEOUT(!mirror->pixmap().isNull(), kTimeoutMs);
    // The pixel (6, 6) lies inside the yellow square, so this shows that the real picture was
    // loaded.
    QCOMPARE(mirror->pixmap().toImage().pixelColor(6, 6), QColor(Qt::yellow));

    // In the order the stand-in saw them: storage slot, post, check, and the viewer's fetch last.
    QStringList order;
    for (const RecordedRequest& request : storage.requests()) {
        const QString command = StandInControlApi::Command(request);
        order << (command.isEmpty() ? QString::fromLatin1(request.method) : command);
    }
    QCOMPARE(order, (QStringList{"s3", "POST", "wbImageCheck", "GET"}));
    // Index 2 is the check, as the order compared above has just shown.
    QCOMPARE(StandInControlApi::Value(storage.requests().at(2), "guid"), kStorageId);
}

// With nothing to upload, the slot neither starts a count nor asks for storage, and tells the user
// at once. No server is needed.
void TestWbWindowUpload::workbookWithoutPictures()
{
    HostedWindow w;
    QSignalSpy started(&w.window, &SharedWhiteBoard::SignalImagesUploadStarted);
    QSignalSpy requests(&w.window, &SharedWhiteBoard::SignalUploadImageToS3);
    w.window.SlotUploadWorkbook();
    QCOMPARE(started.size(), 0);
    QCOMPARE(requests.size(), 0);
    QCOMPARE(w.window.uploadTotal(), 0);
    QMessageBox* notice = newestBox();
    QVERIFY(notice);
    QCOMPARE(notice->text(), QStringLiteral("This workbook has no pictures to upload."));
    closeBox(notice);
}

KX_TEST_MAIN_ISOLATED(TestWbWindowUpload)
#include "tst_wbwindowupload.moc"
