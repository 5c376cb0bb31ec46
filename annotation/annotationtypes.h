#pragma once

#include <QHash>
#include <QMetaType>
#include <QPixmap>

// The kinds of annotation shape; the canvas's draw mode is one of them. The numbers are the ones
// the shape kinds have always had.
enum class ShapeType : int {
    None = 0,
    FreeHand = 1,
    Ellipse = 2,
    StraightLine = 3,
    Rectangle = 5,
    Octagon = 8,
    Text = 10,
    HighLight = 11,
    Arrow = 12,
};

// The pen widths the pen-size dialog offers; a remembered width outside them is not used.
constexpr int kMinPenWidth = 1;
constexpr int kMaxPenWidth = 50;

// What a canvas shows under its drawing.
enum class BackgroundKind : int { None = 0, Plain = 1, Captured = 2, Loaded = 3 };

// Editing: the shape editor's selection is shown. ShapeDeleted: a shape went away and the next
// repaint recomposes the canvas image.
enum class EditState : int { Drawing = 0, Editing = 1, ShapeDeleted = 2 };

// The picture of every screen, keyed by screen number; it crosses a queued connection from the
// host to the toolbar.
using AnnotateScreenCaptureHash = QHash<int, QPixmap>;
Q_DECLARE_METATYPE(AnnotateScreenCaptureHash)
