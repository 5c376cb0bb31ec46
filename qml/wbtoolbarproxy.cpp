/*
 * Takes one tool bar from the shared whiteboard, embeds it, and maps the QML orientation and size
 * properties onto it. The widget may be missing from the start or vanish later; sizes then read 0
 * and writes to them do nothing.
 */
#include "qml/wbtoolbarproxy.h"

#include "qml/kxqmlhost.h"
#include "qml/toolbarorientation.h"

#include <QWidget>

namespace KX {

WbToolBarProxy::WbToolBarProxy(WbToolBar which, const char* orientation, QQuickItem* parent)
    : KxProxyItem(parent)
    , m_orientation(QLatin1String(orientation))
{
    KxWbQmlHost* board = whiteboard();
    m_widget = board ? board->takeToolBarForQml(which) : nullptr;
    setOrientation(m_orientation);
    if (m_widget) {
        setWidget(m_widget);
        m_widget->setVisible(true);
    }
}

KxWbQmlHost* WbToolBarProxy::whiteboard()
{
    KxQmlHost* host = KxQmlHost::Instance();
    return host ? host->SharedWhiteBoard() : nullptr;
}

void WbToolBarProxy::setOrientation(const QString& text)
{
    // The constructor passes m_orientation itself as `text`; this works because the helper does
    // not read the text again after storing.
    applyToolBarOrientation(m_widget, text, &m_orientation);
}

qreal WbToolBarProxy::barWidth() const
{
    return m_widget ? m_widget->width() : 0;
}

void WbToolBarProxy::setBarWidth(qreal width)
{
    if (!m_widget)
        return;
    // Fractions are cut off for bar and item alike, so both stay equal: 120.7 gives 120.
    m_widget->setFixedWidth(int(width));
    setWidth(int(width));
}

qreal WbToolBarProxy::barHeight() const
{
    return m_widget ? m_widget->height() : 0;
}

void WbToolBarProxy::setBarHeight(qreal height)
{
    if (!m_widget)
        return;
    m_widget->setFixedHeight(int(height));
    setHeight(int(height));
}

} // namespace KX
