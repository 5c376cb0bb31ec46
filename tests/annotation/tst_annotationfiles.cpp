/*
 * Drives an AnnotationToolbar with mouse clicks, menus and dialogs on two screens, 1920x1080 and
 * 1280x1024, and checks the files and canvases that result. init() builds the toolbar with a fixed
 * clock and a work folder named after the test function, so saved names are predictable. Tests
 * that draw call showOverlay() and then markScreens(), because the strokes need visible canvases
 * with their final sizes. Handlers for menus and for file or input dialogs are registered before
 * the mouse event that opens them, and the results are checked afterwards.
 */
#include "annotation/shapelist.h"
#include "annotation/menutoolbutton.h"

#include "tests/annotation/annotationtestsupport.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/filedialoganswerer.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <unistd.h>

using namespace AnnotationTest;

// Saving the annotated screens side by side as one PNG, the names and folders it goes to, and
// loading such a file back onto the screens it was joined from.
class TestAnnotationFiles : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole run: the settings file and the work folders of all tests
    // lie in it, and it is deleted with the test object.
    QTemporaryDir m_dir;
    // The toolbar is given a raw pointer to this host, so the host has to outlive it.
    std::unique_ptr<GrabbingHost> m_host;
    std::unique_ptr<AnnotationToolbar> m_toolbar;
    // Work folder of the running test function. The data rows of one function share it, since the
    // row's name is not part of the path.
    QString m_work;

    // Finds a button by its object name and gives null if the toolbar has no MenuToolButton of
    // that name.
    MenuToolButton* menuButton(const char* name) const
    {
        return m_toolbar->findChild<MenuToolButton*>(QLatin1String(name));
    }

    // Shows the toolbar with its canvases and waits until they are usable. A failing QTRY check
    // returns from this helper only, not from the test that called it.
    void showOverlay()
    {
        m_toolbar->showAnnotation(true, false);
        QTRY_VERIFY(m_toolbar->isVisible());
        for (int screen = 0; screen < 2; ++screen) {
            QTRY_VERIFY(m_toolbar->canvas(screen)->isVisible());
            // The strokes and the pixel checks are worked out from the screen sizes, so a canvas
            // must cover its screen exactly before anything is drawn.
            QTRY_COMPARE(m_toolbar->canvas(screen)->geometry(), QGuiApplication::screens().at(screen)->geometry());
        }
    }

    // Each screen gets a white page with a mark of its own near its lower right corner.
    void markScreens()
    {
        // One click turns on the white page for both canvases; the loop waits for each to change
        // before drawing on it.
        m_toolbar->findChild<QToolButton*>(QStringLiteral("ToggleWhiteBoardButton"))->click();
        const QList<QColor> colours{QColor(Qt::red), QColor(Qt::blue)};
        for (int screen = 0; screen < 2; ++screen) {
            WhiteBoard* canvas = m_toolbar->canvas(screen);
            QTRY_COMPARE(canvas->backgroundKind(), BackgroundKind::Plain);
            canvas->SetPenColor(colours.at(screen));
            // A level stroke 20 pixels above the lower edge. On the 1920x1080 screen it runs from
            // (1720, 1060) to (1900, 1060), on the 1280x1024 one from (1080, 1004) to (1260,
            // 1004); the tests probe 100 pixels from the right edge, in the middle of it.
            drag(canvas, QPoint(canvas->width() - 200, canvas->height() - 20),
                 QPoint(canvas->width() - 20, canvas->height() - 20));
        }
    }

private slots:
    // Qt Test runs this before each test function, and again before each data row.
    void init()
    {
        m_host = std::make_unique<GrabbingHost>(m_dir.filePath(QStringLiteral("settings.ini")));
        m_toolbar = std::make_unique<AnnotationToolbar>(m_host.get(), nullptr);
        m_host->serve(m_toolbar.get());
        // The fixed time appears in file names day first: 2 October 2016, 14:05:09 gives
        // 02-10-16_14.05.09.
        m_toolbar->setClock([] { return QDateTime(QDate(2016, 10, 2), QTime(14, 5, 9)); });
        m_work = m_dir.filePath(QStringLiteral("work-%1").arg(QTest::currentTestFunction()));
        // The folder need not exist yet: setting it as the working directory creates it, and the
        // tests write straight into it.
        QVERIFY(m_toolbar->setWorkingDirectory(m_work));
    }

    void cleanup()
    {
        // The toolbar goes first because it was built on the host.
        m_toolbar.reset();
        m_host.reset();
        // overrideCursor() is null only when no override is left, so a cursor set while saving or
        // loading must have been restored by now.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Needs a second toolbar, because init() has already moved the folder of m_toolbar. Both share
    // one host, so this also shows that the folder chosen there does not carry over to a new
    // toolbar.
    void foldersStartInTheDataFolder()
    {
        AnnotationToolbar fresh(m_host.get(), nullptr);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/pz5";
        QCOMPARE(fresh.workingDirectory(), data);
        QCOMPARE(fresh.loadPath(), data);
        // The default folder must exist as soon as the toolbar has been built, before anything is
        // saved.
        QVERIFY(QFileInfo(data).isDir());
        QCOMPARE(fresh.fileNamePrefix(), QStringLiteral("Annotation"));
    }

    void saveJoinsTheScreensAtOnce()
    {
        showOverlay();
        markScreens();
        // The main part of the save button: written there and then, under a name from the clock.
        QSignalSpy clicked(menuButton("SaveBGButton"), &QToolButton::clicked);
        // A click at (6, 6) lands on the main part of the button; the tests that want its menu
        // press at (20, 20) instead.
        QTest::mouseClick(menuButton("SaveBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        // The main part saves without the button's ordinary clicked() signal, so code connected to
        // that signal would not hear of it.
        QCOMPARE(clicked.count(), 0);
        const QString file = m_work + QStringLiteral("/Annotation_02-10-16_14.05.09.png");
        // Checked without waiting: the file has to be complete when the mouse click returns.
        QVERIFY(QFileInfo::exists(file));
        const QImage saved(file);
        // The widths add up, 1920 + 1280 = 3200, and the height is that of the taller screen,
        // 1080.
        QCOMPARE(saved.size(), QSize(3200, 1080));
        QCOMPARE(saved.pixelColor(1920 - 100, 1060), QColor(Qt::red));
        // The second screen starts at x = 1920, so its stroke at (1180, 1004) is found at (3100,
        // 1004) in the file.
        QCOMPARE(saved.pixelColor(1920 + 1280 - 100, 1004), QColor(Qt::blue));
        QCOMPARE(saved.pixelColor(1920 + 10, 10), QColor(Qt::white));
        // Below the lower screen nothing was drawn: it is cleared, not left as it happened to be.
        for (const QPoint& below : {QPoint(1920, 1024), QPoint(2560, 1050), QPoint(3199, 1079)})
            QCOMPARE(saved.pixelColor(below), QColor(Qt::white));
        // Nothing of the toolbar is in the picture.
        const QRect toolbar = m_toolbar->frameGeometry();
        // The toolbar's position on the desktop serves directly as a position in the picture,
        // which holds while the screens stand side by side from (0, 0).
        QCOMPARE(saved.pixelColor(toolbar.center()), QColor(Qt::white));
    }

    void nothingDrawnIsNotSaved()
    {
        showOverlay();
        // Waits for the message box, closes it and waits until no modal window is left, so a
        // second box would fail the test. The box must not block the click that raised it, because
        // this runs only after that click has returned.
        const auto toldOnce = [] {
            QMessageBox* told = nullptr;
            QTRY_VERIFY((told = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
            QCOMPARE(told->text(), QStringLiteral("Nothing is drawn on the screen, so there is no annotation to save."));
            told->accept();
            QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        };
        // The camera and Save As say so instead of writing a picture of the bare desktop; Save As
        // asks for no name first.
        QTest::mouseClick(menuButton("SaveBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        toldOnce();
        whenPopup([](QMenu* menu) {
            menu->findChild<QAction*>(QStringLiteral("actionSaveAs"))->trigger();
            menu->close();
        });
        QTest::mousePress(menuButton("SaveBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // A file dialog here instead of the message would not cast to QMessageBox, and the wait
        // would time out.
        toldOnce();
        QCOMPARE(QDir(m_work).entryList(QDir::Files), QStringList());
        // A white page is no drawing either.
        m_toolbar->findChild<QToolButton*>(QStringLiteral("ToggleWhiteBoardButton"))->click();
        // The page has to be in place before the click, or the save would meet the bare desktop a
        // second time.
        QTRY_COMPARE(m_toolbar->primaryCanvas()->backgroundKind(), BackgroundKind::Plain);
        QTest::mouseClick(menuButton("SaveBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        toldOnce();
        QCOMPARE(QDir(m_work).entryList(QDir::Files), QStringList());
    }

    // The joined width is the sum of the widths and the joined height the largest height,
    // whichever side the lower screen is on. For three screens that is 800 + 1024 + 640 = 2464 by
    // 768.
    void composition_data()
    {
        QTest::addColumn<QList<QSize>>("screens");
        QTest::addColumn<QSize>("joined");
        QTest::newRow("one screen") << QList<QSize>{QSize(1280, 1024)} << QSize(1280, 1024);
        QTest::newRow("lower screen right") << QList<QSize>{QSize(1920, 1080), QSize(1280, 1024)} << QSize(3200, 1080);
        QTest::newRow("lower screen left") << QList<QSize>{QSize(1280, 1024), QSize(1920, 1080)} << QSize(3200, 1080);
        QTest::newRow("three") << QList<QSize>{QSize(800, 600), QSize(1024, 768), QSize(640, 480)} << QSize(2464, 768);
    }
    // Calls the static composeScreens() on plain filled images, so layouts other than that of the
    // real screens can be checked without showing the overlay.
    void composition()
    {
        QFETCH(QList<QSize>, screens);
        QFETCH(QSize, joined);
        QList<QImage> pictures;
        for (int i = 0; i < screens.size(); ++i) {
            QImage picture(screens.at(i), QImage::Format_RGB32);
            // Hues 0, 100 and 200 keep up to three pictures apart, so one placed wrongly shows up
            // as a wrong colour.
            picture.fill(QColor::fromHsv(i * 100, 200, 200).rgb());
            // A picture at twice the scale still goes in with all its pixels.
            picture.setDevicePixelRatio(2);
            pictures.append(picture);
        }
        const QImage composed = AnnotationToolbar::composeScreens(pictures);
        QCOMPARE(composed.size(), joined);
        // Left edge of the current picture in the joined one. For the row "three" it takes the
        // values 0, 800 and 1824.
        int x = 0;
        for (int i = 0; i < screens.size(); ++i) {
            const QSize size = screens.at(i);
            const QRgb colour = QColor::fromHsv(i * 100, 200, 200).rgb();
            // The first and last pixel of a picture together prove its position and its unscaled
            // size.
            QCOMPARE(composed.pixel(x, 0), colour);
            QCOMPARE(composed.pixel(x + size.width() - 1, size.height() - 1), colour);
            // Only a picture lower than the tallest leaves a gap below it. In the row "three", the
            // third picture starts at x = 1824 and the pixel at (1824, 480) must be white.
            if (size.height() < joined.height())
                QCOMPARE(composed.pixelColor(x, size.height()), QColor(Qt::white));
            x += size.width();
        }
    }

    void loadCutsTheFileBackIntoScreens()
    {
        showOverlay();
        markScreens();
        QVERIFY(m_toolbar->saveAnnotation(m_work + QStringLiteral("/b.png")));
        // Clears the strokes, so that the colours found later can come only from the file.
        for (int screen = 0; screen < 2; ++screen)
            m_toolbar->canvas(screen)->clearCanvas();

        // The load menu lists the working directory; choosing the file loads it.
        whenPopup([](QMenu* menu) {
            // The file just saved is the only picture in this test's work folder, so it has to be
            // the only entry.
            QCOMPARE(menu->actions().size(), 1);
            menu->actions().at(0)->trigger();
            menu->close();
        });
        QTest::mousePress(menuButton("LoadBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        for (int screen = 0; screen < 2; ++screen) {
            WhiteBoard* canvas = m_toolbar->canvas(screen);
            // The picture may arrive after the menu has closed, so each canvas is waited for
            // before its pixels are read.
            QTRY_COMPARE(canvas->backgroundKind(), BackgroundKind::Loaded);
            QVERIFY(canvas->isVisible());
        }
        const QImage left = m_toolbar->canvas(0)->picture();
        const QImage right = m_toolbar->canvas(1)->picture();
        QCOMPARE(left.pixelColor(1920 - 100, 1060), QColor(Qt::red));
        // Back in the screen's own coordinates: x = 3100 in the file less the 1920 of the first
        // screen is 1180.
        QCOMPARE(right.pixelColor(1280 - 100, 1004), QColor(Qt::blue));
        QCOMPARE(right.pixelColor(10, 10), QColor(Qt::white));
        // Loading starts a new drawing over the picture.
        QVERIFY(m_toolbar->canvas(0)->shapes().isEmpty());
    }

    void loadMenuListsPicturesByName()
    {
        for (const char* name : {"d.jpeg", "c.txt", "b.png", "a.PNG", "e.bmp.txt"}) {
            // Empty files are enough, because the menu lists them without needing a readable
            // picture inside.
            QFile file(m_work + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder with a picture's name must be left out as well.
        QDir(m_work).mkdir(QStringLiteral("folder.png"));
        QStringList listed;
        whenPopup([&listed](QMenu* menu) {
            QCOMPARE(menu->title(), QStringLiteral("Working Directory"));
            for (QAction* action : menu->actions())
                listed << action->text();
            menu->close();
        });
        QTest::mousePress(menuButton("LoadBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // Sorted by name although created in another order. The match is on the last extension and
        // heeds case: a.PNG and e.bmp.txt are not listed.
        QCOMPARE(listed, (QStringList{QStringLiteral("b.png"), QStringLiteral("d.jpeg")}));

        // With no picture there the menu still opens, and says so with an entry that loads nothing.
        for (const char* name : {"d.jpeg", "b.png"})
            QVERIFY(QFile::remove(m_work + QLatin1Char('/') + QLatin1String(name)));
        listed.clear();
        QSize shown;
        whenPopup([&](QMenu* menu) {
            // The size means something only once the menu is on the screen.
            QTRY_VERIFY(menu->isVisible());
            shown = menu->size();
            for (QAction* action : menu->actions())
                listed << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            menu->close();
        });
        QTest::mousePress(menuButton("LoadBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(listed, QStringList{QStringLiteral("No Saved Annotations (off)")});
        // An entry alone does not prove that the user sees one, so the menu must also have a real
        // size; the message prints the size if it has not.
        QVERIFY2(shown.width() > 40 && shown.height() > 10,
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));

        // An unreadable picture changes nothing.
        m_toolbar->primaryCanvas()->SlotBackgroundPlain();
        // The file was removed above. The plain page is set first so that a failed load that
        // touched the background would show as a different kind.
        QVERIFY(!m_toolbar->primaryCanvas()->loadBackgroundFile(QStringLiteral("b.png"), QPoint(0, 0)));
        QCOMPARE(m_toolbar->primaryCanvas()->backgroundKind(), BackgroundKind::Plain);
    }

    void loadDialogRemembersItsFolder()
    {
        showOverlay();
        markScreens();
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(m_toolbar->saveAnnotation(elsewhere + QStringLiteral("/shot.png")));
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            // The dialog opens in the load path, which is kept apart from the working directory.
            QCOMPARE(dialog->directory().absolutePath(), m_toolbar->loadPath());
            QVERIFY(FileDialogAnswerer::acceptWith(dialog, elsewhere + QStringLiteral("/shot.png")));
        });
        QTest::mouseClick(menuButton("LoadBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        QTRY_COMPARE(m_toolbar->canvas(1)->backgroundKind(), BackgroundKind::Loaded);
        QCOMPARE(m_toolbar->canvas(1)->picture().pixelColor(1280 - 100, 1004), QColor(Qt::blue));
        // Choosing a file moves the load path to its folder, while the working directory, where
        // saves go, stays as it was.
        QCOMPARE(m_toolbar->loadPath(), elsewhere);
        QCOMPARE(m_toolbar->workingDirectory(), m_work);
    }

    void saveAsAndItsMenu()
    {
        showOverlay();
        markScreens();
        // The name has no extension and must be used exactly as typed; the picture is still
        // readable, since QImage can tell the format from the content.
        const QString chosen = m_work + QStringLiteral("/chosen name");
        bool answered = false;
        // Opens the save menu and triggers one entry. The caller must register the answer for the
        // dialog first and have it set answered, which is what this waits for.
        const auto fromMenu = [this, &answered](const char* action) {
            answered = false;
            whenPopup([action](QMenu* menu) {
                QCOMPARE(menu->objectName(), QStringLiteral("saveBgButtonMenu"));
                menu->findChild<QAction*>(QLatin1String(action))->trigger();
                menu->close();
            });
            QTest::mousePress(menuButton("SaveBGButton"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
            // The chosen entry's dialog runs once the menu has closed.
            QTRY_VERIFY(answered);
        };

        // Cancelled: nothing is written and nothing is captured.
        whenModal<QFileDialog>([&answered](QFileDialog* dialog) {
            dialog->reject();
            answered = true;
        });
        fromMenu("actionSaveAs");
        QCOMPARE(QDir(m_work).entryList(QDir::Files), QStringList());
        QCOMPARE(m_host->requests, 1);

        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            // Save As proposes the name that a click on the main part would have used.
            QVERIFY(dialog->selectedFiles().first().endsWith(QStringLiteral("Annotation_02-10-16_14.05.09.png")));
            QVERIFY(FileDialogAnswerer::acceptWith(dialog, chosen));
            answered = true;
        });
        fromMenu("actionSaveAs");
        QVERIFY(QFileInfo::exists(chosen));
        QCOMPARE(QImage(chosen).size(), QSize(3200, 1080));
        // The count is the same as before this save, so writing the file made no further request
        // to the host.
        QCOMPARE(m_host->requests, 1);
        // The canvases keep their drawing once, over the background they had.
        QCOMPARE(m_toolbar->canvas(0)->backgroundKind(), BackgroundKind::Plain);
        // One drag made one shape; a save that merged it into the background or added it again
        // would change this number.
        QCOMPARE(m_toolbar->canvas(0)->shapes().size(), 1);

        whenModal<QInputDialog>([&answered](QInputDialog* dialog) {
            QCOMPARE(dialog->textValue(), QStringLiteral("Annotation"));
            dialog->setTextValue(QStringLiteral("Review"));
            static_cast<QDialog*>(dialog)->accept();
            answered = true;
        });
        fromMenu("actionFileNamePrefix");
        QTRY_COMPARE(m_toolbar->fileNamePrefix(), QStringLiteral("Review"));
        // The new prefix applies at once to the next automatic name, with the folder and the time
        // unchanged.
        QCOMPARE(m_toolbar->autoSaveFileName(), m_work + QStringLiteral("/Review_02-10-16_14.05.09.png"));
        // An empty prefix is not taken.
        whenModal<QInputDialog>([&answered](QInputDialog* dialog) {
            dialog->setTextValue(QString());
            static_cast<QDialog*>(dialog)->accept();
            answered = true;
        });
        fromMenu("actionFileNamePrefix");
        // The answer is flagged inside the dialog's handler, so wait for the dialog to go before
        // checking that the prefix stayed.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_toolbar->fileNamePrefix(), QStringLiteral("Review"));

        const QString other = m_dir.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other));
        // As a user picks a folder: into it, then Choose. Selecting the folder by its path from its
        // parent instead depends on whether the dialog's file model has read the parent yet.
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialog->setDirectory(other);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
            answered = true;
        });
        fromMenu("actionSaveWorkFolder");
        QTRY_COMPARE(m_toolbar->workingDirectory(), other);
    }

    // "ABS" is a marker that the test replaces by an absolute path in the temporary folder. The
    // last row asks for a folder below an ordinary file, which cannot be created.
    void workingDirectories_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("taken");
        QTest::newRow("relative, created") << "notes" << true;
        QTest::newRow("relative, nested") << "notes/2016/october" << true;
        QTest::newRow("absolute") << "ABS" << true;
        QTest::newRow("under a file") << "plain.txt/inside" << false;
    }
    void workingDirectories()
    {
        QFETCH(QString, path);
        QFETCH(bool, taken);
        const QString current = QDir::currentPath();
        // Relative paths are resolved against the current directory, so it is moved into the
        // temporary folder to keep the created folders there.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QFile plain(m_dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString asked = path == QLatin1String("ABS") ? m_dir.filePath(QStringLiteral("absolute")) : path;
        // Both results are kept and compared only once the current directory has been put back,
        // because a failing QCOMPARE leaves the function at once.
        const bool done = m_toolbar->setWorkingDirectory(asked);
        const bool loadPathTaken = m_toolbar->setLoadPath(asked);
        const QString expected =
            QDir(m_dir.path()).absoluteFilePath(path == QLatin1String("ABS") ? QStringLiteral("absolute") : path);
        // The program's current directory is nobody's business but its own.
        QCOMPARE(QDir::currentPath(), m_dir.path());
        QVERIFY(QDir::setCurrent(current));
        QCOMPARE(done, taken);
        QCOMPARE(loadPathTaken, taken);
        // A refused path leaves the earlier folder in force, here the one from init().
        QCOMPARE(m_toolbar->workingDirectory(), taken ? expected : m_work);
        // An accepted folder exists afterwards, with its parents: notes/2016/october is made in
        // one call.
        QCOMPARE(QFileInfo(expected).isDir(), taken);
    }

    void saveFailureIsReported_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("read-only file system") << "proc";
        QTest::newRow("name taken by a folder") << "folder";
        QTest::newRow("folder gone") << "gone";
    }
    void saveFailureIsReported()
    {
        QFETCH(QString, obstacle);
        // Nothing is drawn here. saveAnnotation() is called directly and tries to write all the
        // same, unlike the save button, which stops with a message.
        showOverlay();
        QString target = m_toolbar->autoSaveFileName();
        if (obstacle == QLatin1String("proc")) {
            // Nobody, root included, makes files there.
            target = QStringLiteral("/proc/") + QFileInfo(target).fileName();
        } else if (obstacle == QLatin1String("read-only")) {
            // File permissions do not hold root back, so the save would succeed and the row would
            // prove nothing.
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            // Reading and entering the folder stay allowed; only creating files in it is refused.
            QVERIFY(QFile::setPermissions(m_work, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (obstacle == QLatin1String("folder")) {
            // Makes a folder with the very name the picture should get.
            QVERIFY(QDir().mkpath(target));
        } else {
            QVERIFY(QDir(m_work).removeRecursively());
        }
        QString shown;
        // Registered before the save, because the box is shown and answered before
        // saveAnnotation() returns.
        KxTest::whenBoxShown([&shown](QMessageBox* box) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(!m_toolbar->saveAnnotation(target));
        // Done before the checks, since a failing one returns early and would leave the folder
        // read-only for the following rows and for the final clean-up. Where the folder is gone
        // this has no effect.
        QFile::setPermissions(m_work, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(shown.startsWith(QStringLiteral("E3010005: Failed to save to ") + target), qPrintable(shown));
        // Asks for a file and not for mere existence, because in the row with the folder something
        // of that name is still there.
        QVERIFY(!QFileInfo(target).isFile());
        // What is left in the folder is what was there: no half-written picture.
        QCOMPARE(QDir(m_work).entryList(QDir::Files), QStringList());
    }
};

// A Q_OBJECT class defined in a source file needs its moc output included after it, hence the line
// below.
KX_ANNOTATION_TEST_MAIN(TestAnnotationFiles)
#include "tst_annotationfiles.moc"
