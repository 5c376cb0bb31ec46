/*
 * Drives the tabbed workbook widget directly, with a recording host in place of the whiteboard
 * window, and checks its slide ids, tabs, menu, modified flag, thumbnails, sizes and what it saves
 * and loads. A slide is addressed by an id that stays with it, while its tab index changes when
 * tabs move or go, and many tests make the two differ on purpose. The slides' undo stacks join one
 * undo group shared by the test functions, so a scene that outlives its workbook shows up in the
 * stack counts. Removed slides may wait for a deferred delete, which the tests flush before
 * counting or leaving. The host is shared as well, so tests put back the flags and callbacks they
 * set on it.
 */
#include "wbpanelssupport.h"
#include "wbstreamsupport.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/graphicsview.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/ellipse.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/stream/wbdocumentfile.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QContextMenuEvent>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QUndoGroup>
#include <QtTest>

using namespace KxTest;

namespace {

// A window that opens a file into a real workbook, as the whiteboard window does.
class OpeningWindow : public FakeWindow
{
public:
    // The id is fixed because this window holds one workbook at most.
    static constexpr int kOpenedId = 7;
    explicit OpeningWindow(RecordingWorkbookHost* host) : m_host(host) {}
    // Null until the file reader asks for a workbook; the lookups below then answer null or an
    // empty picture instead of reaching into it.
    std::unique_ptr<KX::Workbook> opened;

    bool hasWorkbook(int wb) const override { return opened && wb == kOpenedId; }
    int newWorkbook(const QString& name) override
    {
        // A second call would destroy the workbook opened before, along with its slides.
        opened = std::make_unique<KX::Workbook>(nullptr, m_host, kOpenedId, name, false);
        return kOpenedId;
    }
    KX::GraphicsScene* addSlide(int wb, int slide, int type) override
    {
        // The id and kind are passed on as given, so a reopened slide can be found under the id it
        // had when saved.
        return hasWorkbook(wb) ? opened->addSlideView(slide, type) : nullptr;
    }
    KX::Document* document(int wb, int slide) override { return hasWorkbook(wb) ? opened->document(slide) : nullptr; }
    KX::GraphicsScene* scene(int wb, int slide) override { return hasWorkbook(wb) ? opened->scene(slide) : nullptr; }
    void setImageData(int wb, int id, const QByteArray& data, const QString& format) override
    {
        if (hasWorkbook(wb))
            opened->imageCache().setImageData(id, data, format);
    }
    QPixmap pixmapFromCache(int wb, int id) override { return hasWorkbook(wb) ? opened->pixmapFromCache(id) : QPixmap(); }
    void updateImagesFromCache(int) override {}

private:
    // Not owned. The workbook in "opened" is given this pointer too, so the host must outlive the
    // window.
    RecordingWorkbookHost* m_host;
};

} // namespace

class TestWorkbook : public QObject
{
    Q_OBJECT

private:
    QUndoGroup m_group;
    RecordingWorkbookHost m_host;

    // A test function does not return to the event loop, so objects waiting on deleteLater would
    // stay alive until these events are sent by hand.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Lists the tabs from left to right, so it shows the order of the slides as well as their
    // names.
    static QStringList titles(const KX::Workbook& book)
    {
        QStringList out;
        for (int i = 0; i < book.count(); ++i)
            out << book.tabText(i);
        return out;
    }
    static void addCommand(KX::GraphicsScene* scene)
    {
        // The new command puts itself on the scene's undo stack, which then owns it. One such
        // command is enough to make a slide count as used.
        new KX::UnknownCommand(scene, -1, false, -1, {{QStringLiteral("commandId"), 99}});
    }
    // Opens the slide menu over a tab as a right click does: a press, then the context-menu request.
    static void rightClickTab(KX::Workbook& book, int index)
    {
        const QPoint at = book.tabBar()->tabRect(index).center();
        QTest::mousePress(book.tabBar(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(book.tabBar(), Qt::RightButton, Qt::NoModifier, at);
        // QTest's mouse calls do not produce a context-menu event, so it is sent separately.
        // sendEvent returns only when the event is handled, so a menu opened by it has already
        // closed again.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, book.tabBar()->mapToGlobal(at));
        QApplication::sendEvent(book.tabBar(), &event);
    }

private slots:
    // Has to run before the first workbook is made, since a slide's undo stack joins the group
    // when the slide is created.
    void initTestCase() { KX::UndoStack::setUndoGroup(&m_group); }

    void slideIds_data()
    {
        QTest::addColumn<QList<int>>("requested"); // -1 draws; -2 removes the newest slide
        QTest::addColumn<QList<int>>("expected");  // id of each slide added
        QTest::addColumn<int>("next");
        QTest::newRow("fresh") << QList<int>{-1, -1, -1} << QList<int>{0, 1, 2} << 3;
        // Slides 0 to 4 are drawn and 4 is removed again, yet the next id is 5: an id once given
        // is not drawn a second time.
        QTest::newRow("delete 4 -> 5") << QList<int>{-1, -1, -1, -1, -1, -2} << QList<int>{0, 1, 2, 3, 4} << 5;
        QTest::newRow("explicit 9 -> 10") << QList<int>{-1, 9} << QList<int>{0, 9} << 10;
        // Asking for 1 replaces the slide that had it and does not lower the counter, so the next
        // drawn id is still 3.
        QTest::newRow("explicit below") << QList<int>{-1, -1, -1, 1} << QList<int>{0, 1, 2, 1} << 3;
    }
    void slideIds()
    {
        QFETCH(QList<int>, requested);
        QFETCH(QList<int>, expected);
        QFETCH(int, next);
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("Workbook 1"), false);
        QList<int> got;
        int newest = -1;
        for (int id : requested) {
            if (id == -2) {
                // Takes the slide with this id out of the workbook. A row may use -2 only after a
                // slide was added, as newest starts at -1.
                book.slideById(newest);
                continue;
            }
            if (id != -1)
                book.slideById(id); // an explicit id in use replaces its slide
            newest = book.addSlideView(id, KX::Workbook::WhiteboardSlide)->slideId;
            got << newest;
        }
        QCOMPARE(got, expected);
        // One more drawn id shows where the counter stands after the row's steps.
        QCOMPARE(book.addSlideView(-1, KX::Workbook::WhiteboardSlide)->slideId, next);
        flushDeletes();
    }

    void tabTitlesAndKinds()
    {
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("Workbook 1"), false);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        book.addSlideView(-1, KX::Workbook::BpmnSlide);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        // Numbers run on across both kinds and are the id plus one: the BPMN slide has id 1 and is
        // titled "BPMN Slide2".
        QCOMPARE(titles(book), (QStringList{"slide1", "BPMN Slide2", "slide3"}));
        QVERIFY(book.document(0));
        // A BPMN slide has a scene but no whiteboard document, so callers must expect null here
        // for a slide that exists.
        QVERIFY(!book.document(1));
        QVERIFY(book.scene(1));
        QCOMPARE(book.currentIndex(), 2);
        // An unknown kind is refused with null and leaves no empty tab behind.
        QCOMPARE(book.addSlideView(-1, 7), nullptr);
        QCOMPARE(book.count(), 3);
        // The newest slide's stack is the one the undo group works on.
        QCOMPARE(m_group.activeStack(), book.scene(2)->getUndoStack()->stack());
    }

    void modifiedFlag_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("modified");
        // A new workbook's first slide is not a change worth saving; the second one is.
        QTest::newRow("first slide") << "first" << false;
        QTest::newRow("second slide") << "second" << true;
        QTest::newRow("tab moved onto itself") << "moveSame" << false;
        QTest::newRow("tab moved") << "move" << true;
        // Nothing is removed here, yet the flag is set: the call itself counts as a change.
        QTest::newRow("remove empty slides, none empty") << "removeEmpty" << true;
        QTest::newRow("second slide while loading") << "loading" << false;
        QTest::newRow("viewer workbook") << "viewer" << false;
        QTest::newRow("rename through the slide") << "renameSlide" << true;
    }
    void modifiedFlag()
    {
        QFETCH(QString, action);
        QFETCH(bool, modified);
        // Set before the workbook is made, so that both of its slides are added in the loading
        // state.
        m_host.slides.loading = action == QLatin1String("loading");
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), action == QLatin1String("viewer"));
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        if (action != QLatin1String("first"))
            book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        // Adding the second slide has set the flag, so it is cleared here to show what the action
        // alone does.
        if (action.startsWith(QLatin1String("move")) || action == QLatin1String("removeEmpty")
            || action == QLatin1String("renameSlide"))
            book.setModified(false);
        if (action == QLatin1String("moveSame"))
            book.tabPositionChanged(1, 1);
        if (action == QLatin1String("move"))
            book.moveSlideTab(book.widget(1), 0);
        if (action == QLatin1String("removeEmpty")) {
            // Each slide needs a command, or removeEmptySlides would take it out.
            addCommand(book.scene(0));
            addCommand(book.scene(1));
            book.removeEmptySlides();
            QCOMPARE(book.count(), 2);
            QVERIFY(book.scene(0) && book.scene(1));
        }
        if (action == QLatin1String("renameSlide")) {
            book.renameSlide(1, QStringLiteral("Plan"), true);
            QCOMPARE(book.tabText(1), QStringLiteral("Plan"));
        }
        QCOMPARE(book.isModified(), modified);
        m_host.slides.loading = false;
    }

    // Only the slide with a command stays. It keeps id 1 although its tab is now the first.
    void removeEmptySlidesKeepsUsedOnes()
    {
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        for (int i = 0; i < 3; ++i)
            book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        addCommand(book.scene(1));
        book.removeEmptySlides();
        QCOMPARE(titles(book), QStringList{"slide2"});
        QVERIFY(!book.scene(0) && book.scene(1) && !book.scene(2));
        flushDeletes();
    }

    // Removing a slide takes its scene too: otherwise its stack stays in the window's undo group.
    void removedSlideTakesItsScene()
    {
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        // Counted with the first slide in place, so the difference below comes from the second
        // slide alone.
        const int stacks = m_group.stacks().size();
        QPointer<KX::GraphicsScene> scene = book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        QCOMPARE(m_group.stacks().size(), stacks + 1);
        // The scene is watched through a QPointer and may still exist right after this call; it
        // has to be gone once deferred deletes have run.
        book.slideById(1);
        flushDeletes();
        QVERIFY(scene.isNull());
        QCOMPARE(m_group.stacks().size(), stacks);
    }

    void slideMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("modified");
        QTest::newRow("rename") << "Rename Slide" << "Agenda" << QStringList{"slide1", "Agenda"} << QStringList{} << true;
        // An empty answer stands for cancelling the dialog, as the handler in the test rejects it
        // then.
        QTest::newRow("rename cancelled") << "Rename Slide" << "" << QStringList{"slide1", "slide2"} << QStringList{}
                                          << false;
        // The host hears of the removal while both tabs still exist, so it can still reach the
        // slide.
        QTest::newRow("delete") << "Delete Slide" << "ok" << QStringList{"slide1"}
                                << QStringList{"remove 0 1 with 2 tabs"} << true;
        QTest::newRow("delete cancelled") << "Delete Slide" << "cancel" << QStringList{"slide1", "slide2"}
                                          << QStringList{} << false;
        // The workbook only asks the host to duplicate. The recording host makes no slide, so the
        // titles stay as they were while the flag is set.
        QTest::newRow("duplicate") << "Duplicate Slide" << "" << QStringList{"slide1", "slide2"}
                                   << QStringList{"duplicate 0 1"} << true;
    }
    void slideMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QString, answer);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, calls);
        QFETCH(bool, modified);
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        // The menu is opened over tab 1 while tab 0 is current, so the result shows that it acts
        // on the clicked tab.
        book.setCurrentIndex(0);
        book.setModified(false);
        book.show();
        QVERIFY(QTest::qWaitForWindowExposed(&book));
        m_host.calls.clear();
        // The callback adds the number of tabs at the moment of removal to the call just recorded.
        m_host.onRemove = [this, &book]() { m_host.calls.last() += QStringLiteral(" with %1 tabs").arg(book.count()); };

        int menus = 0;
        // The menu and the dialog run inside the right click, so what answers them must be set up
        // before it.
        chooseFromNextMenu(entry, &menus);
        if (entry == QLatin1String("Rename Slide")) {
            answerNextDialog([answer](QObject* dialog) {
                auto* input = qobject_cast<QInputDialog*>(dialog);
                QCOMPARE(input->textValue(), QStringLiteral("slide2"));
                input->setTextValue(answer);
                answer.isEmpty() ? input->reject() : input->accept();
            });
        } else if (entry == QLatin1String("Delete Slide")) {
            answerNextDialog([answer](QObject* dialog) {
                pressButton(dialog, answer == QLatin1String("ok") ? QMessageBox::Ok : QMessageBox::Cancel);
            });
        }
        rightClickTab(book, 1);
        QCOMPARE(menus, 1);
        QCOMPARE(book.contextIndex(), 1);
        // The fetched column hides the helper of the same name, hence the class name.
        QCOMPARE(TestWorkbook::titles(book), titles);
        QCOMPARE(m_host.calls, calls);
        QCOMPARE(book.isModified(), modified);
        // The callback refers to the local workbook and the host lives on, so it must be dropped
        // before the workbook goes.
        m_host.onRemove = nullptr;
        flushDeletes();
    }

    void viewerWorkbook()
    {
        KX::Workbook book(nullptr, &m_host, 0x10000002, QStringLiteral("Shared"), true);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        // A viewer gets a workbook without menu entries and with views that cannot be edited.
        QVERIFY(book.contextMenu()->actions().isEmpty());
        QVERIFY(!qobject_cast<KX::GraphicsView*>(book.widget(0))->editable);
        book.show();
        QVERIFY(QTest::qWaitForWindowExposed(&book));
        book.setCurrentIndex(1);
        // No menu to choose from: the click only makes the tab current.
        rightClickTab(book, 0);
        QCOMPARE(book.currentIndex(), 0);
        // In a viewer's workbook, showing a slide leaves that slide as the only tab, under a title
        // made from the workbook's name. The other slide loses its tab but not its scene, as the
        // last line checks.
        book.showSlide(book.id(), 1);
        QCOMPARE(titles(book), QStringList{"Shared Slide"});
        QVERIFY(book.scene(0));
    }

    // A slide that fails to write keeps the workbook unsaved and the save reports failure.
    void saveSlides_data()
    {
        QTest::addColumn<int>("refusedSlide");
        QTest::addColumn<bool>("written");
        // No slide has the id -2, so the sink refuses nothing.
        QTest::newRow("all written") << -2 << true;
        QTest::newRow("one refused") << 1 << false;
    }
    void saveSlides()
    {
        QFETCH(int, refusedSlide);
        QFETCH(bool, written);
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        for (int i = 0; i < 3; ++i) {
            // One command per slide, so a slide that was written ends with a saved index of 1.
            addCommand(book.addSlideView(-1, KX::Workbook::WhiteboardSlide));
        }
        QVERIFY(book.isModified());
        CountingSink sink;
        sink.refusedSlide = refusedSlide;
        QString shown;
        if (!written) {
            // Set up only when a failure is expected; the message box blocks inside saveSlideImage
            // until it is answered.
            answerNextDialog([&shown](QObject* dialog) {
                shown = qobject_cast<QMessageBox*>(dialog)->windowTitle() + QLatin1Char('|')
                        + qobject_cast<QMessageBox*>(dialog)->text();
                pressButton(dialog, QMessageBox::Ok);
            });
        }
        QCOMPARE(book.saveSlideImage(&sink, false, 0, false), written);
        QCOMPARE(book.isModified(), !written);
        // One refused slide does not stop the others: with slide 1 refused, slides 0 and 2 are
        // still written, which makes 2.
        QCOMPARE(sink.commands, written ? 3 : 2);
        for (int slide = 0; slide < 3; ++slide)
            QCOMPARE(book.scene(slide)->savedUndoIndex, slide == refusedSlide ? 0 : 1);
        if (!written)
            QCOMPARE(shown, QStringLiteral("Error saving file|E3010005: Failed to save the slide"));
    }

    // A slide a peer made huge still renders into a bounded picture.
    void thumbnailsAreBounded()
    {
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide)->setSceneRect(0, 0, 200000, 100000);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide)->setSceneRect(0, 0, 300, 200);
        // The positions are set against the tab order: the huge slide is tab 0 with position 1, so
        // its thumbnail must come second.
        qobject_cast<KX::GraphicsView*>(book.widget(0))->position = 1;
        qobject_cast<KX::GraphicsView*>(book.widget(1))->position = 0;
        const QList<QPixmap> thumbnails = book.slideThumbnails();
        QCOMPARE(thumbnails.size(), 2);
        // A slide below the limit is rendered at its own size and not enlarged.
        QCOMPARE(thumbnails[0].size(), QSize(300, 200));
        // 200000 by 100000 is two to one, so the width is cut to the limit and the height to half
        // of it.
        QCOMPARE(thumbnails[1].size(), QSize(KX::Workbook::kMaxThumbnailSide, KX::Workbook::kMaxThumbnailSide / 2));
    }

    void resizeAllSlides_data()
    {
        QTest::addColumn<QSizeF>("newSize");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QSizeF>("result");
        QTest::newRow("larger") << QSizeF(800, 600) << "" << false << QSizeF(800, 600);
        QTest::newRow("cuts, yes") << QSizeF(20, 10) << "yes" << true << QSizeF(20, 10);
        // On "no" the current slide must return to 400 by 300 as well, although it already has the
        // new size.
        QTest::newRow("cuts, no") << QSizeF(20, 10) << "no" << true << QSizeF(400, 300);
    }
    void resizeAllSlides()
    {
        QFETCH(QSizeF, newSize);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(QSizeF, result);
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        const QRectF oldRect(0, 0, 400, 300);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide)->setSceneRect(oldRect);
        book.addSlideView(-1, KX::Workbook::WhiteboardSlide)->setSceneRect(oldRect);
        // The slide added last is current, so this changes slide 1 and leaves slide 0 at the old
        // size.
        book.currentView()->setSceneRect(QRectF(QPointF(), newSize)); // the dialog applied it already
        int questions = 0;
        if (asked) {
            answerNextDialog([&questions, answer](QObject* dialog) {
                ++questions;
                pressButton(dialog, answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No);
            });
        }
        book.resizeAllSlides(oldRect, QRectF(QPointF(), newSize));
        // The question is put once for the whole workbook, not once per slide.
        QCOMPARE(questions, asked ? 1 : 0);
        QCOMPARE(book.scene(0)->sceneRect().size(), answer == QLatin1String("no") ? oldRect.size() : newSize);
        QCOMPARE(book.scene(1)->sceneRect().size(), result);
    }

    void descriptionMaps_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QStringList>("keys"); // of each map written, "|" between maps
        // A QVariantMap returns its keys sorted, so these lists are alphabetical whatever the
        // order of writing.
        const QString slide = "name,position,slideRect,thumbnail,undoIndex,undoIndexLimit";
        const QString book = "canEdit,canPrint,canSave,clientInfo,dateCreated,fileName,owner,slideIndex";
        QTest::newRow("document, full") << "document" << true << QStringList{book};
        QTest::newRow("document, short") << "document" << false << QStringList{""};
        QTest::newRow("current slide, full")
            << "slide" << true
            << QStringList{"name,position,slideName,slideRect,thumbnail,undoIndex,undoIndexLimit,workbookName"};
        QTest::newRow("current slide, short") << "slide" << false << QStringList{"slideName,workbookName"};
        // The document's map comes first, followed by one for each slide. Two slides are left by
        // then, so three maps are written.
        QTest::newRow("file, full") << "file" << true << QStringList{book, slide, slide};
        // The short form still writes its three maps, though they are empty.
        QTest::newRow("file, short") << "file" << false << QStringList{"", "", ""};
    }
    void descriptionMaps()
    {
        QFETCH(QString, writer);
        QFETCH(bool, full);
        QFETCH(QStringList, keys);
        m_host.slides.displayName = QStringLiteral("Ann Example");
        m_host.workbookTitle = QStringLiteral("Plans*");
        KX::Workbook book(nullptr, &m_host, 3, QStringLiteral("Plans"), false);
        for (int i = 0; i < 4; ++i)
            book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        // With slides 0 and 1 gone, slides 2 and 3 sit at tabs 0 and 1. A tab index written in
        // place of an id, or the reverse, would therefore be noticed.
        book.slideById(0);
        book.slideById(1);
        addCommand(book.scene(2));
        addCommand(book.scene(2));
        // Two commands with one undone: the index written must be 1 and not the number of
        // commands.
        book.scene(2)->getUndoStack()->setIndex(1);
        book.setCurrentIndex(0);
        MapSink sink;
        if (writer == QLatin1String("document"))
            book.writeDocumentInfo(&sink, QStringLiteral("Plans"), QStringLiteral("Panoptix 5"), full);
        else if (writer == QLatin1String("slide"))
            book.writeCurrentSlideInfo(&sink, book.scene(2), full);
        else
            book.saveAdditionalInfo(&sink, 0, QStringLiteral("/home/ann/plans.kxd"), QStringLiteral("Panoptix 5"), full);
        QStringList written;
        for (const auto& map : sink.maps)
            written << map.map.keys().join(QLatin1Char(','));
        QCOMPARE(written, keys);
        const QVariantMap first = sink.maps.first().map;
        if (writer == QLatin1String("slide")) {
            QCOMPARE(sink.maps.first().slideId, 2);
            // The host's title ends in a star, which must not get into the written name.
            QCOMPARE(first.value("workbookName").toString(), QStringLiteral("Plans"));
            QCOMPARE(first.value("slideName").toString(), QStringLiteral("slide3"));
        }
        if (full && writer != QLatin1String("slide")) {
            // Tab 0 is current and holds slide 2, so the map stores the slide's id.
            QCOMPARE(first.value("slideIndex").toInt(), 2);
            QCOMPARE(first.value("owner").toString(), QStringLiteral("Ann Example"));
        }
        if (full && writer == QLatin1String("slide")) {
            QCOMPARE(first.value("position").toInt(), 0);
            QCOMPARE(first.value("undoIndex").toInt(), 1);
        }
        // Only a full save to a file makes the workbook take over the path; the other writers
        // leave its file name empty.
        QCOMPARE(book.fileName, writer == QLatin1String("file") && full ? QStringLiteral("/home/ann/plans.kxd") : QString());
        m_host.slides.displayName.clear();
        flushDeletes();
    }

    // The maps a file stored in its slides give names, order, sizes and undo states back; a slide
    // size from a file stays within what the resize dialog offers.
    void loadSlidesInfo()
    {
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        for (int i = 0; i < 3; ++i) {
            KX::GraphicsScene* scene = book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
            addCommand(scene);
            addCommand(scene);
        }
        // Each row gives position, name, size, undo index and undo limit for the slide whose id is
        // the row's index.
        const QList<QVariantList> stored{{2, "Intro", QRectF(0, 0, 800, 600), 1, -1},
                                         {0, "Goals", QRectF(0, 0, 1e9, 1e9), 2, 1},
                                         {1, "Plan", QRectF(0, 0, 1, 1), 0, -1}};
        for (int slide = 0; slide < 3; ++slide) {
            const QVariantList& s = stored[slide];
            book.scene(slide)->setSlideInfo({{"position", s[0]}, {"name", s[1]}, {"slideRect", s[2]},
                                             {"undoIndex", s[3]}, {"undoIndexLimit", s[4]}});
        }
        book.setModified(false);
        // Loading renames, moves and resizes slides. The flag keeps these from marking the
        // workbook as changed.
        m_host.slides.loading = true;
        book.loadSlidesInfo(QStringLiteral("/home/ann/plans.kxd"));
        m_host.slides.loading = false;
        // The positions 2, 0 and 1 put slide 1 first, slide 2 next and slide 0 last.
        QCOMPARE(titles(book), (QStringList{"Goals", "Plan", "Intro"}));
        QCOMPARE(book.name, QStringLiteral("/home/ann/plans.kxd"));
        QCOMPARE(book.fileName, QStringLiteral("/home/ann/plans.kxd"));
        QCOMPARE(book.scene(0)->sceneRect(), QRectF(0, 0, 800, 600));
        // The oversized and the tiny rectangle are brought to the largest and the smallest size a
        // slide may have.
        QCOMPARE(book.scene(1)->sceneRect(), QRectF(0, 0, KX::GraphicsScene::kMaxSlideWidth, KX::GraphicsScene::kMaxSlideHeight));
        QCOMPARE(book.scene(2)->sceneRect(), QRectF(0, 0, KX::GraphicsScene::kMinSlideWidth, KX::GraphicsScene::kMinSlideHeight));
        QCOMPARE(book.scene(1)->getUndoStack()->index(), 2);
        // The stored limit of 1 comes back as the hidden index, apart from the index of 2.
        QCOMPARE(book.scene(1)->getUndoStack()->hiddenIndex(), 1);
        QCOMPARE(book.scene(0)->savedUndoIndex, 1);
        QVERIFY(book.hasContent());
        QVERIFY(!book.isModified());
        book.readSlidesInfo();
        // No slide is taken out in between; reading the stored maps again is what turns the answer
        // to false.
        QVERIFY(!book.hasContent());
    }


    // What a workbook shows goes through the document file and comes back: slide names and order,
    // sizes, undo states and pictures.
    void saveAndReopen()
    {
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("Plans"), false);
        // The sizes differ, so slides that were mixed up on the way through the file would be
        // noticed.
        const QList<QRectF> rects{QRectF(0, 0, 800, 600), QRectF(0, 0, 1024, 768), QRectF(0, 0, 640, 480)};
        for (int i = 0; i < 3; ++i) {
            KX::GraphicsScene* scene = book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
            scene->setSceneRect(rects[i]);
            // Slide 0 gets one ellipse, slide 1 two and slide 2 three, so the command counts tell
            // the slides apart.
            for (int n = 0; n <= i; ++n)
                new KX::AddShapeCommand(scene, new KX::Ellipse(-1, KX::Item::SolidStyle, scene, QRectF(10 * n, 5, 20, 20)), false);
        }
        book.renameSlide(0, QStringLiteral("Intro"), true);
        book.renameSlide(1, QStringLiteral("Goals"), true);
        book.renameSlide(2, QStringLiteral("Plan"), true);
        // Tab order and ids differ from here on: the tabs now show slides 2, 0 and 1.
        book.moveSlideTab(book.scene(2)->firstView(), 0);
        // Leaves two of the slide's three commands undone. The file must keep them, so that they
        // can still be redone after opening.
        book.scene(2)->getUndoStack()->setIndex(1);
        const QByteArray picture = FakeWorkbook::png(QSize(6, 4), Qt::darkBlue);
        const int imageId = book.imageCache().addImage(&m_host, 1, picture, QStringLiteral("png"));
        QVERIFY(imageId >= 0);

        KX::WbDocumentContent content;
        content.fileName = QStringLiteral("plans.kxd");
        // The slides are listed by tab, so slide 2 is written first, but each keeps its id.
        for (int i = 0; i < book.count(); ++i)
            content.slides.append({book.sceneAt(i), book.tabText(i)});
        for (int id : book.imageCache().imageIds())
            content.pictures.append({id, book.imageCache().image(id).format, book.imageCache().image(id).data});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plans.kxd"));
        QString error;
        QVERIFY2(KX::WbDocumentFile::save(path, content, &error), qPrintable(error));

        OpeningWindow window(&m_host);
        // The reader's window and the workbook's host each have a loading flag. Both are set until
        // the slide maps have been applied as well.
        window.loading = true;
        m_host.slides.loading = true;
        KX::WhiteboardNetworkCallback receiver(&window, false, -1, -1);
        QCOMPARE(KX::WbDocumentFile::open(path, &receiver), KX::WbDocumentFile::ReadResult::Loaded);
        QVERIFY(window.opened);
        // Opening the file fills the slides with commands and maps; this step then applies the
        // maps, giving names, order, sizes and undo states.
        window.opened->loadSlidesInfo(path);
        m_host.slides.loading = false;
        window.loading = false;
        KX::Workbook& reopened = *window.opened;
        QCOMPARE(titles(reopened), (QStringList{"Plan", "Intro", "Goals"}));
        for (int slide = 0; slide < 3; ++slide) {
            QCOMPARE(reopened.scene(slide)->sceneRect(), rects[slide]);
            // The undone commands are counted too, so slide 2 must come back with all 3.
            QCOMPARE(reopened.scene(slide)->getUndoStack()->count(), slide + 1);
        }
        QCOMPARE(reopened.scene(2)->getUndoStack()->index(), 1);
        QCOMPARE(reopened.scene(0)->getUndoStack()->index(), 1);
        QCOMPARE(reopened.imageCache().image(imageId).data, picture);
        QCOMPARE(reopened.imageCache().image(imageId).format, QStringLiteral("png"));
        // The reference "reopened" is invalid after this. The workbook goes before the flush so
        // that what it leaves for later deletion is freed too.
        window.opened.reset();
        flushDeletes();
    }

    // Makes and deletes 20 workbooks, every second one a viewer's, and expects the shared undo
    // group to be empty. An undo stack leaves its group when destroyed, so a count above 0 means
    // that a scene survived, here or in an earlier test.
    void manyWorkbooksLeaveNothing()
    {
        for (int i = 0; i < 20; ++i) {
            auto* book = new KX::Workbook(nullptr, &m_host, i, QStringLiteral("W%1").arg(i), i % 2 == 1);
            addCommand(book->addSlideView(-1, KX::Workbook::WhiteboardSlide));
            book->addSlideView(-1, KX::Workbook::BpmnSlide);
            book->imageCache().addImage(&m_host, 0, FakeWorkbook::png(QSize(4, 4), Qt::red), QStringLiteral("png"));
            // One slide is removed just before the workbook is deleted, so a slide still waiting
            // for deletion and one still in its tab are both covered.
            book->slideById(0);
            delete book;
        }
        flushDeletes();
        QCOMPARE(m_group.stacks().size(), 0);
    }

    void screenshot()
    {
        KX::Workbook book(nullptr, &m_host, 0, QStringLiteral("W"), false);
        addCommand(book.addSlideView(-1, KX::Workbook::WhiteboardSlide));
        book.addSlideView(-1, KX::Workbook::BpmnSlide);
        KX::GraphicsScene* agenda = book.addSlideView(-1, KX::Workbook::WhiteboardSlide);
        agenda->setSceneRect(0, 0, 600, 340);
        // Drawn straight into the scene without a command, so it is visible but cannot be undone.
        agenda->addEllipse(40, 40, 200, 120, QPen(Qt::darkBlue, 4), QBrush(Qt::yellow));
        book.renameSlide(2, QStringLiteral("Agenda"), true);
        book.resize(640, 420);
        book.show();
        QVERIFY(QTest::qWaitForWindowExposed(&book));
        // Without this variable no picture is saved, and the test only checks that the workbook
        // can be shown. The directory must exist already, as QPixmap's save does not create it.
        const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(book.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/workbook.png")));
    }
};

QTEST_MAIN(TestWorkbook)
#include "tst_wbworkbook.moc"
