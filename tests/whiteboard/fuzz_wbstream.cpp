// Arbitrary bytes into the three readers of whiteboard packets: the first byte picks the live
// session reader (bytes delivered in two cuts by a participant who presents), the ".kxd" reader (a
// file opened into a new workbook) or paste (clipboard data replayed onto a diagram slide). All of
// them replay what they frame into real slides.
// The start corpus is made at start-up by our own writers: a session stream, saved documents with
// normal and diagram slides, and copied diagram items.
#include "tests/whiteboard/wbstreamsupport.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/eventcircle.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/linkpolicy.h"
#include "whiteboard/items/text.h"
#include "whiteboard/stream/wbdocumentfile.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include "core/services/dialoghelpers.h"

#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <vector>

using namespace KX;

namespace {

// Serves both as the presenter role and as the sender of the packets in the fuzz entry; the two
// must match for the live reader to see a presenter.
const QUuid kPresenter("{6d1c2a7e-0000-4000-8000-000000000001}");

// Turns an item's own map into an add command by putting in command id 1.
QVariantMap added(Item& item)
{
    QVariantMap map = item.toMap();
    map.insert(QStringLiteral("commandId"), 1);
    return map;
}

// Writes one session as a single byte stream. The order counts for replay: the slide is described
// before commands address it, and the picture's bytes precede the command that adds the item
// showing picture 5.
QByteArray sessionSeed()
{
    WbSave2Array out(nullptr);
    // These items belong to no slide and exist just to supply their maps.
    Ellipse e(1, Item::SolidStyle, nullptr, QRectF(0, 0, 40, 30));
    Image i(2, QPixmap(), 5, nullptr);
    i.setRect(QRectF(0, 0, 20, 20));
    out.sendSlideMap(3, -1, {{"slideName", "S"}});
    out.sendSlideMap(3, 2, {{"slideRect", QRectF(0, 0, 800, 600)}});
    out.sendBatchMarker(3, 2, true);
    out.sendCommand(3, 2, 1, 1, added(e));
    out.sendCommand(3, 2, 1, 2, {{"commandId", 12}, {"oldPos", QPointF()}, {"newPos", QPointF(5, 5)}});
    out.sendCommand(3, 2, 1, 3, {{"commandId", 14}, {"oldWidth", 1}, {"newWidth", 4}, {"oldColor", QColor(Qt::red)},
                                 {"newColor", QColor(Qt::blue)}});
    out.sendImageData(3, 5, "png", KxTest::FakeWorkbook::png(QSize(4, 4), Qt::red));
    out.sendCommand(3, 2, 2, 4, added(i));
    out.sendBatchMarker(3, 2, false);
    out.sendUndoIndex(3, 2, 2, false);
    out.sendImageLink(3, 2, 5, true);
    out.sendCurrentSlide(3, 2, false);
    out.sendParticipantMap(3, 2, 4, true, {{"p", QPointF(3, 4)}, {"name", "Ann"}});
    out.sendPointerMap(3, 2, 4, true, {{"r", QRectF(0, 0, 9, 9)}, {"h", "<p>x</p>"}});
    out.sendControlMap({{"videoCommand", "pause,2500"}, {"workbookId", 3}, {"sceneId", 2}, {"itemId", 1}});
    out.sendCurrentSlide(-2, -2, true);
    out.sendParticipantMap(-1, -1, -1, false, {{"lp", true}});
    out.sendParticipantMap(-1, -1, -1, false, {{"cp", true}});
    // Removal comes last, so the packets before it still find slide 2 of workbook 3.
    out.sendRemove(3, 2);
    return out.data();
}

// Two events joined by a connector on a diagram slide.
struct Flow
{
    EventCircle* from;
    EventCircle* to;
    ConnectorShape* connector;
};

// Both events are added before the connector, which takes its ends as pointers and needs them on
// the slide.
Flow drawFlow(BpmnScene* diagram)
{
    auto* from = new EventCircle(diagram->nextItemId(), Item::StartEventStyle, diagram, QRectF(0, 0, 40, 40));
    new AddShapeCommand(diagram, from, false);
    auto* to = new EventCircle(diagram->nextItemId(), Item::EndEventStyle, diagram, QRectF(200, 0, 40, 40));
    new AddShapeCommand(diagram, to, false);
    auto* connector = new ConnectorShape(diagram->nextItemId(), Item::SequenceFlowStyle, from, to, diagram);
    new AddShapeCommand(diagram, connector, false);
    return {from, to, connector};
}

QByteArray diagramDocumentSeed()
{
    KxTest::FakeWindow window;
    BpmnScene* diagram = window.makeDiagramSlide(0, 3);
    drawFlow(diagram);
    // With the flow's three adds on the stack, index 2 leaves the connector's add undone, so the
    // document is written in the middle of its history.
    diagram->getUndoStack()->setIndex(2);
    WbDocumentContent content;
    content.fileName = QStringLiteral("diagram.kxd");
    content.currentSlideId = 3;
    content.slides = {{diagram, QStringLiteral("Flow")}};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WbDocumentFile::write(&buffer, content);
    return buffer.data();
}

QByteArray clipboardSeed()
{
    KxTest::FakeWindow window;
    const Flow flow = drawFlow(window.makeDiagramSlide(0, 1));
    WbSave2Array out(nullptr);
    // The connector follows its two ends, so a reader going through the stream has met both by
    // then. The list type is spelled out because the three pointers have different types.
    for (Item* item : std::initializer_list<Item*>{flow.from, flow.to, flow.connector})
        out.sendCommand(-1, -1, -1, -1, WbPasteCallback::clipboardMap(*item));
    return out.data();
}

QByteArray documentSeed()
{
    KxTest::FakeWindow window;
    Document* slide = window.makeSlide(0, 1);
    auto* e = new Ellipse(-1, Item::FilledStyle, slide, QRectF(0, 0, 40, 30));
    new AddShapeCommand(slide, e, false);
    auto* t = new Text(-1, QStringLiteral("<p>note</p>"), slide);
    new AddShapeCommand(slide, t, false);
    WbDocumentContent content;
    content.fileName = QStringLiteral("seed.kxd");
    content.slides = {{slide, QStringLiteral("One")}};
    content.pictures = {{5, QStringLiteral("png"), KxTest::FakeWorkbook::png(QSize(4, 4), Qt::blue)}};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WbDocumentFile::write(&buffer, content);
    return buffer.data();
}

// As a presenting host saves it: an image item and a background that carry storage links, and the
// file cut before the pictures' bytes, so the reader fetches them from the links once it is read.
QByteArray linkedDocumentSeed()
{
    KxTest::FakeWindow window;
    Document* slide = window.makeSlide(0, 1);
    auto* picture = new Image(-1, QPixmap(), 5, slide);
    // The pixmap is empty, so the item gets its size from here.
    picture->setRect(QRectF(0, 0, 16, 12));
    picture->setUrl(QStringLiteral("https://storage.panoptix.local/asset/5.png"));
    new AddShapeCommand(slide, picture, false);
    // Picture 6, not the 5 of the item above, so the reader has two different links to follow.
    // content.pictures stays empty, which is what leaves the bytes out.
    new SetBackgroundImageCommand(slide, 6, false);
    slide->backgroundLink = QStringLiteral("https://storage.panoptix.local/asset/6.png");
    WbDocumentContent content;
    content.fileName = QStringLiteral("linked.kxd");
    content.currentSlideId = 1;
    content.slides = {{slide, QStringLiteral("One")}};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WbDocumentFile::write(&buffer, content);
    return buffer.data();
}

QTemporaryDir* g_corpus = nullptr;
std::vector<char*> g_argv;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Read when the QApplication is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "fuzz_wbstream";
    static char* qtArgv[] = {name, nullptr};
    new QApplication(qtArgc, qtArgv);
    // Questions (a participant's link) are answered "no" at once.
    auto* answer = new QTimer;
    // A modal box runs its own event loop, and this timer keeps firing inside it. Without that, an
    // input that raises a question would block the run. Entries that are gone or are other widgets
    // fail the cast and are left alone.
    QObject::connect(answer, &QTimer::timeout, [] {
        for (const DialogParentEntry& entry : dialogParentEntries())
            if (auto* box = qobject_cast<QMessageBox*>(entry.object.data()))
                box->done(QMessageBox::No);
    });
    answer->start(0);
    // The linked seed's pictures are on a storage host; links elsewhere are refused as they are read.
    LinkPolicy::setStorageHosts({QStringLiteral("storage.panoptix.local")});
    // The prefixes below pass their length of 2 explicitly, because a zero byte would otherwise
    // end the string early.
    g_corpus = new QTemporaryDir;
    // Byte 0 picks the reader, byte 1 where the session delivery is cut.
    const QList<QByteArray> seeds{QByteArray("\x00\x50", 2) + sessionSeed(), QByteArray("\x01\x00", 2) + documentSeed(),
                                  QByteArray("\x01\x00", 2) + diagramDocumentSeed(),
                                  QByteArray("\x01\x00", 2) + linkedDocumentSeed(),
                                  QByteArray("\x02\x00", 2) + clipboardSeed()};
    for (int i = 0; i < seeds.size(); ++i) {
        QFile file(g_corpus->filePath(QStringLiteral("seed-%1").arg(i)));
        if (file.open(QIODevice::WriteOnly))
            file.write(seeds.at(i));
    }
    static QByteArray corpusPath = g_corpus->path().toLocal8Bit();
    // Copies the arguments to gain room for the seed folder. Both the copy and the path string
    // have to outlive this function, as argv points into them.
    g_argv.assign(*argv, *argv + *argc);
    g_argv.push_back(corpusPath.data());
    g_argv.push_back(nullptr);
    *argc += 1;
    *argv = g_argv.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The two control bytes are left out, so a reader sees nothing but stream data.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), int(size - 2));
    KxTest::FakeWindow window;
    window.makeSlide(0x10000003, 2);
    // 0 is the live session, 1 the document file and 2 paste. The modulo gives any byte a reader:
    // 5 selects paste.
    const int reader = data[0] % 3;
    if (reader == 0) {
        KxTest::FixedRoles roles;
        // The roles are filled in before data arrives. They are declared ahead of the receiver,
        // and the receiver ahead of the connection, so that each outlives the object holding a
        // pointer to it.
        roles.presenter = kPresenter;
        WhiteboardNetworkCallback receiver(&window, true, -1, -1);
        receiver.setSessionRoles(&roles);
        WbNetworking live(&window, &receiver);
        live.setCallState(true, false, true, false);
        // Adding 1 lets the cut fall at either end as well. With 10 bytes and a second byte of 80
        // it is 80 % 11 = 3: three bytes arrive first, then seven.
        const int cut = bytes.isEmpty() ? 0 : data[1] % (bytes.size() + 1);
        live.receive(kPresenter, 0, bytes.left(cut));
        // The second delivery continues the first. A packet split by the cut has to be held back
        // and completed here.
        live.receive(kPresenter, 0, bytes.mid(cut));
    } else if (reader == 2) {
        BpmnScene* diagram = window.makeDiagramSlide(0, 1);
        // The slide already holds a flow of the same kind, so the pasted items arrive beside
        // existing ones.
        drawFlow(diagram);
        window.offset = QPointF(10, 10);
        WbPasteCallback receiver(&window, false, 0, 1);
        WbSave2Array clipboard(nullptr, bytes);
        clipboard.startReading(&receiver);
        clipboard.readArray();
    } else {
        // Set for the time of the read and cleared before the linked pictures are asked for, which
        // happens after loading has ended.
        window.loading = true;
        WhiteboardNetworkCallback receiver(&window, false, -1, -1);
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        WbDocumentFile::read(&file, &receiver);
        window.loading = false;
        receiver.requestMissingLinkedPictures();
    }
    // Runs work the readers have queued while the window still exists; otherwise it would spill
    // over into the next input.
    QCoreApplication::processEvents();
    return 0;
}
