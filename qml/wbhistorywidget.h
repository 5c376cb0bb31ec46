#pragma once

#include "qml/kxproxyitem.h"

#include <QPointer>

namespace KX {

// "WbHistory": the whiteboard's undo history, either the undo view or the custom history list,
// as the whiteboard window asks; the view shows and hides its panel on this item's signals.
class WbHistoryWidget : public KxProxyItem
{
    Q_OBJECT

public:
    explicit WbHistoryWidget(QQuickItem* parent = nullptr);

    QWidget* historyView() const { return m_historyView; }
    QWidget* customHistoryView() const { return m_customHistoryView; }

signals:
    void showHistory();
    void hideHistory();

public slots:
    void closeHistory();

private slots:
    void SlotIsHistoryVisibleChanged(bool visible);
    void SlotUseCustomHistoryView(bool useCustom);

private:
    QPointer<QWidget> m_historyView;
    QPointer<QWidget> m_customHistoryView;
};

} // namespace KX
