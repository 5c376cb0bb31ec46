/*
 * Embeds the chat history widget at its parent item's origin and lets the views change its font
 * size. The two free font functions at the top are shared with the chat input and accept a null
 * widget.
 */
#include "qml/kxchattextbrowserwidget.h"

#include <QQuickWidget>
#include <QTimer>

namespace KX {

int fontPointSize(const QWidget* widget)
{
    // 0 means no widget; QFont itself answers -1 for a font sized in pixels.
    return widget ? widget->font().pointSize() : 0;
}

void setFontPointSize(QWidget* widget, int points)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

KxChatTextBrowserWidget::KxChatTextBrowserWidget(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    m_registered = adopt(QmlWidget::ChatBrowser, Register | NoBackground | Show);
    // One more sync shortly after construction; with `this` as context, the call is dropped if the
    // item goes first.
    QTimer::singleShot(kResizeDelayMs, this, &KxChatTextBrowserWidget::SlotResizeNow);
}

void KxChatTextBrowserWidget::setPreferredSize(int width, int height)
{
    m_preferredWidth = width;
    m_preferredHeight = height;
}

void KxChatTextBrowserWidget::increaseFontSize(int points)
{
    setFontPointSize(m_widget, fontPointSize(m_widget) + points);
}

void KxChatTextBrowserWidget::decreaseFontSize(int points)
{
    setFontPointSize(m_widget, fontPointSize(m_widget) - points);
}

int KxChatTextBrowserWidget::getFontSize()
{
    return fontPointSize(m_widget);
}

void KxChatTextBrowserWidget::setFontSize(int points)
{
    setFontPointSize(m_widget, points);
}

void KxChatTextBrowserWidget::SlotResizeNow()
{
    syncWidget();
    if (QQuickWidget* v = view())
        v->update();
}

std::optional<QPointF> KxChatTextBrowserWidget::pin(const QPointF&) const
{
    // The position passed in is ignored: the answer is (0, 0) for any input.
    return QPointF();
}

} // namespace KX
