#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QMenu;
class QSpacerItem;
class QToolButton;

namespace KX {

class customframe;

// The title bar of the viewer's frame: menu, minimize, maximize and close buttons; moves the
// frame when dragged; the owner adds its own widgets through the button layout.
class titlebar : public QWidget
{
    Q_OBJECT
public:
    // How far short of the bounds' right and bottom a dragged frame's top-left may go.
    static constexpr int kDragKeepVisible = 20;
    // The point size of the viewer frame's texts: the title bar's and the viewer's own.
    static constexpr int kFontPoints = 10;

    titlebar(customframe* frame, int firstSize, int buttonHeight);
    ~titlebar() override;

    // The owner inserts its widgets from index *first on (after the menu button).
    QHBoxLayout* GetButtonLayout(int* first);
    void SetTitle(const QString& text);
    void SetToolTipText(const QString& text);
    void SetActive(bool active);
    void SetStretchBeforeMinimize(bool shown);
    void SetBounds(const QRect& bounds) { m_bounds = bounds; }

    bool IsMaximized() const { return m_maximized; }
    bool IsActive() const { return m_active; }
    bool StretchShown() const { return m_stretchShown; }
    QString TitleText() const { return m_titleText; }
    QString ToolTipText() const { return m_toolTipText; }
    QToolButton* MenuButton() const { return m_menuButton; }
    QToolButton* MinimizeButton() const { return m_minimizeButton; }
    QToolButton* MaximizeButton() const { return m_maximizeButton; }
    QToolButton* CloseButton() const { return m_closeButton; }

    // Fills a menu the way the menu button does before it opens.
    void FillMenu(QMenu* menu);
    // Carries out a chosen menu entry.
    void ExecuteMenuAction(QAction* chosen);

signals:
    void SignalAddMenuAction(QMenu* menu);
    void SignalExecuteMenuAction(const QAction* action);

public slots:
    void SlotBtnMenu();
    void SlotBtnMinimize();
    void SlotBtnRestore();
    void SlotParentResized(QSize oldSize, QSize newSize);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize MaximumFrameSize() const;
    void nameButtons();
    void EndMaximized();

    customframe* m_frame;
    QSize m_restoreSize;
    int m_firstSize;
    int m_buttonHeight;
    QRect m_bounds;
    QHBoxLayout* m_buttonLayout = nullptr;
    QLabel* m_titleLabel = nullptr;
    bool m_stretchShown = false;
    QSpacerItem* m_stretch = nullptr;
    QToolButton* m_menuButton = nullptr;
    QToolButton* m_minimizeButton = nullptr;
    QToolButton* m_maximizeButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QIcon m_logo;
    QPixmap m_minimizePixmap;
    QPixmap m_maximizePixmap;
    QPixmap m_normalPixmap;
    QPixmap m_closePixmap;
    bool m_active = false;
    bool m_maximized = false;
    bool m_dragging = false;
    QPoint m_pressPoint;
    QString m_titleText;
    QString m_toolTipText;
    QAction* m_minimizeAction = nullptr;
    QAction* m_maximizeAction = nullptr;
    QAction* m_closeAction = nullptr;
};

} // namespace KX
