/*
 * Exercises a real WorkbookBar against a recording host, checking tabs, ids, the close question,
 * autosave paths and shared workbooks. Tests that need a bar build it on the stack, while the host
 * and the undo group are members and so outlive it. The bar's calls to the host land in a log that
 * init() empties before each test function or table row. For closing and autosavePath, QtTest
 * first runs the slot with the _data suffix and then repeats the test for its rows. Where a close
 * should raise a question, the answer is registered before removeWorkbook is called.
 */
#include "wbpanelssupport.h"

#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"

#include <QTemporaryDir>
#include <QUndoGroup>
#include <QtTest>

using namespace KxTest;
using KX::WorkbookBar;

class TestWorkbookBar : public QObject
{
    Q_OBJECT

private:
    // Registered once for the whole run through a static setter, so it has to live as long as the
    // test object and not just one test.
    QUndoGroup m_group;
    RecordingWorkbookHost m_host;

    // Reads the texts in tab order, so one comparison covers the number, order and names of the
    // tabs.
    static QStringList titles(const WorkbookBar& bar)
    {
        QStringList out;
        for (int i = 0; i < bar.count(); ++i)
            out << bar.tabText(i);
        return out;
    }

private slots:
    void initTestCase() { KX::UndoStack::setUndoGroup(&m_group); }
    void init()
    {
        // The host is shared by all tests, and only its log and save answer are reset here. A test
        // that sets the host's folder has to clear it itself.
        m_host.calls.clear();
        m_host.saveSucceeds = true;
    }

    void idsAndTitles()
    {
        WorkbookBar bar(&m_host);
        // An id of -1 lets the bar choose, and the chosen id is returned. Ids start at 0 but
        // numbered titles at 1, so id 0 becomes "workbook1" and id 1 "workbook2", while "Plan"
        // keeps its name.
        QCOMPARE(bar.newWorkbook(QStringLiteral("workbook"), -1, true, true), 0);
        QCOMPARE(bar.newWorkbook(QStringLiteral("workbook"), -1, true, false), 1);
        QCOMPARE(bar.newWorkbook(QStringLiteral("Plan"), -1, true, false), 2);
        QCOMPARE(titles(bar), (QStringList{"workbook1", "workbook2", "Plan"}));
        QCOMPARE(bar.currentWorkbook()->id(), 2);
        QVERIFY(bar.removeWorkbook(2));
        // The id of a closed workbook is not handed out again: 2 has just been removed, yet the
        // next one is 3.
        QCOMPARE(bar.newWorkbook(QStringLiteral("Next"), -1, true, false), 3);
        // An id passed in is kept as it is and leaves the bar's own numbering alone, so the next
        // own id is 4 and not 0x10000002.
        QCOMPARE(bar.newWorkbook(QStringLiteral("Shared"), 0x10000001, false, false), 0x10000001);
        QCOMPARE(bar.nextWorkbookId(), 4);
        QVERIFY(bar.workbookById(0x10000001)->isReadOnly());
        QVERIFY(!bar.workbookById(99));
        // Lookups below a workbook that does not exist give null or an empty string.
        QCOMPARE(bar.scene(99, 0), nullptr);
        QCOMPARE(bar.slideName(99, 0), QString());
    }

    void closing_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("calls");
        // An empty answer means that no dialog may appear.
        QTest::newRow("unmodified") << false << "" << true << true << QStringList{"remove 0 -1", "actions 0"};
        // The order of the log matters: the save has to come before the removal.
        QTest::newRow("save") << true << "save" << true << true << QStringList{"save 0", "remove 0 -1", "actions 0"};
        // A save that fails keeps the workbook open, so no "remove" entry follows it.
        QTest::newRow("save cancelled") << true << "save" << false << false << QStringList{"save 0", "actions 1"};
        QTest::newRow("discard") << true << "discard" << true << true << QStringList{"remove 0 -1", "actions 0"};
        // Cancelling leaves the log empty; not even the "actions" entry of the other rows appears.
        QTest::newRow("cancel") << true << "cancel" << true << false << QStringList{};
    }
    void closing()
    {
        QFETCH(bool, modified);
        QFETCH(QString, answer);
        QFETCH(bool, saves);
        QFETCH(bool, removed);
        QFETCH(QStringList, calls);
        WorkbookBar bar(&m_host);
        bar.newWorkbook(QStringLiteral("workbook"), -1, true, false);
        bar.addSlideView(0, -1, KX::Workbook::WhiteboardSlide);
        bar.workbookById(0)->setModified(modified);
        m_host.saveSucceeds = saves;
        // Cleared after the setup, so that calls made while creating the workbook and its slide do
        // not mix with those of closing.
        m_host.calls.clear();
        int questions = 0;
        if (!answer.isEmpty()) {
            // The handler runs before removeWorkbook returns, so the captured reference to the
            // local counter is still valid.
            answerNextDialog([&questions, answer](QObject* dialog) {
                ++questions;
                auto* box = qobject_cast<QMessageBox*>(dialog);
                QCOMPARE(box->windowTitle(), QStringLiteral("Close workbook"));
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
                pressButton(dialog, answer == QLatin1String("save")      ? QMessageBox::Save
                                    : answer == QLatin1String("discard") ? QMessageBox::Discard
                                                                         : QMessageBox::Cancel);
            });
        }
        QCOMPARE(bar.removeWorkbook(0), removed);
        // Catches both a missing question and one asked for an unmodified workbook.
        QCOMPARE(questions, answer.isEmpty() ? 0 : 1);
        QCOMPARE(m_host.calls, calls);
        QCOMPARE(bar.count(), removed ? 0 : 1);
        QCOMPARE(bar.workbookById(0) == nullptr, removed);
    }

    // Discarding renames the autosave copy; a name from a peer never leads out of the folder.
    void discardRenamesTheAutosaveCopy()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("pz5/Autosave"));
        QVERIFY(QDir().mkpath(folder));
        m_host.folder = folder;
        WorkbookBar bar(&m_host);
        const int id = bar.newWorkbook(QStringLiteral("../../.config/autostart/x"), -1, true, false);
        bar.addSlideView(id, -1, KX::Workbook::WhiteboardSlide);
        bar.workbookById(id)->setModified(true);
        // Built from the workbook's own name, an empty file name and its id, so that the bar
        // arrives at the same path when it looks for the copy on discard.
        const QString copy = WorkbookBar::autosavePath(folder, bar.workbookById(id)->name, QString(), id);
        // From pz5/Autosave, "../../" would climb to the temporary directory itself; an unchanged
        // parent folder shows that the name did not do so.
        QCOMPARE(QFileInfo(copy).absolutePath(), QDir(folder).absolutePath());
        QFile file(copy);
        // An empty file is enough, since the test checks its name and not its content.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        answerNextDialog([](QObject* dialog) { pressButton(dialog, QMessageBox::Discard); });
        QVERIFY(bar.removeWorkbook(0));
        QVERIFY(!QFile::exists(copy));
        QVERIFY(QFile::exists(copy + QStringLiteral(".bak")));
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"pz5"});
        // The temporary directory goes away at the end of this test, so the shared host must not
        // keep pointing into it.
        m_host.folder.clear();
    }

    // Expected names as patterns: a saved workbook's copy carries a digest of its file's path.
    void autosavePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");
        const QString digest = QStringLiteral("_[0-9a-f]{16}");
        QTest::newRow("never saved") << "workbook1" << "" << 0 << "workbook1_0\\.kxd\\.autosave";
        // With a file name, the copy takes the file's base name, minus the last suffix only, and
        // the digest replaces the id.
        QTest::newRow("file name") << "plan" << "/home/u/plan.v2.kxd" << 1 << "plan\\.v2" + digest + "\\.kxd\\.autosave";
        QTest::newRow("other version, any id") << "plan" << "/home/u/plan.v3.kxd" << 7
                                               << "plan\\.v3" + digest + "\\.kxd\\.autosave";
        QTest::newRow("autosave copy") << "plan (autosave)" << "" << 2 << "plan \\(autosave\\)_2\\.kxd\\.autosave";
        QTest::newRow("peer's file name") << "x" << "/home/u/../../etc/x;y.kxd" << 3 << "x_y" + digest + "\\.kxd\\.autosave";
        // The leading dots are dropped and each slash becomes an underscore; 0x10000000 is written
        // in decimal as 268435456.
        QTest::newRow("peer's name") << "../../.config/autostart/x" << "" << 0x10000000
                                     << "_\\.\\._\\.config_autostart_x_268435456\\.kxd\\.autosave";
        // Nothing is left of a name made of dots, so the file name starts with the underscore
        // before the id.
        QTest::newRow("dots only") << ".." << "" << 2 << "_2\\.kxd\\.autosave";
        // The name is shortened before the id is appended, so long names with the same beginning
        // still differ by id.
        QTest::newRow("long") << QString(300, QLatin1Char('a')) << "" << 3
                              << QString(WorkbookBar::kMaxAutosaveNameLength, QLatin1Char('a')) + "_3\\.kxd\\.autosave";
    }
    void autosavePath()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(int, id);
        QFETCH(QString, expected);
        const QString path = WorkbookBar::autosavePath(QStringLiteral("/tmp/docs/pz5/Autosave"), name, fileName, id);
        // Anchoring makes the pattern cover the whole path, so extra text before or after it fails
        // the row.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("/tmp/docs/pz5/Autosave/") + expected));
        QVERIFY2(pattern.match(path).hasMatch(), qPrintable(path));
    }
    // Two documents of one file name in two folders keep two copies; one file named two ways, one.
    void autosavePathOfTwoFolders()
    {
        const QString folder = QStringLiteral("/tmp/docs/pz5/Autosave");
        const QString home = WorkbookBar::autosavePath(folder, "plan", "/home/u/plan.kxd", 1);
        // The file name and id match the call above, so the folder alone has to make the
        // difference.
        const QString work = WorkbookBar::autosavePath(folder, "plan", "/home/u/work/plan.kxd", 1);
        QVERIFY(home != work);
        // Both the id and the spelling of the path differ from the first call; the result must
        // depend on neither.
        QCOMPARE(WorkbookBar::autosavePath(folder, "plan", "/home/u/work/../plan.kxd", 2), home);
    }

    void viewerWorkbooks()
    {
        WorkbookBar bar(&m_host);
        bar.newWorkbook(QStringLiteral("Mine"), -1, true, false);
        bar.newWorkbook(QStringLiteral("Shared A"), 0x10000001, false, false);
        bar.addSlideView(0x10000001, 0, KX::Workbook::WhiteboardSlide);
        bar.newWorkbook(QStringLiteral("Shared B"), 0x10000002, false, false);
        bar.addSlideView(0x10000002, 3, KX::Workbook::BpmnSlide);
        // Shared workbooks take turns in a single tab: the slide added last is the one shown,
        // while Shared A stays reachable by id.
        QCOMPARE(titles(bar), (QStringList{"Mine", "Shared B"}));
        QVERIFY(bar.hasWorkbooks());
        bar.showSharedWorkbook(0x10000001, 0);
        QCOMPARE(titles(bar), (QStringList{"Mine", "Shared A"}));
        QCOMPARE(bar.workbookById(0x10000001)->tabText(0), QStringLiteral("Shared Slide"));
        bar.showSharedWorkbook(0x10000002, 3);
        QCOMPARE(titles(bar), (QStringList{"Mine", "Shared B"}));
        QCOMPARE(bar.currentScene(), nullptr); // a diagram slide is no whiteboard slide
        // The viewer tab's close button does nothing; closing it from the window asks nothing.
        QVERIFY(!bar.removeWorkbook(1));
        QVERIFY(bar.closeCurrentWorkbook());
        QCOMPARE(titles(bar), QStringList{"Mine"});
        bar.removeSharedWorkbooks();
        QVERIFY(!bar.hasWorkbooks());
        QCOMPARE(bar.sharedScene(), nullptr);
    }

    void lookups()
    {
        WorkbookBar bar(&m_host);
        bar.newWorkbook(QStringLiteral("A"), -1, true, false);
        bar.newWorkbook(QStringLiteral("B"), -1, true, false);
        bar.addSlideView(0, -1, KX::Workbook::WhiteboardSlide);
        bar.addSlideView(1, -1, KX::Workbook::WhiteboardSlide);
        bar.workbookById(1)->fileName = QStringLiteral("/home/u/plans/b.kxd");
        QCOMPARE(bar.workbookIdForFile(QStringLiteral("/home/u/plans/b.kxd")), 1);
        QCOMPARE(bar.workbookIdForFile(QStringLiteral("/home/u/plans/B.kxd")), -1);
        QVERIFY(!bar.anyWorkbookModified());
        bar.workbookById(0)->setModified(true);
        QVERIFY(bar.anyWorkbookModified());
        // An unknown id, here 7, counts as unmodified.
        QVERIFY(bar.isWorkbookModified(0) && !bar.isWorkbookModified(1) && !bar.isWorkbookModified(7));
        bar.renameSlide(1, 0, QStringLiteral("Goals"));
        QCOMPARE(bar.slideName(1, 0), QStringLiteral("Goals"));
        // Workbook 1 was added last and is therefore current, so these calls without an id refer
        // to it.
        QCOMPARE(bar.currentSlideId(), 0);
        QCOMPARE(bar.currentSlideCount(), 1);
        bar.removeSlide(1, 0);
        QCOMPARE(bar.currentSlideCount(), 0);
        // No event loop runs here, so objects handed to deleteLater would linger; this destroys
        // them while the bar still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void resetWorkbooks()
    {
        WorkbookBar bar(&m_host);
        bar.newWorkbook(QStringLiteral("A"), -1, true, false);
        // The pointer is used again after the reset, which clears the marks in place and keeps the
        // workbook, its slide and its image.
        KX::Workbook* book = bar.workbookById(0);
        book->addSlideView(-1, KX::Workbook::WhiteboardSlide)->slideSent = true;
        book->announced = true;
        const int image = book->imageCache().addImage(&m_host, 0, FakeWorkbook::png(QSize(2, 2), Qt::red),
                                                     QStringLiteral("png"));
        // Confirms that the image starts out marked as sent; otherwise the check after the reset
        // would prove nothing.
        QVERIFY(book->imageCache().image(image).sent);
        bar.resetWorkbooks();
        QVERIFY(!book->announced && !book->scene(0)->slideSent && !book->imageCache().image(image).sent);
    }

    void screenshot()
    {
        WorkbookBar bar(&m_host);
        bar.newWorkbook(QStringLiteral("workbook"), -1, true, false);
        bar.addSlideView(0, -1, KX::Workbook::WhiteboardSlide)->setSceneRect(0, 0, 560, 300);
        bar.newWorkbook(QStringLiteral("Quarterly plan"), -1, true, false);
        bar.addSlideView(1, -1, KX::Workbook::WhiteboardSlide)->setSceneRect(0, 0, 560, 300);
        bar.addSlideView(1, -1, KX::Workbook::WhiteboardSlide)->setSceneRect(0, 0, 560, 300);
        bar.newWorkbook(QStringLiteral("Presenter's workbook"), 0x10000001, false, false);
        bar.addSlideView(0x10000001, 0, KX::Workbook::WhiteboardSlide)->setSceneRect(0, 0, 560, 300);
        bar.showSharedWorkbook(0x10000001, 0);
        // Showing the shared slide comes first, so that this call has the last word on which tab
        // is in front.
        bar.setCurrentWorkbook(1);
        bar.resize(640, 420);
        bar.show();
        // The window has to be on screen before it is grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Without the variable the test just shows the window. The directory must already exist,
        // because saving a pixmap does not create it.
        const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(bar.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/workbookbar.png")));
    }
};

// The class is declared in a source file, so the moc output has to be included below for its slots
// to be found.
QTEST_MAIN(TestWorkbookBar)
#include "tst_wbworkbookbar.moc"
