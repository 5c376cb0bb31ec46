/*
 * Moves the toolbar, closes and reopens the overlay three times, and checks both the frame's
 * position and the stored geometry after each round. Comparing the stored bytes with those of the
 * first run catches a drift by the size of the window frame, which would otherwise add up from run
 * to run.
 */
#include "tests/annotation/annotationtestsupport.h"

using namespace AnnotationTest;

// Where the toolbar comes back, run after run, under a window manager that frames it.
class TestAnnotationPlace : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The annotate action's overlay, up until the window manager has framed the toolbar.
    static void annotate(AnnotationToolbar* toolbar)
    {
        toolbar->showAnnotation(true, false);
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible() && toolbar->primaryCanvas()->isVisible(), kExposeMs);
        QVERIFY(QTest::qWaitForWindowExposed(toolbar, kExposeMs));
        // The window manager adds the frame some time after mapping. Until then both corners are
        // equal, and a position read or set would not account for the frame.
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->frameGeometry().topLeft() != toolbar->geometry().topLeft(), kExposeMs);
    }

private slots:
    void toolbarComesBackWhereItWasLeft_data()
    {
        QTest::addColumn<bool>("newToolbar");
        QTest::addColumn<QPoint>("left");
        // A toolbar reopened within one run may remember its place itself, while a new one has
        // just the stored settings to go by.
        QTest::newRow("the same toolbar") << false << QPoint(500, 300);
        QTest::newRow("a toolbar of a new start") << true << QPoint(500, 300);
        QTest::newRow("against the screen's left edge") << false << QPoint(0, 500);
    }
    void toolbarComesBackWhereItWasLeft()
    {
        QFETCH(bool, newToolbar);
        QFETCH(QPoint, left);
        // A settings file per row keeps a place remembered in one row out of the next.
        const QString settingsFile = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".ini");
        // Declared before the toolbar, so it outlives it.
        GrabbingHost host(settingsFile);
        auto toolbar = std::make_unique<AnnotationToolbar>(&host, nullptr);
        host.serve(toolbar.get());

        annotate(toolbar.get());
        toolbar->move(left);
        QTRY_COMPARE_WITH_TIMEOUT(toolbar->frameGeometry().topLeft(), left, kExposeMs);
        QByteArray remembered;
        for (int run = 1; run <= 3; ++run) {
            // The window's close button puts the overlay away and remembers the place, the same
            // place every time.
            toolbar->close();
            QTRY_VERIFY(!toolbar->isVisible());
            const QByteArray stored = host.settings()->value(QStringLiteral("mem_geometry_annotate")).toByteArray();
            QVERIFY(!stored.isEmpty());
            if (run == 1)
                remembered = stored;
            QCOMPARE(stored, remembered);
            if (newToolbar) {
                // The new toolbar is built before the assignment destroys the old one, so both
                // exist for a moment on the same host.
                toolbar = std::make_unique<AnnotationToolbar>(&host, nullptr);
                host.serve(toolbar.get());
            }
            annotate(toolbar.get());
            QTRY_COMPARE_WITH_TIMEOUT(toolbar->frameGeometry().topLeft(), left, kExposeMs);
            screenshot(desktop(), QStringLiteral("annotation-place-%1-%2-%3.png").arg(newToolbar).arg(left.x()).arg(run));
        }
        // The last reopening is closed as well, so the place stored after it is compared too.
        toolbar->close();
        QCOMPARE(host.settings()->value(QStringLiteral("mem_geometry_annotate")).toByteArray(), remembered);
    }
};

KX_ANNOTATION_TEST_MAIN(TestAnnotationPlace)
#include "tst_annotationplace.moc"
