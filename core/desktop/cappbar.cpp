/*
 * Docks a window by measuring it, computing a strip of the available screen area, moving the
 * window there and asking the platform to reserve the space. SetWindow has to come first, because
 * Dock does nothing without a window. Dock then drives the other methods: CaptureMetrics supplies
 * thickness and margins, QueryPosition rereads the screen area, and MoveWindow applies the result.
 * m_registered allows one registration at a time, while m_registeredId remembers the native window
 * last seen so that Refresh can notice a replaced one.
 */
#include "core/desktop/cappbar.h"

#include "platform/windowstrut.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {
bool isScreenEdge(int edge)
{
    return edge >= CAppBar::EdgeLeft && edge <= CAppBar::EdgeBottom;
}
} // namespace

KX::HRESULT CAppBar::SetWindow(QWidget* window)
{
    m_window = window;
    if (!window)
        return KX::S_FALSE;
    return Refresh();
}

WId CAppBar::currentWindowId() const
{
    // Answers 0 before the widget is created, because QWindow::winId() would create a native
    // window just to answer.
    if (!m_window || !m_window->testAttribute(Qt::WA_WState_Created))
        return 0;
    // A change of window flags gives the widget's QWindow a new native window.
    return m_window->windowHandle() ? m_window->windowHandle()->winId() : m_window->internalWinId();
}

KX::HRESULT CAppBar::Dock(int edge, QRect* rect)
{
    if (edge == m_edge || !m_window)
        return KX::S_FALSE;
    const bool dockedBefore = isScreenEdge(m_edge);
    if (!isScreenEdge(edge)) {
        if (dockedBefore)
            Platform::clearDockStrut(currentWindowId());
        const KX::HRESULT hr = UnregisterWindow(currentWindowId());
        m_edge = edge;
        return hr;
    }
    // Thickness and margins come from the undocked window, never from a bar.
    if (!dockedBefore)
        CaptureMetrics();
    // When the bar moves from one edge to another it is still registered, and this call changes
    // nothing.
    RegisterWindow(currentWindowId());
    QRect target;
    GetDockRect(edge, &target);
    KX::HRESULT hr = QueryPosition(edge, &target);
    if (KX::Failed(hr))
        return hr;
    hr = MoveWindow(target, true);
    if (KX::Failed(hr))
        return hr;
    // The window manager keeps the bar's space free of other windows.
    QScreen* screen = QGuiApplication::primaryScreen();
    Platform::setDockStrut(currentWindowId(), edge, target, screen ? screen->virtualGeometry() : m_dockArea);
    QRect docked = target;
    // The reported rectangle has the frame's top left corner but the inner area's size: with side
    // margins of 4 and 4, a target from 0 to 299 is reported as 0 to 291.
    docked.setRight(target.right() - (m_outside.left() + m_outside.right()));
    docked.setBottom(target.bottom() - (m_outside.top() + m_outside.bottom()));
    if (rect)
        *rect = docked;
    m_edge = edge;
    OnDockPosition(docked);
    return KX::S_OK;
}

KX::HRESULT CAppBar::Undock()
{
    return Dock(EdgeUndocked, nullptr);
}

KX::HRESULT CAppBar::Refresh()
{
    const WId id = currentWindowId();
    if (!id) {
        m_registeredId = 0;
        return KX::E_FAIL;
    }
    KX::HRESULT hr = KX::S_OK;
    // A nonzero id says that a native window was seen, not that it is registered, since the id is
    // stored below either way. Metrics are therefore measured here only while no id is remembered.
    if (m_registeredId) {
        if (id != m_registeredId) {
            hr = KX::S_FALSE;
            if (UnregisterWindow(m_registeredId) == KX::S_OK)
                RegisterWindow(id);
        }
    } else {
        CaptureMetrics();
    }
    m_dockArea = availableArea();
    m_registeredId = id;
    return hr;
}

QRect CAppBar::availableArea() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

KX::HRESULT CAppBar::CaptureMetrics()
{
    if (!m_window)
        return KX::E_FAIL;
    m_frame = m_window->frameGeometry();
    m_canvas = m_window->geometry();
    m_outside = QMargins(m_canvas.left() - m_frame.left(), m_canvas.top() - m_frame.top(),
                         m_frame.right() - m_canvas.right(), m_frame.bottom() - m_canvas.bottom());
    return KX::S_OK;
}

KX::HRESULT CAppBar::GetDockRect(int edge, QRect* rect) const
{
    if (!isScreenEdge(edge))
        return KX::E_FAIL;
    // Inclusive edges: a bar w pixels thick spans w pixels, from left to left + w - 1.
    const int w = m_frame.width();
    const int h = m_frame.height();
    QRect r = m_dockArea;
    switch (edge) {
    case EdgeLeft: r.setRight(r.left() + w - 1); break;
    case EdgeTop: r.setBottom(r.top() + h - 1); break;
    // With an area from 0 to 1919 and w = 300, left becomes 1919 - 300 + 1 = 1620.
    case EdgeRight: r.setLeft(r.right() - w + 1); break;
    case EdgeBottom: r.setTop(r.bottom() - h + 1); break;
    }
    *rect = r;
    return KX::S_OK;
}

KX::HRESULT CAppBar::QueryPosition(int edge, QRect* rect)
{
    if (edge == EdgeNone)
        return KX::E_FAIL;
    Refresh();
    // EdgeUndocked asks for the current edge; if that is no screen edge either, GetDockRect fails
    // and leaves rect untouched.
    return GetDockRect(isScreenEdge(edge) ? edge : m_edge, rect);
}

KX::HRESULT CAppBar::MoveWindow(const QRect& rect, bool adjust)
{
    if (!m_window)
        return KX::E_FAIL;
    // setGeometry() places the area inside the frame, so the margins come off first and the
    // frame's outer edge lands on rect.
    m_window->setGeometry(adjust ? rect.marginsRemoved(m_outside) : rect);
    return KX::S_OK;
}

KX::HRESULT CAppBar::RegisterWindow(WId id)
{
    if (m_registered || !m_window)
        return KX::S_FALSE;
    m_registeredId = id;
    m_registered = true;
    return KX::S_OK;
}

KX::HRESULT CAppBar::UnregisterWindow(WId id)
{
    Q_UNUSED(id);
    if (!m_registered)
        return KX::S_FALSE;
    m_registered = false;
    return KX::S_OK;
}
