#pragma once

#include "qml/kxhostedproxy.h"

class QAction;
class QComboBox;

namespace KX {

// "KxChatComboBox": the chat recipient box. While the chat panel is undocked, a press opens the
// proxy's own list of the non-empty entries just below the box instead of the box's list.
class KxChatComboBox : public KxHostedProxy
{
    Q_OBJECT

public:
    explicit KxChatComboBox(QQuickItem* parent = nullptr);

signals:
    void currentIndexChanged();

public slots:
    // The undocked chat panel closed: the box fits the item again.
    void SlotTextChatUndocked();

private slots:
    void SlotComboBoxIndexChanged(const QString& text);
    void SlotComboBoxItemSelected(QAction* action);

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;
    bool widgetEvent(QObject* target, QEvent* event) override;

private:
    QComboBox* comboBox() const;
    void showUndockedList(QComboBox* box);
};

} // namespace KX
