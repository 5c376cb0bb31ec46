// The language menu and the retranslation it starts, the edition's reaction, the Audio menu and
// what the session and recording lists put in the dial fields.
#include "tests/mainwindow/pz4bed.h"

#include "core/desktop/pictures.h"

#include "app/launchname.h"
#include "app/pzapp.h"
#include "app/singleinstance.h"
#include "dialogs/kxtranslator.h"
#include "platform/audiodevicewatch.h"
#include "panels/kxlineedit.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxwindowmanager.h"
#include "server/crecordedsession.h"
#include "voip/ui/incomingdialog.h"

#include "core/services/appversion.h"
#include "core/services/platformutils.h"

#include "tests/support/isolatedhome.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtMath>

using namespace KxTest;

struct Pz4TestAccess
{
    static void SetModerator(pz4* window, bool moderator) { window->moderator = moderator; }
};

namespace {

pzApp* g_app = nullptr;

// A language the client carries no catalogue of (a translation of the user's own): every text in it
// carries the language's code, so the suite tells which language is in force.
class TaggingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString code = pzApp::GetLanguage();
        if (!source || !*source || code == QLatin1String("en"))
            return QString();
        return QStringLiteral("[%1] %2").arg(code, QString::fromUtf8(source));
    }
};

// What the user reads in `code`: the carried catalogue's text, the tagging translator's where the
// client carries none, the program's own English for English.
QString expected(const QString& code, const char* context, const char* source)
{
    if (code == QLatin1String("en"))
        return QString::fromUtf8(source);
    QTranslator catalogue;
    if (catalogue.load(QStringLiteral(":/lang_%1.qm").arg(code))) {
        const QString text = catalogue.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("[%1] %2").arg(code, QString::fromUtf8(source));
}

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// An install whose translations folder holds a catalogue for each of `codes`: a catalogue with no
// messages, so a language the client carries none of shows the tagging translator's texts.
void installCatalogues(const QString& root, const QStringList& codes)
{
    const QString folder = root + QStringLiteral("/share/panoptix/translations");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/bin")));
    static const char kMagic[] = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd";
    for (const QString& code : codes) {
        QFile file(folder + QStringLiteral("/lang_%1.qm").arg(code));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kMagic, sizeof kMagic - 1), qint64(sizeof kMagic - 1));
    }
    SetProgramPaths(root + QStringLiteral("/bin/panoptix"));
}

void saveShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name);
}

} // namespace

class TestPz4Language : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void inForceAtStart();
    void languages_data();
    void languages();
    void uninstalledLanguageIsTold_data();
    void uninstalledLanguageIsTold();
    void damagedNewTranslationIsTold();
    void audioMenu_data();
    void audioMenu();
    void editionChange();
    void listsFillTheDialFields();
    void whatsNewRestartAndAnnotationSettings();
    void viewsFollowTheLanguage();
    void miniToolbarKeepsItsButtons();

private:
    std::unique_ptr<Pz4Bed> m_bed;
    TaggingTranslator m_translations;
    QTemporaryDir m_install;
};

void TestPz4Language::initTestCase()
{
    // No second grab of the global keys beside the other suites on this display.
    DecidePrimaryInstance(false);
    m_bed = std::make_unique<Pz4Bed>(true, true, QUrl(), g_app);
    QCoreApplication::installTranslator(&m_translations);
    installCatalogues(m_install.path(), {"new"});
}

void TestPz4Language::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translations);
    m_bed.reset();
}

// A fresh window ticks the language its texts are in: the program's own English, no catalogue loaded.
void TestPz4Language::inForceAtStart()
{
    for (QAction* each : m_bed->window->findChildren<QAction*>(QRegularExpression(QStringLiteral("^actionLang"))))
        QCOMPARE(each->isChecked(), each->objectName() == QLatin1String("actionLangEnglish"));
    QVERIFY(iconImage(m_bed->ui().actionLangEnglish->icon()) != iconImage(KX::Picture(QStringLiteral("flag_usa.png"))));
    // As the user sees it: the names, and the tick over English's flag.
    QMenu* menu = m_bed->ui().menuSelect_Language;
    menu->popup(QPoint(0, 0));
    if (QTest::qWaitForWindowExposed(menu))
        saveShot(menu, QStringLiteral("pz4-language-menu.png"));
    menu->hide();
}

void TestPz4Language::languages_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("flag");

    QTest::newRow("Polish") << "SlotActionLangPolish()" << "pl" << "actionLangPolish" << "flag_poland.png";
    QTest::newRow("Korean") << "SlotActionLangKorean()" << "ko" << "actionLangKorean" << "korea.png";
    QTest::newRow("Chinese") << "SlotActionLangChinese()" << "cn" << "actionLangChinese" << "china.jpg";
    // A language without a flag shows no picture beside its name.
    QTest::newRow("new") << "SlotActionLangNew()" << "new" << "actionLangNew" << QString();
    QTest::newRow("Portuguese") << "SlotActionLangPortuguese()" << "pt" << "actionLangPortuguese"
                                << "flag_portugal.png";
    QTest::newRow("Portuguese again") << "SlotActionLangPortuguese()" << "pt" << "actionLangPortuguese"
                                      << "flag_portugal.png";
    QTest::newRow("English") << "SlotActionLangEnglish()" << "en" << "actionLangEnglish" << "flag_usa.png";
}

void TestPz4Language::languages()
{
    QFETCH(QString, slot);
    QFETCH(QString, code);
    QFETCH(QString, action);
    QFETCH(QString, flag);
    pz4* window = m_bed->window;
    InComingDialog* dialog = window->GetIncomingDialog();
    dialog->show();
    QSignalSpy retranslated(window->Translator(), &KX::KxTranslator::retranslate);
    // A text the language change event alone would leave: only the window's retranslation mends it.
    m_bed->ui().menuAudio->setTitle(QStringLiteral("stale"));

    QVERIFY(QMetaObject::invokeMethod(window, slot.left(slot.indexOf(QLatin1Char('('))).toLatin1().constData()));
    QCOMPARE(pzApp::GetLanguage(), code);
    QCOMPARE(m_bed->ui().menuAudio->title(), expected(code, "pz4Class", "&Audio"));
    QCOMPARE(dialog->windowTitle(), expected(code, "InComingDialogClass", "Answer Incoming Call?"));
    // A box's standard buttons are Qt's own texts: in the language too, from Qt's catalogues.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text();
    if (code != QLatin1String("en") && code != QLatin1String("new")) {
        QVERIFY2(m_bed->ui().menuAudio->title() != QLatin1String("&Audio"), qPrintable(code));
        QVERIFY2(yes != QLatin1String("&Yes") && !yes.isEmpty(), qPrintable(yes));
    } else {
        QCOMPARE(yes, expected(code, "QPlatformTheme", "&Yes"));
    }
    QCOMPARE(retranslated.count(), 1);

    for (QAction* each : window->findChildren<QAction*>(QRegularExpression(QStringLiteral("^actionLang"))))
        QCOMPARE(each->isChecked(), each->objectName() == action);
    // The tick shows in the entry's picture, over its flag; English not in force shows its flag.
    QAction* ticked = window->findChild<QAction*>(action);
    QVERIFY(!ticked->icon().isNull());
    if (!flag.isEmpty())
        QVERIFY(iconImage(ticked->icon()) != iconImage(KX::Picture(flag)));
    if (code != QLatin1String("en"))
        QCOMPARE(iconImage(m_bed->ui().actionLangEnglish->icon()), iconImage(KX::Picture(QStringLiteral("flag_usa.png"))));
    if (flag.isEmpty()) {
        QVERIFY(m_bed->ui().menuSelect_Language->icon().isNull());
    } else {
        QVERIFY(!KX::Picture(flag).isNull());
        QCOMPARE(iconImage(m_bed->ui().menuSelect_Language->icon()), iconImage(KX::Picture(flag)));
    }

    if (code == QLatin1String("pl")) {
        m_bed->ui().menuBar->adjustSize();
        saveShot(m_bed->ui().menuBar, QStringLiteral("pz4-language-menubar-pl.png"));
        saveShot(dialog, QStringLiteral("pz4-language-incoming-pl.png"));
    }
    dialog->hide();
}

void TestPz4Language::uninstalledLanguageIsTold_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");

    // The four languages the client carries are never missing; a translation of the user's own: where to put it.
    QTest::newRow("New Translation") << "actionLangNew"
                                     << "No new translation is installed. Put your translation file lang_new.qm "
                                        "into the folder\n%1\nand choose New Translation again.";
}

void TestPz4Language::uninstalledLanguageIsTold()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    // An install whose translations folder holds no catalogue, as the client's own build does.
    QTemporaryDir bare;
    installCatalogues(bare.path(), {});
    const QString folder = QDir::toNativeSeparators(bare.path() + QStringLiteral("/share/panoptix/translations/"));
    pz4* window = m_bed->window;
    QVERIFY(QMetaObject::invokeMethod(window, "SlotActionLangEnglish"));
    QAction* entry = window->findChild<QAction*>(action);
    QVERIFY(entry);

    BoxCollector boxes;
    // As the menu does: a checkable entry takes its tick before it runs.
    entry->trigger();
    QCOMPARE(boxes.texts, QStringList{message.arg(folder)});
    QCOMPARE(pzApp::GetLanguage(), QStringLiteral("en"));
    QCOMPARE(settingsGetString(QStringLiteral("pref_translation"), QString(), false), QStringLiteral("en"));
    QCOMPARE(m_bed->ui().menuAudio->title(), QStringLiteral("&Audio"));
    for (QAction* each : window->findChildren<QAction*>(QRegularExpression(QStringLiteral("^actionLang"))))
        QCOMPARE(each->isChecked(), each->objectName() == QLatin1String("actionLangEnglish"));

    // A translation of the user's own an earlier run kept, whose file is gone since: the start-up
    // load leaves the texts in the program's own English, and English is the entry ticked.
    g_app->LoadTranslation(QStringLiteral("new"));
    window->Retranslate();
    for (QAction* each : window->findChildren<QAction*>(QRegularExpression(QStringLiteral("^actionLang"))))
        QCOMPARE(each->isChecked(), each->objectName() == QLatin1String("actionLangEnglish"));
    g_app->LoadTranslation(QStringLiteral("en"));
    window->Retranslate();
    installCatalogues(m_install.path(), {});

    // The user's locale name loads its language's carried catalogue: that language is the one ticked.
    g_app->LoadTranslation(QStringLiteral("pl_PL"));
    window->Retranslate();
    QCOMPARE(m_bed->ui().menuAudio->title(), expected(QStringLiteral("pl"), "pz4Class", "&Audio"));
    for (QAction* each : window->findChildren<QAction*>(QRegularExpression(QStringLiteral("^actionLang"))))
        QCOMPARE(each->isChecked(), each->objectName() == QLatin1String("actionLangPolish"));
    g_app->LoadTranslation(QStringLiteral("en"));
    window->Retranslate();
}

// A lang_new.qm that is there but does not load is told as damaged, with where it lies; the
// language in force stays.
void TestPz4Language::damagedNewTranslationIsTold()
{
    QTemporaryDir install;
    installCatalogues(install.path(), {});
    const QString file = install.path() + QStringLiteral("/share/panoptix/translations/lang_new.qm");
    {
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a catalogue at all");
    }
    pz4* window = m_bed->window;
    QVERIFY(QMetaObject::invokeMethod(window, "SlotActionLangEnglish"));
    BoxCollector boxes;
    m_bed->ui().actionLangNew->trigger();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QLatin1String("damaged")), qPrintable(boxes.texts.first()));
    QVERIFY2(boxes.texts.first().contains(QDir::toNativeSeparators(file)), qPrintable(boxes.texts.first()));
    QVERIFY(!boxes.texts.first().contains(QLatin1String("No new translation is installed")));
    QCOMPARE(pzApp::GetLanguage(), QStringLiteral("en"));
    QCOMPARE(m_bed->ui().menuAudio->title(), QStringLiteral("&Audio"));
    installCatalogues(m_install.path(), {});
}

void TestPz4Language::audioMenu_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("voiceCall");
    QTest::addColumn<bool>("moderator");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("muteEnabled");

    QTest::newRow("wrf: devices only") << "wrf" << true << true << 3 << false;
    QTest::newRow("no call") << "pz5" << false << true << 5 << false;
    QTest::newRow("call, not a moderator") << "pz5" << true << false << 5 << false;
    QTest::newRow("call, moderator") << "pz5" << true << true << 5 << true;
    QTest::newRow("back to wrf") << "wrf" << true << true << 3 << false;
}

void TestPz4Language::audioMenu()
{
    QFETCH(QString, edition);
    QFETCH(bool, voiceCall);
    QFETCH(bool, moderator);
    QFETCH(int, entries);
    QFETCH(bool, muteEnabled);
    settingsSetValue(QStringLiteral("pref_acctSkin"), edition);
    m_bed->agent->callActive = voiceCall;
    Pz4TestAccess::SetModerator(m_bed->window, moderator);

    QMenu* menu = m_bed->ui().menuAudio;
    emit menu->aboutToShow();
    emit menu->aboutToShow();
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), entries);
    QVERIFY(actions[0]->menu() && actions[1]->menu());
    QCOMPARE(actions[0]->text(), QStringLiteral("&Microphone"));
    QCOMPARE(actions[1]->text(), QStringLiteral("&Speakers"));
    QVERIFY(actions[2]->isSeparator());
    if (entries > 3) {
        QCOMPARE(actions[3]->text(), QStringLiteral("&Mute All Participants"));
        QCOMPARE(actions[4]->text(), QStringLiteral("&Unmute All Participants"));
        QCOMPARE(actions[3]->isEnabled(), muteEnabled);
        QCOMPARE(actions[4]->isEnabled(), muteEnabled);
    }
    m_bed->agent->callActive = false;
    Pz4TestAccess::SetModerator(m_bed->window, false);
}

void TestPz4Language::editionChange()
{
    Setup::SetEnablePhone(false, true);
    settingsSetValue(QStringLiteral("pref_acctSkin"), QStringLiteral("wrf"));
    m_bed->window->SlotNewSkin();
    QVERIFY(!m_bed->ui().actionPhone->isVisible());
    QVERIFY(m_bed->ui().actionHandRaise->isVisible());
    Setup::SetEnablePhone(true, true);
    settingsSetValue(QStringLiteral("pref_acctSkin"), QStringLiteral("pz5"));
    m_bed->window->SlotNewSkin();
    QVERIFY(m_bed->ui().actionPhone->isVisible());
}

void TestPz4Language::listsFillTheDialFields()
{
    CPlannedSession planned;
    planned.accessCode = QStringLiteral("8675309");
    m_bed->window->SlotSelectSession(planned);
    QCOMPARE(m_bed->ui().editNumber->text(), planned.accessCode);
    // Selecting never opens a dialog (the login window, shown since start-up, is not one).
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY(!modal || modal == m_bed->window->GetLoginWindow());

    CRecordedSession recording;
    recording.number = QStringLiteral("4242");
    m_bed->window->SlotSelectSession(recording);
    QCOMPARE(m_bed->ui().editNumber->text(), recording.number);
    m_bed->window->SlotEditSession(planned);
    m_bed->window->SlotRemoveSession(planned);
    // A recording's removal is the recording dialog's, which asks first.
    BoxCollector boxes(QMessageBox::No);
    m_bed->window->SlotRemoveSession(recording);
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(m_bed->ui().editNumber->text(), recording.number);
}

void TestPz4Language::whatsNewRestartAndAnnotationSettings()
{
    Xps* server = Xps::Instance();
    QString before;
    server->GetWebServerBase(before);
    server->SetWebServerQUrl(QUrl(QStringLiteral("https://portal.example.com:8443/base")));
    const QString expected = QStringLiteral("https://portal.example.com:8443/base/whatsnew?app=pz5&version=%1&os=%2")
                                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(GetAppVersion())),
                                      QString::fromLatin1(QUrl::toPercentEncoding(getOsName())));
    QCOMPARE(m_bed->window->WhatsNewUrl(), expected);
    server->SetWebServerQUrl(QUrl(before));

    // Not offered on this desktop: the action stays hidden and a request is refused.
    QVERIFY(!m_bed->ui().actionRunAsAdmin->isVisible());
    QCOMPARE(m_bed->window->RestartWithRights({}), KX::E_FAIL);

    // The overlay's values land in the process's settings file.
    CAnnotationEngine* host = m_bed->window;
    QSettings* settings = host->settings();
    QVERIFY(settings);
    settings->setValue(QStringLiteral("annotation_test"), 7);
    settings->sync();
    QCOMPARE(settings->fileName(), settingsFileName());
    settingsSync();
    QCOMPARE(settingsGetInt(QStringLiteral("annotation_test"), 0, false), 7);
}

// The main view and the mini toolbar change their texts with the language, while they are shown.
void TestPz4Language::viewsFollowTheLanguage()
{
    pz4* window = m_bed->window;
    QObject* view = window->FindQmlObject(QStringLiteral("mainView"), "QQuickItem");
    auto* manager = qobject_cast<KX::KxWindowManager*>(window->FindQmlObject(QStringLiteral("windowManager"),
                                                                             "KX::KxWindowManager"));
    QVERIFY(view && manager && manager->miniToolbarView());
    QObject* title = view->findChild<QObject*>(QStringLiteral("participantTitle"));
    QObject* back = manager->miniToolbarView()->rootObject()->findChild<QObject*>(QStringLiteral("normalButton"));
    QVERIFY(title && back);
    QCOMPARE(back->property("label").toString(), QStringLiteral("Back"));
    window->SlotActionLangPolish();
    // The title counts the participants once there are any.
    const QString text = title->property("text").toString();
    const QString counted = expected(QStringLiteral("pl"), "main", "Participants (%1)");
    QVERIFY(!text.startsWith(QLatin1String("Participants")));
    QVERIFY2(text == expected(QStringLiteral("pl"), "main", "Participants")
                 || text.startsWith(counted.left(counted.indexOf(QLatin1String("%1")))),
             qPrintable(text));
    QCOMPARE(back->property("label").toString(), expected(QStringLiteral("pl"), "MiniToolBar", "Back"));
    window->SlotActionLangEnglish();
    QVERIFY(title->property("text").toString().startsWith(QLatin1String("Participants")));
    QCOMPARE(back->property("label").toString(), QStringLiteral("Back"));
}

// Switched from language to language, shown or hidden at the time, the mini toolbar is as wide as
// its buttons and shows every one of them: its scene as wide as its window.
void TestPz4Language::miniToolbarKeepsItsButtons()
{
    pz4* window = m_bed->window;
    auto* manager = qobject_cast<KX::KxWindowManager*>(window->FindQmlObject(QStringLiteral("windowManager"),
                                                                             "KX::KxWindowManager"));
    QVERIFY(manager && manager->miniToolbarView());
    KX::KxDeclarativeView* mini = manager->miniToolbarView();
    const auto whole = [mini](const QString& step) -> QString {
        QQuickItem* root = mini->rootObject();
        if (!QTest::qWaitFor([&] { return mini->width() == qCeil(root->width()); }, 5000))
            return QStringLiteral("%1: the window is %2 px, its bar %3 px").arg(step).arg(mini->width()).arg(root->width());
        QCoreApplication::processEvents();
        const QImage shown = mini->grabFramebuffer();
        const qreal scale = mini->devicePixelRatioF();
        if (shown.width() != qRound(mini->width() * scale))
            return QStringLiteral("%1: the scene is %2 px in a %3 px window").arg(step).arg(shown.width()).arg(mini->width());
        auto* row = root->childItems().isEmpty() ? nullptr : root->childItems().first();
        if (!row || row->childItems().size() < 12)
            return step + QStringLiteral(": no row of buttons");
        for (QQuickItem* button : row->childItems()) {
            const QRectF place = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            if (place.right() > mini->width() + 0.5)
                return QStringLiteral("%1: \"%2\" ends at %3, the window at %4")
                    .arg(step, button->property("label").toString())
                    .arg(place.right())
                    .arg(mini->width());
            // Drawn where it stands: a button's face beside its text, not the empty strip.
            const QColor face = shown.pixelColor(QPointF(place.left() + 5, place.center().y()).toPoint() * scale);
            if (face == QColor(Qt::transparent) || face.alpha() == 0 || face == QColor(0x2b, 0x3a, 0x4a))
                return QStringLiteral("%1: \"%2\" is not drawn").arg(step, button->property("label").toString());
        }
        return QString();
    };
    // As a client started in one language and switched twice before its first share, then
    // switched again while the bar shows and while it is away.
    const QStringList steps{"hide",   "SlotActionLangKorean", "SlotActionLangEnglish", "SlotActionLangPolish",
                            "show",   "check",                "SlotActionLangEnglish", "check",
                            "SlotActionLangKorean", "check",  "hide",                  "SlotActionLangPolish",
                            "show",   "check",                "hide",                  "SlotActionLangEnglish",
                            "SlotActionLangPortuguese", "show", "check"};
    QString last;
    for (const QString& step : steps) {
        if (step == QLatin1String("show")) {
            manager->switchToMiniToolbarMode();
            QTRY_VERIFY(mini->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(mini));
        } else if (step == QLatin1String("hide")) {
            if (mini->isVisible())
                manager->switchToNormalWindowMode();
            QTRY_VERIFY(!mini->isVisible());
        } else if (step == QLatin1String("check")) {
            const QString fault = whole(QStringLiteral("after %1").arg(last));
            if (!fault.isEmpty())
                saveShot(mini, QStringLiteral("pz4-language-minitoolbar-fault.png"));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        } else {
            QVERIFY(QMetaObject::invokeMethod(window, step.toLatin1().constData()));
            last = step + (mini->isVisible() ? QStringLiteral(" (shown)") : QStringLiteral(" (hidden)"));
        }
    }
    saveShot(mini, QStringLiteral("pz4-language-minitoolbar-pt.png"));
    manager->switchToNormalWindowMode();
    window->SlotActionLangEnglish();
}

int main(int argc, char** argv)
{
    KxTest::isolateHome();
    if (settingsOpenApplication(QStringLiteral("PanoptixTestPz4Language")) != KX::S_OK)
        return 1;
    settingsSetValue(QStringLiteral("pref_translation"), QStringLiteral("en"));
    pzApp app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    g_app = &app;
    TestPz4Language test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pz4language.moc"
