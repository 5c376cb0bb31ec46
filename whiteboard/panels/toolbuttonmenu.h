#pragma once

#include <QMenu>

namespace KX {

// A tool button's pop-up menu that stays a window of its own when its button sits in the embedded
// QML scene, instead of being proxied into the scene.
class ToolButtonMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ToolButtonMenu(QWidget* parent);
};

} // namespace KX
