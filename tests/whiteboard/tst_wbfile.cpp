#include "tests/support/fulldisk.h"
#include "tests/whiteboard/wbstreamsupport.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/bpmn/activityrect.h"
#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/diagramtextitem.h"
#include "whiteboard/items/bpmn/eventcircle.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/stream/wbdocumentfile.h"
#include "whiteboard/stream/wbpacketstream.h"
#include "whiteboard/stream/wbsave2file.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace KX;
using KxTest::CallLog;
using KxTest::FakeWindow;

namespace {

const QDateTime kCreated(QDate(2026, 12, 16), QTime(10, 30, 0));

// A workbook of two slides: shapes, a move, a picture, and on slide 2 a background picture and one
// step undone.
// Where a presenting host's uploaded pictures are: the service's storage.
const QString kItemLink = QStringLiteral("https://storage.panoptix.local/asset/item.png");
const QString kBackgroundLink = QStringLiteral("https://storage.panoptix.local/asset/background.png");

// `linked`: as a presenting host draws it, every picture carries its storage link too.
void drawWorkbook(FakeWindow& window, bool linked = false)
{
    Document* one = window.makeSlide(0, 1);
    Document* two = window.makeSlide(0, 2);
    window.book(0)->workbook.images.insert(5, KxTest::FakeWorkbook::png(QSize(16, 12), Qt::darkGreen));
    auto* e = new Ellipse(-1, Item::SolidStyle, one, QRectF(0, 0, 40, 30));
    e->setPos(QPointF(5, 6));
    new AddShapeCommand(one, e, false);
    new MoveShapeCommand(one, e, QPointF(5, 6), QPointF(70, 80), false);
    auto* picture = new Image(-1, QPixmap(), 5, one);
    picture->setRect(QRectF(0, 0, 16, 12));
    if (linked)
        picture->setUrl(kItemLink);
    new AddShapeCommand(one, picture, false);
    window.book(0)->workbook.images.insert(6, KxTest::FakeWorkbook::png(QSize(20, 10), Qt::darkBlue));
    new SetBackgroundImageCommand(two, 6, false);
    if (linked)
        two->backgroundLink = kBackgroundLink;
    for (int i = 0; i < 3; ++i) {
        auto* shape = new Ellipse(-1, Item::FilledStyle, two, QRectF(0, 0, 10 + i, 10));
        shape->setPos(QPointF(20 * i, 5));
        new AddShapeCommand(two, shape, false);
    }
    two->getUndoStack()->setIndex(3);
}

// A diagram slide (id 3): three shapes, two connectors, a move, and the move undone.
void drawDiagram(FakeWindow& window)
{
    BpmnScene* diagram = window.makeDiagramSlide(0, 3);
    auto* start = new EventCircle(diagram->nextItemId(), Item::StartEventStyle, diagram, QRectF(20, 40, 50, 50));
    new AddShapeCommand(diagram, start, false);
    auto* task = new ActivityRect(diagram->nextItemId(), Item::TaskActivityStyle, diagram, QRectF(120, 30, 130, 70));
    task->label()->setPlainText("Check order");
    new AddShapeCommand(diagram, task, false);
    auto* end = new EventCircle(diagram->nextItemId(), Item::EndEventStyle, diagram, QRectF(320, 40, 50, 50));
    new AddShapeCommand(diagram, end, false);
    new AddShapeCommand(diagram, new ConnectorShape(diagram->nextItemId(), Item::SequenceFlowStyle, start, task, diagram), false);
    new AddShapeCommand(diagram, new ConnectorShape(diagram->nextItemId(), Item::MessageFlowStyle, task, end, diagram), false);
    new MoveShapeCommand(diagram, end, end->pos(), QPointF(40, 200), false);
    diagram->getUndoStack()->setIndex(5);
}

WbDocumentContent contentOf(FakeWindow& window)
{
    WbDocumentContent content;
    content.fileName = "plan.kxd";
    content.clientInfo = "5.0";
    content.ownerDisplayName = "Ann Example";
    content.currentSlideId = 1;
    content.created = kCreated;
    const QStringList names{"First", "Second", "Diagram"};
    for (int slide = 1; slide <= 3; ++slide)
        if (GraphicsScene* scene = window.scene(0, slide))
            content.slides.append({scene, names.at(slide - 1)});
    // In the order of their ids, so the background picture (6) is the file's last packet.
    const auto& images = window.book(0)->workbook.images;
    QList<int> ids = images.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        content.pictures.append({id, "png", images.value(id)});
    return content;
}

// What a slide shows and where its history stands.
QVariantMap describe(GraphicsScene* slide)
{
    QVariantMap out;
    for (QGraphicsItem* g : slide->items())
        if (Item* item = slide->toItem(g))
            out.insert(QString::number(item->itemId), item->toMap());
    out.insert("index", slide->getUndoStack()->index());
    out.insert("count", slide->getUndoStack()->count());
    out.insert("rect", slide->sceneRect());
    return out;
}

// Opens a file as the window does: a receiver that is not live, then the slides take their maps.
WbDocumentFile::ReadResult reopen(const QString& path, FakeWindow& window)
{
    window.loading = true;
    WhiteboardNetworkCallback receiver(&window, false, -1, -1);
    const auto result = WbDocumentFile::open(path, &receiver);
    window.loading = false;
    if (FakeWindow::Book* book = window.book(receiver.targetWorkbookId())) {
        for (auto& slide : book->slides)
            slide.second->applySlideInfo(receiver.targetWorkbookId());
        for (auto& slide : book->diagrams)
            slide.second->applySlideInfo(receiver.targetWorkbookId());
    }
    return result;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList kindsIn(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    file.read(WbDocumentFile::kSignatureBytes);
    CallLog log;
    WbSave2File sink(nullptr, &file);
    sink.startReading(&log);
    sink.readDevice(&file);
    QStringList out;
    for (const QString& call : log.calls)
        out << call.section(' ', 0, 2);
    return out;
}

// Where each packet after the signature starts, and its message kind.
QList<QPair<int, int>> packetsOf(const QByteArray& bytes)
{
    QList<QPair<int, int>> out;
    int at = WbDocumentFile::kSignatureBytes;
    while (at + 8 < bytes.size()) {
        quint64 length = 0;
        for (int i = 0; i < 8; ++i)
            length = length << 8 | quint8(bytes.at(at + i));
        out.append({at, quint8(bytes.at(at + 8))});
        at += 8 + int(length);
    }
    return out;
}

} // namespace

class TestWbFile : public QObject
{
    Q_OBJECT

private slots:
    void signature_data();
    void signature();
    void saveAndReopen();
    void secondSaveIsTheSame_data();
    void secondSaveIsTheSame();
    void truncatedFileIsReported();
    void cutOrDamagedFileIsReported_data();
    void cutOrDamagedFileIsReported();
    void unwritableContentFailsTheSave();
    void fullDiskKeepsTheEarlierFile();
    void diskFullAtTheLastFlush();
};

void TestWbFile::signature_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::newRow("signature only") << QByteArray("KXWBV1:") << int(WbDocumentFile::ReadResult::Loaded);
    QTest::newRow("zero byte inside") << QByteArray("KXWBV1\0", 7) << int(WbDocumentFile::ReadResult::NotDocument);
    QTest::newRow("shorter than the signature") << QByteArray("KXW") << int(WbDocumentFile::ReadResult::NotDocument);
    QTest::newRow("another version") << QByteArray("KXWBV2:") << int(WbDocumentFile::ReadResult::NotDocument);
}

void TestWbFile::signature()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QTemporaryDir dir;
    QFile file(dir.filePath("a.kxd"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    FakeWindow window;
    QCOMPARE(int(reopen(file.fileName(), window)), result);
    QVERIFY(window.books.empty());
    QVERIFY(window.events.isEmpty());
    if (result == int(WbDocumentFile::ReadResult::NotDocument))
        QCOMPARE(WbDocumentFile::errorText(WbDocumentFile::ReadResult::NotDocument),
                 QStringLiteral("E1010006: The target file isn't in the correct format"));
}

void TestWbFile::saveAndReopen()
{
    FakeWindow original;
    drawWorkbook(original);
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.kxd");
    QString error;
    QVERIFY2(WbDocumentFile::save(path, contentOf(original), &error), qPrintable(error));

    // The layout: signature, document map, slide maps, control, histories (each ending in its undo index),
    // control, current slide, pictures.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.left(7), QByteArray("KXWBV1:"));
    const QByteArray documentMap = QByteArray::fromHex(
        "00000000000000e5 06 0000 ffff 0008"
        "0000000000000007 63616e45646974 03 01"
        "0000000000000008 63616e5072696e74 03 01"
        "0000000000000007 63616e53617665 03 01"
        "000000000000000a 636c69656e74496e666f 05 0000000000000003 352e30"
        "000000000000000b 6461746543726561746564 05 0000000000000013 323032362d31322d31362031303a33303a3030"
        "0000000000000008 66696c654e616d65 05 0000000000000008 706c616e2e6b7864"
        "0000000000000005 6f776e6572 05 000000000000000b 416e6e204578616d706c65"
        "000000000000000a 736c696465496e646578 01 0000000000000001");
    QCOMPARE(bytes.mid(7, documentMap.size()).toHex(' '), documentMap.toHex(' '));
    QCOMPARE(kindsIn(path).join(','), (QStringList{"slide 0 -1", "slide 0 1", "slide 0 2", "control {}", "command 0 1",
                                         "command 0 1", "link 0 1", "command 0 1", "undo 0 1", "command 0 2", "link 0 2",
                                         "command 0 2", "command 0 2", "command 0 2", "undo 0 2", "control {}",
                                         "current 0 1", "image 0 5", "image 0 6"}).join(','));

    FakeWindow reopened;
    QCOMPARE(reopen(path, reopened), WbDocumentFile::ReadResult::Loaded);
    QCOMPARE(reopened.events.first(), QStringLiteral("newWorkbook 0 workbook"));
    for (int slide : {1, 2}) {
        QVERIFY(reopened.document(0, slide));
        QCOMPARE(describe(reopened.document(0, slide)), describe(original.document(0, slide)));
        QCOMPARE(reopened.document(0, slide)->slideInfo.value("name"), QVariant(slide == 1 ? "First" : "Second"));
    }
    for (int picture : {5, 6})
        QCOMPARE(reopened.book(0)->images.value(picture).first, original.book(0)->workbook.images.value(picture));
    QCOMPARE(reopened.events.filter("linkImage").join(";"),
             QStringLiteral("linkImage 0 5 1 0;linkImage 0 5 1 1;linkImage 0 6 2 0"));
}

void TestWbFile::secondSaveIsTheSame_data()
{
    QTest::addColumn<bool>("diagram");
    QTest::newRow("normal slides") << false;
    QTest::newRow("with a diagram slide") << true;
}

void TestWbFile::secondSaveIsTheSame()
{
    QFETCH(bool, diagram);
    FakeWindow original;
    drawWorkbook(original);
    if (diagram)
        drawDiagram(original);
    QTemporaryDir dir;
    QVERIFY(WbDocumentFile::save(dir.filePath("first.kxd"), contentOf(original)));

    FakeWindow reopened;
    QCOMPARE(reopen(dir.filePath("first.kxd"), reopened), WbDocumentFile::ReadResult::Loaded);
    for (int slide = 1; slide <= 3; ++slide) {
        GraphicsScene* before = original.scene(0, slide);
        GraphicsScene* after = reopened.scene(0, slide);
        QCOMPARE(bool(after), bool(before));
        if (!before)
            continue;
        QCOMPARE(after->slideKind(), before->slideKind());
        QCOMPARE(describe(after), describe(before));
    }
    QVERIFY(WbDocumentFile::save(dir.filePath("second.kxd"), contentOf(reopened)));
    QCOMPARE(bytesOf(dir.filePath("second.kxd")), bytesOf(dir.filePath("first.kxd")));
}

void TestWbFile::truncatedFileIsReported()
{
    FakeWindow original;
    drawWorkbook(original);
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.kxd");
    QVERIFY(WbDocumentFile::save(path, contentOf(original)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (int cut : {12, 100, bytes.size() / 2, bytes.size() - 1}) {
        QFile part(dir.filePath("part.kxd"));
        QVERIFY(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
        part.write(bytes.left(cut));
        part.close();
        FakeWindow window;
        QCOMPARE(reopen(part.fileName(), window), WbDocumentFile::ReadResult::Truncated);
        // Nothing of a cut document is applied.
        QVERIFY(window.books.empty());
        QVERIFY(window.events.isEmpty());
        QVERIFY(WbDocumentFile::errorText(WbDocumentFile::ReadResult::Truncated).startsWith("E1010006: "));
    }
}

// A file cut between two packets, before the end every document has, reads as incomplete; one
// cut before its pictures reads, but the receiver counts the pictures it lacks, the background's
// too. A packet overwritten inside reads as damaged, or as content no document holds (a second
// workbook map, a slide no slide map described), which the receiver counts. The window tells the
// user of each. "dropped" -1: one part or more. "linked": every picture carries its storage link, as
// a presenting host's do; a picture the file lacks still counts as missing, and once the file is
// read its slide fetches it from the link ("fetched": the requests, "item" the image item's id).
void TestWbFile::cutOrDamagedFileIsReported_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<int>("missingPictures");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QStringList>("fetched");
    const int loaded = int(WbDocumentFile::ReadResult::Loaded);
    const int incomplete = int(WbDocumentFile::ReadResult::Incomplete);
    const int damaged = int(WbDocumentFile::ReadResult::Damaged);
    QTest::newRow("whole") << "none" << loaded << 0 << 0 << false << QStringList();
    QTest::newRow("after the slide maps") << "cut before the first command" << incomplete << 0 << 0 << false << QStringList();
    QTest::newRow("after the histories") << "cut before the last control" << incomplete << 0 << 2 << false << QStringList();
    QTest::newRow("before the current slide") << "cut before the current slide" << incomplete << 0 << 2 << false << QStringList();
    QTest::newRow("before the pictures") << "cut before the pictures" << loaded << 0 << 2 << false << QStringList();
    QTest::newRow("before the background picture") << "cut before the last picture" << loaded << 0 << 1 << false << QStringList();
    QTest::newRow("workbook map overwritten") << "overwrite the workbook map" << damaged << 0 << 0 << false << QStringList();
    QTest::newRow("slide map ids read -1/-1") << "slide map ids -1" << loaded << -1 << 0 << false << QStringList();
    QTest::newRow("a command's payload") << "damage the first command" << damaged << 1 << 0 << false << QStringList();
    QTest::newRow("undo index of no slide") << "overwrite an undo index" << loaded << 1 << 0 << false << QStringList();
    QTest::newRow("control map overwritten") << "overwrite a control map" << damaged << 0 << 0 << false << QStringList();
    QTest::newRow("current slide of no slide") << "overwrite the current slide" << loaded << 1 << 0 << false << QStringList();
    QTest::newRow("background picture's bytes") << "overwrite the last picture" << loaded << 0 << 1 << false << QStringList();
    QTest::newRow("unknown packet kind") << "overwrite a kind" << damaged << 0 << 0 << false << QStringList();
    const QStringList both{"download item " + kItemLink, "download -1 " + kBackgroundLink};
    QTest::newRow("whole, linked") << "none" << loaded << 0 << 0 << true << QStringList();
    QTest::newRow("after the histories, linked") << "cut before the last control" << incomplete << 0 << 2 << true << both;
    QTest::newRow("before the pictures, linked") << "cut before the pictures" << loaded << 0 << 2 << true << both;
    QTest::newRow("before the background picture, linked")
        << "cut before the last picture" << loaded << 0 << 1 << true << QStringList{"download -1 " + kBackgroundLink};
    QTest::newRow("background picture's bytes, linked")
        << "overwrite the last picture" << loaded << 0 << 1 << true << QStringList{"download -1 " + kBackgroundLink};
}

void TestWbFile::cutOrDamagedFileIsReported()
{
    QFETCH(QString, damage);
    QFETCH(int, result);
    QFETCH(int, dropped);
    QFETCH(int, missingPictures);
    QFETCH(bool, linked);
    QFETCH(QStringList, fetched);
    // Links to anywhere else are refused as the file is read.
    LinkPolicy::setStorageHosts({QStringLiteral("storage.panoptix.local")});
    FakeWindow original;
    drawWorkbook(original, linked);
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.kxd");
    QVERIFY(WbDocumentFile::save(path, contentOf(original)));
    QByteArray bytes = bytesOf(path);
    const auto packets = packetsOf(bytes);
    const auto first = [&](int kind, bool last = false) {
        int found = -1;
        for (const auto& packet : packets)
            if (packet.second == kind && (found < 0 || last))
                found = packet.first;
        return found;
    };
    const auto overwrite = [&](int at, int count, char with) {
        for (int i = 0; i < count; ++i)
            bytes[at + i] = with;
    };
    // Offsets inside a packet: 8 bytes of length, then the kind.
    constexpr int kBody = 8 + 1;
    if (damage == QLatin1String("cut before the first command"))
        bytes.truncate(first(WbCommand));
    else if (damage == QLatin1String("cut before the last control"))
        bytes.truncate(first(WbControlMap, true));
    else if (damage == QLatin1String("cut before the current slide"))
        bytes.truncate(first(WbCurrentSlide));
    else if (damage == QLatin1String("cut before the pictures"))
        bytes.truncate(first(WbImageData));
    else if (damage == QLatin1String("cut before the last picture"))
        bytes.truncate(first(WbImageData, true));
    else if (damage == QLatin1String("overwrite the workbook map"))
        overwrite(first(WbSlideMap) + kBody + 4, 16, char(0xff));
    else if (damage == QLatin1String("slide map ids -1"))
        overwrite(packets.at(1).first + kBody, 4, char(0xff));
    else if (damage == QLatin1String("damage the first command"))
        // The map's first key, past the four ids and the map's count: the map no longer names a command.
        overwrite(first(WbCommand) + kBody + 12 + 2, 16, char(0xff));
    else if (damage == QLatin1String("overwrite an undo index"))
        overwrite(first(WbUndoIndex) + kBody, 4, char(0x11));
    else if (damage == QLatin1String("overwrite a control map"))
        overwrite(first(WbControlMap) + kBody, 2, char(0xff));
    else if (damage == QLatin1String("overwrite the current slide"))
        overwrite(first(WbCurrentSlide) + kBody, 4, char(0x11));
    else if (damage == QLatin1String("overwrite the last picture"))
        // Inside the picture's own bytes, past the ids, the format and the data's length.
        overwrite(first(WbImageData, true) + kBody + 4 + 8 + 3 + 8 + 10, 16, char(0x5a));
    else if (damage == QLatin1String("overwrite a kind"))
        bytes[first(WbControlMap) + 8] = char(0x7e);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    FakeWindow window;
    window.loading = true;
    WhiteboardNetworkCallback receiver(&window, false, -1, -1);
    QCOMPARE(int(WbDocumentFile::open(path, &receiver)), result);
    if (dropped < 0)
        QVERIFY(receiver.damagedParts() > 0);
    else
        QCOMPARE(receiver.damagedParts(), dropped);
    QCOMPARE(receiver.missingPictures(), missingPictures);
    // Nothing is fetched while the file is read (cloud storage is off); what it lacks comes after.
    QCOMPARE(window.events.filter(QStringLiteral("download ")), QStringList());
    window.loading = false;
    const int before = window.events.size();
    QCOMPARE(receiver.requestMissingLinkedPictures(), fetched.size());
    QString itemId;
    if (Document* one = window.document(receiver.targetWorkbookId(), 1))
        for (QGraphicsItem* graphic : one->items())
            if (Item* item = one->toItem(graphic); item && item->itemType() == Item::ImageItem)
                itemId = QString::number(item->itemId);
    fetched.replaceInStrings(QStringLiteral("download item "), QStringLiteral("download %1 ").arg(itemId));
    QCOMPARE(window.events.mid(before), fetched);
    LinkPolicy::setStorageHosts({});
    // A document is one workbook, whatever its packets claim, and none of the session's messages.
    QVERIFY(window.books.size() <= 1);
    QVERIFY(!window.events.contains(QStringLiteral("removeViewerWorkbooks")));
    if (result != int(WbDocumentFile::ReadResult::Loaded))
        QVERIFY(WbDocumentFile::errorText(WbDocumentFile::ReadResult(result)).startsWith("E1010006: "));
}

void TestWbFile::unwritableContentFailsTheSave()
{
    // A stroke of more points than a list can count: the save fails and the earlier file stays.
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.kxd");
    FakeWindow window;
    drawWorkbook(window);
    QVERIFY(WbDocumentFile::save(path, contentOf(window)));
    const QByteArray earlier = bytesOf(path);

    QPolygonF points;
    for (int i = 0; i <= WbPacketStream::kMaxEntries; ++i)
        points << QPointF(i % 500, i / 500);
    Document* slide = window.document(0, 1);
    auto* outline = new Polygon(-1, Item::OutlineStyle, slide, points);
    new AddShapeCommand(slide, outline, false);
    QVERIFY(!WbDocumentFile::save(path, contentOf(window)));
    QCOMPARE(bytesOf(path), earlier);
}

void TestWbFile::fullDiskKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.kxd");
    {
        FakeWindow original;
        drawWorkbook(original);
        QVERIFY(WbDocumentFile::save(path, contentOf(original)));
    }
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray earlier = before.readAll();
    before.close();

    // The child may write at most 64 KiB per file; its document is far larger.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start("/bin/sh", {"-c", "ulimit -f 128; exec \"$0\" --save-big \"$1\"", QCoreApplication::applicationFilePath(), path});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 3); // the save reported its failure

    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"plan.kxd"});
}

// A document small enough to stay in the write buffer meets the full disk only when the buffer is
// flushed at the very end: the save fails and the earlier file stays byte for byte.
void TestWbFile::diskFullAtTheLastFlush()
{
    QTemporaryDir dir;
    KxTest::FullDisk disk(dir.filePath("disk"));
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.filePath("plan.kxd");
    FakeWindow window;
    drawWorkbook(window);
    QVERIFY(WbDocumentFile::save(path, contentOf(window)));
    const QByteArray earlier = bytesOf(path);
    QVERIFY(!earlier.isEmpty());

    QVERIFY(disk.fill());
    Document* slide = window.document(0, 1);
    new AddShapeCommand(slide, new Ellipse(-1, Item::OutlineStyle, slide, QRectF(1, 2, 30, 40)), false);
    QString error;
    QVERIFY(!WbDocumentFile::save(path, contentOf(window), &error));
    QVERIFY2(error.contains(QLatin1String("space"), Qt::CaseInsensitive), qPrintable(error));
    QCOMPARE(bytesOf(path), earlier);
    QCOMPARE(QDir(disk.filePath(QString())).entryList(QDir::Files), QStringList{"plan.kxd"});
}

// The child of fullDiskKeepsTheEarlierFile: saves a workbook with a large picture under a file
// size limit; exit code 3 when the save reported failure, 0 when it claimed success.
static int saveBig(const QString& path)
{
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead of ending us
    FakeWindow window;
    drawWorkbook(window);
    WbDocumentContent content = contentOf(window);
    QByteArray big(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(quint32(i) * 7919u >> 3);
    content.pictures.append({6, "png", big});
    QString error;
    return WbDocumentFile::save(path, content, &error) ? 0 : 3;
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--save-big") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return saveBig(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestWbFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wbfile.moc"
