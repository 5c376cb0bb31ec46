#pragma once

#include "qml/kxhostedproxy.h"

namespace KX {

// "KxChatTextBrowser": the chat history, with font size control for the views. It stays at its
// parent item's origin; the views place it through that parent.
class KxChatTextBrowserWidget : public KxHostedProxy
{
    Q_OBJECT

public:
    static constexpr int kResizeDelayMs = 20;

    explicit KxChatTextBrowserWidget(QQuickItem* parent = nullptr);

    bool isRegistered() const { return m_registered; }
    void setPreferredSize(int width, int height);
    int preferredWidth() const { return m_preferredWidth; }
    int preferredHeight() const { return m_preferredHeight; }

public slots:
    void increaseFontSize(int points);
    void decreaseFontSize(int points);
    int getFontSize();
    void setFontSize(int points);
    void SlotResizeNow();

protected:
    std::optional<QPointF> pin(const QPointF& pos) const override;

private:
    int m_preferredWidth = -1;
    int m_preferredHeight = -1;
    bool m_registered = false;
};

// The point size of a chat widget's font, written back as a modified copy; no bounds here.
int fontPointSize(const QWidget* widget);
void setFontPointSize(QWidget* widget, int points);

} // namespace KX
