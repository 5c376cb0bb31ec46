/*
 * Runs the chat's auto-scroll button as a switch that is flipped on the press. The constructor
 * takes the button from the host and gives it the on style; from then on widgetEvent() catches the
 * mouse events and toggle() changes the checked state, colour and tooltip together. The checked
 * state is the one record of the switch, read by isToggled().
 */
#include "qml/kxchatscrollbutton.h"

#include <QAbstractButton>
#include <QEvent>

namespace KX {

const char* const KxChatScrollButton::kOnStyle = "QWidget { background-color: darkGray; }";
const char* const KxChatScrollButton::kOffStyle = "QWidget { background-color: transparent; }";

KxChatScrollButton::KxChatScrollButton(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    KxQmlHost* h = host();
    m_widget = h ? h->TakeWidget(QmlWidget::ChatScrollButton) : nullptr;
    if (h)
        h->RegisterProxy(QmlWidget::ChatScrollButton, this);
    if (m_widget) {
        m_widget->setStyleSheet(QLatin1String(kOnStyle));
        m_widget->setToolTip(QString());
    }
    embedAgain(Show);
    if (m_widget)
        m_widget->update();
}

bool KxChatScrollButton::isToggled()
{
    auto* button = qobject_cast<QAbstractButton*>(m_widget.data());
    return button && button->isChecked();
}

void KxChatScrollButton::toggle()
{
    auto* button = qobject_cast<QAbstractButton*>(m_widget.data());
    if (!button)
        return;
    const bool wasOn = button->isChecked();
    button->setChecked(!wasOn);
    if (wasOn) {
        // The colour shows the new state, while the tooltip names what the next press will do.
        button->setStyleSheet(QLatin1String(kOffStyle));
        button->setToolTip(tr("Automatically scroll to the end"));
    } else {
        button->setStyleSheet(QLatin1String(kOnStyle));
        button->setToolTip(tr("Stop automatically scrolling to the end"));
    }
    button->update();
}

bool KxChatScrollButton::widgetEvent(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this event; counting it makes two quick
    // clicks flip twice.
    case QEvent::MouseButtonDblClick:
        toggle();
        return true;
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

} // namespace KX
