/*
 * Sets up checkable palette buttons of a fixed size and their menu entries, and sends a press to
 * the menu or to the normal button handling, depending on where it lands.
 */
#include "whiteboard/items/bpmn/toolbarbutton.h"

#include <QMouseEvent>

namespace KX {

namespace {
constexpr int kIconSide = 32;
constexpr int kButtonSide = 38;
constexpr int kArrowCornerFrom = 26;
constexpr int kArrowCornerTo = 34;
} // namespace

ToolBarButton::ToolBarButton(const QIcon& icon, const QString& text, int tool, QWidget* parent)
    : QToolButton(parent), tool(tool)
{
    setCheckable(true);
    setIcon(icon);
    setToolTip(text);
    setIconSize(QSize(kIconSide, kIconSide));
    setFixedSize(kButtonSide, kButtonSide);
}

void ToolBarButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    // Both limits are inclusive, so the menu area is a 9 by 9 pixel square near the bottom right.
    if (p.x() >= kArrowCornerFrom && p.x() <= kArrowCornerTo && p.y() >= kArrowCornerFrom && p.y() <= kArrowCornerTo) {
        showMenu();
        event->accept();
        // Returning here keeps the base class from treating the press as a click that checks the
        // button.
        return;
    }
    QToolButton::mousePressEvent(event);
}

ToolBarAction::ToolBarAction(const QIcon& icon, const QString& text, int style, QObject* parent, bool checkable)
    : QAction(icon, text, parent), style(style)
{
    setCheckable(checkable);
    setToolTip(text);
}

} // namespace KX
