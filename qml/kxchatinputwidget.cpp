/*
 * Takes the chat input widget from the host, embeds it in the QML item and steers its height, font
 * and context menu from there. The constructor fetches, registers and embeds the widget once.
 * Later calls that need the field go through m_widget and do nothing, or answer 0 or null, when
 * there is none.
 */
#include "qml/kxchatinputwidget.h"

#include "qml/kxchattextbrowserwidget.h"

#include "panels/kxtextedit.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QTextEdit>

namespace KX {

KxChatInputWidget::KxChatInputWidget(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    KxQmlHost* h = host();
    m_widget = h ? h->TakeWidget(QmlWidget::ChatInput) : nullptr;
    if (h)
        h->RegisterProxy(QmlWidget::ChatInput, this);
    if (m_widget) {
        // Drops the size limits the widget came with, before it is embedded: a side may be 1 to
        // 8000 until setFieldHeight() fixes the height.
        m_widget->setMinimumSize(1, 1);
        m_widget->setMaximumSize(kLargestSide, kLargestSide);
    }
    if (auto* field = qobject_cast<KxTextEdit*>(m_widget.data()))
        connect(field, &KxTextEdit::SignalHintHeightChanged, this, &KxChatInputWidget::hintHeightChanged);
    embedAgain(Show);
    setEnabled(true);
}

qreal KxChatInputWidget::fieldHeight() const
{
    return m_widget ? m_widget->maximumHeight() : 0;
}

int KxChatInputWidget::hintHeight() const
{
    auto* field = qobject_cast<KxTextEdit*>(m_widget.data());
    return field ? field->HintHeight() : 0;
}

void KxChatInputWidget::setFieldHeight(qreal height)
{
    if (!m_widget)
        return;
    // The fraction is cut, so 40.7 gives 40. Equal minimum and maximum pin the field; the item
    // needs its own setHeight(), since QML's `height` lands here instead of in QQuickItem.
    const int fixed = int(height);
    m_widget->setMinimumHeight(fixed);
    m_widget->setMaximumHeight(fixed);
    setHeight(fixed);
}

void KxChatInputWidget::setPreferredSize(int width, int height)
{
    m_preferredWidth = width;
    m_preferredHeight = height;
}

void KxChatInputWidget::increaseFontSize(int points)
{
    setFontPointSize(m_widget, fontPointSize(m_widget) + points);
}

void KxChatInputWidget::decreaseFontSize(int points)
{
    setFontPointSize(m_widget, fontPointSize(m_widget) - points);
}

int KxChatInputWidget::getFontSize()
{
    return fontPointSize(m_widget);
}

void KxChatInputWidget::setFontSize(int points)
{
    setFontPointSize(m_widget, points);
}

QMenu* KxChatInputWidget::contextMenu() const
{
    auto* field = qobject_cast<QTextEdit*>(m_widget.data());
    if (!field)
        return nullptr;
    QMenu* menu = field->createStandardContextMenu();
    QList<QAction*> actions = menu->actions();
    // Looked up in Qt's own translation context, so it matches the title Qt gave the submenu in
    // the current language.
    const QString unicode = QCoreApplication::translate("QUnicodeControlCharacterMenu", "Insert Unicode control character");
    if (!actions.isEmpty() && (actions.last()->text() == unicode
                               || actions.last()->text() == QLatin1String("Insert Unicode control character"))) {
        menu->removeAction(actions.takeLast());
        // A menu ending in "Select All", separator, Unicode entry now ends in "Select All".
        if (!actions.isEmpty() && actions.last()->isSeparator())
            menu->removeAction(actions.takeLast());
    }
    return menu;
}

bool KxChatInputWidget::widgetEvent(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        // Not run in a loop of its own: a session event while it is open (the meeting ends, the
        // panel closes) would run inside this handler and take the field away under it.
        if (QMenu* menu = contextMenu()) {
            // popup() returns at once, so the menu has to delete itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(QCursor::pos());
        }
        // Taken even without a menu, so the field does not open its full standard one.
        return true;
    }
    case QEvent::MouseButtonPress:
        if (m_widget) {
            m_widget->setFocusPolicy(Qt::StrongFocus);
            m_widget->setFocus(Qt::MouseFocusReason);
        }
        return false;
    default:
        return false;
    }
}

} // namespace KX
