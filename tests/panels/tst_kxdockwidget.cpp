// The dock base on a real X server: floating geometry kept and given back, closing a floating
// panel docks it, temporary hiding, and the help panel.
#include "panels/kxdockwidget.h"

#include "core/services/settingsstore.h"
#include "tests/support/isolatedhome.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

// Drives one dock panel through docking, floating, closing and hiding in a shown main window.
// Restoring the geometry takes a while after floating starts, and IsRestorePending tells when it
// is over, so tests wait for that before they move the panel. init gives each test a new window
// and panel, but the settings store outlives them.
class TestKxDockWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestDock")), KX::S_OK); }
    void init();
    void cleanup();

    void floatingGeometryComesBack();
    void closingDocks();
    void hiddenFloatingPanelReturns();
    void temporaryHiding();
    void withoutSettings();
    void helpPanel();

private:
    void Float(const QRect& geometry = QRect());
    // Reads the store directly and not through the panel; the result is empty when nothing was
    // saved.
    QByteArray Saved() const { return settingsGetValue(m_dock->GeometryKey(), QVariant(), false).toByteArray(); }

    std::unique_ptr<QMainWindow> m_window;
    // Owned by the main window: resetting m_window deletes the panel too, and this pointer must
    // not be used again until init has set it.
    KxDockWidget* m_dock = nullptr;
};

void TestKxDockWidget::init()
{
    // The store is shared by the tests, so a geometry saved by an earlier one would otherwise be
    // restored here. The key has to match the name "plist" given to the panel below.
    settingsRemove(QStringLiteral("pref_geometry_plist"));
    m_window = std::make_unique<QMainWindow>();
    m_window->setCentralWidget(new QLabel(QStringLiteral("session"), m_window.get()));
    m_dock = new KxDockWidget(m_window.get(), QStringLiteral("plist"));
    m_dock->setWindowTitle(QStringLiteral("Participant List"));
    m_dock->setWidget(new QLabel(QStringLiteral("Ann"), m_dock));
    m_window->addDockWidget(Qt::RightDockWidgetArea, m_dock);
    m_window->resize(640, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // A docked panel already counts as pending, so its first floating goes through the restore.
    QVERIFY(m_dock->IsRestorePending());
}

void TestKxDockWidget::cleanup()
{
    m_window.reset();
}

// Floats the panel and waits until the window system's placing is over.
void TestKxDockWidget::Float(const QRect& geometry)
{
    m_dock->setFloating(true);
    QTRY_VERIFY(!m_dock->IsRestorePending());
    // The default argument is an invalid rectangle, which leaves the panel where the window system
    // put it. Moving it before the restore is over could be undone by the restore.
    if (geometry.isValid()) {
        m_dock->setGeometry(geometry);
        QTRY_COMPARE(m_dock->geometry(), geometry);
    }
}

void TestKxDockWidget::floatingGeometryComesBack()
{
    QCOMPARE(m_dock->GeometryKey(), QStringLiteral("pref_geometry_plist"));
    // Without a saved geometry the window system's place stays, and nothing is saved meanwhile.
    m_dock->setFloating(true);
    QVERIFY(Saved().isEmpty());
    QTRY_VERIFY(!m_dock->IsRestorePending());
    const QRect placed(210, 160, 300, 220);
    m_dock->setGeometry(placed);
    // Now that the restore is over, a move by hand is saved; the same move during it would not
    // have been.
    QTRY_VERIFY(!Saved().isEmpty());
    m_dock->setFloating(false);
    QVERIFY(m_dock->IsRestorePending());
    // Floating again: the saved place comes back, whatever the window system offered.
    m_dock->setFloating(true);
    QTRY_VERIFY(!m_dock->IsRestorePending());
    QTRY_COMPARE(m_dock->geometry(), placed);
}

void TestKxDockWidget::closingDocks()
{
    Float(QRect(200, 150, 280, 200));
    // close() returns false because the floating panel turns the close into docking and stays
    // visible. Docking also makes the restore pending again for the next floating.
    QVERIFY(!m_dock->close());
    QVERIFY(!m_dock->isFloating());
    QVERIFY(m_dock->isVisible());
    QVERIFY(m_dock->IsRestorePending());
    // A docked panel closes like any dock.
    QVERIFY(m_dock->close());
    QVERIFY(!m_dock->isVisible());
}

void TestKxDockWidget::hiddenFloatingPanelReturns()
{
    Float(QRect(220, 140, 260, 180));
    // A plain hide of a settled floating panel is undone by the panel itself, but only later,
    // hence the waiting check.
    m_dock->hide();
    QTRY_VERIFY(m_dock->isVisible());
    QVERIFY(m_dock->isFloating());
    // Hidden while its geometry is still being restored: it stays hidden.
    m_dock->setFloating(false);
    m_dock->setFloating(true);
    QVERIFY(m_dock->IsRestorePending());
    m_dock->hide();
    // Nothing signals that a panel stays hidden, so the test waits three restore delays, long
    // enough for a return to have happened.
    QTest::qWait(3 * KxDockWidget::kRestoreDelayMs);
    QVERIFY(!m_dock->isVisible());
}

void TestKxDockWidget::temporaryHiding()
{
    const QRect place(230, 170, 250, 190);
    Float(place);
    m_dock->SetTemporarilyHidden(true);
    // The second call must not take the already hidden state as the one to come back to, or the
    // panel would stay hidden when released.
    m_dock->SetTemporarilyHidden(true);
    QVERIFY(!m_dock->isVisible());
    // Unlike a plain hide, this one has to hold until it is lifted, so the panel must not come
    // back by itself meanwhile.
    QTest::qWait(3 * KxDockWidget::kRestoreDelayMs);
    QVERIFY(!m_dock->isVisible());
    m_dock->SetTemporarilyHidden(false);
    QVERIFY(m_dock->isVisible());
    QVERIFY(m_dock->isFloating());
    QTRY_COMPARE(m_dock->geometry(), place);

    // A panel hidden before it was hidden for a while stays hidden when brought back.
    m_dock->setFloating(false);
    m_dock->close();
    m_dock->SetTemporarilyHidden(true);
    m_dock->SetTemporarilyHidden(false);
    QVERIFY(!m_dock->isVisible());
    // One never hidden for a while is simply shown.
    m_dock->SetTemporarilyHidden(false);
    QVERIFY(m_dock->isVisible());
    QVERIFY(!m_dock->isFloating());
}

void TestKxDockWidget::withoutSettings()
{
    QCOMPARE(settingsClose(), KX::S_OK);
    m_dock->setFloating(true);
    QTRY_VERIFY(!m_dock->IsRestorePending());
    m_dock->setGeometry(QRect(240, 180, 260, 200));
    // Saved needs an open store, and so do the tests that follow. init removed the key, so an
    // empty result means that the move made without settings was not written later either.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestDock")), KX::S_OK);
    QVERIFY(Saved().isEmpty());
}

void TestKxDockWidget::helpPanel()
{
    QSignalSpy asked(m_dock, &KxDockWidget::SignalHelpPanel);
    // No help panel is installed yet, so the request has no effect, and installing one afterwards
    // does not bring it up.
    m_dock->ShowHelpPanel(HelpPanelCreateSession);
    QCOMPARE(m_dock->GetHelpPanelKind(), HelpPanelNone);
    auto* view = new QWidget;
    m_dock->setWidget(view);
    m_dock->InstallHelpPanel(view);
    KxHelpPanel* help = m_dock->HelpPanel();
    QCOMPARE(m_dock->GetHelpPanelKind(), HelpPanelNone);
    QVERIFY(help->Prompt()->isHidden() && help->Button()->isHidden());

    m_dock->ShowHelpPanel(HelpPanelAccountSetup, QStringLiteral("Finish your profile first."));
    QCOMPARE(help->Prompt()->text(), QStringLiteral("Finish your profile first."));
    QCOMPARE(help->Button()->text(), QStringLiteral("Setup My Account"));
    QVERIFY(help->Button()->isVisible());
    // Without a text of its own the kind brings its default prompt, which has to replace the
    // custom one from the call before.
    m_dock->ShowHelpPanel(HelpPanelCreateSession);
    QCOMPARE(help->Prompt()->text(), QStringLiteral("Please Create a Session."));
    QCOMPARE(help->Button()->text(), QStringLiteral("Add New Meeting"));
    QTest::mouseClick(help->Button(), Qt::LeftButton);
    // The signal is not sent inside the click: the count is still 0 right after it and becomes 1
    // once the event loop runs.
    QCOMPARE(asked.size(), 0);
    QTRY_COMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).value<EHelpPanel>(), HelpPanelCreateSession);

    m_dock->ShowHelpPanel(HelpPanelNone);
    QVERIFY(help->Button()->isHidden());
    // Called directly because the button is hidden; with no kind shown there is nothing to ask
    // for.
    help->SlotButtonClicked();
    QCOMPARE(asked.size(), 1);
}

KX_TEST_MAIN_ISOLATED(TestKxDockWidget)
#include "tst_kxdockwidget.moc"
