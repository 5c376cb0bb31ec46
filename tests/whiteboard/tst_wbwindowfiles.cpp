#include "tests/support/fulldisk.h"
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbfilessupport.h"
#include "whiteboard/document/graphicsview.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/image.h"
#include "whiteboard/stream/wbdocumentfile.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QBuffer>
#include <QImageReader>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace KX;
using namespace KxTest;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages of a PDF as pdfinfo counts them; -1 when it cannot tell.
int pdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished())
        return -1;
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A picture of noise: PNG cannot make it small.
QPixmap noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, state >> 8);
        }
    return QPixmap::fromImage(image);
}

} // namespace

class TestWbWindowFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void duplicateSlide();
    void duplicateUpToAnIndex();
    void open_data();
    void open();
    void nearMissHeaders_data();
    void nearMissHeaders();
    void unopenableFileIsTold_data();
    void unopenableFileIsTold();
    void damagedFileOpensUnbound_data();
    void damagedFileOpensUnbound();
    void autosaveOffer_data();
    void autosaveOffer();
    void saveKeepsBackup();
    void saveIntoFullFolder();
    void saveOnFilledDisk_data();
    void saveOnFilledDisk();
    void compressedSave();
    void pdfExport();
    void autosave_data();
    void autosave();
    void crashedRunsAutosaveOutlivesTheNextRun();
    void recoveredCopyKeepsOneMark();
    void savedWorkbookLeavesNothingToOffer();
    void closeAllWorkbooks_data();
    void closeAllWorkbooks();
    void print();
    void slideImage_data();
    void slideImage();
    void closeEventAndOwnWorkbook();
    void closingAnOwnWorkbookLeavesTheSharedOneReadOnly();
    void sharedSlideKeepsItsZoom();

private:
    // A saved workbook "plan" of two slides with a few commands each.
    QString makeDocument(HostedWindow& w, FileDialogs& dialogs, const QString& name = QStringLiteral("plan.kxd"))
    {
        Document* first = w.slide();
        drawEllipse(first, QRectF(10, 10, 40, 20));
        Ellipse* moved = drawEllipse(first, QRectF(60, 30, 20, 20));
        new MoveShapeCommand(first, moved, moved->pos(), QPointF(15, 25), true);
        w.window.newDocument();
        drawEllipse(w.slide(), QRectF(5, 5, 100, 50));
        const QString path = m_dir.filePath(name);
        dialogs.choose(path);
        w.window.saveAsDocument();
        return path;
    }

    QTemporaryDir m_dir;
};

// A copy one test autosaved would be offered by the next window a test shows.
void TestWbWindowFiles::cleanup()
{
    QDir(documentsFolder() + QStringLiteral("/pz5/Autosave")).removeRecursively();
}

// Copies are named after the source with the next free number, carry its history and pictures, and
// the numbers go on: A(2), A(3), A(4).
void TestWbWindowFiles::duplicateSlide()
{
    HostedWindow w;
    Document* source = w.slide();
    Workbook* book = w.window.workbookBar()->currentWorkbook();
    book->renameSlide(source->slideId, QStringLiteral("A"), false);
    qobject_cast<GraphicsView*>(source->firstView())->name = QStringLiteral("A");
    drawEllipse(source, QRectF(10, 10, 40, 20));
    Ellipse* shape = drawEllipse(source, QRectF(60, 30, 20, 20));
    new MoveShapeCommand(source, shape, shape->pos(), QPointF(15, 25), true);
    source->addImage(noise(16), false, QString(), QPointF(0, 0));
    source->setSceneRect(0, 0, 800, 500);
    const QVariantMap original = describe(source);

    for (int copy = 0; copy < 3; ++copy)
        w.window.duplicateSlide(book->id(), source->slideId, -1, -1, QString(), -1);
    QCOMPARE(slideTitles(book), (QStringList{"A", "A(2)", "A(3)", "A(4)"}));
    QVERIFY(!w.window.isDuplicatingSlide());
    QVERIFY(book->isModified());
    for (int i = 1; i < 4; ++i) {
        GraphicsScene* copy = book->sceneAt(i);
        QCOMPARE(describe(copy), original);
        QCOMPARE(images(copy).size(), 1);
        Image* picture = images(copy).first();
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(book->imageCache().isImageLinkedToSlide(picture->imageId(), copy->slideId));
    }

    w.window.duplicateSlide(book->id(), source->slideId, -1, -1, QStringLiteral("Named"), -1);
    QCOMPARE(book->tabText(4), QStringLiteral("Named"));

    // A diagram slide's copy is named after its source as well.
    w.window.addBpmnSlide();
    GraphicsScene* diagram = book->currentView();
    QVERIFY(diagram && diagram->slideKind() == Workbook::BpmnSlide);
    const QString diagramName = book->tabText(book->indexOf(diagram->firstView()));
    w.window.duplicateSlide(book->id(), diagram->slideId, -1, -1, QString(), -1);
    QCOMPARE(slideTitles(book).mid(5), (QStringList{diagramName, diagramName + QStringLiteral("(2)")}));
}

void TestWbWindowFiles::duplicateUpToAnIndex()
{
    HostedWindow w;
    Document* source = w.slide();
    for (int i = 0; i < 5; ++i)
        drawEllipse(source, QRectF(10 * i, 10, 20, 20));
    Workbook* book = w.window.workbookBar()->currentWorkbook();
    w.window.duplicateSlide(book->id(), source->slideId, -1, 3, QString(), -1);
    GraphicsScene* copy = book->sceneAt(1);
    QCOMPARE(copy->getUndoStack()->hiddenIndex(), 3);
    QVERIFY(copy->getUndoStack()->count() <= 4);
    QVERIFY(copy->getUndoStack()->count() < source->getUndoStack()->count());
}

// From the dialog, the command line, a desktop's file URL with an escaped blank, and the old
// "file://localhost" form: the same workbook opens.
void TestWbWindowFiles::open_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("command line") << "path";
    QTest::newRow("file URL") << "url";
    QTest::newRow("localhost URL") << "localhost";
}

void TestWbWindowFiles::open()
{
    QFETCH(QString, how);
    HostedWindow w;
    FileDialogs dialogs;
    const QString path = makeDocument(w, dialogs, QStringLiteral("a b.kxd"));
    Workbook* saved = w.window.workbookBar()->currentWorkbook();
    QVERIFY(!saved->isModified());
    QList<QVariantMap> slides;
    for (int i = 0; i < saved->count(); ++i)
        slides << describe(saved->sceneAt(i));
    w.window.removeWorkbookById(saved->id());

    const QString encoded = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    QVERIFY(encoded.contains(QLatin1String("a%20b.kxd")));
    if (how == QLatin1String("dialog")) {
        dialogs.choose(path);
        w.window.openDocument();
    } else if (how == QLatin1String("path")) {
        w.window.openFileFromUrl(path);
    } else if (how == QLatin1String("url")) {
        w.window.openFileFromUrl(encoded);
    } else {
        w.window.openFileFromUrl(QString(encoded).replace(QLatin1String("file://"), QLatin1String("file://localhost")));
    }
    QVERIFY(!w.window.isLoading());
    Workbook* opened = w.window.workbookBar()->currentWorkbook();
    QVERIFY(opened && opened != saved);
    QCOMPARE(w.window.workbookBar()->tabText(w.window.workbookBar()->currentIndex()), QStringLiteral("a b"));
    QCOMPARE(opened->fileName, path);
    QVERIFY(!opened->isModified());
    QCOMPARE(opened->count(), slides.size());
    for (int i = 0; i < opened->count(); ++i)
        QCOMPARE(describe(opened->sceneAt(i)), slides.at(i));

    // Opening it again only selects it.
    const int count = w.window.workbookBar()->count();
    w.window.openFileFromUrl(path);
    QCOMPARE(w.window.workbookBar()->count(), count);
}

void TestWbWindowFiles::nearMissHeaders_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("other version") << QByteArray("KXWBV2:");
    QTest::newRow("lower case") << QByteArray("kxwbv1:");
    QTest::newRow("semicolon") << QByteArray("KXWBV1;");
    QTest::newRow("letters swapped") << QByteArray("XKWBV1:");
    QTest::newRow("zero byte") << QByteArray("KXWBV1\0", 7);
    QTest::newRow("short") << QByteArray("KXWB");
    QTest::newRow("blank first") << QByteArray(" KXWBV1:");
}

void TestWbWindowFiles::nearMissHeaders()
{
    QFETCH(QByteArray, head);
    HostedWindow w;
    FileDialogs dialogs;
    const QByteArray good = fileBytes(makeDocument(w, dialogs));
    const QString path = m_dir.filePath(QStringLiteral("near.kxd"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(head + good.mid(WbDocumentFile::kSignatureBytes));
    file.close();
    const QList<int> before = w.window.workbookBar()->workbookIds();
    QStringList boxes;
    answerBoxes({QMessageBox::Close}, &boxes);
    w.window.openFileFromUrl(path);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QLatin1String("Error: E1010006: ")), qPrintable(boxes.first()));
    QCOMPARE(w.window.workbookBar()->workbookIds(), before);
    QVERIFY(!w.window.isLoading());
}

// A file that opens nothing says what is wrong with it: empty, no whiteboard document, or a
// signature with no workbook after it.
void TestWbWindowFiles::unopenableFileIsTold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QTest::newRow("empty") << QByteArray() << "The file what.kxd is empty.";
    QTest::newRow("random") << QByteArray("\x13\x9a random bytes \x00\x7f of no document", 33)
                            << "The file what.kxd does not begin as a whiteboard document does";
    QTest::newRow("signature only") << QByteArray("KXWBV1:") << "The file what.kxd holds no workbook";
}

void TestWbWindowFiles::unopenableFileIsTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    HostedWindow w;
    const QString path = m_dir.filePath(QStringLiteral("what.kxd"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    const QList<int> before = w.window.workbookBar()->workbookIds();
    QStringList boxes;
    answerBoxes({QMessageBox::Close}, &boxes);
    w.window.openFileFromUrl(path);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QLatin1String("Error: E1010006: The target file isn't in the correct format.\n\n")),
             qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(why), qPrintable(boxes.first()));
    QCOMPARE(w.window.workbookBar()->workbookIds(), before);
    QVERIFY(!w.window.isLoading());
}

// A newer autosave copy is offered; taking it opens the copy as unsaved work, refusing it or an
// older copy opens the document.
// A damaged file opens what it holds as a workbook of its own, said so in a box: saving never
// writes the partial content over the file. Cut before the current slide, cut before the
// background picture (the last packet), or with a slide map whose ids read -1/-1 (taken as a
// second workbook map, it left an empty stray tab and bound the rest to the file).
void TestWbWindowFiles::damagedFileOpensUnbound_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("why");
    QTest::newRow("end cut") << "current slide"
                             << "E1010006: The end of the file is missing; it is incomplete. 1 picture(s) are missing from it.";
    QTest::newRow("background picture cut") << "last picture" << "1 picture(s) are missing";
    QTest::newRow("slide map read as a workbook map") << "slide map ids" << "part(s) of the file could not be read";
}

void TestWbWindowFiles::damagedFileOpensUnbound()
{
    QFETCH(QString, damage);
    QFETCH(QString, why);
    HostedWindow w;
    FileDialogs dialogs;
    {
        Document* first = w.slide();
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const int id = w.window.addImageToCache(first->workbookId(), first->slideId, png, QStringLiteral("png"));
        new SetBackgroundImageCommand(first, id, true);
    }
    const QString path = makeDocument(w, dialogs);
    w.window.removeWorkbookById(w.window.workbookBar()->currentWorkbook()->id());
    const QList<int> before = w.window.workbookBar()->workbookIds();
    QByteArray bytes = fileBytes(path);
    QList<QPair<int, int>> packets; // start, kind
    for (int at = WbDocumentFile::kSignatureBytes; at + 8 < bytes.size();) {
        quint64 length = 0;
        for (int i = 0; i < 8; ++i)
            length = length << 8 | quint8(bytes.at(at + i));
        packets.append({at, quint8(bytes.at(at + 8))});
        at += 8 + int(length);
    }
    QCOMPARE(packets.last().second, int(WbImageData));
    if (damage == QLatin1String("current slide")) {
        for (const auto& packet : packets)
            if (packet.second == WbCurrentSlide)
                bytes.truncate(packet.first);
    } else if (damage == QLatin1String("last picture")) {
        bytes.truncate(packets.last().first);
    } else {
        // The first slide's map: its workbook and slide ids, after the length and the kind.
        QCOMPARE(packets.at(1).second, int(WbSlideMap));
        for (int i = 0; i < 4; ++i)
            bytes[packets.at(1).first + 9 + i] = char(0xff);
    }
    QFile cut(path);
    QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cut.write(bytes);
    cut.close();

    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    w.window.openFileFromUrl(path);
    QTRY_COMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QLatin1String("Damaged file: The workbook plan.kxd is damaged: ")),
             qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(why), qPrintable(boxes.first()));
    // One workbook more, and it is the damaged one: no stray tab beside it.
    QCOMPARE(w.window.workbookBar()->workbookIds().size(), before.size() + 1);
    Workbook* opened = w.window.workbookBar()->currentWorkbook();
    QVERIFY(opened);
    QVERIFY(opened->fileName.isEmpty());
    QVERIFY(opened->isModified());
    QCOMPARE(w.window.workbookBar()->tabText(w.window.workbookBar()->currentIndex()), QStringLiteral("plan (damaged)*"));
    QCOMPARE(w.window.workbookBar()->workbookIdForFile(path), -1);
    QCOMPARE(fileBytes(path), bytes);
}

void TestWbWindowFiles::autosaveOffer_data()
{
    QTest::addColumn<bool>("newer");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("copyOpened");
    QTest::newRow("newer, yes") << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("newer, no") << true << int(QMessageBox::No) << true << false;
    QTest::newRow("older") << false << int(QMessageBox::Yes) << false << false;
}

void TestWbWindowFiles::autosaveOffer()
{
    QFETCH(bool, newer);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, copyOpened);
    HostedWindow w;
    FileDialogs dialogs;
    const QString path = makeDocument(w, dialogs);
    Workbook* book = w.window.workbookBar()->currentWorkbook();
    drawEllipse(book->currentScene(), QRectF(1, 1, 5, 5));
    QVERIFY(book->isModified());
    w.window.SlotAutoSaveTimeout();
    const QString copy = w.window.autosavePath(book);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(documentsFolder() +
                                                                    "/pz5/Autosave/plan_[0-9a-f]{16}\\.kxd\\.autosave"))
                 .match(copy)
                 .hasMatch(),
             qPrintable(copy));
    QVERIFY(QFile::exists(copy));
    QVERIFY(book->isModified());
    const QDateTime document = QFileInfo(path).lastModified();
    QFile stamp(copy);
    QVERIFY(stamp.open(QIODevice::ReadWrite));
    QVERIFY(stamp.setFileTime(document.addSecs(newer ? 60 : -60), QFileDevice::FileModificationTime));
    stamp.close();
    w.window.removeWorkbookById(book->id());

    QStringList boxes;
    if (asked)
        answerBoxes({QMessageBox::StandardButton(answer)}, &boxes);
    w.window.openFileFromUrl(path);
    QCOMPARE(boxes.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(boxes.first().startsWith(QLatin1String("Autosave found.: ")));
    Workbook* opened = w.window.workbookBar()->currentWorkbook();
    QVERIFY(opened);
    const int items = opened->currentScene() ? opened->currentScene()->getUndoStack()->count() : -1;
    const QString title = w.window.workbookBar()->tabText(w.window.workbookBar()->currentIndex());
    if (copyOpened) {
        QCOMPARE(title, QStringLiteral("plan (autosave)*"));
        QVERIFY(opened->isModified());
        QVERIFY(opened->fileName.isEmpty());
    } else {
        QCOMPARE(title, QStringLiteral("plan"));
        QVERIFY(!opened->isModified());
        QCOMPARE(opened->fileName, path);
    }
    Q_UNUSED(items)
}

// Replacing a document with content keeps the one before as ".bak"; the next save replaces that.
void TestWbWindowFiles::saveKeepsBackup()
{
    HostedWindow w;
    FileDialogs dialogs;
    const QString path = makeDocument(w, dialogs, QStringLiteral("kept.kxd"));
    const QString backup = m_dir.filePath(QStringLiteral("kept.bak"));
    QVERIFY(!QFile::exists(backup));
    const QByteArray first = fileBytes(path);
    drawEllipse(w.slide(), QRectF(3, 3, 9, 9));
    QVERIFY(w.window.saveCurrentWorkbook(false));
    QCOMPARE(dialogs.requests.size(), 1);
    QCOMPARE(fileBytes(backup), first);
    const QByteArray second = fileBytes(path);
    QVERIFY(second != first);
    drawEllipse(w.slide(), QRectF(4, 4, 9, 9));
    QVERIFY(w.window.saveCurrentWorkbook(false));
    QCOMPARE(fileBytes(backup), second);
}

// A save that does not fit keeps the earlier file and the workbook, and says it failed.
void TestWbWindowFiles::saveIntoFullFolder()
{
    HostedWindow w;
    FileDialogs dialogs;
    const QString path = makeDocument(w, dialogs, QStringLiteral("full.kxd"));
    const QByteArray earlier = fileBytes(path);
    w.slide()->addImage(noise(400), false, QString(), QPointF(0, 0));
    Workbook* book = w.window.workbookBar()->currentWorkbook();
    QVERIFY(book->isModified());

    // The file size limit plays the full disk: writes beyond it fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = rlim_t(qMax<qint64>(earlier.size() * 2, 64 * 1024));
    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool result = w.window.saveCurrentWorkbook(false);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    QVERIFY(!result);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QLatin1String("File error: E3010005: Failed to save to ")), qPrintable(boxes.first()));
    QCOMPARE(fileBytes(path), earlier);
    QCOMPARE(w.window.workbookBar()->currentWorkbook(), book);
    QVERIFY(book->isModified());
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.kxd*")}, QDir::Files), QStringList{"full.kxd"});
}

void TestWbWindowFiles::saveOnFilledDisk_data()
{
    QTest::addColumn<bool>("roomForBackup");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("files");
    // Where the backup found no room, the document would find none either: no offer to go on.
    QTest::newRow("no room for the backup")
        << false
        << QStringLiteral("Backup error: E1010004: Couldn't backup the file before saving.\nThere is not enough "
                          "free space on the disk; board.kxd was not saved.")
        << QStringList{"board.kxd"};
    // The backup fits, the new document's last flush does not.
    QTest::newRow("room for the backup only") << true
                                              << QStringLiteral("File error: E3010005: Failed to save to ")
                                              << QStringList{"board.bak", "board.kxd"};
}

// A save on a disk that fills keeps the earlier file byte for byte and the workbook unsaved, and
// says so.
void TestWbWindowFiles::saveOnFilledDisk()
{
    QFETCH(bool, roomForBackup);
    QFETCH(QString, box);
    QFETCH(QStringList, files);
    KxTest::FullDisk disk(m_dir.filePath(QStringLiteral("disk")));
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    HostedWindow w;
    FileDialogs dialogs;
    const QString path = makeDocument(w, dialogs, QStringLiteral("disk/board.kxd"));
    const QByteArray earlier = fileBytes(path);
    QVERIFY(!earlier.isEmpty());
    drawEllipse(w.slide(), QRectF(3, 3, 9, 9));
    Workbook* book = w.window.workbookBar()->currentWorkbook();
    QVERIFY(book->isModified());

    constexpr qint64 kPage = 4096; // what the tmpfs hands out at a time
    QVERIFY(disk.fill(roomForBackup ? (earlier.size() + kPage - 1) / kPage * kPage : 0));
    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    QVERIFY(!w.window.saveCurrentWorkbook(false));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(box), qPrintable(boxes.first()));
    QCOMPARE(fileBytes(path), earlier);
    QVERIFY(book->isModified());
    QVERIFY(w.window.workbookBar()->currentWorkbookName().endsWith(QLatin1Char('*')));
    QCOMPARE(QDir(disk.filePath(QString())).entryList(QDir::Files), files);
}

// A compressed copy opens with what the workbook shows; over the workbook's own file it replaces
// the workbook, under another name it opens beside it.
void TestWbWindowFiles::compressedSave()
{
    HostedWindow w;
    FileDialogs dialogs;
    const QString path = makeDocument(w, dialogs, QStringLiteral("big.kxd"));
    Workbook* book = w.window.workbookBar()->currentWorkbook();
    QList<QVariantMap> shown;
    for (int i = 0; i < book->count(); ++i) {
        QVariantMap slide = describe(book->sceneAt(i));
        slide.remove(QStringLiteral("index"));
        slide.remove(QStringLiteral("count"));
        shown << slide;
    }
    dialogs.choose(m_dir.filePath(QStringLiteral("small")));
    answerBoxes({QMessageBox::Yes}, nullptr);
    w.window.SlotSaveCurrentWorkbookAsCompressed();
    const QString small = m_dir.filePath(QStringLiteral("small.kxd"));
    QVERIFY(QFile::exists(small));
    QVERIFY(QFileInfo(small).size() < QFileInfo(path).size());
    QVERIFY(w.window.workbook(book->id()));
    Workbook* copy = w.window.workbookBar()->currentWorkbook();
    QVERIFY(copy != book);
    QCOMPARE(copy->fileName, small);
    QCOMPARE(copy->count(), shown.size());
    for (int i = 0; i < copy->count(); ++i) {
        QVariantMap slide = describe(copy->sceneAt(i));
        slide.remove(QStringLiteral("index"));
        slide.remove(QStringLiteral("count"));
        QCOMPARE(slide, shown.at(i));
    }

    // Over its own file.
    w.window.workbookBar()->setCurrentWorkbook(book->id());
    dialogs.choose(path);
    answerBoxes({QMessageBox::Yes}, nullptr);
    const int id = book->id();
    w.window.SlotSaveCurrentWorkbookAsCompressed();
    QVERIFY(!w.window.workbook(id));
    QCOMPARE(w.window.workbookBar()->currentWorkbook()->fileName, path);
}

// One page per slide, each with the slide on it; a PDF that cannot be written says so.
void TestWbWindowFiles::pdfExport()
{
    HostedWindow w;
    FileDialogs dialogs;
    drawEllipse(w.slide(), QRectF(10, 10, 200, 100));
    w.window.newDocument();
    w.window.newDocument();
    w.slide()->setSceneRect(0, 0, 300, 900);
    const QString pdf = m_dir.filePath(QStringLiteral("slides.kxd.pdf"));
    dialogs.choose(m_dir.filePath(QStringLiteral("slides.kxd")), QStringLiteral("PDF files (*.pdf)"));
    QVERIFY(w.window.saveCurrentWorkbook(true));
    QCOMPARE(pdfPages(pdf), 3);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("24"), pdf,
                                              m_dir.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished());
    const QStringList pages = QDir(m_dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), 3);
    const QImage first(m_dir.filePath(pages.first()));
    const QImage last(m_dir.filePath(pages.last()));
    QVERIFY(first.width() > first.height());
    QVERIFY(last.height() > last.width());

    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    dialogs.choose(m_dir.filePath(QStringLiteral("missing/folder/x.pdf")), QStringLiteral("PDF files (*.pdf)"));
    QVERIFY(!w.window.saveCurrentWorkbook(true));
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QLatin1String("Error Saving as PDF: ")));
}

// Only modified own workbooks are autosaved, never while presenting; names stay in the folder and
// two never-saved workbooks of one name keep apart.
void TestWbWindowFiles::autosave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("presenting");
    QTest::addColumn<bool>("written");
    QTest::newRow("modified") << "Notes" << true << false << true;
    QTest::newRow("unmodified") << "Notes" << false << false << false;
    QTest::newRow("presenting") << "Notes" << true << true << false;
    QTest::newRow("peer's name") << "../../x" << true << false << true;
}

void TestWbWindowFiles::autosave()
{
    QFETCH(QString, name);
    QFETCH(bool, modified);
    QFETCH(bool, presenting);
    QFETCH(bool, written);
    HostedWindow w;
    const QString folder = documentsFolder() + QStringLiteral("/pz5/Autosave");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QList<Workbook*> books;
    for (int i = 0; i < 2; ++i) {
        const int id = w.window.newWorkbook(false, -1, name, true, true, true);
        books << w.window.workbook(id);
        if (modified)
            drawEllipse(books.last()->currentScene(), QRectF(1, 1, 5, 5));
    }
    const int viewer = w.window.newWorkbook(false, Workbook::kMaxOwnWorkbookId + 5, QStringLiteral("Shared"), false,
                                            false, true);
    w.window.addSlide(false, viewer, 0, Workbook::WhiteboardSlide);
    if (presenting)
        w.host.callState(true, true, true, true);
    w.window.SlotAutoSaveTimeout();
    const QStringList files = QDir(folder).entryList(QDir::Files);
    if (!written) {
        QVERIFY2(files.isEmpty(), qPrintable(files.join(',')));
        return;
    }
    // The first workbook of the window is untouched; the two named alike and no viewer copy.
    QCOMPARE(files.size(), 2);
    for (Workbook* book : books) {
        const QString copy = w.window.autosavePath(book);
        QCOMPARE(QFileInfo(copy).absolutePath(), QDir(folder).absolutePath());
        QVERIFY(files.contains(QFileInfo(copy).fileName()));
        QVERIFY(book->isModified());
    }
    QCOMPARE(QDir(documentsFolder()).entryList(QDir::Files), QStringList());
}

// A never-saved workbook's copy left by a run that ended without closing is neither written over by
// the next run's autosave (same workbook name and id) nor lost: the window offers it when shown,
// opens it on Yes and puts the copy aside, beside a copy of that name an earlier run put aside. The
// recovered workbook's own copy, left by a crash in turn, comes back with one " (autosave)" mark.
void TestWbWindowFiles::crashedRunsAutosaveOutlivesTheNextRun()
{
    const QString folder = documentsFolder() + QStringLiteral("/pz5/Autosave");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QString left;
    const QByteArray earlierAside("an earlier run's copy, put aside");
    {
        // The run ends without closing its workbooks, as a crash ends it.
        HostedWindow crashed;
        drawEllipse(crashed.slide(), QRectF(10, 10, 40, 20));
        drawEllipse(crashed.slide(), QRectF(60, 10, 30, 30));
        crashed.window.SlotAutoSaveTimeout();
        left = crashed.window.autosavePath(crashed.window.workbookBar()->currentWorkbook());
        QVERIFY(QFileInfo::exists(left));
        QFile aside(left + QStringLiteral(".bak"));
        QVERIFY(aside.open(QIODevice::WriteOnly));
        aside.write(earlierAside);
    }
    const QByteArray crashedCopy = fileBytes(left);

    HostedWindow next;
    drawEllipse(next.slide(), QRectF(5, 5, 10, 10));
    next.window.SlotAutoSaveTimeout();
    const QString own = next.window.autosavePath(next.window.workbookBar()->currentWorkbook());
    QVERIFY2(own != left, qPrintable(own));
    QVERIFY(QFileInfo::exists(own));
    QCOMPARE(fileBytes(left), crashedCopy);

    QStringList boxes;
    answerBoxes({QMessageBox::Yes}, &boxes);
    next.window.show();
    QTRY_COMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QFileInfo(left).fileName()), qPrintable(boxes.first()));
    QVERIFY2(!boxes.first().contains(QFileInfo(own).fileName()), qPrintable(boxes.first()));
    Workbook* opened = next.window.workbookBar()->currentWorkbook();
    QTRY_COMPARE(opened->name, QStringLiteral("workbook1 (autosave)"));
    QCOMPARE(opened->currentScene()->getUndoStack()->count(), 2);
    QVERIFY(!QFileInfo::exists(left));
    QCOMPARE(fileBytes(left + QStringLiteral(".bak")), earlierAside);
    QCOMPARE(fileBytes(left + QStringLiteral(".2.bak")), crashedCopy);
    // Offered once: the next show asks nothing.
    next.window.hide();
    next.window.show();
    QTest::qWait(50);
    QCOMPARE(boxes.size(), 1);
}

// A recovered workbook's own copy, left by a crash in turn, opens under one " (autosave)" mark.
void TestWbWindowFiles::recoveredCopyKeepsOneMark()
{
    const QString folder = documentsFolder() + QStringLiteral("/pz5/Autosave");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        HostedWindow crashed;
        drawEllipse(crashed.slide(), QRectF(10, 10, 40, 20));
        crashed.window.SlotAutoSaveTimeout();
    }
    {
        HostedWindow recovering;
        answerBoxes({QMessageBox::Yes}, nullptr);
        recovering.window.show();
        QTRY_COMPARE(recovering.window.workbookBar()->currentWorkbook()->name, QStringLiteral("workbook1 (autosave)"));
        Workbook* recovered = recovering.window.workbookBar()->currentWorkbook();
        drawEllipse(recovered->currentScene(), QRectF(30, 30, 10, 10));
        recovering.window.SlotAutoSaveTimeout();
        QVERIFY(QFileInfo::exists(recovering.window.autosavePath(recovered)));
    }
    HostedWindow next;
    answerBoxes({QMessageBox::Yes}, nullptr);
    next.window.show();
    QTRY_VERIFY(next.window.workbookBar()->count() > 1);
    Workbook* opened = next.window.workbookBar()->currentWorkbook();
    QCOMPARE(opened->name, QStringLiteral("workbook1 (autosave)"));
    QCOMPARE(next.window.workbookBar()->tabText(next.window.workbookBar()->currentIndex()),
             QStringLiteral("workbook1 (autosave)*"));
    QCOMPARE(opened->currentScene()->getUndoStack()->count(), 2);
}

// Saving a never-saved workbook puts its autosave copy aside: the next run offers nothing.
void TestWbWindowFiles::savedWorkbookLeavesNothingToOffer()
{
    FileDialogs dialogs;
    {
        HostedWindow first;
        drawEllipse(first.slide(), QRectF(10, 10, 40, 20));
        first.window.SlotAutoSaveTimeout();
        const QString copy = first.window.autosavePath(first.window.workbookBar()->currentWorkbook());
        QVERIFY(QFileInfo::exists(copy));
        dialogs.choose(m_dir.filePath(QStringLiteral("kept.kxd")));
        first.window.saveAsDocument();
        QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("kept.kxd"))));
        QVERIFY(!QFileInfo::exists(copy));
    }
    HostedWindow next;
    QStringList boxes;
    answerBoxes({QMessageBox::Yes}, &boxes);
    next.window.show();
    QTest::qWait(50);
    QCOMPARE(boxes, QStringList());
}

// Save saves each modified workbook under its own name and stops at a cancelled one; Discard puts
// the autosave copies aside, as a save does for the workbooks it saved; Cancel keeps everything open.
void TestWbWindowFiles::closeAllWorkbooks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("namesGiven");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("savedFiles");
    QTest::newRow("save all") << int(QMessageBox::Save) << 3 << true << 3;
    QTest::newRow("save, second cancelled") << int(QMessageBox::Save) << 1 << false << 1;
    QTest::newRow("discard") << int(QMessageBox::Discard) << 0 << true << 0;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << 0 << false << 0;
}

void TestWbWindowFiles::closeAllWorkbooks()
{
    QFETCH(int, answer);
    QFETCH(int, namesGiven);
    QFETCH(bool, result);
    QFETCH(int, savedFiles);
    const QString autosaves = documentsFolder() + QStringLiteral("/pz5/Autosave");
    QDir(autosaves).removeRecursively();
    QDir().mkpath(autosaves);
    HostedWindow w;
    FileDialogs dialogs;
    QTemporaryDir folder;
    drawEllipse(w.slide(), QRectF(1, 1, 5, 5));
    for (int i = 0; i < 2; ++i) {
        w.window.newWorkbook();
        drawEllipse(w.slide(), QRectF(1, 1, 5, 5));
    }
    QList<QString> copies;
    const QList<int> ids = w.window.workbookBar()->workbookIds();
    for (int id : ids) {
        copies << w.window.autosavePath(w.window.workbook(id));
        QFile copy(copies.last());
        QVERIFY(copy.open(QIODevice::WriteOnly));
    }
    for (int i = 0; i < namesGiven; ++i)
        dialogs.choose(folder.filePath(QStringLiteral("book%1.kxd").arg(i)));
    QStringList boxes;
    answerBoxes({QMessageBox::StandardButton(answer)}, &boxes);
    QCOMPARE(w.window.closeAllWorkbooks(), result);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QLatin1String("Close workbook: ")));
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.kxd")}, QDir::Files).size(), savedFiles);
    // Discarded work and work now saved in a document put their copies aside; the rest keep them.
    for (int i = 0; i < copies.size(); ++i) {
        const bool aside = answer == QMessageBox::Discard || !w.window.workbook(ids.at(i))->fileName.isEmpty();
        QCOMPARE(QFile::exists(copies.at(i)), !aside);
        QCOMPARE(QFile::exists(copies.at(i) + QStringLiteral(".bak")), aside);
    }
}

// Pages 2 to 3 of four slides print the second and third; a presenter's workbook is not printed.
void TestWbWindowFiles::print()
{
    HostedWindow w;
    for (int i = 0; i < 3; ++i)
        w.window.newDocument();
    const QString output = m_dir.filePath(QStringLiteral("printed.pdf"));
    int asked = 0;
    int offered = 0;
    SharedWhiteBoard::printDialogRunner() = [&](QPrinter* printer, QWidget*) {
        ++asked;
        offered = printer->toPage();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(2, 3);
        return true;
    };
    w.window.slotPrintCurrentSlide();
    QCOMPARE(asked, 1);
    QCOMPARE(offered, 4);
    QCOMPARE(pdfPages(output), 2);

    const int viewer = w.window.newWorkbook(false, Workbook::kMaxOwnWorkbookId + 1, QStringLiteral("Shared"), false,
                                            false, true);
    w.window.addSlide(false, viewer, 0, Workbook::WhiteboardSlide);
    w.window.workbookBar()->showSharedWorkbook(viewer, 0);
    QStringList boxes;
    answerBoxes({QMessageBox::Ok}, &boxes);
    w.window.slotPrintCurrentSlide();
    QCOMPARE(asked, 1);
    QCOMPARE(boxes, QStringList{"Can't Print Workbook: E3010106: You do not have permission to print this workbook."});
    SharedWhiteBoard::printDialogRunner() = nullptr;
}

void TestWbWindowFiles::slideImage_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("no dot, jpg filter") << "shot" << "*.jpg" << "shot.jpg" << QByteArray("jpeg");
    QTest::newRow("bmp name, png filter") << "shot.bmp" << "*.png" << "shot.bmp" << QByteArray("bmp");
    QTest::newRow("unknown extension") << "shot.zzz" << "*.png" << "" << QByteArray();
}

void TestWbWindowFiles::slideImage()
{
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    HostedWindow w;
    FileDialogs dialogs;
    QTemporaryDir folder;
    drawEllipse(w.slide(), QRectF(10, 10, 40, 20));
    dialogs.choose(folder.filePath(chosen), filter);
    QStringList boxes;
    if (written.isEmpty())
        answerBoxes({QMessageBox::Ok}, &boxes);
    w.window.saveCurrentSlideAsImage();
    if (written.isEmpty()) {
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().contains(QLatin1String("E3010007: ")));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        return;
    }
    QImageReader reader(folder.filePath(written));
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), w.slide()->sceneRect().size().toSize());
}

// Closing the last own workbook, or being left with only a presenter's one, opens a new own one;
// cancelling the close question keeps the window, accepting it hides a main-window-owned board.
void TestWbWindowFiles::closeEventAndOwnWorkbook()
{
    HostedWindow w;
    WorkbookBar* bar = w.window.workbookBar();
    const int first = bar->currentWorkbook()->id();
    w.window.closeCurrentDocument();
    QCOMPARE(bar->count(), 1);
    QVERIFY(bar->currentWorkbook()->id() != first);
    QVERIFY(bar->currentWorkbook()->name.startsWith(QLatin1String("workbook")));

    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    drawEllipse(w.slide(), QRectF(1, 1, 5, 5));
    answerBoxes({QMessageBox::Cancel}, nullptr);
    w.window.close();
    QVERIFY(w.window.isVisible());
    answerBoxes({QMessageBox::Discard}, nullptr);
    w.window.close();
    QVERIFY(!w.window.isVisible());
}

// A presenter's workbook that comes to the front as an own workbook closes stays what it is to
// this participant: read-only, its editing menus and tools greyed. The close gave them back, so a
// viewer could draw on the presenter's slide.
void TestWbWindowFiles::closingAnOwnWorkbookLeavesTheSharedOneReadOnly()
{
    HostedWindow w;
    WorkbookBar* bar = w.window.workbookBar();
    const int shared = WhiteboardNetworkCallback::remoteId(3);
    w.window.showViewerWorkbook(shared);
    QVERIFY(w.window.addSlide(shared, 1, 0));
    bar->setCurrentWorkbook(shared);
    const Ui_WhiteBoardWindow* ui = w.window.form();
    QVERIFY(!ui->menuDocument->menuAction()->isEnabled());
    w.window.newWorkbook();
    QVERIFY(ui->menuDocument->menuAction()->isEnabled());

    w.window.closeCurrentDocument();
    QCOMPARE(bar->currentWorkbook()->id(), shared);
    for (const QAction* action : {ui->menuDocument->menuAction(), ui->menuObjects->menuAction(), ui->actionSave,
                                  ui->actionSaveAs, ui->actionClose})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    for (const QWidget* widget : {static_cast<const QWidget*>(ui->editToolbar), static_cast<const QWidget*>(ui->shapeToolbar),
                                  static_cast<const QWidget*>(w.window.colorsToolBar())})
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
}

// On a presenter's slide the editing entries are greyed and the history is put away, but the slide
// can still be zoomed: the main view slides the tool bars away over the shared slide, so the View
// menu is the viewer's only zoom.
void TestWbWindowFiles::sharedSlideKeepsItsZoom()
{
    HostedWindow w;
    const Ui_WhiteBoardWindow* ui = w.window.form();
    ui->actionShow_History_Panel->trigger();
    QVERIFY(ui->actionShow_History_Panel->isChecked());
    const int shared = WhiteboardNetworkCallback::remoteId(3);
    w.window.showViewerWorkbook(shared);
    QVERIFY(w.window.addSlide(shared, 1, 0));
    w.window.workbookBar()->setCurrentWorkbook(shared);
    QCOMPARE(w.window.workbookBar()->currentWorkbook()->id(), shared);

    for (const QAction* action : {ui->actionNew, ui->actionClose, ui->actionSave, ui->actionSaveAs,
                                  ui->menuDocument->menuAction(), ui->menuObjects->menuAction(),
                                  ui->actionShow_History_Panel, ui->actionSnapToGrid, ui->menuPresenting->menuAction()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    for (const QWidget* widget : {static_cast<const QWidget*>(ui->editToolbar), static_cast<const QWidget*>(ui->shapeToolbar),
                                  static_cast<const QWidget*>(w.window.colorsToolBar()),
                                  static_cast<const QWidget*>(w.window.propertiesToolBar())})
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
    QVERIFY(!ui->actionShow_History_Panel->isChecked());

    QVERIFY(ui->menuView->isEnabled() && ui->viewToolBar->isEnabled());
    QVERIFY(ui->actionZoomIn->isEnabled());
    const double before = w.slide()->zoomFactor();
    ui->actionZoomIn->trigger();
    QVERIFY2(w.slide()->zoomFactor() > before, qPrintable(QString::number(w.slide()->zoomFactor())));
}

KX_TEST_MAIN_ISOLATED(TestWbWindowFiles)
#include "tst_wbwindowfiles.moc"
