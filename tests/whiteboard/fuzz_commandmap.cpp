// Arbitrary command maps, built from the fuzz bytes, through the command-map reader into a slide
// that holds one item of every kind; then the whole stack is undone and redone.
//
// Byte form of one map: command id, item id, then entries of (key index, value tag, value bytes).
// A command byte with its top bit set addresses a diagram slide (its items and connectors) instead.
// The start corpus is made at start-up from the maps our own commands send, and from maps at the
// bounds on the work a map may cause.
#include "wbtestsupport.h"

#include "whiteboard/document/bpmnscene.h"
#include "whiteboard/document/commandmapreader.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/bpmn/activityrect.h"
#include "whiteboard/items/bpmn/artefact.h"
#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/eventcircle.h"
#include "whiteboard/items/bpmn/gatewaydiamond.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/htmllimits.h"
#include "whiteboard/items/image.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace KX;

namespace {

// An entry's position in this table is its byte form, so inserting or reordering keys changes what
// a stored input means; new keys belong at the end. Index 0 is the command id, which encode() puts
// in the header instead. For example, the byte 29 stands for "newHtml".
const char* const kKeys[] = {
    "commandId", "type", "o", "w", "c", "bc", "bs", "p", "ro", "z", "st", "r", "l", "cl", "ph", "phn", "tw", "h",
    "newTextImage", "isUrlLink", "urlLink", "tabspacing", "tdh", "tdw", "ck", "iurl", "iex", "isize", "oldHtml",
    "newHtml", "oldTextImage", "oldLine", "newLine", "oldRect", "newRect", "oldOpacity", "newOpacity", "oldPoly",
    "newPoly", "newStyle", "oldStyle", "oldAngle", "newAngle", "oldPos", "newPos", "oldZValue", "newZValue",
    "newClosed", "oldWidth", "newWidth", "oldColor", "newColor", "undoIndex", "extra", "si", "ei", "lt"};
// Leaves the low seven bits for the command id: 0x81 is command 1 on a diagram slide, 0x01 the
// same command on a normal one.
constexpr int kDiagramSlide = 0x80;
// The modulus for key bytes, so any byte names a key: with 57 keys, byte 60 gives index 3, "w".
// encode() writes an index as one byte, which limits the table to 256 entries.
constexpr int kKeyCount = int(sizeof(kKeys) / sizeof(kKeys[0]));

// The values are written into the seeds, so their order is part of the byte form. TagCount must
// stay last, since readValue() takes the tag byte modulo it: byte 14 gives 14 % 11 = 3, a string.
enum Tag : quint8 { TInt, TReal, TBool, TString, TBytes, TRect, TLine, TPoint, TColor, TPoints, TInts, TagCount };

// A cursor over the fuzz input, which it borrows and does not own. Running out of input is no
// error: single bytes read as 0 and byte runs come back short, so readValue() needs no length
// checks of its own.
class Reader
{
public:
    Reader(const std::uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    quint8 byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    quint16 u16() { return quint16(byte() | (byte() << 8)); }
    // Low byte first, built up as unsigned because shifting into the sign bit of a signed int is
    // not portable. The bytes 2A 00 00 00 give 42; if the input ends after 2A, the missing bytes
    // count as 0 and the result is the same.
    qint32 i32() { quint32 v = 0; for (int i = 0; i < 4; ++i) v |= quint32(byte()) << (8 * i); return qint32(v); }
    double real()
    {
        quint64 v = 0;
        for (int i = 0; i < 8; ++i)
            v |= quint64(byte()) << (8 * i);
        double d;
        // Copies the bits as they are, so NaN, infinities and denormal numbers also reach the
        // command-map reader.
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
    QByteArray bytes(int n)
    {
        // Clips the wanted length to what is left: 300 asked for with 10 left gives 10. This keeps
        // m_pos from passing m_size, which the subtraction here relies on. The QByteArray below
        // copies the bytes, so a value does not depend on the fuzzer's buffer.
        const size_t take = std::min<size_t>(size_t(n), m_size - std::min(m_pos, m_size));
        QByteArray out(reinterpret_cast<const char*>(m_data + m_pos), int(take));
        m_pos += take;
        return out;
    }

private:
    const std::uint8_t* m_data;
    size_t m_size;
    // Stays at or below m_size: byte() checks before it steps, and bytes() adds no more than
    // remains.
    size_t m_pos = 0;
};

// Reads one tag byte and the payload that belongs to it. There is no failure result: an unknown
// tag wraps round to a known one and a cut payload is filled with zeros, so the fuzzer's changes
// still produce typed values.
QVariant readValue(Reader& in)
{
    switch (in.byte() % TagCount) {
    case TInt: return in.i32();
    case TReal: return in.real();
    case TBool: return bool(in.byte() & 1);
    case TString: return QString::fromUtf8(in.bytes(in.u16()));
    case TBytes: return in.bytes(in.u16());
    // The coordinates go into named variables because declarators are evaluated left to right,
    // while the order of function arguments is unspecified. Reading inside the constructor call
    // could mix up x, y, width and height.
    case TRect: { const double x = in.real(), y = in.real(), w = in.real(), h = in.real(); return QRectF(x, y, w, h); }
    case TLine: { const double a = in.real(), b = in.real(), c = in.real(), d = in.real(); return QLineF(a, b, c, d); }
    case TPoint: { const double x = in.real(), y = in.real(); return QPointF(x, y); }
    case TColor: { const quint8 r = in.byte(), g = in.byte(), b = in.byte(), a = in.byte(); return QColor(r, g, b, a); }
    case TPoints: {
        QVariantList list;
        // The end-of-input check stops a large count from building a long list out of nothing: a
        // count of 65535 with 32 bytes left gives two points of 16 bytes each.
        for (int n = in.u16(); n > 0 && !in.atEnd(); --n) {
            const double x = in.real(), y = in.real();
            list.append(QPointF(x, y));
        }
        return list;
    }
    // After the modulo, TInts is the one tag left for this branch. Its count is a single byte, so
    // a list holds at most 255 numbers.
    default: {
        QVariantList list;
        for (int n = in.byte(); n > 0 && !in.atEnd(); --n)
            list.append(in.i32());
        return list;
    }
    }
}

// The encoder that makes the start corpus: the inverse of readValue for what commands send.
void writeValue(QByteArray& out, const QVariant& v)
{
    auto put32 = [&out](qint32 x) { for (int i = 0; i < 4; ++i) out.append(char((quint32(x) >> (8 * i)) & 0xff)); };
    auto putReal = [&out](double d) { quint64 x; std::memcpy(&x, &d, sizeof x); for (int i = 0; i < 8; ++i) out.append(char((x >> (8 * i)) & 0xff)); };
    // Keeps just the low 16 bits of the length, so strings and byte arrays are cut to 65535 before
    // they get here. A size of 2000 goes out as D0 07.
    auto put16 = [&out](int n) { out.append(char(n & 0xff)); out.append(char((n >> 8) & 0xff)); };
    switch (v.userType()) {
    case QMetaType::Bool: out.append(char(TBool)); out.append(char(v.toBool())); break;
    case QMetaType::Int: case QMetaType::LongLong: out.append(char(TInt)); put32(v.toInt()); break;
    case QMetaType::Double: out.append(char(TReal)); putReal(v.toDouble()); break;
    // The cut counts UTF-8 bytes, not characters, so the length written matches the bytes that
    // follow even for non-ASCII text.
    case QMetaType::QString: { const QByteArray s = v.toString().toUtf8().left(65535); out.append(char(TString)); put16(s.size()); out += s; break; }
    case QMetaType::QByteArray: { const QByteArray s = v.toByteArray().left(65535); out.append(char(TBytes)); put16(s.size()); out += s; break; }
    case QMetaType::QRectF: { const QRectF r = v.toRectF(); out.append(char(TRect)); putReal(r.x()); putReal(r.y()); putReal(r.width()); putReal(r.height()); break; }
    case QMetaType::QLineF: { const QLineF l = v.toLineF(); out.append(char(TLine)); putReal(l.x1()); putReal(l.y1()); putReal(l.x2()); putReal(l.y2()); break; }
    case QMetaType::QPointF: out.append(char(TPoint)); putReal(v.toPointF().x()); putReal(v.toPointF().y()); break;
    case QMetaType::QColor: { const QColor c = v.value<QColor>(); out.append(char(TColor)); out.append(char(c.red())); out.append(char(c.green())); out.append(char(c.blue())); out.append(char(c.alpha())); break; }
    case QMetaType::QVariantList: {
        const QVariantList list = v.toList();
        // The first element decides the form of the whole list. An empty list has none and goes
        // out as TInts with a count of 0.
        const bool points = !list.isEmpty() && list.first().userType() == QMetaType::QPointF;
        out.append(char(points ? TPoints : TInts));
        if (points) {
            put16(list.size());
            for (const QVariant& p : list) { putReal(p.toPointF().x()); putReal(p.toPointF().y()); }
        } else {
            out.append(char(list.size()));
            for (const QVariant& i : list) put32(i.toInt());
        }
        break;
    }
    // A value of another type becomes the integer 0, so its key still appears in the seed and the
    // fuzzer can change the value from there.
    default: out.append(char(TInt)); put32(0); break;
    }
}

// Writes the two header bytes, then key, tag and payload for each entry. Replacing the html of
// item 4 with command 3 starts 03 04 1D 03: command, item, key 29 ("newHtml") and the string tag,
// followed by length and text.
QByteArray encode(int itemId, const QVariantMap& map, bool diagram = false)
{
    QByteArray out;
    out.append(char(map.value("commandId").toInt() | (diagram ? kDiagramSlide : 0)));
    // The id is cut to one byte, which the fuzz entry reads back as signed: -1 goes out as FF and
    // returns as -1.
    out.append(char(itemId));
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Starts at 1 because the command id is already in the header. A key that is not in kKeys
        // is dropped without notice, so a new command's keys have to be added to the table before
        // its seeds carry them.
        for (int k = 1; k < kKeyCount; ++k) {
            if (it.key() == QLatin1String(kKeys[k])) {
                out.append(char(k));
                writeValue(out, it.value());
            }
        }
    }
    return out;
}

// The slides are handed pointers to both members, so a Fixture is declared before its slide and is
// destroyed after it.
struct Fixture
{
    KxTest::RecordingHost host;
    KxTest::FakeWorkbook workbook;
};

// The order matters. Ids go up by two with each add, and seeds() and boundSeeds() rely on the
// ellipse being 0, the polygon 2 and the text 4. The commands put themselves on the slide's undo
// stack, so their pointers are not kept.
void populate(Document* doc)
{
    new AddShapeCommand(doc, doc->createEllipse(QRectF(0, 0, 50, 30), QBrush(Qt::red), QPen(Qt::black), 1), true);
    auto* polygon = doc->createPolygon(Polygon::makeRegularPolygon(QRectF(60, 0, 40, 40), 5), QBrush(), QPen(), 1);
    new AddShapeCommand(doc, polygon, true);
    new AddShapeCommand(doc, doc->createText(QStringLiteral("<p>fuzz</p>"), 1), true);
    new AddShapeCommand(doc, doc->createLine(QLineF(0, 0, 30, 30), QPen(), 1), true);
    new AddShapeCommand(doc, doc->createArrowLine(QLineF(0, 0, 30, 60), QPen(), 1), true);
    // Two separate strokes, so the brush and the highlighter both have a gap in their path.
    QPainterPath path(QPointF(0, 0));
    path.lineTo(10, 10);
    path.moveTo(20, 20);
    path.lineTo(30, 10);
    new AddShapeCommand(doc, doc->createBrush(path, QBrush(), QPen(), 1), true);
    new AddShapeCommand(doc, doc->createHighlighter(path, QPen(Qt::yellow, 15), 1), true);
    new AddShapeCommand(doc, doc->createImage(QPixmap(8, 8), 1), true);
}

// Every diagram kind, and connectors between them.
void populate(BpmnScene* scene)
{
    // The event must be added first and the activity second: diagramSeeds() looks them up as items
    // 0 and 2.
    auto* event = new EventCircle(scene->nextItemId(), Item::EndEventStyle, scene, QRectF(0, 0, 40, 40));
    new AddShapeCommand(scene, event, true);
    auto* task = new ActivityRect(scene->nextItemId(), Item::SubProcessActivityStyle, scene, QRectF(80, 0, 60, 40));
    new AddShapeCommand(scene, task, true);
    auto* gateway = new GatewayDiamond(scene->nextItemId(), -1, scene, QRectF(0, 80, 40, 40));
    new AddShapeCommand(scene, gateway, true);
    auto* data = new Artefact(scene->nextItemId(), Item::DataObjectStyle, scene, QRectF(80, 80, 30, 40));
    new AddShapeCommand(scene, data, true);
    new AddShapeCommand(scene, new ConnectorShape(scene->nextItemId(), Item::MessageFlowStyle, event, task, scene), true);
    // A flow from the gateway to itself, so that routing and removal also meet a connector whose
    // two ends are the same item.
    new AddShapeCommand(scene, new ConnectorShape(scene->nextItemId(), Item::SequenceFlowStyle, gateway, gateway, scene), true);
}

// Maps at and just past the bounds on the work a map may cause (nested tables, long words, html
// naming local files, polygons of many points or a long outline), so the fuzzer starts next to them.
std::vector<QByteArray> boundSeeds()
{
    auto text = [](const QString& html) {
        return QVariantMap{{"commandId", 1}, {"type", 4}, {"o", 1.0}, {"tw", 200.0}, {"h", html}};
    };
    auto tables = [](int depth) {
        // Depth 2 gives one table inside the cell of another, with a single x in the innermost
        // cell.
        return QString("<table><tr><td>").repeated(depth) + "x" + QString("</td></tr></table>").repeated(depth);
    };
    // 4 and 2 are the ids populate() gives the text and the polygon. 40 lies above the ids it
    // hands out, so an add with it does not meet an existing item.
    constexpr int kTextItem = 4, kPolygonItem = 2, kNewItem = 40;
    std::vector<QByteArray> out;
    out.push_back(encode(kNewItem, text(tables(HtmlLimits::kMaxTableNesting))));
    out.push_back(encode(kNewItem, text(tables(HtmlLimits::kMaxTableNesting + 1))));
    out.push_back(encode(kNewItem, text(QString(HtmlLimits::kMaxWordChars, QLatin1Char('w')))));
    out.push_back(encode(kNewItem, text(QStringLiteral("<p>x<img src=\"/dev/zero\"><img src=\"file:///etc/hostname\"></p>"))));
    out.push_back(encode(kTextItem, QVariantMap{{"commandId", 3}, {"newHtml", tables(20)}}));
    // A ring of many points, and four points whose outline is just too long. (A seed at the point
    // bound itself would take 160 KB, and every input the fuzzer makes would grow towards it.)
    constexpr int kRingPoints = 2000;
    QVariantList ring;
    for (int i = 0; i < kRingPoints; ++i) {
        // Spreads the points evenly over a circle of radius 50 about (100, 100): point 500 of 2000
        // is a quarter turn on, at (100, 150).
        const double angle = 2 * M_PI * i / kRingPoints;
        ring.append(QPointF(100 + 50 * std::cos(angle), 100 + 50 * std::sin(angle)));
    }
    out.push_back(encode(kNewItem, QVariantMap{{"commandId", 1}, {"type", 8}, {"o", 1.0}, {"cl", true}, {"st", 0},
                                               {"bs", 1}, {"bc", QColor(Qt::red)}, {"ph", ring}}));
    // A third of the limit for each of the first edges. The last corner lies one unit further
    // down, which lengthens the edges on both sides of it.
    const double side = CommandMapReader::kMaxOutlineLength / 3;
    const QVariantList far{QPointF(0, 0), QPointF(side, 0), QPointF(side, side), QPointF(0, side + 1)};
    out.push_back(encode(kPolygonItem, QVariantMap{{"commandId", 7}, {"newPoly", far}}));
    return out;
}

std::vector<QByteArray> diagramSeeds()
{
    Fixture fixture;
    BpmnScene scene(&fixture.host, &fixture.workbook, 1, QRectF(0, 0, 200, 200), nullptr);
    populate(&scene);
    Item* task = scene.itemById(2);
    new SetShapeRectCommand(&scene, task, task->rect(), QRectF(70, 0, 90, 50), true);
    new MoveShapeCommand(&scene, task, task->pos(), QPointF(5, 30), true);
    // Comes last because it takes the event off the slide. The loop below then encodes the adds
    // from populate() as well as these three commands, in the order they were sent.
    new RemoveShapeCommand(&scene, scene.itemById(0), true);
    std::vector<QByteArray> out;
    for (const auto& sent : fixture.host.sent)
        out.push_back(encode(sent.itemId, sent.map, true));
    return out;
}

std::vector<QByteArray> seeds()
{
    Fixture fixture;
    // Picture 1 is the one the background command below names.
    fixture.workbook.images.insert(1, KxTest::FakeWorkbook::png(QSize(8, 8), Qt::green));
    Document doc(&fixture.host, &fixture.workbook, 1);
    populate(&doc);
    // These static casts are unchecked and hold just as long as populate() keeps its order; a
    // changed order would treat one item type as another.
    Ellipse* e = static_cast<Ellipse*>(doc.itemById(0));
    auto* p = static_cast<Polygon*>(doc.itemById(2));
    auto* t = static_cast<Text*>(doc.itemById(4));
    new SetShapeRectCommand(&doc, e, e->rect(), QRectF(0, 0, 80, 40), true);
    new SetShapePenCommand(&doc, t, t->pen(), QPen(Qt::blue), true);
    new SetShapeTextCommand(&doc, t, t->toHtml(), QStringLiteral("<p>seed</p>"), true);
    new SetShapePolygonCommand(&doc, p, p->polygon(), Polygon::makeRegularPolygon(QRectF(0, 0, 20, 20), 3), true);
    new SetShapeBrushCommand(&doc, e, e->brush(), QBrush(Qt::blue), true);
    new MoveShapeCommand(&doc, e, e->pos(), QPointF(3, 4), true);
    new SetShapeRotateAngleCommand(&doc, p, 0, 45, QPointF(), QPointF(1, 1), true);
    new SetShapeClosedCommand(&doc, p, false, true);
    new MirrorShapeHorizontalCommand(&doc, p, true);
    new SetBackgroundImageCommand(&doc, 1, true);
    new SetBackgroundRectCommand(&doc, doc.sceneRect(), QRectF(0, 0, 300, 200), true);
    // Removing the ellipse stands last, since the commands above still work on it.
    new RemoveShapeCommand(&doc, e, true);
    std::vector<QByteArray> out = diagramSeeds();
    // The temporary vector lives until the loop ends, so its elements can be moved out.
    for (QByteArray& seed : boundSeeds())
        out.push_back(std::move(seed));
    for (const auto& sent : fixture.host.sent)
        out.push_back(encode(sent.itemId, sent.map));
    return out;
}

// Kept on the heap for the whole run: the destructor of QTemporaryDir deletes the folder, and
// libFuzzer reads the seeds after the initializer has returned.
QTemporaryDir* g_corpus = nullptr;
std::vector<char*> g_argv;

} // namespace

// libFuzzer calls this once before the first input. It sets up Qt, writes the seeds to a folder
// and adds that folder to the command line.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed. The fuzzer then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so both must outlive this function.
    static int qtArgc = 1;
    static char name[] = "fuzz_commandmap";
    static char* qtArgv[] = {name, nullptr};
    new QApplication(qtArgc, qtArgv);
    // Start from what our own commands send: write those maps as the first corpus directory.
    g_corpus = new QTemporaryDir;
    int index = 0;
    for (const QByteArray& seed : seeds()) {
        QFile file(g_corpus->filePath(QStringLiteral("seed-%1").arg(index++)));
        if (file.open(QIODevice::WriteOnly))
            file.write(seed);
    }
    static QByteArray corpusPath = g_corpus->path().toLocal8Bit();
    // The caller's array has no room for another entry, so the arguments are copied. The folder
    // goes after those already given, and the closing null keeps the form argv has in main().
    g_argv.assign(*argv, *argv + *argc);
    g_argv.push_back(corpusPath.data());
    g_argv.push_back(nullptr);
    *argc += 1;
    *argv = g_argv.data();
    return 0;
}

// Decodes one input, replays it onto a freshly filled slide and exercises undo, redo and painting.
// Nothing is asserted: a crash, a hang or a sanitizer report is the finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // The header needs a command byte and an item byte; entries are optional.
    if (size < 2)
        return 0;
    Reader in(data, size);
    QVariantMap map;
    const int command = in.byte();
    map.insert(QStringLiteral("commandId"), command & ~kDiagramSlide);
    const int itemId = qint8(in.byte());
    while (!in.atEnd()) {
        const char* key = kKeys[in.byte() % kKeyCount];
        // A repeated key replaces the earlier value. Key 0 can even replace the command id with a
        // value of another type, but the choice of slide below still follows the first byte.
        map.insert(QLatin1String(key), readValue(in));
    }
    Fixture fixture;
    if (command & kDiagramSlide) {
        BpmnScene scene(&fixture.host, &fixture.workbook, 1, QRectF(0, 0, 200, 200), nullptr);
        populate(&scene);
        // The result is ignored because a refused map is a normal outcome. The slide must stay
        // usable either way, which the steps below try out.
        CommandMapReader::replay(&scene, itemId, -1, map, false);
        UndoStack* stack = scene.getUndoStack();
        // Undoes everything, the fixture's own adds included. Undoing leaves count() as it is, so
        // the next line can redo the same commands.
        stack->setIndex(0);
        stack->setIndex(stack->count());
        scene.renderToPixmap();
        return 0;
    }
    // The same picture id as in seeds(), so a seed that names picture 1 finds it here too.
    fixture.workbook.images.insert(1, KxTest::FakeWorkbook::png(QSize(8, 8), Qt::green));
    Document doc(&fixture.host, &fixture.workbook, 1);
    doc.setSceneRect(0, 0, 200, 200);
    populate(&doc);
    CommandMapReader::replay(&doc, itemId, -1, map, false);
    UndoStack* stack = doc.getUndoStack();
    stack->setIndex(0);
    stack->setIndex(stack->count());
    doc.renderToPixmap();
    return 0;
}
