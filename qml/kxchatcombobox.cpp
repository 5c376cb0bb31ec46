#include "qml/kxchatcombobox.h"

#include "qml/iqmlwindowmanager.h"

#include "core/services/textutils.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QQuickWindow>
#include <QMenu>

namespace KX {

KxChatComboBox::KxChatComboBox(QQuickItem* parent)
    : KxHostedProxy(parent)
{
    adopt(QmlWidget::ChatComboBox, Register | NoBackground | Show);
    if (QComboBox* box = comboBox())
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, box](int index) { SlotComboBoxIndexChanged(box->itemText(index)); });
}

QComboBox* KxChatComboBox::comboBox() const
{
    return qobject_cast<QComboBox*>(m_widget.data());
}

void KxChatComboBox::SlotTextChatUndocked()
{
    syncWidget();
}

void KxChatComboBox::SlotComboBoxIndexChanged(const QString& text)
{
    if (!text.isEmpty())
        emit currentIndexChanged();
}

void KxChatComboBox::SlotComboBoxItemSelected(QAction* action)
{
    if (QComboBox* box = comboBox(); box && action)
        box->setCurrentIndex(action->data().toInt());
}

std::optional<QPointF> KxChatComboBox::pin(const QPointF& pos) const
{
    return pinAtRow(pos, 44, 5);
}

bool KxChatComboBox::widgetEvent(QObject* target, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || target != m_widget)
        return false;
    KxQmlHost* h = host();
    IQmlWindowManager* manager = h ? h->WindowManager() : nullptr;
    QComboBox* box = comboBox();
    if (!manager || !manager->isChatPanelUndocked() || !box)
        return false;
    if (box->count() > 0)
        showUndockedList(box);
    return true;
}

// The box's own list would open inside the docked layout's geometry; the undocked panel gets a plain
// menu of its own, under the box as the panel shows it. A name wider than the box is cut with an
// ellipsis, the whole name its tip.
void KxChatComboBox::showUndockedList(QComboBox* box)
{
    constexpr int kEntryPadding = 40;
    // Not run in a loop of its own: a message or a participant's leaving while it is open would
    // run inside the click that opened it. Each opening makes a list of its own.
    auto* menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    const QFontMetrics metrics(menu->font());
    const int room = qMax(box->width() - kEntryPadding, metrics.averageCharWidth() * 8);
    QList<QAction*> actions;
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        if (text.isEmpty())
            continue;
        const QString shown = metrics.elidedText(text, Qt::ElideRight, room);
        auto* action = new QAction(plainMenuText(shown), menu);
        if (shown != text)
            action->setToolTip(plainToolTip(text));
        action->setData(i);
        actions << action;
    }
    menu->addActions(actions);
    if (!box->itemText(0).isEmpty())
        menu->setActiveAction(actions.first());
    menu->setMinimumWidth(box->width());
    connect(menu, &QMenu::triggered, this, &KxChatComboBox::SlotComboBoxItemSelected);
    // The item's own place on the screen: the widget's may still be that of the docked layout.
    const QPointF under = mapToGlobal(QPointF(0, height()));
    menu->popup(window() ? under.toPoint() : box->mapToGlobal(QPoint(0, box->height())));
}

} // namespace KX
