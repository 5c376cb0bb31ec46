// The client's windows as a person sees them, at the scale the suite runs with (QT_SCALE_FACTOR):
// every tool row, palette, menu, mark and dialog shows real pictures and every text whole. With
// KX_SCREENSHOT_DIR set, each is written as gallery-<name>[-<scale>x].png.
#include "tests/mainwindow/pz4bed.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/textfit.h"
#include "tests/voip/phonehost.h"

#include "annotation/annotationtoolbar.h"
#include "app/pzapp.h"
#include "app/singleinstance.h"
#include "platform/audiodevicewatch.h"
#include "core/desktop/pictures.h"
#include "dialogs/login/login.h"
#include "dialogs/support/dialogsupport.h"
#include "engine/capture/captureconfig.h"
#include "engine/share/appchooser.h"
#include "engine/share/screenregionwidget.h"
#include "engine/share/sharelister.h"
#include "mainwindow/pz4class.h"
#include "panels/participanticons.h"
#include "prefs/setup.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxwindowmanager.h"
#include "voip/ui/dialogvoiptuner.h"
#include "whiteboard/items/bpmn/bpmntoolbar.h"
#include "whiteboard/panels/colorpicker.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/window/resetdialog.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QQuickItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QToolBar>

using namespace KxTest;

namespace {

// Points at the application object on main's stack; main sets it before the suite runs, and
// initTestCase hands it to the bed.
pzApp* g_app = nullptr;

// Writes nothing and succeeds when no folder is set, so the checks run the same with or without
// pictures. QVERIFY returns from this helper alone: a failed write marks the test as failed, but
// the calling test goes on.
void save(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    const qreal scale = qApp->devicePixelRatio();
    // At scale 2 in German, the name "support" becomes gallery-support-2x-de.png; at scale 1 in
    // English it stays gallery-support.png. Runs at different scales or languages can therefore
    // share one folder.
    QString suffix = scale > 1 ? QStringLiteral("-%1x").arg(scale) : QString();
    if (pzApp::GetLanguage() != QLatin1String("en"))
        suffix += QLatin1Char('-') + pzApp::GetLanguage();
    // The three texts go into one arg() call, which replaces them in a single pass, so a percent
    // sign in the folder's path is not taken for a placeholder.
    QVERIFY(image.save(QStringLiteral("%1/gallery-%2%3.png").arg(folder, name, suffix)));
}

void save(QWidget* widget, const QString& name)
{
    save(widget->grab().toImage(), name);
}

// Pictures side by side on a light strip, at the size the toolbars show them.
QImage strip(const QList<QIcon>& icons, int side)
{
    // The image is allocated in device pixels, and its ratio is set before the painter opens, so
    // all drawing below uses logical units. Three icons of side 22 need 3 * 28 + 6 = 90 by 34
    // units, which is 180 by 68 pixels at scale 2. They start at x 6, 34 and 62, and the last ends
    // at 84, leaving the same margin of 6 on the right.
    const qreal scale = qApp->devicePixelRatio();
    QImage image(QSize(int(icons.size() * (side + 6) + 6), side + 12) * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0xef, 0xf0, 0xf1));
    QPainter painter(&image);
    for (int i = 0; i < icons.size(); ++i)
        icons.at(i).paint(&painter, QRect(6 + i * (side + 6), 6, side, side));
    return image;
}

// Names a widget for a failure message. One without an object name is described by its class, its
// button text if it is a button, and its parent's object name, so it can still be found.
QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(QLatin1String(widget->metaObject()->className()), button ? button->text() : QString(),
             widget->parentWidget() ? widget->parentWidget()->objectName() : QString());
}

// Tells a visible picture from an empty or nearly transparent one: a single pixel with alpha above
// 64 of 255 is enough. A null icon gives an image of size 0 by 0, so the loops do not run and the
// answer is false. The conversion gives a picture without an alpha channel full opacity, so it
// passes whatever its colours are.
bool painted(const QIcon& icon)
{
    const QImage image = icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64)
                return true;
    return false;
}

// Every entry of `actions` that is not a separator shows a picture.
QStringList withoutPicture(const QList<QAction*>& actions)
{
    // Entries that open a submenu are passed over as well as separators. The rest are reported by
    // object name, or by their text when they have none.
    QStringList missing;
    for (const QAction* action : actions)
        if (!action->isSeparator() && !action->menu() && !painted(action->icon()))
            missing << (action->objectName().isEmpty() ? action->text() : action->objectName());
    return missing;
}

// Sizes the widget to its size hint once it is shown, then waits until the window system has
// exposed it, since a picture or a measurement taken earlier could miss the final layout.
void showWhole(QWidget* widget)
{
    widget->show();
    widget->adjustSize();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}

// A macro rather than a function, so that a failure returns from the test itself and is reported
// at the test's own line. Because it ends the test, the tests save their picture first, and the
// picture of a clipped window is there to look at. The do-while makes it one statement that takes
// a semicolon.
#define KX_VERIFY_FITS(widget)                                                                                          \
    do {                                                                                                                \
        const QStringList clipped = ClippedTexts(widget);                                                               \
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));                                    \
    } while (false)

} // namespace

// Qt Test runs the slots in the order they are declared, between initTestCase and cleanupTestCase.
// The tests that use the main window share the one in m_bed, so they put away the menus, toolbars
// and modes they switched on.
class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DecidePrimaryInstance(false);
        m_bed = std::make_unique<Pz4Bed>(true, true, QUrl(), g_app);
    }
    // Destroys the bed within the run, while the application object in main still exists, instead
    // of leaving it to the suite's destructor.
    void cleanupTestCase() { m_bed.reset(); }

    void whiteboardToolRows()
    {
        QMainWindow window;
        Ui_WhiteBoardWindow form;
        form.setupUi(&window, false);
        window.resize(1100, 700);
        showWhole(&window);
        save(&window, QStringLiteral("whiteboard"));
        QStringList missing;
        for (QToolBar* bar : window.findChildren<QToolBar*>())
            missing << withoutPicture(bar->actions());
        // The check comes after the loop, so one failure lists the bare entries of all the tool
        // bars at once.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        KX_VERIFY_FITS(&window);
    }

    // The colour bar as the board's tool bar holds it: the opacity's label whole over its slider.
    void whiteboardColours()
    {
        QMainWindow window;
        auto* bar = new QToolBar(&window);
        window.addToolBar(bar);
        bar->addWidget(new KX::ColorPicker(bar, nullptr));
        showWhole(&window);
        save(&window, QStringLiteral("whiteboard-colours"));
        KX_VERIFY_FITS(&window);
    }

    void whiteboardPalettes()
    {
        QMainWindow window;
        auto* paint = new KX::DocumentToolBar(&window);
        auto* diagrams = new KX::BpmnToolBar(&window);
        window.addToolBar(Qt::LeftToolBarArea, paint);
        window.addToolBar(Qt::LeftToolBarArea, diagrams);
        window.resize(200, 900);
        showWhole(&window);
        save(&window, QStringLiteral("whiteboard-palettes"));
        QList<QIcon> entries;
        QStringList missing;
        for (QToolButton* button : window.findChildren<QToolButton*>()) {
            // A tool bar has an overflow button of its own among these children, hidden while
            // everything fits; hidden buttons are not judged.
            if (!button->isVisible())
                continue;
            if (!painted(button->icon()))
                missing << button->toolTip();
            // The brush's fill entries have no picture of their own: the shapes' fills show no brush.
            const QString brush = QCoreApplication::translate("KX::DocumentToolBar", "Brush");
            // The brush button is recognised by its translated tool tip, so the comparison also
            // holds when the gallery runs in another language. Its menu is treated as absent: its
            // entries are neither checked nor added to the strip.
            if (QMenu* menu = button->toolTip() == brush ? nullptr : button->menu()) {
                missing << withoutPicture(menu->actions());
                for (QAction* action : menu->actions())
                    if (!action->isSeparator())
                        entries << action->icon();
            }
        }
        // Saved before the check, so that a failing run still leaves a strip in which the gaps can
        // be seen.
        save(strip(entries, 22), QStringLiteral("whiteboard-palette-menus"));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void whiteboardResetDialog()
    {
        KX::ResetDialog dialog(nullptr, nullptr);
        showWhole(&dialog);
        save(&dialog, QStringLiteral("whiteboard-reset"));
        KX_VERIFY_FITS(&dialog);
    }

    void mainWindowActionBarAndMenus()
    {
        pz4* window = m_bed->window;
        window->SlotUpdateActionsWidget(true);
        QList<QIcon> buttons;
        QStringList missing;
        // An action without a button yields null and is passed over, so the strip holds just the
        // buttons that exist.
        for (int which = 0; which < pz4::ActionButtonCount; ++which)
            if (KxPushButton* button = window->GetActionButton(pz4::ActionButton(which))) {
                buttons << button->icon();
                if (!painted(button->icon()))
                    missing << button->objectName();
            }
        save(strip(buttons, 32), QStringLiteral("mainwindow-action-bar"));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

        Ui::pz4Class& ui = m_bed->ui();
        for (QMenu* menu : {ui.menuOptions, ui.menuSelect_Language, ui.menuSetup, ui.menuHelp}) {
            // popup() returns at once, unlike exec(), so the test can wait, take the picture and
            // hide the menu before the next one opens. The object name becomes the file name, as
            // in gallery-menuHelp.png.
            menu->popup(QPoint(20, 20));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            save(menu, menu->objectName());
            menu->hide();
        }
        // The language menu: a flag beside every language that has one, none beside the rest.
        QStringList flagless;
        for (QAction* language : ui.menuSelect_Language->actions())
            if (!language->isSeparator() && !painted(language->icon()))
                flagless << language->objectName();
        // Compares the whole list, so the test fails when a language loses its flag and also when
        // this entry gains one.
        QCOMPARE(flagless, QStringList{QStringLiteral("actionLangNew")});
    }

    // The mini toolbar's texts change while it shows ("Mute" becomes "Unmute"): its last button
    // stays whole.
    void miniToolbar()
    {
        pz4* window = m_bed->window;
        auto* manager = qobject_cast<KX::KxWindowManager*>(window->FindQmlObject(QStringLiteral("windowManager"), "QObject"));
        QObject* options = window->FindQmlObject(QStringLiteral("sessionOptions"), "QObject");
        QVERIFY(manager);
        QVERIFY(options);
        // Starts from the unmuted state before the toolbar is shown, so that the second call below
        // is a real change of text in a visible window.
        QVERIFY(QMetaObject::invokeMethod(options, "SlotLocalMutedChanged", Q_ARG(bool, false)));
        manager->switchToMiniToolbarMode();
        KX::KxDeclarativeView* mini = manager->miniToolbarView();
        QVERIFY(mini);
        QTRY_VERIFY(mini->isVisible() && mini->rootObject());
        QVERIFY(QTest::qWaitForWindowExposed(mini));
        QVERIFY(QMetaObject::invokeMethod(options, "SlotLocalMutedChanged", Q_ARG(bool, true)));
        auto* back = mini->rootObject()->findChild<QQuickItem*>(QStringLiteral("normalButton"));
        auto* mic = mini->rootObject()->findChild<QQuickItem*>(QStringLiteral("micButton"));
        QVERIFY(back);
        QVERIFY(mic);
        // The text is read from the button's first child item, and an empty string stands in while
        // there is none. The macro evaluates the expression again until it matches or times out,
        // so a late update does not fail the test.
        QTRY_COMPARE(mic->childItems().isEmpty() ? QString() : mic->childItems().first()->property("text").toString(),
                     QCoreApplication::translate("MiniToolBar", "Unmute"));
        // Lets pending layout work run first, because the new text can move the button that is
        // measured next.
        QCoreApplication::processEvents();
        // Scene coordinates start at the view's left edge, so the button's right end can be
        // compared with the view's width. The half unit allows for fractional sizes: in a window
        // 300 wide, an end at 300.4 passes and one at 300.6 fails.
        const QRectF shown = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
        QVERIFY2(shown.right() <= mini->width() + 0.5,
                 qPrintable(QStringLiteral("\"Back\" ends at %1, the window at %2").arg(shown.right()).arg(mini->width())));
        save(mini, QStringLiteral("mini-toolbar"));
        manager->switchToNormalWindowMode();
        // Waits until the toolbar is gone, so the following tests find the shared window back in
        // normal mode.
        QTRY_VERIFY(!mini->isVisible());
    }

    void participantMarks()
    {
        QList<QIcon> marks;
        for (const char* name : {"microphone2", "microphone2_off", "hand_stop", "hand_offer", "scroll", "scroll_run",
                                 "magician", "moderate", "moderate_not", "support", "remotecontrol", "remotecontrol_not"}) {
            const QIcon mark = ParticipantIcon(QStringLiteral(":/Images/Resources/%1.png").arg(QLatin1String(name)));
            // The name serves as the failure message, so the test stops at the first mark without
            // a picture and says which one it is.
            QVERIFY2(painted(mark), name);
            marks << mark;
        }
        save(strip(marks, 22), QStringLiteral("participant-marks"));
    }

    void shareChooser()
    {
        // Locals are destroyed in reverse order, so the config and the lister, whose addresses the
        // chooser receives, are declared first and outlive the overlay.
        KX::CaptureConfig live;
        KX::ShareLister lister(&live);
        KX::ScreenRegionWidget overlay;
        overlay.makePrimary();
        auto* chooser = new KX::CAppChooser(&overlay, &live, QString(), &lister);
        // Makes the chooser a top-level window, which can be exposed although the test does not
        // show the overlay. Changing the flags hides a widget, so this has to come before
        // showWhole.
        chooser->setWindowFlags(Qt::Window | Qt::WindowTitleHint);
        overlay.setChooser(chooser);
        chooser->ResetWorkingConfig();
        showWhole(chooser);
        save(chooser, QStringLiteral("share-chooser"));
        QStringList missing;
        for (QToolButton* button : chooser->findChildren<QToolButton*>())
            // Buttons given a text alone ("Stop Sharing") are text buttons.
            if (button->isVisible() && !(button->icon().isNull() && !button->text().isEmpty()) && !painted(button->icon()))
                missing << nameOf(button);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        KX_VERIFY_FITS(chooser);
    }

    void support()
    {
        DialogSupport dialog;
        showWhole(&dialog);
        save(&dialog, QStringLiteral("support"));
        KX_VERIFY_FITS(&dialog);
    }

    void tuningWizard()
    {
        // The tuner is given the host's address, so the host is declared first and destroyed last.
        TestPhoneHost host;
        DialogVoipTuner tuner(&host);
        showWhole(&tuner);
        save(&tuner, QStringLiteral("tuning-wizard"));
        KX_VERIFY_FITS(&tuner);
    }

    void annotationToolbar()
    {
        QWidget* toolbar = m_bed->window->GetAnnotationToolbar();
        QVERIFY(toolbar);
        m_bed->window->SlotShowAnnotationToolBar();
        QVERIFY(QTest::qWaitForWindowExposed(toolbar));
        save(toolbar, QStringLiteral("annotation-toolbar"));
        QStringList missing;
        for (QToolButton* button : toolbar->findChildren<QToolButton*>())
            if (button->isVisible() && !painted(button->icon()))
                missing << button->objectName();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        // The toolbar belongs to the shared window and is used again by the next test, so it is
        // hidden rather than deleted.
        toolbar->hide();
    }

    // The load dialog lists saved annotations with their dates: every column shows its text whole.
    void annotationLoadDialog()
    {
        auto* toolbar = qobject_cast<AnnotationToolbar*>(m_bed->window->GetAnnotationToolbar());
        QVERIFY(toolbar);
        QTemporaryDir folder;
        QImage saved(8, 8, QImage::Format_ARGB32);
        saved.fill(Qt::red);
        QVERIFY(saved.save(folder.filePath(QStringLiteral("Annotation_02-10-16_14.05.09.png"))));
        QVERIFY(toolbar->setLoadPath(folder.path()));
        QStringList clipped;
        bool seen = false;
        // Armed before the slot is called, because the dialog holds up the test until it is
        // closed: the callback runs from the dialog's own event loop, inspects it there and closes
        // it. The captured locals outlive the callback, since the test is still inside the call
        // below.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            auto* details = dialog->findChild<QTreeView*>();
            if (details) {
                // The tree view is the dialog's detailed list, the one with the columns to be
                // measured.
                dialog->setViewMode(QFileDialog::Detail);
                // The file system model reads the folder in the background, so the rows arrive
                // some time after the dialog opens.
                QTRY_VERIFY(details->model() && details->model()->rowCount(details->rootIndex()) > 0);
                QCoreApplication::processEvents();
            }
            // The places beside the list are Qt's own; the list of files is the client's, and it
            // fits once the folder is read.
            // What is still cut after the wait is reported below.
            if (details)
                static_cast<void>(QTest::qWaitFor([&] { return ClippedTexts(details).isEmpty(); }, 5000));
            save(dialog, QStringLiteral("annotation-load"));
            // A missing list is entered as if it were a clipped text, so the check at the end
            // fails instead of passing with nothing measured.
            clipped = details ? ClippedTexts(details) : QStringList{QStringLiteral("no file list")};
            // Ends the dialog's event loop, which lets the call that opened it return.
            dialog->reject();
        });
        QVERIFY(QMetaObject::invokeMethod(toolbar, "SlotLoadFileDialog"));
        // The list of clipped texts is also empty when no dialog was inspected; this flag tells
        // that case from a dialog in which everything fits.
        QVERIFY(seen);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    void preferences()
    {
        Setup* setup = Setup::Instance();
        QVERIFY(setup);
        showWhole(setup);
        for (QTabWidget* tabs : setup->findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                // Only the current page of a tab widget is visible, so each page is brought
                // forward and given its events before it is pictured and measured.
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                save(setup, QStringLiteral("preferences-%1").arg(page));
                KX_VERIFY_FITS(setup);
            }
        }
        setup->hide();
    }

    void startWindow()
    {
        QWidget* login = m_bed->window->GetLoginWindow();
        QVERIFY(login);
        showWhole(login);
        save(login, QStringLiteral("start-window"));
        KX_VERIFY_FITS(login);
        const QList<QPushButton*> setupButtons{login->findChild<QPushButton*>(QStringLiteral("btnPlayTestRecording")),
                                               login->findChild<QPushButton*>(QStringLiteral("btnAudioTuningWizard"))};
        for (QPushButton* button : setupButtons) {
            QVERIFY(button);
            QVERIFY2(painted(button->icon()), qPrintable(button->objectName()));
        }
        // Compares the pixels, since two buttons showing the same picture by mistake would both
        // pass the check above.
        QVERIFY(setupButtons.at(0)->icon().pixmap(22).toImage() != setupButtons.at(1)->icon().pixmap(22).toImage());
        auto* testTab = login->findChild<QPushButton*>(QStringLiteral("testTabButton"));
        QVERIFY(testTab);
        testTab->click();
        // The button becoming visible shows that the click has switched the page, so the picture
        // and the measurement are of the new one.
        QTRY_VERIFY(setupButtons.at(0)->isVisible());
        save(login, QStringLiteral("start-window-test-my-setup"));
        KX_VERIFY_FITS(login);
    }

private:
    std::unique_ptr<Pz4Bed> m_bed;
};

// The order matters: the home is isolated before the settings are opened, and the language is
// stored before the application object is built. Exit code 1 means the settings did not open and 2
// that the language is not in effect; in both cases no test has run.
int main(int argc, char** argv)
{
    KxTest::isolateHome();
    if (settingsOpenApplication(QStringLiteral("PanoptixTestGallery")) != KX::S_OK)
        return 1;
    // The gallery in one of the catalogues' languages (KX_GALLERY_LANGUAGE, a code of the language
    // menu), English by default: the same windows must hold the longer texts.
    const QString language = qEnvironmentVariable("KX_GALLERY_LANGUAGE", QStringLiteral("en"));
    settingsSetValue(QStringLiteral("pref_translation"), language);
    pzApp app(argc, argv);
    // Fixes the logical resolution at 96 dots per inch, so text sizes do not depend on what the
    // screen reports.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    g_app = &app;
    // Without this, a code that has no catalogue could run the gallery with English texts and
    // pass. English itself is exempt from the catalogue check.
    if (pzApp::GetLanguage() != language || (language != QLatin1String("en") && !pzApp::HasTranslation(language)))
        return 2;
    // Declared after the application object, so it is destroyed before it.
    TestGallery suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_gallery.moc"
