#pragma once

#include "qml/kxhostedproxy.h"

class QMenu;

namespace KX {

// "KxChatInput": the chat input field. Its `height` is the field's fixed height; `hintHeight` the
// height that shows the whole grey hint (why the input takes nothing) at its width, 0 without one;
// its context menu is the field's standard one without the Unicode control characters.
class KxChatInputWidget : public KxHostedProxy
{
    Q_OBJECT
    Q_PROPERTY(qreal height READ fieldHeight WRITE setFieldHeight)
    Q_PROPERTY(int hintHeight READ hintHeight NOTIFY hintHeightChanged)

public:
    static constexpr int kLargestSide = 8000;

    explicit KxChatInputWidget(QQuickItem* parent = nullptr);

    qreal fieldHeight() const;
    void setFieldHeight(qreal height);
    int hintHeight() const;

    void setPreferredSize(int width, int height);
    int preferredWidth() const { return m_preferredWidth; }
    int preferredHeight() const { return m_preferredHeight; }

    // The field's standard context menu less the Unicode control characters entry and a separator
    // it leaves at the end; the caller owns it.
    QMenu* contextMenu() const;

public slots:
    void increaseFontSize(int points);
    void decreaseFontSize(int points);
    int getFontSize();
    void setFontSize(int points);

signals:
    void hintHeightChanged();

protected:
    bool widgetEvent(QObject* target, QEvent* event) override;

private:
    int m_preferredWidth = -1;
    int m_preferredHeight = -1;
};

} // namespace KX
