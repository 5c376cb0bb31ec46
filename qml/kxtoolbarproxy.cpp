/*
 * Takes the ToolBar widget from the host at construction, then sizes its icons, orients and embeds
 * it.
 */
#include "qml/kxtoolbarproxy.h"

#include "qml/toolbarorientation.h"

#include <QToolBar>

namespace KX {

KxToolBarProxy::KxToolBarProxy(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    KxQmlHost* h = host();
    m_widget = h ? h->TakeWidget(QmlWidget::ToolBar) : nullptr;
    if (auto* bar = qobject_cast<QToolBar*>(m_widget.data()))
        bar->setIconSize(QSize(kIconSide, kIconSide));
    setOrientation(m_orientation);
    embedAgain(NoBackground);
}

void KxToolBarProxy::setOrientation(const QString& text)
{
    // When the constructor calls this, text is m_orientation itself, so input and output alias.
    applyToolBarOrientation(m_widget, text, &m_orientation);
}

} // namespace KX
