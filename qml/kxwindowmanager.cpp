#include "qml/kxwindowmanager.h"

#include "prefs/setup.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxwbqmlhost.h"
#include "session/panoptixclient.h"
#include "session/sessionlinks.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"
#include "voip/ui/dialogvoiptuner.h"

#include <QCursor>
#include <QMenu>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QToolTip>
#include <QTranslator>
#include <QtMath>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <utility>

// The views are in a static library's resources: registered once before the first load.
static void initViewResources()
{
    Q_INIT_RESOURCE(qmlviews);
}

namespace KX {

namespace {
// The feedback window until the views place it.
constexpr QRect kFeedbackGeometry(0, 22, 220, 100);
} // namespace

KxWindowManager::KxWindowManager(QObject* parent)
    : QObject(parent)
    , m_host(KxQmlHost::Instance())
{
    initViewResources();
    if (m_host) {
        m_audioTuningWizard = m_host->AudioTuner();
        if (!m_audioTuningWizard) {
            auto* tuner = new DialogVoipTuner(phoneHost(), m_host->MainWidget());
            tuner->hide();
            m_host->SetAudioTuner(tuner);
            m_audioTuningWizard = m_host->AudioTuner();
            if (m_audioTuningWizard != tuner)
                delete tuner;
        }
        connect(m_host, &KxQmlHost::SignalAnnotationToolBarVisibilityChanged, this,
                &KxWindowManager::SlotAnnotationToolBarVisibilityChanged);
    }
    Setup* setup = Setup::Instance();
    if (setup)
        connect(setup, &Setup::SignalVisibilityChanged, this, &KxWindowManager::SlotPreferencesDialogVisibilityChanged);
    if (m_audioTuningWizard)
        connect(m_audioTuningWizard, &DialogVoipTuner::SignalClosed, this,
                &KxWindowManager::hideAudioTuningWizardDialog);
    for (QTimer* timer : {&m_slideChangeTimer, &m_workbookChangeTimer}) {
        timer->setInterval(kChangeCoalesceMs);
        timer->setSingleShot(true);
    }
    connect(&m_slideChangeTimer, &QTimer::timeout, this, &KxWindowManager::SlotTimeOutSlideChangeLimit);
    connect(&m_workbookChangeTimer, &QTimer::timeout, this, &KxWindowManager::SlotTimeOutWorkbookChangeLimit);
    // Asked again when the time comes: a share the user stopped or paused meanwhile (Stop or Pause
    // on the mini toolbar, a moment after it came) is not started again, nor one whose presenting
    // the user handed on, from whichever menu: granting it back to the local user would take it
    // from the one just chosen.
    m_reshareTimer.setSingleShot(true);
    connect(&m_reshareTimer, &QTimer::timeout, this, [this] {
        PanoptixClient* client = PanoptixClient::Instance();
        if (client && client->IAmPresenter() && isWhiteboardShared() && isSharing())
            shareWhiteboard();
    });
    if (setup) {
        connect(setup, &Setup::SignalSpeakerPhoneToggled, this, &KxWindowManager::SlotSpeakerPhoneToggled);
        connect(setup, &Setup::SignalSetupChanged, this, &KxWindowManager::SlotSetupChanged);
    }
    if (m_host) {
        connect(m_host, &KxQmlHost::SignalWindowDeactivated, this, &KxWindowManager::SlotPz4Deactivated);
        connect(m_host, &KxQmlHost::SignalQmlViewFinishedLoaded, this, &KxWindowManager::SlotQmlFinishedLoaded);
        if (KxWbQmlHost* wb = m_host->SharedWhiteBoard()) {
            connect(wb, &KxWbQmlHost::SignalStartPresentationMenuAboutToShow, this,
                    &KxWindowManager::SlotStartPresentationMenuAboutToShow);
            connect(wb, &KxWbQmlHost::SignalCurrentHostSlideChanged, this,
                    &KxWindowManager::SlotCurrentHostWhiteBoardSlideChanged);
            connect(wb, &KxWbQmlHost::SignalCurrentWorkbookChanged, this, &KxWindowManager::SlotCurrentWorkbookChanged);
        }
    }
    m_speakerPhoneConfiguredAndVoipEnabled = isSpeakerPhoneConfiguredAndVoipEnabled();

    m_roomActionsMenu = new QMenu;
    m_addRoomAction = m_roomActionsMenu->addAction(tr("Add Room"), this, &KxWindowManager::createSession);
    m_roomActionsMenu->addAction(tr("Join a Meeting"), this, &KxWindowManager::showJoinMeeting);
    m_roomsMenu = new QMenu;
    connect(m_roomsMenu, &QMenu::triggered, this, &KxWindowManager::SlotRoomsMenuActionTriggered);

    m_textChatView = createPanelView(tr("Chat"));
    m_handRaiseView = createPanelView(tr("Raised Hands"));
    m_participantView = createPanelView(tr("Participants"));
    connect(m_participantView, &KxDeclarativeView::SignalClosed, this, &KxWindowManager::hideUndockedParticipantPanel);
    connect(m_participantView, &KxDeclarativeView::SignalMoved, this, &KxWindowManager::participantPanelMoved);
    connect(m_participantView, &KxDeclarativeView::SignalResized, this, &KxWindowManager::participantPanelResized);
    connect(m_textChatView, &KxDeclarativeView::SignalClosed, this, &KxWindowManager::hideUndockedChatPanel);
    connect(m_textChatView, &KxDeclarativeView::SignalMoved, this, &KxWindowManager::textChatPanelMoved);
    connect(m_textChatView, &KxDeclarativeView::SignalResized, this, &KxWindowManager::textChatPanelResized);
    connect(m_handRaiseView, &KxDeclarativeView::SignalClosed, this, &KxWindowManager::hideUndockedHandRaisePanel);
    connect(m_handRaiseView, &KxDeclarativeView::SignalMoved, this, &KxWindowManager::handRaisePanelMoved);
    connect(m_handRaiseView, &KxDeclarativeView::SignalResized, this, &KxWindowManager::handRaisePanelResized);

    m_feedbackWindow = new QWidget(mainWindow(), Qt::Tool | Qt::BypassGraphicsProxyWidget);
    m_feedbackWindow->setGeometry(kFeedbackGeometry);
    m_feedbackWindow->installEventFilter(this);
    auto* layout = new QVBoxLayout(m_feedbackWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_feedbackWindow->hide();

    restoreUndockPanelsDefaults();
    // The session client enters mini-toolbar mode when it shows the screen-sharing dialog.
    updateSessionLinks([this](SessionLinks& links) { links.switchToMiniToolbar = [this] { switchToMiniToolbarMode(); }; });
}

KxWindowManager::~KxWindowManager()
{
    updateSessionLinks([](SessionLinks& links) { links.switchToMiniToolbar = nullptr; });
    m_host = nullptr;
    delete m_textChatView;
    delete m_participantView;
    delete m_handRaiseView;
    delete m_miniToolbarView;
    delete m_roomActionsMenu;
    delete m_roomsMenu;
    if (m_feedbackWindow && !m_feedbackWindow->parent())
        delete m_feedbackWindow.data();
}

KxDeclarativeView* KxWindowManager::createPanelView(const QString& title)
{
    auto* view = new KxDeclarativeView(mainWindow());
    // The buttons are named with the tool flag, before the native window exists: a panel is moved
    // and sized, never maximised, and the window manager draws only what these flags allow.
    view->setWindowFlags(Qt::Tool | Qt::BypassGraphicsProxyWidget | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint);
    view->setWindowTitle(title);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->hide();
    return view;
}

QWidget* KxWindowManager::mainWindow() const
{
    return m_host ? m_host->MainWidget() : nullptr;
}

KxSessionOptions* KxWindowManager::sessionOptions() const
{
    return m_host ? qobject_cast<KxSessionOptions*>(m_host->SessionOptions()) : nullptr;
}

QQuickItem* KxWindowManager::mainViewItem(const char* name) const
{
    QQuickWidget* view = m_host ? m_host->MainView() : nullptr;
    QQuickItem* root = view ? view->rootObject() : nullptr;
    return root ? root->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

void KxWindowManager::loadView(KxDeclarativeView* view, const QString& file)
{
    const QUrl url = m_viewFolder.startsWith(QLatin1String("qrc:")) ? QUrl(m_viewFolder + file)
                                                                     : QUrl::fromLocalFile(m_viewFolder + file);
    view->setSource(url);
    // A language change reaches the view's texts without loading it again.
    if (QObject* translator = m_host ? m_host->Translator() : nullptr)
        connect(translator, SIGNAL(retranslate()), view->engine(), SLOT(retranslate()), Qt::UniqueConnection);
    if (view->status() == QQuickWidget::Error)
        for (const QQmlError& error : view->errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
}

// --- Main window geometry ------------------------------------------------------------------------

qreal KxWindowManager::height() const
{
    QWidget* main = mainWindow();
    return main ? main->height() - m_host->StatusBarHeight() : 0;
}

void KxWindowManager::setHeight(qreal value)
{
    if (QWidget* main = mainWindow())
        main->resize(main->width(), int(value) + m_host->StatusBarHeight());
    emit heightChanged();
}

qreal KxWindowManager::width() const
{
    QWidget* main = mainWindow();
    return main ? main->width() : 0;
}

void KxWindowManager::setWidth(qreal value)
{
    if (QWidget* main = mainWindow())
        main->resize(int(value), main->height());
    emit widthChanged();
}

qreal KxWindowManager::minimumWidth() const
{
    QWidget* main = mainWindow();
    return main ? main->minimumWidth() : 0;
}

void KxWindowManager::setMinimumWidth(qreal value)
{
    if (QWidget* main = mainWindow()) {
        main->setMinimumWidth(int(value));
        main->setMaximumWidth(kMaximumWindowExtent);
    }
}

qreal KxWindowManager::minimumHeight() const
{
    QWidget* main = mainWindow();
    return main ? main->minimumHeight() : 0;
}

void KxWindowManager::setMinimumHeight(qreal value)
{
    if (QWidget* main = mainWindow()) {
        main->setMinimumHeight(int(value));
        main->setMaximumHeight(kMaximumWindowExtent);
    }
}

qreal KxWindowManager::x() const
{
    QWidget* main = mainWindow();
    return main ? main->x() : 0;
}

void KxWindowManager::setX(qreal value)
{
    if (QWidget* main = mainWindow())
        main->move(int(value), main->y());
}

qreal KxWindowManager::y() const
{
    QWidget* main = mainWindow();
    return main ? main->y() : 0;
}

void KxWindowManager::setY(qreal value)
{
    if (QWidget* main = mainWindow())
        main->move(main->x(), int(value));
}

// --- Modes and the window set --------------------------------------------------------------------

void KxWindowManager::SlotQmlFinishedLoaded()
{
    if (m_miniToolbarView || !m_host)
        return;
    m_miniToolbarView = new KxDeclarativeView;
    m_presentationSettingsMenu = new QMenu(m_miniToolbarView);
    m_whiteboardMenu = new QMenu(m_miniToolbarView);
    if (QWidget* main = mainWindow()) {
        m_miniToolbarView->setWindowIcon(main->windowIcon());
        m_miniToolbarView->setWindowTitle(main->windowTitle());
    }
    m_miniToolbarView->keepZoom = false;
    m_miniToolbarView->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    m_miniToolbarView->setResizeMode(QQuickWidget::SizeViewToRootObject);
    m_miniToolbarView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_miniToolbarView->installEventFilter(this);
    m_miniToolbarView->move(-1, -1);
    connect(m_miniToolbarView, &KxDeclarativeView::SignalClosed, this, &KxWindowManager::SlotMiniToolBarClosed);
    connect(m_miniToolbarView, &KxDeclarativeView::SignalMoved, this, &KxWindowManager::SlotMiniToolBarMoved);
    connect(m_miniToolbarView, &KxDeclarativeView::SignalResized, this, &KxWindowManager::SlotMiniToolBarResized);

    QQmlContext* context = m_miniToolbarView->rootContext();
    context->setContextProperty(QStringLiteral("windowManager"), this);
    context->setContextProperty(QStringLiteral("sessionOptions"), m_host->SessionOptions());
    QQuickWidget* mainView = m_host->MainView();
    QQuickItem* root = mainView ? mainView->rootObject() : nullptr;
    for (const char* name : {"recordingOptions", "accountInfo", "settings"})
        context->setContextProperty(QLatin1String(name),
                                    root ? root->findChild<QObject*>(QLatin1String(name)) : nullptr);
    if (QObject* sidebar = root ? root->findChild<QObject*>(QStringLiteral("sessionSidebar")) : nullptr)
        context->setContextProperty(QStringLiteral("sessionSidebar"), sidebar);
    context->setContextProperty(QStringLiteral("translator"), m_host->Translator());
    for (const char* name : {"accountDialog", "sharedScreen"})
        context->setContextProperty(QLatin1String(name),
                                    root ? root->findChild<QObject*>(QLatin1String(name)) : nullptr);
    loadView(m_miniToolbarView, QStringLiteral("MiniToolBar.qml"));
    if (QQuickItem* bar = m_miniToolbarView->rootObject()) {
        connect(bar, &QQuickItem::widthChanged, this, &KxWindowManager::SlotMiniToolBarResized);
        connect(bar, &QQuickItem::heightChanged, this, &KxWindowManager::SlotMiniToolBarResized);
    }
    m_miniToolbarView->hide();

    // The floating panels snap to each other and to the mini toolbar.
    const QList<QWidget*> targets = {m_participantView, m_textChatView, m_handRaiseView, m_miniToolbarView};
    for (KxDeclarativeView* panel : {m_participantView, m_textChatView, m_handRaiseView}) {
        if (panel)
            panel->setDockTargets(targets);
    }
}

void KxWindowManager::switchToMiniToolbarMode()
{
    m_miniToolbarMode = true;
    showAll();
    emit windowModeChanged();
    // The board's area now shows whatever lay behind the main window: its share holds the board's
    // last picture at once, not only when it is taken up again.
    PanoptixClient* client = PanoptixClient::Instance();
    if (client && client->IAmPresenter() && isWhiteboardShared() && isSharing())
        client->ShareWhiteboardArea(QRect());
    reshareWhiteboardLater(kReshareAfterMiniMs);
}

void KxWindowManager::switchToNormalWindowMode()
{
    if (m_miniToolbarView && m_miniToolbarView->isVisible())
        m_miniToolbarView->close();
}

void KxWindowManager::SlotMiniToolBarClosed()
{
    m_miniToolbarMode = false;
    showAll();
    if (m_textChatView->isVisible())
        hideUndockedChatPanel();
    if (m_handRaiseView->isVisible())
        hideUndockedHandRaisePanel();
    if (m_participantView->isVisible())
        hideUndockedParticipantPanel();
    emit windowModeChanged();
    emit miniToolBarClosed();
    reshareWhiteboardLater(kReshareAfterNormalMs);
}

// The bar's buttons size to their texts ("Unmute" is wider than "Mute", a translation wider still):
// the window keeps the bar's whole size, so its last button is never cut off.
void KxWindowManager::SlotMiniToolBarResized()
{
    if (!m_miniToolbarView)
        return;
    const QQuickItem* root = m_miniToolbarView->rootObject();
    const QSize bar = root ? QSize(qCeil(root->width()), qCeil(root->height())) : m_miniToolbarView->size();
    if (bar != m_miniToolbarView->size() || m_miniToolbarView->minimumSize() != m_miniToolbarView->maximumSize()) {
        m_miniToolbarView->setFixedSize(bar);
    }
}

bool KxWindowManager::isWhiteboardShared() const
{
    PanoptixClient* client = PanoptixClient::Instance();
    bool shared = false;
    if (client && client->Engine())
        client->IsWhiteboardAreaShared(&shared);
    return shared;
}

bool KxWindowManager::isSharing() const
{
    PanoptixClient* client = PanoptixClient::Instance();
    bool sharing = false;
    if (IPanoptix* engine = client ? client->Engine() : nullptr)
        engine->IsSharing(&sharing);
    return sharing;
}

void KxWindowManager::reshareWhiteboardLater(int delayMs)
{
    if (isWhiteboardShared())
        m_reshareTimer.start(delayMs);
}

void KxWindowManager::cancelReshare()
{
    m_reshareTimer.stop();
}

void KxWindowManager::attachPanel(KxDeclarativeView* view)
{
    QWidget* main = mainWindow();
    // An undocked panel that hideAll() took away (for a capture of the screen) comes back with the
    // other windows.
    if (view->parentWidget() != main) {
        const QPoint at = view->pos();
        view->setParent(main, view->windowFlags());
        view->move(at);
    } else if (view->isVisible()) {
        return;
    }
    view->showDraggable(true);
}

void KxWindowManager::showAll()
{
    if (!m_host || (m_audioTuningWizard && m_audioTuningWizard->isVisible()))
        return;
    QWidget* main = mainWindow();
    // A change of flags re-creates the window: only when the hint is missing.
    if (main && !(main->windowFlags() & Qt::WindowMaximizeButtonHint))
        main->setWindowFlag(Qt::WindowMaximizeButtonHint);
    if (!m_miniToolbarMode && !m_host->IsAnnotationToolBarVisible()) {
        if (!m_host->IsAccountValid() && !isInMeeting()) {
            hideAll();
            m_host->ShowLogin();
            // The floating panels stay hidden with the main window, over the start window they have
            // nothing to show; they come back, still undocked, when it does.
            return;
        } else {
            if (main) {
                // The main window keeps its own place through hiding.
                if (main->isMaximized())
                    main->showMaximized();
                else
                    main->showNormal();
                main->raise();
            }
            m_host->HideLogin();
            if (m_miniToolbarView)
                m_miniToolbarView->hide();
        }
    } else {
        if (main)
            main->hide();
        m_host->HideLogin();
        if (m_miniToolbarView) {
            keepOverAnnotation(m_miniToolbarView);
            m_miniToolbarView->showNormal();
            keepMiniToolbarOffAnnotation();
            m_miniToolbarView->activateWindow();
        }
    }
    if (m_participantPanelUndocked)
        attachPanel(m_participantView);
    if (m_handRaisePanelUndocked)
        attachPanel(m_handRaiseView);
    if (m_textChatPanelUndocked)
        attachPanel(m_textChatView);
}

bool KxWindowManager::isInMeeting() const
{
    PanoptixClient* client = PanoptixClient::Instance();
    pzphone* phone = pzphone::Instance();
    return (client && client->IsConnected()) || (phone && phone->IsCallActive(-1)) ||
           (m_host && m_host->IsWebViewOffline());
}

void KxWindowManager::hideAll()
{
    if (m_miniToolbarView)
        m_miniToolbarView->hide();
    m_textChatView->hide();
    m_participantView->hide();
    m_handRaiseView->hide();
    if (QWidget* main = mainWindow())
        main->hide();
}

void KxWindowManager::hideAllToolbars(bool hide)
{
    m_toolbarsHidden = hide;
    reshareWhiteboardLater(kReshareAfterNormalMs);
}

// The whiteboard tab's area on the screen, from the window's real geometry: the tab item mapped
// through the main view to global coordinates. In mini-toolbar mode the main window is hidden and
// the whole-zero rectangle tells the engine so.
void KxWindowManager::shareWhiteboard()
{
    emit showWhiteBoardTab();
    if (KxSessionOptions* options = sessionOptions())
        options->SlotRequestedPresentation(false);
    PanoptixClient* client = PanoptixClient::Instance();
    if (client)
        client->SlotGrantPresentation(client->MyCallGuid(), true);
    QQuickItem* tab = mainViewItem("whiteBoardTab");
    QQuickWidget* view = m_host ? m_host->MainView() : nullptr;
    if (!tab || !view || !client)
        return;
    QRect area;
    if (!m_miniToolbarMode) {
        const QRectF scene = tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height()));
        area = QRect(view->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
        if (m_toolbarsHidden)
            if (QWidget* main = mainWindow())
                area.setRight(main->mapToGlobal(QPoint(main->width() - 1 - kHiddenToolbarsRightMargin, 0)).x());
    }
    client->ShareWhiteboardArea(area);
}

bool KxWindowManager::isCurrentTabSharedWb() const
{
    KxWbQmlHost* wb = m_host ? m_host->SharedWhiteBoard() : nullptr;
    return wb && wb->isSharedWorkbookCurrent();
}

void KxWindowManager::setWbPasteEnabled(bool bEnabled)
{
    if (m_host)
        m_host->SetWbPasteEnabled(bEnabled);
}

void KxWindowManager::repaintView()
{
    QQuickWidget* view = m_host ? m_host->MainView() : nullptr;
    if (!view)
        return;
    if (KxWbQmlHost* wb = m_host->SharedWhiteBoard())
        wb->updateColorPicker();
    view->repaint();
}

// --- Annotation tool bar -------------------------------------------------------------------------

void KxWindowManager::showAnnotationToolBar(bool b)
{
    // Forcing hides the main window first, which only the capture for showing needs: hiding the
    // tool bar leaves the window where it is.
    if (b)
        SlotShowAnnotationToolBar();
    else if (m_host)
        m_host->ShowAnnotationToolBar(false, false);
}

void KxWindowManager::SlotShowAnnotationToolBar()
{
    if (m_host)
        m_host->ShowAnnotationToolBar(true, true);
}

void KxWindowManager::showAnnotationToolBarFromMiniToolBar(bool b)
{
    if (m_host)
        m_host->ShowAnnotationToolBar(b, false);
}

void KxWindowManager::SlotAnnotationToolBarVisibilityChanged()
{
    if (!m_host || !m_host->MainView())
        return;
    // Set before the change is told: the views read the property when they hear of it.
    m_annotationToolBarVisible = m_host->IsAnnotationToolBarVisible();
    emit annotationToolBarIsVisibleChanged();
    if (m_annotationToolBarVisible) {
        setPanelsStayOnTop();
        keepMiniToolbarOffAnnotation();
    } else
        restorePanelWindowFlags();
    keepOverAnnotation();
}

void KxWindowManager::keepOverAnnotation()
{
    for (KxDeclarativeView* view : {m_miniToolbarView, m_participantView, m_textChatView, m_handRaiseView})
        keepOverAnnotation(view);
}

void KxWindowManager::keepOverAnnotation(KxDeclarativeView* view)
{
    if (!view)
        return;
    QWidget* canvas = nullptr;
    if (m_host && m_host->IsAnnotationToolBarVisible())
        canvas = m_host->AnnotationCanvasAt(view->geometry().center());
    view->stayAbove(canvas);
}

namespace {

// A change of flags re-creates a window and hides it: only when they change, and a panel that
// showed shows again.
void applyPanelFlags(QWidget* panel, Qt::WindowFlags flags)
{
    if (panel->windowFlags() == flags)
        return;
    const bool shown = panel->isVisible();
    panel->setWindowFlags(flags);
    if (shown)
        panel->show();
}

} // namespace

void KxWindowManager::keepPanelOverMiniToolbar(KxDeclarativeView* view)
{
    // The mini toolbar stays on top: a panel without the hint comes up under it, whatever raise()
    // asks. Outside it the panel is an ordinary tool window again; the annotation adds its own.
    const bool overToolbar = m_miniToolbarView && m_miniToolbarView->isVisible();
    Qt::WindowFlags flags = view->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, overToolbar);
    applyPanelFlags(view, flags);
}

void KxWindowManager::setPanelsStayOnTop()
{
    // Called again when a panel opens during the annotation: the flags and the window mode from
    // before the annotation stay what the end of it restores. A panel that was opened since has
    // flags without the hint, which are its own.
    const bool first = !m_panelsOnTop;
    for (auto [view, saved] : {std::pair(m_participantView, &m_savedParticipantFlags),
                               std::pair(m_textChatView, &m_savedTextChatFlags),
                               std::pair(m_handRaiseView, &m_savedHandRaiseFlags)}) {
        if (first || !(view->windowFlags() & Qt::WindowStaysOnTopHint))
            *saved = view->windowFlags();
        applyPanelFlags(view, *saved | Qt::WindowStaysOnTopHint);
    }
    if (first)
        m_modeBeforeAnnotation = m_miniToolbarMode;
    m_panelsOnTop = true;
    m_miniToolbarMode = true;
}

void KxWindowManager::restorePanelWindowFlags()
{
    applyPanelFlags(m_participantView, m_savedParticipantFlags);
    applyPanelFlags(m_textChatView, m_savedTextChatFlags);
    applyPanelFlags(m_handRaiseView, m_savedHandRaiseFlags);
    // The annotation only borrowed the mini-toolbar mode: the windows it hid come back as they were.
    if (m_panelsOnTop)
        m_miniToolbarMode = m_modeBeforeAnnotation;
    m_panelsOnTop = false;
    if (!m_annotationToolBarVisible && m_host)
        m_host->HideMiniToolbar(false);
}

void KxWindowManager::SlotPreferencesDialogVisibilityChanged()
{
    if (m_host && m_host->IsAccountValid()) {
        m_host->CloseLogin();
        showAll();
    } else if (isInMeeting()) {
        // A guest in a meeting has no account, yet the meeting window is theirs: the start window
        // would take its place and stay after the dialog closes.
        showAll();
    } else {
        if (m_host)
            m_host->ShowLogin();
        hideAll();
    }
    emit preferencesDialogVisibleChanged();
}

bool KxWindowManager::isPreferencesDialogVisible() const
{
    Setup* setup = Setup::Instance();
    return setup && setup->isVisible();
}

// --- Speaker phone -------------------------------------------------------------------------------

bool KxWindowManager::isSpeakerPhoneConfiguredAndVoipEnabled() const
{
    Setup* setup = Setup::Instance();
    return setup && Setup::IsPhoneEnabled() && setup->IsSpeakerPhoneConfigured();
}

void KxWindowManager::toggleSpeakerPhoneButton()
{
    if (Setup* setup = Setup::Instance())
        setup->toggledSpeakerPhoneButton();
}

void KxWindowManager::SlotSpeakerPhoneToggled(const QString& icon)
{
    m_speakerPhoneIcon = icon;
    emit speakerPhoneIconChanged();
}

void KxWindowManager::SlotSetupChanged()
{
    const bool now = isSpeakerPhoneConfiguredAndVoipEnabled();
    if (now == m_speakerPhoneConfiguredAndVoipEnabled)
        return;
    m_speakerPhoneConfiguredAndVoipEnabled = now;
    emit isSpeakerPhoneConfiguredAndVoipEnabledChanged();
}

void KxWindowManager::SlotPz4Deactivated()
{
    if (m_miniToolbarMode && m_miniToolbarView)
        m_miniToolbarView->showDraggable(false);
}

// --- Tool tips -----------------------------------------------------------------------------------

QWidget* KxWindowManager::activeWindow() const
{
    return m_miniToolbarMode ? m_miniToolbarView : mainWindow();
}

// Scene positions of the active window's QML view plus these give screen positions.
int KxWindowManager::left() const
{
    QWidget* window = activeWindow();
    return window ? window->mapToGlobal(QPoint(0, 0)).x() : 0;
}

int KxWindowManager::top() const
{
    QWidget* window = activeWindow();
    return window ? window->mapToGlobal(QPoint(0, 0)).y() : 0;
}

bool KxWindowManager::showsToolTips() const
{
    QWidget* main = mainWindow();
    const bool mainActive = main && main->isVisible() && main->isActiveWindow();
    const bool miniActive = m_miniToolbarView && m_miniToolbarView->isVisible() && m_miniToolbarView->isActiveWindow();
    return mainActive || miniActive;
}

QQuickWidget* KxWindowManager::viewShowing(const QQuickItem* item) const
{
    const QList<QQuickWidget*> views{m_host ? m_host->MainView() : nullptr, m_miniToolbarView, m_participantView,
                                     m_textChatView, m_handRaiseView};
    for (QQuickWidget* view : views) {
        if (view && view->quickWindow() == item->window())
            return view;
    }
    return nullptr;
}

void KxWindowManager::showToolTip(int x, int y, const QString& text, bool useGlobalCoordinates)
{
    if (!showsToolTips())
        return;
    const QPoint at = useGlobalCoordinates ? QPoint(x, y) : QPoint(x + left(), y + top());
    QToolTip::showText(at, text);
}

void KxWindowManager::showToolTip(const QString& text)
{
    const QPoint at = QCursor::pos();
    showToolTip(at.x(), at.y(), text, true);
}

void KxWindowManager::showToolTip(int x, int y, const QString& text, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !showsToolTips())
        return;
    const QPointF scene = item->mapToScene(QPointF(0, 0));
    const QPoint inScene(x + int(std::lround(scene.x())), y + int(std::lround(scene.y())));
    QQuickWidget* view = viewShowing(item);
    if (!view) {
        showToolTip(inScene.x(), inScene.y(), text, false);
        return;
    }
    // Placed from the view that shows the item (below the window's menu bar) and tied to the
    // item's area in it: the tip goes once the pointer leaves the item.
    QToolTip::showText(view->mapToGlobal(inScene), text, view, QRectF(scene, item->size()).toAlignedRect());
}

void KxWindowManager::enableToolTips(bool b)
{
    if (m_host)
        m_host->EnableWbToolTips(!b);
}

// --- Forwarders ----------------------------------------------------------------------------------

void KxWindowManager::showPreferencesDialog()
{
    if (m_host)
        m_host->PreferencesAction();
}

void KxWindowManager::showSupportDialog()
{
    if (m_host)
        m_host->SupportAction();
}

void KxWindowManager::showFileManager()
{
    if (m_host)
        m_host->FilesAction();
}

void KxWindowManager::showInfoDialog()
{
    if (m_host)
        m_host->CallInfoAction();
}

void KxWindowManager::showJoinMeeting()
{
    if (m_host)
        m_host->ShowJoinMeeting();
}

void KxWindowManager::showInviteWizard()
{
    if (m_host)
        m_host->InviteAction();
}

// The phone panel is no part of the views: the window's Call action shows or hides it.
void KxWindowManager::showPhone()
{
    if (m_host)
        m_host->PhoneAction();
}

void KxWindowManager::showAudioTuningWizardDialog()
{
    if (m_audioTuningWizard)
        m_audioTuningWizard->StartFromSession(nullptr);
}

void KxWindowManager::hideAudioTuningWizardDialog()
{
    if (m_audioTuningWizard)
        m_audioTuningWizard->setVisible(false);
}

void KxWindowManager::SlotShowInputVolumeControl()
{
    if (m_host)
        m_host->OpenSoundSettings();
}

void KxWindowManager::SlotShowOutputVolumeControl()
{
    if (m_host)
        m_host->OpenSoundSettings();
}

// --- Whiteboard notifications --------------------------------------------------------------------

void KxWindowManager::SlotCurrentHostWhiteBoardSlideChanged()
{
    if (!m_slideChangeTimer.isActive())
        m_slideChangeTimer.start();
}

void KxWindowManager::SlotTimeOutSlideChangeLimit()
{
    m_slideChangeTimer.stop();
    emit currentHostWhiteBoardSlideChanged();
}

void KxWindowManager::SlotCurrentWorkbookChanged()
{
    if (!m_workbookChangeTimer.isActive())
        m_workbookChangeTimer.start();
}

void KxWindowManager::SlotTimeOutWorkbookChangeLimit()
{
    m_workbookChangeTimer.stop();
    emit currentWbWorkbookChanged();
}

} // namespace KX
