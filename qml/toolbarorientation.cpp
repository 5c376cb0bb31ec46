/*
 * Matches the orientation word by substring, testing "hor" first, so a text holding both words
 * gives a horizontal bar. `stored` is written without a null check and must be valid.
 */
#include "qml/toolbarorientation.h"

#include <QToolBar>

namespace KX {

void applyToolBarOrientation(QWidget* widget, const QString& text, QString* stored)
{
    auto* toolBar = qobject_cast<QToolBar*>(widget);
    if (!toolBar)
        return;
    if (text.contains(QLatin1String("hor"), Qt::CaseInsensitive)) {
        toolBar->setOrientation(Qt::Horizontal);
        *stored = QStringLiteral("hor");
    } else if (text.contains(QLatin1String("ver"), Qt::CaseInsensitive)) {
        toolBar->setOrientation(Qt::Vertical);
        *stored = QStringLiteral("ver");
    }
}

} // namespace KX
