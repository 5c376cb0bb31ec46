#pragma once

#include <QAction>
#include <QToolButton>

namespace KX {

// A palette button that carries the tool it selects (an Item::EItem value). A press in the corner
// where the menu arrow is drawn opens the button's style menu at once.
class ToolBarButton : public QToolButton
{
    Q_OBJECT

public:
    ToolBarButton(const QIcon& icon, const QString& text, int tool, QWidget* parent);

    int tool;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A palette menu entry that carries the style it selects (an Item::EItemStyle value).
class ToolBarAction : public QAction
{
    Q_OBJECT

public:
    ToolBarAction(const QIcon& icon, const QString& text, int style, QObject* parent, bool checkable);

    int style;
};

} // namespace KX
