#pragma once

#include "tests/walk/walker.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The whiteboard's drawing-tool palette as a user reaches it.

// Every tool the palette offers, by the names its buttons have.
extern const QStringList kPaletteTools;
// The palette's tools a user reaches: the buttons it shows inside the main window and, through its
// "More Tools" button, the ones that did not fit; each name once. `why` is set when the overflow
// button shows but opens nothing. With KX_SCREENSHOT_DIR set, the open menu is saved as
// "<shotName>-more-tools.png".
QStringList ReachablePaletteTools(Walker& walker, const QString& shotName, QString* why);
// The tools of kPaletteTools that `reached` lacks.
QStringList MissingPaletteTools(const QStringList& reached);
// Saves `image` as "<KX_SCREENSHOT_DIR>/<name>.png" when the variable is set.
void SaveShot(const QImage& image, const QString& name);
