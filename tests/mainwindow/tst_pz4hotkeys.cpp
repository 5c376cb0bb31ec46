// The global hot keys as a user presses them: grabbed on an X server of the suite's own by the
// application object, typed through XTest, and carried to the main window.
#include "tests/mainwindow/pz4bed.h"

#include "app/pzapp.h"
#include "core/desktop/hotkeymgr.h"
#include "panels/kxlineedit.h"
#include "platform/audiodevicewatch.h"
#include "prefs/pref.h"
#include "voip/ui/incomingdialog.h"

#include "tests/support/isolatedhome.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>

#include "tests/support/otherxclient.h"

using namespace KxTest;

namespace {

pzApp* g_app = nullptr;

// The desktop's link handler: records what would have been opened.
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

const QString kHeldElsewhere = QStringLiteral("HotKeyMgr: hot key 2 is held by another program");
constexpr int kActivationStepMs = 1000;
constexpr int kActivationMs = 20000;

} // namespace

struct Pz4TestAccess
{
    // A change of the meeting's state reaches the views a moment later, and shows the windows.
    static bool ConnectedChangePending(const pz4* window) { return window->connectedChangedTimer.isActive(); }
};

class TestPz4HotKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void f1HidesThenShowsWithTheCopiedCode_data();
    void f1HidesThenShowsWithTheCopiedCode();
    void shiftF1AnswersThenLeaves();
    void altF1OpensQuickAccess_data();
    void altF1OpensQuickAccess();
    void keyHeldElsewhereIsToldOnce();
    void shiftEscapeTakesControlBack_data();
    void shiftEscapeTakesControlBack();

private:
    // Brings the window in front, as the user would have it before pressing F1 there.
    void bringInFront();

    std::unique_ptr<Pz4Bed> m_bed;
    OtherClient m_keyboard;
    // Another program that holds Shift+Escape from before the client starts.
    OtherClient m_holder;
    std::unique_ptr<LogCapture> m_log;
    LinkRecorder m_links;
};

void TestPz4HotKeys::initTestCase()
{
    QVERIFY(m_keyboard.ok() && m_holder.ok());
    QVERIFY(m_holder.grab(XK_Escape, ShiftMask));
    m_log = std::make_unique<LogCapture>();
    m_bed = std::make_unique<Pz4Bed>(true, true, QUrl(), g_app);
    QVERIFY(g_app->HotKeys());
    QVERIFY(g_app->HotKeys()->IsRegistered(0));
    CAccountInfo account;
    account.validated = true;
    account.username = QStringLiteral("ann@example.com");
    m_bed->window->SlotXpsAccountInfo(account);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_links, "open");
}

void TestPz4HotKeys::cleanupTestCase()
{
    for (const char* scheme : {"https", "http", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    m_bed.reset();
    m_log.reset();
    m_holder.ungrab(XK_Escape, ShiftMask);
}

void TestPz4HotKeys::bringInFront()
{
    pz4* window = m_bed->window;
    window->SlotRestoreWindow();
    // No window manager here: the window is given the focus once it is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Any other window of the client's takes the activation F1 decides by, as the login window does,
    // which stands over the main window from the start (a signed-in user has put it away). On a
    // loaded machine the first request now and then brings no activation: it is asked for again.
    QStringList others;
    QElapsedTimer waited;
    waited.start();
    bool active = false;
    while (!active && waited.elapsed() < kActivationMs) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != window && widget->isVisible()) {
                others << QString::fromLatin1(widget->metaObject()->className());
                widget->hide();
            }
        }
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window, kActivationStepMs);
    }
    QVERIFY2(active, qPrintable(QStringLiteral("put away: ") + others.join(QLatin1Char(','))));
}

void TestPz4HotKeys::f1HidesThenShowsWithTheCopiedCode_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("number");

    QTest::newRow("an access code") << "123-456-789"
                                    << "123456789";
    QTest::newRow("no number: the field keeps its text") << "see you at noon"
                                                         << "555";
}

void TestPz4HotKeys::f1HidesThenShowsWithTheCopiedCode()
{
    QFETCH(QString, copied);
    QFETCH(QString, number);
    pz4* window = m_bed->window;
    m_bed->ui().editNumber->setText(QStringLiteral("555"));
    m_bed->ui().editNumber->setReadOnly(true);
    bringInFront();

    m_keyboard.type(XK_F1);
    QTRY_VERIFY(!window->isVisible());

    QApplication::clipboard()->setText(copied);
    m_keyboard.type(XK_F1);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(m_bed->ui().editNumber->text(), number);
    QVERIFY(!m_bed->ui().editNumber->isReadOnly());
}

void TestPz4HotKeys::shiftF1AnswersThenLeaves()
{
    Pref::SetValue(QStringLiteral("pref_autoAnswer"), false, true);
    // An offered call is answered with the link to the user's own meeting, which is then joined;
    // what joining it says on this bed's engine is not under test here.
    QCOMPARE(settingsSetEncoded(QStringLiteral("pref_voipCallerid"), QStringLiteral("123456789")), KX::S_OK);
    BoxCollector joinNotices;
    // The voice stack offers a call, as the agent does for an INVITE.
    emit m_bed->agent->SignalVoipInRinging(5, true, QStringLiteral("Ann"), QStringLiteral("5551"), QString(),
                                           QString());
    InComingDialog* dialog = m_bed->window->GetIncomingDialog();
    QTRY_VERIFY(dialog->isVisible());

    m_keyboard.type(XK_F1, XK_Shift_L);
    QTRY_COMPARE(m_bed->agent->accepted, QList<int>{5});
    QVERIFY(!dialog->isVisible());

    // In the call the same key leaves it.
    m_bed->agent->callActive = true;
    emit m_bed->agent->SignalVoipConnected(5, false, false);
    const int hangUps = m_bed->agent->hangUps;
    m_keyboard.type(XK_F1, XK_Shift_L);
    QTRY_VERIFY(m_bed->agent->hangUps > hangUps);
    m_bed->agent->callActive = false;
    emit m_bed->agent->SignalVoipDisconnected(5, false);
    // The meeting the answer tried to join shows the windows again once its end reaches the views:
    // on a busy machine that came in a later row, just after F1 had hidden the window there.
    QTRY_VERIFY(!Pz4TestAccess::ConnectedChangePending(m_bed->window));
}

void TestPz4HotKeys::altF1OpensQuickAccess_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("opened");

    // The caller's number is the far end's text: quotes and shell characters stay data.
    QTest::newRow("number encoded") << "https://rec.example.com/find?n=%1"
                                    << "https://rec.example.com/find?n=%2B1%20%22x%22%3Brm%20-rf%20~%26";
    QTest::newRow("no place for the number") << "https://rec.example.com/find" << "";
    QTest::newRow("not a web address") << "file:///tmp/%1" << "";
}

void TestPz4HotKeys::altF1OpensQuickAccess()
{
    QFETCH(QString, pattern);
    QFETCH(QString, opened);
    // The far end's caller id, as an offered call leaves it.
    const QString caller = QStringLiteral("+1 \"x\";rm -rf ~&");
    emit m_bed->agent->SignalVoipInRinging(6, false, QString(), caller, QString(), QString());
    QTRY_COMPARE(m_bed->window->GetLastIncomingNumber(), caller);
    m_bed->window->GetIncomingDialog()->hide();
    Pref::SetValue(QStringLiteral("pref_quickAccessUrl"), pattern, true);
    m_links.opened.clear();
    bringInFront();
    m_keyboard.type(XK_F1, XK_Alt_L);
    // Keys are handled in the order typed: once F1 has hidden the window, Alt+F1 is done.
    m_keyboard.type(XK_F1);
    QTRY_VERIFY(!m_bed->window->isVisible());
    QCOMPARE(m_links.opened.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(m_links.opened.first().toString(QUrl::FullyEncoded), opened);
}

void TestPz4HotKeys::keyHeldElsewhereIsToldOnce()
{
    QVERIFY(!g_app->HotKeys()->IsRegistered(2));
    // Presses let go of the keys and take them again.
    bringInFront();
    m_keyboard.type(XK_F1);
    QTRY_VERIFY(!m_bed->window->isVisible());
    QCOMPARE(m_log->Lines().count(kHeldElsewhere), 1);
}

void TestPz4HotKeys::shiftEscapeTakesControlBack_data()
{
    QTest::addColumn<QString>("controller");
    QTest::addColumn<QStringList>("wire");

    // As the engine receives a call: its GUID in braces, upper case.
    auto wired = [](const char* name) { return QUuid(callId(name)).toString(QUuid::WithBraces).toUpper(); };
    QTest::newRow("a peer holds control")
        << callId("peer") << QStringList{"GrantControl " + wired("peer") + " 0", "GrantControl " + wired("own") + " 1"};
    QTest::newRow("this client holds it") << callId("own") << QStringList();
}

// Last: the call stays up. Shift+Escape itself is held by the other program here, so the window
// is handed the key's number directly.
void TestPz4HotKeys::shiftEscapeTakesControlBack()
{
    QFETCH(QString, controller);
    QFETCH(QStringList, wire);
    PanoptixClient* client = m_bed->client();
    client->QEventConnected(callId("own"), true);
    client->QEventControlGranted(controller, true);
    m_bed->engine->wire.clear();
    m_bed->window->SlotHotKey(2);
    QCOMPARE(m_bed->engine->wire, wire);
}

int main(int argc, char** argv)
{
    KxTest::isolateHome();
    if (settingsOpenApplication(QStringLiteral("PanoptixTestPz4HotKeys")) != KX::S_OK)
        return 1;
    pzApp app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    g_app = &app;
    TestPz4HotKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pz4hotkeys.moc"
