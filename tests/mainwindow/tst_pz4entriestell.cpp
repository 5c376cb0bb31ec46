// Menu entries and view buttons whose work this desktop or this call cannot do: each tells the user
// so in a box instead of doing nothing. The desktop here has no sound mixer and no web browser
// (a folder of the suite's own stands in for the programs on the path); the meeting has no voice.
#include "tests/mainwindow/pz4bed.h"

#include "app/pzapp.h"
#include "app/singleinstance.h"
#include "session/kxevent.h"
#include "panels/kxdockwidget.h"
#include "platform/audiodevicewatch.h"
#include "voip/ui/phonedockwidget.h"
#include "web/kxwebview.h"

#include "tests/support/isolatedhome.h"

#include <QLabel>
#include <QMenu>
#include <QQuickItem>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolTip>

using namespace KxTest;

namespace {

pzApp* g_app = nullptr;

const QString kNoMixer =
    QStringLiteral("The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.");
const QString kNoBrowser = QStringLiteral("This desktop has no web browser to show the page. Its address is:\n%1");
const QString kNoVoice = QStringLiteral("There is no voice connection, so there is no microphone to mute or unmute.");

} // namespace

class TestPz4EntriesTell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void entries_data();
    void entries();
    void addressStandsWhole_data();
    void addressStandsWhole();
    void clearWebCache();
    void voiceSwitch();
    void greyedToolsEntriesSayWhy();

private:
    // Runs the entry as the user does: the menu opens, the entry is chosen, the button clicked.
    void choose(const QString& entry);
    // Until the returned guard goes: none of a mixer or a browser is on the path, and the user
    // named no browser.
    auto noDesktopPrograms()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", m_emptyPath.path().toUtf8());
        qunsetenv("BROWSER");
        return qScopeGuard([path] { qputenv("PATH", path); });
    }
    static void keepPicture(QWidget* box, const QString& name)
    {
        const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            box->grab().save(QStringLiteral("%1/entriestell-%2.png")
                                 .arg(folder, QString(name).replace(QRegularExpression(QStringLiteral("[^A-Za-z]+")),
                                                                    QStringLiteral("-"))));
    }
    QAction* audioSubmenuEntry(int submenu, const QString& text);

    std::unique_ptr<Pz4Bed> m_bed;
    QTemporaryDir m_emptyPath;
};

void TestPz4EntriesTell::initTestCase()
{
    DecidePrimaryInstance(false);
    m_bed = std::make_unique<Pz4Bed>(true, true, QUrl(), g_app);
    Xps::Instance()->SetWebServerQUrl(QUrl(QStringLiteral("https://portal.example.com:8443")));
    if (QWidget* login = m_bed->window->GetLoginWindow())
        login->hide();
    m_bed->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bed->window));
}

void TestPz4EntriesTell::cleanupTestCase()
{
    m_bed.reset();
}

QAction* TestPz4EntriesTell::audioSubmenuEntry(int submenu, const QString& text)
{
    QMenu* audio = m_bed->ui().menuAudio;
    emit audio->aboutToShow();
    QMenu* devices = audio->actions().value(submenu)->menu();
    if (!devices)
        return nullptr;
    emit devices->aboutToShow();
    for (QAction* action : devices->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void TestPz4EntriesTell::choose(const QString& entry)
{
    Ui::pz4Class& ui = m_bed->ui();
    if (entry == QLatin1String("microphone volume")) {
        QAction* action = audioSubmenuEntry(0, QStringLiteral("&Volume Control"));
        QVERIFY(action);
        action->trigger();
    } else if (entry == QLatin1String("speaker volume")) {
        QAction* action = audioSubmenuEntry(1, QStringLiteral("&Volume Control"));
        QVERIFY(action);
        action->trigger();
    } else if (entry == QLatin1String("phone panel unmute")) {
        ui.actionPhone->trigger();
        QTRY_VERIFY(ui.btnMute->isVisible());
        QCOMPARE(ui.btnMute->text(), QStringLiteral("Unmute"));
        QTest::mouseClick(ui.btnMute, Qt::LeftButton);
        ui.dockPhone->SetTemporarilyHidden(true);
    } else if (entry.endsWith(QLatin1String("Button"))) {
        auto* button = qobject_cast<QQuickItem*>(m_bed->window->FindQmlObject(entry, "QQuickItem"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(button, "clicked", Q_ARG(QVariant, QVariant::fromValue(button))));
    } else {
        auto* action = m_bed->window->findChild<QAction*>(entry);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
    }
}

void TestPz4EntriesTell::entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("voiceOn");
    QTest::addColumn<bool>("inMeeting");
    QTest::addColumn<QString>("message");

    const QString whatsNew = QStringLiteral("https://portal.example.com:8443/whatsnew?app=pz5");
    QTest::newRow("Unmute in a meeting without voice") << "micButton" << true << true << kNoVoice;
    QTest::newRow("phone panel's Unmute in a meeting without voice")
        << "phone panel unmute" << true << true << kNoVoice;
    QTest::newRow("Audio > Microphone > Volume Control") << "microphone volume" << true << false << kNoMixer;
    QTest::newRow("Audio > Speakers > Volume Control") << "speaker volume" << true << false << kNoMixer;
    QTest::newRow("Help > What's New") << "actionWhatsNew" << true << false << kNoBrowser.arg(whatsNew);
    QTest::newRow("Help > Live Support") << "actionLive_Support" << true << false
                                         << kNoBrowser.arg("https://portal.example.com:8443/support");
    QTest::newRow("Phone with voice switched off") << "phoneButton" << false << false
                                                   << "Voice is switched off, so there is no phone. Tools > Enable "
                                                      "VoIP switches it on when you are not in a meeting.";
}

void TestPz4EntriesTell::entries()
{
    QFETCH(QString, entry);
    QFETCH(bool, voiceOn);
    QFETCH(bool, inMeeting);
    QFETCH(QString, message);

    Setup::SetEnablePhone(voiceOn, true);
    auto restore = qScopeGuard([] { Setup::SetEnablePhone(true, true); });
    if (inMeeting && !m_bed->window->IsConnectedCall()) {
        // The data call of a meeting without voice comes up.
        m_bed->client()->QEventConnected(callId("own"), true);
        QTRY_VERIFY(m_bed->window->IsConnectedCall());
    }
    auto programs = noDesktopPrograms();

    // The box as the user sees it, kept under KX_SCREENSHOT_DIR, then answered.
    QStringList shown;
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown << box->text();
        keepPicture(box, QString::fromLatin1(QTest::currentDataTag()));
        box->button(QMessageBox::Ok)->click();
    });
    choose(entry);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(shown.size(), 1);
    // The what's-new address goes on with the version and the system, which the text ends with.
    QVERIFY2(shown.first().startsWith(message), qPrintable(shown.first()));

    QVERIFY(m_bed->agent->dialled.isEmpty());
    if (entry == QLatin1String("phoneButton"))
        QVERIFY(!m_bed->ui().dockPhone->isVisible());
}

void TestPz4EntriesTell::addressStandsWhole_data()
{
    QTest::addColumn<QString>("address"); // empty: the What's New entry's own
    QTest::newRow("What's New") << QString();
    // The what's-new address carries the system's name, which may be long.
    QTest::newRow("long system name") << QStringLiteral(
        "https://portal.example.com:8443/whatsnew?app=pz5&version=5.0.63.26&os=Red%20Hat%20Enterprise%20Linux%20"
        "Workstation%207.9%20%28Maipo%29");
}

// Where no browser shows a service page, its address stands whole in the box, on one line within
// the box and the screen, for the user to select and copy.
void TestPz4EntriesTell::addressStandsWhole()
{
    QFETCH(QString, address);
    auto programs = noDesktopPrograms();
    struct Seen
    {
        QString text;
        int lineWidth = 0;
        QRect line, box;
        bool onScreen = false;
        Qt::TextInteractionFlags flags;
        QString selected;
    } seen;
    KxTest::whenBoxShown([&seen](QMessageBox* box) {
        // The box is laid out again once polished in the running client, and a message box sizes
        // itself anew then.
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(box, &layout);
        keepPicture(box, QStringLiteral("address-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            seen.text = label->text();
            seen.lineWidth = label->fontMetrics().horizontalAdvance(seen.text.section(QLatin1Char('\n'), -1));
            seen.line = QRect(label->mapTo(box, label->contentsRect().topLeft()), label->contentsRect().size());
            seen.flags = label->textInteractionFlags();
            // What a copy takes: the address's line selected as a user drags over it.
            const int start = seen.text.lastIndexOf(QLatin1Char('\n')) + 1;
            label->setSelection(start, seen.text.size() - start);
            seen.selected = label->selectedText();
        }
        seen.box = box->rect();
        seen.onScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        box->button(QMessageBox::Ok)->click();
    });
    if (address.isEmpty())
        choose(QStringLiteral("actionWhatsNew"));
    else
        m_bed->window->OpenServicePage(QStringLiteral("What's New"), address);
    QTRY_VERIFY(!seen.box.isNull());
    const QString shownAddress = seen.text.section(QLatin1Char('\n'), -1);
    QVERIFY2(shownAddress.startsWith(QStringLiteral("https://portal.example.com:8443/whatsnew?")), qPrintable(seen.text));
    if (!address.isEmpty())
        QCOMPARE(shownAddress, address);
    // The address's line is as wide as the address, inside the box, and the box on the screen.
    QVERIFY2(seen.line.width() >= seen.lineWidth,
             qPrintable(QStringLiteral("%1 pixels of text in %2").arg(seen.lineWidth).arg(seen.line.width())));
    QVERIFY(seen.box.contains(seen.line));
    QVERIFY(seen.onScreen);
    QVERIFY(seen.flags.testFlag(Qt::TextSelectableByMouse) && seen.flags.testFlag(Qt::TextSelectableByKeyboard));
    QCOMPARE(seen.selected, shownAddress);
}

// The cache the room view keeps is emptied and the user hears of it.
void TestPz4EntriesTell::clearWebCache()
{
    auto* view = qobject_cast<KX::KxWebView*>(m_bed->window->FindQmlObject(QStringLiteral("webView"), "KX::KxWebView"));
    QAction* action = m_bed->ui().actionClear_Web_Cache;
    QVERIFY(action->isEnabled());
    BoxCollector boxes;
    action->trigger();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The web cache is cleared: the service's pages are loaded anew.")});
    if (view)
        QCOMPARE(view->CachedBytes(), 0);
}

// A host switches voice off and on again from the Tools menu: the entry's text, its mark and the
// audio tuning wizard's entry follow the switch.
void TestPz4EntriesTell::voiceSwitch()
{
    CAccountInfo host;
    host.validated = true;
    host.isHost = true;
    m_bed->window->SlotXpsAccountInfo(host);
    QAction* entry = m_bed->ui().actionEnableVoip;
    QVERIFY(Setup::IsPhoneEnabled());
    QTRY_VERIFY(entry->isVisible() && entry->isEnabled());
    BoxCollector networkNotices;
    for (const bool on : {false, true}) {
        entry->trigger();
        QCOMPARE(Setup::IsPhoneEnabled(), on);
        QCOMPARE(entry->text(), on ? QStringLiteral("Disable &VoIP") : QStringLiteral("Enable &VoIP"));
        QCOMPARE(entry->isChecked(), on);
        QCOMPARE(m_bed->ui().actionAudioWizard->isVisible(), on);
        QVERIFY(entry->isEnabled());
    }
}

// In a meeting the Tools menu greys the audio tuning wizard; hovering it shows the reason as its
// tip. (Last: it leaves the window in the meeting.)
void TestPz4EntriesTell::greyedToolsEntriesSayWhy()
{
    CActiveSession record;
    record.requestedAccessCode = record.accessCode = QStringLiteral("123456789");
    record.dataServerDns = QStringLiteral("127.0.0.1");
    record.sessionGuid = QStringLiteral("{5e551011-0000-4000-8000-000000000002}");
    QVERIFY(m_bed->JoinDataCall(record, callId("own")));
    emit m_bed->store->GetEvent()->SignalConnectedCall(true);
    QAction* wizard = m_bed->ui().actionAudioWizard;
    QTRY_VERIFY(!wizard->isEnabled());
    wizard->setVisible(true);
    QMenu* tools = m_bed->ui().menuSetup;
    tools->popup(m_bed->window->mapToGlobal(QPoint(40, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(tools));
    const QPoint over = tools->actionGeometry(wizard).center();
    QTest::mouseMove(tools, over);
    QHelpEvent hover(QEvent::ToolTip, over, tools->mapToGlobal(over));
    QCoreApplication::sendEvent(tools, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("The audio tuning wizard runs between meetings: leave the meeting first"));
    QToolTip::hideText();
    tools->close();
}

int main(int argc, char** argv)
{
    KxTest::isolateHome();
    if (settingsOpenApplication(QStringLiteral("PanoptixTestPz4EntriesTell")) != KX::S_OK)
        return 1;
    settingsSetValue(QStringLiteral("pref_translation"), QStringLiteral("en"));
    pzApp app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    g_app = &app;
    TestPz4EntriesTell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pz4entriestell.moc"
