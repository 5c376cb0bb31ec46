// The floating panel windows: loading a panel view, giving the widgets back, placing, stacking on
// the mini toolbar, and the feedback window.
#include "qml/kxwindowmanager.h"

#include "core/desktop/windowframe.h"

#include "qml/kxdeclarativeview.h"
#include "qml/kxproxyitem.h"
#include "qml/kxqmlhost.h"
#include "qml/kxsessionoptions.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QTranslator>

#include <algorithm>
#include <optional>

namespace KX {

KxWindowManager::PanelInfo KxWindowManager::panel(Panel which)
{
    switch (which) {
    case Panel::Participants:
        return {m_participantView, &m_participantPanelUndocked, "ParticipantPanel.qml", true};
    case Panel::TextChat:
        return {m_textChatView, &m_textChatPanelUndocked, "TextChatPanel.qml", true};
    case Panel::HandRaise:
        break;
    }
    return {m_handRaiseView, &m_handRaisePanelUndocked, "HandRaisePanel.qml", false};
}

void KxWindowManager::undockPanel(Panel which)
{
    const PanelInfo p = panel(which);
    QQmlContext* context = p.view->rootContext();
    if (p.withSessionOptions)
        context->setContextProperty(QStringLiteral("sessionOptions"), m_host ? m_host->SessionOptions() : nullptr);
    context->setContextProperty(QStringLiteral("translator"), m_host ? m_host->Translator() : nullptr);
    // Loaded anew each time: making its proxies is what takes the widgets out of the sidebar.
    p.view->setSource(QUrl());
    loadView(p.view, QLatin1String(p.source));
    keepPanelOverMiniToolbar(p.view);
    // Placed before it maps: the window manager frames it where it is asked to once, and a move
    // while it maps lands elsewhere.
    if (p.view->x() < 0)
        p.view->move(0, p.view->y());
    if (p.view->y() < 0)
        p.view->move(p.view->x(), 0);
    keepPanelOffMiniToolbar(p.view);
    keepOverAnnotation(p.view);
    p.view->showDraggable(true);
    *p.undocked = true;
    if (which == Panel::TextChat)
        emit chatUndockedChanged();
    if (m_host && m_host->IsAnnotationToolBarVisible())
        setPanelsStayOnTop();
}

void KxWindowManager::undockParticipantPanel() { undockPanel(Panel::Participants); }
void KxWindowManager::undockTextChatPanel() { undockPanel(Panel::TextChat); }
void KxWindowManager::undockHandRaisePanel() { undockPanel(Panel::HandRaise); }

bool KxWindowManager::isParticipantPanelUndocked() const { return m_participantView && m_participantPanelUndocked; }
bool KxWindowManager::isChatPanelUndocked() const { return m_textChatView && m_textChatPanelUndocked; }
bool KxWindowManager::isHandRaisePanelUndocked() const { return m_handRaiseView && m_handRaisePanelUndocked; }
bool KxWindowManager::isFeedbackPanelUndocked() const { return m_feedbackWindow && m_feedbackWindow->isVisible(); }

// The main window takes the widgets back; the panel's proxies let go of them first, so the
// panel's view deletes nothing of the main window's.
void KxWindowManager::hideUndockedParticipantPanel()
{
    if (m_host)
        m_host->DockParticipantPanel();
    else
        closeUndockedParticipantPanel();
    m_participantPanelUndocked = false;
}

void KxWindowManager::hideUndockedHandRaisePanel()
{
    if (m_host)
        m_host->DockHandRaisePanel();
    else
        closeUndockedHandRaisePanel();
    m_handRaisePanelUndocked = false;
}

void KxWindowManager::hideUndockedChatPanel()
{
    if (m_host)
        m_host->DockChatPanel();
    else
        closeUndockedTextChatPanel();
    m_textChatPanelUndocked = false;
    emit chatUndockedChanged();
}

void KxWindowManager::releaseProxies(KxDeclarativeView* view)
{
    if (QQuickItem* root = view->rootObject())
        for (KxProxyItem* proxy : root->findChildren<KxProxyItem*>())
            proxy->setWidget(nullptr);
}

void KxWindowManager::closeUndockedParticipantPanel()
{
    if (m_participantView) {
        releaseProxies(m_participantView);
        m_participantView->hide();
    }
    emit undockedParticipantsPanelClosed();
}

void KxWindowManager::closeUndockedHandRaisePanel()
{
    if (m_handRaiseView) {
        releaseProxies(m_handRaiseView);
        m_handRaiseView->hide();
    }
    emit undockedHandRaisePanelClosed();
}

void KxWindowManager::closeUndockedTextChatPanel()
{
    if (m_textChatView) {
        m_textChatView->hide();
        releaseProxies(m_textChatView);
        m_textChatView->setSource(QUrl());
    }
    emit undockedTextChatPanelClosed();
}

void KxWindowManager::detachUndockedPanels()
{
    const std::pair<KxDeclarativeView*, bool> panels[] = {{m_participantView, m_participantPanelUndocked},
                                                          {m_handRaiseView, m_handRaisePanelUndocked},
                                                          {m_textChatView, m_textChatPanelUndocked}};
    for (const auto& [view, undocked] : panels) {
        if (!undocked)
            continue;
        const QPoint at = view->pos();
        view->setParent(nullptr, view->windowFlags());
        view->move(at);
        view->showDraggable(true);
        view->raise();
    }
}

void KxWindowManager::raiseDockWidgets()
{
    for (KxDeclarativeView* view : {m_participantView, m_textChatView, m_handRaiseView})
        if (view)
            view->raise();
}

// --- Feedback window -----------------------------------------------------------------------------

void KxWindowManager::undockFeedbackPanel()
{
    auto* proxy = qobject_cast<KxProxyItem*>(mainViewItem("feedbackWebView"));
    m_feedbackContent = proxy ? proxy->widget() : nullptr;
    if (!m_feedbackContent || !m_feedbackWindow)
        return;
    proxy->setWidget(nullptr);
    m_feedbackContent->setParent(nullptr);
    m_feedbackWindow->layout()->addWidget(m_feedbackContent);
    m_feedbackContent->show();
    if (KxSessionOptions* options = sessionOptions())
        m_feedbackWindow->setWindowTitle(options->GetFeedbackTitle());
    m_feedbackWindow->show();
}

void KxWindowManager::hideUndockedFeedbackPanel()
{
    if (!m_feedbackWindow)
        return;
    // Our own close is no close box: the filter leaves it alone.
    m_closingFeedback = true;
    m_feedbackWindow->close();
    m_closingFeedback = false;
    if (!m_feedbackContent)
        return;
    m_feedbackWindow->layout()->removeWidget(m_feedbackContent);
    m_feedbackContent->setParent(nullptr);
    if (auto* proxy = qobject_cast<KxProxyItem*>(mainViewItem("feedbackWebView")))
        proxy->setWidget(m_feedbackContent);
}

bool KxWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if (m_feedbackWindow && watched == m_feedbackWindow) {
        switch (event->type()) {
        case QEvent::Close:
            if (m_closingFeedback)
                break;
            hideUndockedFeedbackPanel();
            if (KxSessionOptions* options = sessionOptions())
                emit options->showFeedback();
            break;
        case QEvent::Move:
            if (m_feedbackWindow->isVisible())
                emit feedbackPanelMoved();
            break;
        case QEvent::Resize:
            if (m_feedbackWindow->isVisible())
                emit feedbackPanelResized();
            break;
        default:
            break;
        }
    } else if (m_miniToolbarView && watched == m_miniToolbarView) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::WindowActivate || type == QEvent::WindowStateChange)
            raiseDockWidgets();
    }
    return QObject::eventFilter(watched, event);
}

// --- Placement -----------------------------------------------------------------------------------

void KxWindowManager::setPanelPos(Panel which, int x, int y)
{
    KxDeclarativeView* view = panel(which).view;
    if (!view)
        return;
    QPoint p = x == -1 && y == -1 ? QPoint(kCascadeDefault, kCascadeDefault) : QPoint(x, y);
    KxDeclarativeView* first = nullptr;
    KxDeclarativeView* second = nullptr;
    switch (which) {
    case Panel::TextChat:
        first = m_handRaiseView;
        second = m_participantView;
        break;
    case Panel::Participants:
        first = m_handRaiseView;
        second = m_textChatView;
        break;
    case Panel::HandRaise:
        first = m_participantView;
        second = m_textChatView;
        break;
    }
    const auto near = [&p](const QWidget* w) {
        return w && qAbs(w->x() - p.x()) <= kCascadeNear && qAbs(w->y() - p.y()) <= kCascadeNear;
    };
    const int passes = first && second ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        if (near(first) || near(second))
            p += QPoint(kCascadeStep, kCascadeStep);
    }
    if (p.y() < kTopLimit)
        p.setY(kTopPlace);
    if (p.x() < 0)
        p.setX(0);
    view->move(p);
}

void KxWindowManager::setParticipantPanelPos(int x, int y) { setPanelPos(Panel::Participants, x, y); }
void KxWindowManager::setTextChatPanelPos(int x, int y) { setPanelPos(Panel::TextChat, x, y); }
void KxWindowManager::setHandRaisePanelPos(int x, int y) { setPanelPos(Panel::HandRaise, x, y); }

void KxWindowManager::setFeedbackPanelPos(int x, int y)
{
    if (m_feedbackWindow)
        m_feedbackWindow->move(x < 0 ? 0 : x, y < kTopLimit ? kTopPlace : y);
}

// The bar's own area goes to (x, y), as miniToolBarX() and miniToolBarY() read it: a place read as
// the area and given back as the frame put the bar lower by its title bar each time it showed.
void KxWindowManager::setMiniToolBarPos(int x, int y)
{
    if (!m_miniToolbarView)
        return;
    if (x <= 0 && y <= 0)
        y = 2 * m_miniToolbarView->height();
    if (y < kTopLimit)
        y = kTopPlace;
    if (x < 0)
        x = 0;
    m_miniToolbarView->setGeometry(QRect(QPoint(x, y), m_miniToolbarView->size()));
    keepMiniToolbarOffAnnotation();
}

void KxWindowManager::setViewSize(QWidget* view, int w, int h)
{
    if (view && w > 0 && h > 0)
        view->resize(w, h);
}

void KxWindowManager::setParticipantPanelSize(int w, int h)
{
    setViewSize(m_participantView, w, h);
    keepPanelOffMiniToolbar(m_participantView);
}

void KxWindowManager::setTextChatPanelSize(int w, int h)
{
    setViewSize(m_textChatView, w, h);
    keepPanelOffMiniToolbar(m_textChatView);
}

void KxWindowManager::setHandRaisePanelSize(int w, int h)
{
    setViewSize(m_handRaiseView, w, h);
    keepPanelOffMiniToolbar(m_handRaiseView);
}

void KxWindowManager::setFeedbackPanelSize(int w, int h) { setViewSize(m_feedbackWindow, w, h); }

void KxWindowManager::setMiniToolBarSize(int w, int h)
{
    if (m_miniToolbarView && w > 0 && h > 0)
        m_miniToolbarView->setFixedSize(w, h);
}

namespace {

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = windowFrame(window);
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// Where `panel` (a frame) stands on `screen` clear of `bar` and of the panels shown already, with the
// least move: where it is, or under, over, right or left of one of them, a gap away. Where nothing
// is clear of all, it stands clear of the bar alone: under or over it, whichever has more room, as
// high as that room where it does not fit.
QRect clearPlace(const QRect& panel, const QRect& barFrame, const QList<QRect>& panels, const QRect& screen)
{
    // The gap also covers a first frame that comes out a little larger than the bar's.
    constexpr int kGap = 8;
    const QRect bar = barFrame.adjusted(-kGap, -kGap, kGap, kGap);
    QList<QRect> taken{bar};
    for (const QRect& other : panels)
        taken << other.adjusted(-kGap, -kGap, kGap, kGap);
    const auto free = [&](const QRect& place) {
        return std::none_of(taken.cbegin(), taken.cend(), [&](const QRect& t) { return t.intersects(place); });
    };
    if (free(panel))
        return panel;
    const auto onScreen = [&screen](QRect r) {
        r.moveLeft(qBound(screen.left(), r.left(), qMax(screen.left(), screen.right() - r.width() + 1)));
        r.moveTop(qBound(screen.top(), r.top(), qMax(screen.top(), screen.bottom() - r.height() + 1)));
        return r;
    };
    std::optional<QRect> best;
    for (const QRect& t : taken) {
        QRect under = panel, over = panel, right = panel, left = panel;
        under.moveTop(t.bottom() + 1);
        over.moveBottom(t.top() - 1);
        right.moveLeft(t.right() + 1);
        left.moveRight(t.left() - 1);
        for (QRect place : {under, over, right, left}) {
            place = onScreen(place);
            if (!free(place) || !screen.contains(place))
                continue;
            if (!best || (place.topLeft() - panel.topLeft()).manhattanLength()
                             < (best->topLeft() - panel.topLeft()).manhattanLength())
                best = place;
        }
    }
    if (best)
        return *best;
    if (!panels.isEmpty())
        return clearPlace(panel, barFrame, {}, screen);
    const int roomUnder = screen.bottom() - bar.bottom();
    const int roomOver = bar.top() - screen.top();
    QRect squeezed = panel;
    if (roomUnder >= roomOver)
        squeezed.setRect(panel.left(), bar.bottom() + 1, panel.width(), roomUnder);
    else
        squeezed.setRect(panel.left(), screen.top(), panel.width(), roomOver);
    return onScreen(squeezed);
}

} // namespace

// The annotation's tool column stands at the screen's left, where the bar's first place is: the bar
// goes beside the column, so neither hides the other's buttons.
void KxWindowManager::keepMiniToolbarOffAnnotation()
{
    if (!m_miniToolbarView || !m_host)
        return;
    const QRect column = m_host->AnnotationToolBarFrame();
    if (column.isEmpty())
        return;
    const QScreen* screen = QGuiApplication::screenAt(column.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before its first showing the bar has no frame: its own area stands for it.
    const QMargins margins = frameMargins(m_miniToolbarView);
    const QRect bar = m_miniToolbarView->geometry().marginsAdded(margins);
    const QRect place = clearPlace(bar, column, {}, screen->availableGeometry());
    if (place != bar)
        m_miniToolbarView->setGeometry(QRect(place.topLeft() + QPoint(margins.left(), margins.top()),
                                             m_miniToolbarView->size()));
}

// The panels' saved places and the first ones (a column at the screen's left) take no account of
// where the bar is: one over the bar would hide the very buttons that open and close it. A panel
// moved off the bar would then cover the next one of the column: each keeps clear of those shown.
void KxWindowManager::keepPanelOffMiniToolbar(KxDeclarativeView* view)
{
    if (!view || !m_miniToolbarView || !m_miniToolbarView->isVisible())
        return;
    const QScreen* screen = m_miniToolbarView->screen() ? m_miniToolbarView->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A panel shown for the first time has no frame yet; the window manager gives it one like the bar's.
    QMargins margins = frameMargins(view);
    if (margins.isNull())
        margins = frameMargins(m_miniToolbarView);
    const QRect panel(view->pos(), view->size().grownBy(margins));
    QList<QRect> shown;
    for (const KxDeclarativeView* other : {m_participantView, m_textChatView, m_handRaiseView}) {
        if (other && other != view && other->isVisible())
            shown << windowFrame(other);
    }
    const QRect place = clearPlace(panel, windowFrame(m_miniToolbarView), shown, screen->availableGeometry());
    if (place == panel)
        return;
    if (place.height() != panel.height())
        view->resize(view->width(), place.height() - margins.top() - margins.bottom());
    view->move(place.topLeft());
}

void KxWindowManager::restoreView(QWidget* view, int x, int y, int w, int h)
{
    if (!view)
        return;
    view->move(qMax(x, 0), qMax(y, 0));
    if (w >= 1 && h >= 1)
        view->resize(w, h);
}

void KxWindowManager::restoreParticipantView(int x, int y, int w, int h) { restoreView(m_participantView, x, y, w, h); }
void KxWindowManager::restoreTextChatView(int x, int y, int w, int h) { restoreView(m_textChatView, x, y, w, h); }
void KxWindowManager::restoreHandRaiseView(int x, int y, int w, int h) { restoreView(m_handRaiseView, x, y, w, h); }
void KxWindowManager::restoreFeedbackView(int x, int y, int w, int h) { restoreView(m_feedbackWindow, x, y, w, h); }

void KxWindowManager::restoreUndockPanelsDefaults()
{
    setHandRaisePanelPos(0, 0);
    setHandRaisePanelSize(kPanelDefaultExtent, kPanelDefaultExtent);
    setTextChatPanelPos(0, kPanelDefaultExtent);
    setTextChatPanelSize(kPanelDefaultExtent, kPanelDefaultExtent);
    setParticipantPanelPos(0, 2 * kPanelDefaultExtent);
    setParticipantPanelSize(kPanelDefaultExtent, kPanelDefaultExtent);
}

void KxWindowManager::stackOnMiniToolbar(bool below)
{
    m_textChatView->attachToView(m_miniToolbarView, true, true, below);
    m_participantView->attachToView(m_textChatView, true, true, below);
    m_handRaiseView->attachToView(m_participantView, true, true, below);
}

// The panels go above the mini toolbar while they fit below the top of its screen, shrinking one
// after the other; else they hang below it. The fit is worked out from the windows' frames before
// anything moves, since a window placed off the desktop puts itself back on it.
void KxWindowManager::dockPanelsOnMiniToolBar()
{
    if (!m_miniToolbarView)
        return;
    const QScreen* screen = m_miniToolbarView->screen() ? m_miniToolbarView->screen() : QGuiApplication::primaryScreen();
    const int screenTop = screen ? screen->availableGeometry().top() : 0;
    KxDeclarativeView* const chain[] = {m_textChatView, m_participantView, m_handRaiseView};
    int heights[3];
    int frames[3];
    for (int i = 0; i < 3; ++i) {
        heights[i] = chain[i]->height();
        frames[i] = windowFrame(chain[i]).height() - chain[i]->height();
    }
    const auto fitsAbove = [&] {
        int top = m_miniToolbarView->y();
        for (int i = 0; i < 3; ++i)
            top -= heights[i] + frames[i];
        return top >= screenTop;
    };
    bool above = fitsAbove();
    for (int i = 0; i < 3 && !above; ++i) {
        heights[i] = kStackedPanelHeight;
        above = fitsAbove();
    }
    for (int i = 0; i < 3; ++i)
        if (heights[i] != chain[i]->height())
            chain[i]->resize(chain[i]->width(), heights[i]);
    stackOnMiniToolbar(!above);
}

int KxWindowManager::participantPanelX() const { return m_participantView ? m_participantView->x() : 0; }
int KxWindowManager::participantPanelY() const { return m_participantView ? m_participantView->y() : 0; }
int KxWindowManager::participantPanelW() const { return m_participantView ? m_participantView->width() : kPanelDefaultExtent; }
int KxWindowManager::participantPanelH() const { return m_participantView ? m_participantView->height() : kPanelDefaultExtent; }
int KxWindowManager::textChatPanelX() const { return m_textChatView ? m_textChatView->x() : 0; }
int KxWindowManager::textChatPanelY() const { return m_textChatView ? m_textChatView->y() : 0; }
int KxWindowManager::textChatPanelW() const { return m_textChatView ? m_textChatView->width() : kPanelDefaultExtent; }
int KxWindowManager::textChatPanelH() const { return m_textChatView ? m_textChatView->height() : kPanelDefaultExtent; }
int KxWindowManager::handRaisePanelX() const { return m_handRaiseView ? m_handRaiseView->x() : 0; }
int KxWindowManager::handRaisePanelY() const { return m_handRaiseView ? m_handRaiseView->y() : 0; }
int KxWindowManager::handRaisePanelW() const { return m_handRaiseView ? m_handRaiseView->width() : kPanelDefaultExtent; }
int KxWindowManager::handRaisePanelH() const { return m_handRaiseView ? m_handRaiseView->height() : kPanelDefaultExtent; }
int KxWindowManager::feedbackPanelX() const { return m_feedbackWindow ? m_feedbackWindow->x() : 0; }
int KxWindowManager::feedbackPanelY() const { return m_feedbackWindow ? m_feedbackWindow->y() : 0; }
int KxWindowManager::feedbackPanelW() const { return m_feedbackWindow ? m_feedbackWindow->width() : 0; }
int KxWindowManager::feedbackPanelH() const { return m_feedbackWindow ? m_feedbackWindow->height() : 0; }
int KxWindowManager::miniToolBarX() const { return m_miniToolbarView ? m_miniToolbarView->geometry().x() : 0; }
int KxWindowManager::miniToolBarY() const { return m_miniToolbarView ? m_miniToolbarView->geometry().y() : 0; }

} // namespace KX
