#pragma once

#include "core/result.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

// Turns a top-level window into a bar along one screen edge: it keeps its thickness and is
// stretched along the whole available length of that edge. Rectangles have inclusive edges.
class CAppBar
{
public:
    enum Edge { EdgeNone = -1, EdgeLeft = 0, EdgeTop = 1, EdgeRight = 2, EdgeBottom = 3, EdgeUndocked = 5 };

    CAppBar() = default;
    virtual ~CAppBar() = default;

    // Told the docked rectangle; the application object turns it into a signal.
    virtual KX::HRESULT OnDockPosition(const QRect& rect) { Q_UNUSED(rect); return KX::S_FALSE; }

    KX::HRESULT SetWindow(QWidget* window);
    KX::HRESULT Dock(int edge, QRect* rect);
    KX::HRESULT Undock();
    KX::HRESULT Refresh();
    KX::HRESULT CaptureMetrics();
    KX::HRESULT GetDockRect(int edge, QRect* rect) const;
    KX::HRESULT QueryPosition(int edge, QRect* rect);
    KX::HRESULT MoveWindow(const QRect& rect, bool adjust);
    KX::HRESULT RegisterWindow(WId id);
    KX::HRESULT UnregisterWindow(WId id);

    int edge() const { return m_edge; }
    bool isRegistered() const { return m_registered; }

protected:
    // The primary screen's area for windows (screen minus panels).
    virtual QRect availableArea() const;

private:
    WId currentWindowId() const;

    QPointer<QWidget> m_window;
    bool m_registered = false;
    int m_edge = EdgeNone;
    QMargins m_outside;
    QRect m_frame;
    QRect m_canvas;
    QRect m_dockArea;
    WId m_registeredId = 0;
};
