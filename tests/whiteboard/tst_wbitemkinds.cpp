// Every item kind and both slide kinds, as the window keeps them: saved and opened again,
// duplicated, and (a whiteboard slide) presented to a viewer in a call.
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbcallsupport.h"
#include "tests/whiteboard/wbfilessupport.h"
#include "whiteboard/document/bpmnscene.h"
#include "whiteboard/items/arrowline.h"
#include "whiteboard/items/bpmn/activityrect.h"
#include "whiteboard/items/bpmn/artefact.h"
#include "whiteboard/items/bpmn/connectorshape.h"
#include "whiteboard/items/bpmn/eventcircle.h"
#include "whiteboard/items/bpmn/gatewaydiamond.h"
#include "whiteboard/items/brush.h"
#include "whiteboard/items/highlighter.h"
#include "whiteboard/items/line.h"
#include "whiteboard/items/polygon.h"
#include "whiteboard/items/text.h"
#include "whiteboard/media/movie.h"
#include "whiteboard/media/movieplayer.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QGraphicsView>
#include <QTemporaryDir>
#include <QtTest>

using namespace KX;
using namespace KxTest;

namespace {

// Upper bound for each wait on the viewer in presented(); the waits end as soon as their condition
// holds.
constexpr int kTimeoutMs = 15000;

// A player that plays nothing: the items' maps are what is compared.
class NullPlayer : public MoviePlayer
{
public:
    void setSource(const QString& s) override { m_source = s; }
    QString sourceFileName() const override { return QString(); }
    void play() override {}
    void pause() override {}
    void stop() override {}
    void seek(qint64) override {}
    qint64 currentTime() const override { return 0; }
    // The state never advances, so an item does not see its movie become ready or fail during a
    // test.
    State state() const override { return LoadingState; }
    QString errorString() const override { return QString(); }
    QWidget* videoWidget() override { return new QWidget; }
    QWidget* seekSlider() override { return new QWidget; }

private:
    QString m_source;
};

QPixmap picture()
{
    // qRgb values can be stored directly in this format. The factors keep each channel in range:
    // 23 * 10 = 230 and 17 * 12 = 204.
    QImage image(24, 18, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 12, 90));
    return QPixmap::fromImage(image);
}

// A shallow V of three points: for y = 140 it runs (10,140), (60,155), (110,140).
QPainterPath stroke(double y)
{
    QPainterPath path(QPointF(10, y));
    path.lineTo(60, y + 15);
    path.lineTo(110, y);
    return path;
}

// One item of every kind a whiteboard slide takes.
void drawEveryKind(Document* slide)
{
    // Nine items of nine different kinds follow. saveAndReopen() and presented() both expect that
    // number, so a kind added here means raising the 9 in each.
    const QPen pen(Qt::darkBlue, 3);
    drawEllipse(slide, QRectF(10, 10, 40, 20));
    slide->addImage(picture(), false, QString(), QPointF(200, 10));
    Text* text = slide->createText(QStringLiteral("Agenda"), 1.0);
    text->setPos(QPointF(20, 200));
    // The pointer is not kept: constructing the command is what puts the item on the slide.
    // drawEllipse() and addImage() above need no such step from the caller.
    new AddShapeCommand(slide, text, true);
    new AddShapeCommand(slide, slide->createLine(QLineF(10, 60, 120, 90), pen, 1.0), true);
    new AddShapeCommand(slide, slide->createArrowLine(QLineF(10, 100, 120, 130), pen, 1.0), true);
    new AddShapeCommand(slide, slide->createBrush(stroke(140), QBrush(Qt::NoBrush), pen, 1.0), true);
    new AddShapeCommand(slide, slide->createPolygon(QPolygonF({QPointF(300, 100), QPointF(360, 160), QPointF(300, 160)}),
                                                    QBrush(Qt::yellow), pen, 1.0),
                        true);
    new AddShapeCommand(slide, slide->createHighlighter(stroke(170), QPen(Qt::yellow, 12), 0.5), true);
    // initTestCase() has already swapped the player factory, so a player made for this item is a
    // NullPlayer and the clip is not loaded.
    auto* movie = new Movie(-1, slide, QString());
    movie->setUrl(QStringLiteral("https://media.example/clip.mp4"));
    movie->setPos(QPointF(400, 200));
    new AddShapeCommand(slide, movie, true);
}

// Every diagram kind: events, a task, a gateway, an artefact and connectors between them.
void drawDiagram(BpmnScene* diagram)
{
    // Six items of five kinds, since two of them are connectors. The shapes come first because a
    // connector takes its two end shapes as arguments.
    auto* start = new EventCircle(diagram->nextItemId(), Item::StartEventStyle, diagram, QRectF(20, 40, 50, 50));
    new AddShapeCommand(diagram, start, true);
    auto* task = new ActivityRect(diagram->nextItemId(), Item::TaskActivityStyle, diagram, QRectF(120, 30, 130, 70));
    new AddShapeCommand(diagram, task, true);
    auto* gate = new GatewayDiamond(diagram->nextItemId(), -1, diagram, QRectF(300, 40, 50, 50));
    new AddShapeCommand(diagram, gate, true);
    new AddShapeCommand(diagram, new Artefact(diagram->nextItemId(), Item::DataObjectStyle, diagram,
                                              QRectF(120, 160, 120, 50)),
                        true);
    new AddShapeCommand(diagram, new ConnectorShape(diagram->nextItemId(), Item::SequenceFlowStyle, start, task, diagram),
                        true);
    new AddShapeCommand(diagram, new ConnectorShape(diagram->nextItemId(), Item::SequenceFlowStyle, task, gate, diagram),
                        true);
}

// The kinds of the items a slide shows, by id.
QMap<int, int> kinds(GraphicsScene* slide)
{
    // Keyed and sorted by id, so two slides compare equal whatever order items() returns. Graphics
    // items for which toItem() gives null are left out.
    QMap<int, int> out;
    for (QGraphicsItem* g : slide->items())
        if (Item* item = slide->toItem(g))
            out.insert(item->itemId, item->itemType());
    return out;
}

// Counts different types, not items: {1: 4, 2: 4, 3: 7} gives 2.
int distinct(const QMap<int, int>& kinds)
{
    // Kept in a variable because both iterators must come from the same list; each call of
    // values() builds a new one.
    const QList<int> values = kinds.values();
    return QSet<int>(values.begin(), values.end()).size();
}

// Plain pointers into the window's workbook, which own nothing. saveAndReopen() removes that
// workbook, so it copies what it needs from the slides beforehand.
struct Board
{
    Document* slide = nullptr;
    BpmnScene* diagram = nullptr;
    Workbook* book = nullptr;
};

// Draws on the slide the window already shows, at index 0, and appends the diagram slide behind it
// at index 1. The reopened file is checked in the same order.
Board drawBoard(SharedWhiteBoard& window)
{
    Board board;
    board.slide = window.currentDocument();
    board.book = window.workbook(board.slide->workbookId());
    drawEveryKind(board.slide);
    board.diagram = qobject_cast<BpmnScene*>(board.book->addSlideView(-1, Workbook::BpmnSlide));
    drawDiagram(board.diagram);
    // Leaves the whiteboard slide current, whichever slide the calls above ended on.
    board.book->setCurrentIndex(0);
    return board;
}

} // namespace

class TestWbItemKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // playerFactory() returns a reference to the one factory the process uses, so the default
        // is kept here and put back by cleanupTestCase().
        m_defaultFactory = Movie::playerFactory();
        Movie::playerFactory() = [] { return new NullPlayer; };
    }
    void cleanupTestCase() { Movie::playerFactory() = m_defaultFactory; }
    void saveAndReopen();
    void duplicate();
    void presented();

private:
    std::function<MoviePlayer*()> m_defaultFactory;
};

// Opened again, both slides show what was saved, of the same kinds, and the next edit counts.
void TestWbItemKinds::saveAndReopen()
{
    HostedWindow w;
    FileDialogs dialogs;
    const Board board = drawBoard(w.window);
    // Checks the starting point: if a drawing helper lost a kind, the comparisons below would
    // still match and prove less than they seem to.
    QCOMPARE(distinct(kinds(board.slide)), 9);
    QCOMPARE(distinct(kinds(board.diagram)), 5);
    // Taken as maps now, because the slides themselves go away with the workbook.
    const QList<QVariantMap> saved{describe(board.slide), describe(board.diagram)};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kinds.kxd"));
    dialogs.choose(path);
    w.window.saveAsDocument();
    // With the workbook gone from the window, what is compared below has to come from the file.
    w.window.removeWorkbookById(board.book->id());

    w.window.openFileFromUrl(path);
    Workbook* opened = w.window.workbookBar()->currentWorkbook();
    QVERIFY(opened && opened->fileName == path);
    QCOMPARE(opened->count(), 2);
    QCOMPARE(opened->sceneAt(0)->slideKind(), int(Workbook::WhiteboardSlide));
    QCOMPARE(opened->sceneAt(1)->slideKind(), int(Workbook::BpmnSlide));
    QCOMPARE(describe(opened->sceneAt(0)), saved.at(0));
    QCOMPARE(describe(opened->sceneAt(1)), saved.at(1));
    // Opening must not count as an edit, while the ellipse drawn next must.
    QVERIFY(!opened->isModified());
    drawEllipse(qobject_cast<Document*>(opened->sceneAt(0)), QRectF(5, 5, 10, 10));
    QVERIFY(opened->isModified());
}

// A copy of each slide is a slide of the same kind with the same items.
void TestWbItemKinds::duplicate()
{
    HostedWindow w;
    const Board board = drawBoard(w.window);
    // The casts give both entries one type, which a braced list needs for its element type to be
    // deduced.
    for (GraphicsScene* source : {static_cast<GraphicsScene*>(board.slide), static_cast<GraphicsScene*>(board.diagram)}) {
        // Also the index the copy gets, as it is appended: the first round goes from 2 slides to 3
        // with the copy at 2, the second from 3 to 4 with the copy at 3.
        const int before = board.book->count();
        w.window.duplicateSlide(board.book->id(), source->slideId, -1, -1, QString(), -1);
        QCOMPARE(board.book->count(), before + 1);
        GraphicsScene* copy = board.book->sceneAt(before);
        QCOMPARE(copy->slideKind(), source->slideKind());
        QCOMPARE(describe(copy), describe(source));
    }
}

// The viewer's copy of the presented slide holds every item, of the same kinds, the video too.
// Diagram slides are not presented (only whiteboard slides are); theirs is the stream of duplicate.
void TestWbItemKinds::presented()
{
    PresentingPair call;
    QVERIFY(call.Stand());
    SharedWhiteBoard& presenter = call.presenter->window();
    SharedWhiteBoard& viewer = call.viewer->window();
    Document* own = presenter.currentDocument();
    // Looks the slide up afresh on each call, since it is null until the viewer has received it.
    // The viewer files the workbook under an id derived from the presenter's, while the slide id
    // is the same on both sides.
    const auto copy = [&] { return viewer.document(WhiteboardNetworkCallback::remoteId(own->workbookId()), own->slideId); };
    // Must succeed before anything is drawn: kinds() reads through the pointer, and the items are
    // meant to arrive while the slide is already presented.
    QTRY_VERIFY_WITH_TIMEOUT(copy(), kTimeoutMs);
    drawEveryKind(own);
    // Polled because the items take time to arrive. Ids and kinds have to agree; position and look
    // are not compared.
    QTRY_COMPARE_WITH_TIMEOUT(kinds(copy()), kinds(own), kTimeoutMs);
    QCOMPARE(distinct(kinds(copy())), 9);
}

KX_TEST_MAIN_ISOLATED(TestWbItemKinds)
#include "tst_wbitemkinds.moc"
