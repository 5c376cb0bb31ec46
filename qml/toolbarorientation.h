#pragma once

#include <QString>

class QWidget;

namespace KX {

// The orientation words of the QML tool bars: a text containing "hor" (any case) lays `toolBar`
// out horizontally and stores "hor", else one containing "ver" vertically and stores "ver"; any
// other text, or a widget that is no tool bar, changes nothing.
void applyToolBarOrientation(QWidget* toolBar, const QString& text, QString* stored);

} // namespace KX
