/*
 * Compares the drawing tools a user can get at with a fixed list of names. The accessibility tree
 * tells which buttons the "Paint" tool bar has and where they stand, the X window's geometry
 * decides which of them count, and a real pointer click opens the overflow menu for the rest.
 * Places are compared and clicked in screen pixels, so a scaled client needs the tree's SetScale()
 * called first.
 */
#include "tests/walk/boardpalette.h"

#include "tests/journeys/journeyclient.h"
#include "tests/walk/xwindows.h"

#include <QDir>
#include <QTest>

// Matched exactly, case included, against button and menu entry names. The header's extern
// declaration gives this const list external linkage.
const QStringList kPaletteTools = {QStringLiteral("Select"),          QStringLiteral("Ellipse"),
                                   QStringLiteral("Rectangle"),       QStringLiteral("Regular Polygon"),
                                   QStringLiteral("Freehand Polygon"), QStringLiteral("Line"),
                                   QStringLiteral("Brush"),           QStringLiteral("Highlighter"),
                                   QStringLiteral("Text"),            QStringLiteral("Screen Capture"),
                                   QStringLiteral("Image"),           QStringLiteral("Image URL")};

void SaveShot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QStringLiteral("%1/%2.png").arg(folder, name));
}

// Keeps the order of kPaletteTools; names in `reached` that the list lacks are ignored.
QStringList MissingPaletteTools(const QStringList& reached)
{
    QStringList missing;
    for (const QString& tool : kPaletteTools)
        if (!reached.contains(tool))
            missing << tool;
    return missing;
}

// `why` is written only on failure and never cleared, so pass it in empty.
QStringList ReachablePaletteTools(Walker& walker, const QString& shotName, QString* why)
{
    Atspi& tree = walker.Tree();
    QStringList reached;
    Walker::Entry more;
    for (const Atspi::Node& toolbar : tree.FindAll(tree.Root(), QStringLiteral("tool bar"), 8)) {
        if (tree.Name(toolbar) != QLatin1String("Paint"))
            continue;
        // The overflow button is a menu button, which the walk's buttons leave out.
        for (const Atspi::Node& child : tree.Children(toolbar))
            if (tree.Name(child) == QLatin1String("More Tools") && !tree.Extents(child).isNull())
                more = {QStringLiteral("More Tools"), child, tree.Enabled(child)};
        for (const Walker::Entry& button : walker.Buttons(toolbar, QStringLiteral("Paint tool"))) {
            // The centre decides: in a window covering rows 0 to 715, a 40 pixel high button
            // starting at row 700 has its centre at 719 and is left out.
            const QRect place = tree.Extents(button.node);
            // On the screen, inside the window: a button below the window's edge is not reached.
            if (!XWindows::Geometry(walker.MainWindow()).contains(place.center()))
                continue;
            reached << button.path;
        }
    }
    if (more.path.isEmpty())
        return reached;
    const QPoint at = tree.Extents(more.node).center();
    // A failed move skips the click, which would otherwise land wherever the pointer was.
    if (!Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())})
        || !Xdotool({QStringLiteral("click"), QStringLiteral("1")})) {
        *why = QStringLiteral("could not click More Tools");
        return reached;
    }
    QTest::qWait(800);
    SaveShot(Walker::ScreenShot(), shotName + QStringLiteral("-more-tools"));
    const QList<Walker::Entry> entries = walker.PopupEntries(QString(), 1);
    if (entries.isEmpty())
        *why = QStringLiteral("More Tools opened no menu");
    for (const Walker::Entry& entry : entries)
        if (!reached.contains(entry.path))
            reached << entry.path;
    // Sent even when no entries were read, so no open menu is left to the caller.
    XdotoolKeys({QStringLiteral("Escape")});
    QTest::qWait(300);
    return reached;
}

