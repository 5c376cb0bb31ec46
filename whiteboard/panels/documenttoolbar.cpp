/*
 * Builds the drawing palette and keeps its texts in the current language. The constructor runs
 * createButtons, which makes the tool buttons, their style menus and the exclusive button group,
 * and then retranslate, which walks the lists those steps filled. The untranslated text stays on
 * buttons and entries as a property, so a language change can look it up again without rebuilding
 * anything. A style menu starts with one exclusive group of styles; the polygon menu appends a
 * second group for its kinds. Clicks are connected to slots that announce the tool and its style.
 */
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/panels/toolbartitle.h"

#include "whiteboard/items/bpmn/bpmntoolbar.h"
#include "whiteboard/items/bpmn/toolbarbutton.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QMenu>

namespace KX {

namespace {
constexpr int kPaletteIconSide = 24;
// Property that marks a menu as one of this palette's style menus.
const char* const kMenuMarker = "isDocumentToolBarMenu";
// The source text a button or menu entry is translated from again when the language changes.
const char* const kSourceText = "kxSourceText";

// An empty path gives a null icon, which slotMenuActionsPressed takes as the sign to leave the
// button's picture alone.
QIcon icon(const QString& resource)
{
    return resource.isEmpty() ? QIcon() : BpmnToolBar::paletteIcon(resource);
}

// The name comes without folder or extension: "line" becomes ":/wb/Resources/line.png".
QString resource(const QString& name)
{
    return QStringLiteral(":/wb/Resources/") + name + QStringLiteral(".png");
}

// The polygon kinds in menu order: side count and kind.
struct PolygonKind {
    // Kept untranslated; the macro lets the translation tools collect it under the context that tr
    // uses in this class.
    const char* text;
    int sides;
    // An Item::EItemStyle value, sent out as the polygon's kind.
    int kind;
    // First part of the picture's name; the fill is appended, as in "square-filled".
    const char* icon;
};
const PolygonKind kPolygonKinds[] = {
    {QT_TRANSLATE_NOOP("KX::DocumentToolBar", "Triangle"), 3, Item::TriangleStyle, "triangle"},
    {QT_TRANSLATE_NOOP("KX::DocumentToolBar", "Square"), 4, Item::SquareStyle, "square"},
    {QT_TRANSLATE_NOOP("KX::DocumentToolBar", "Pentagon"), 5, Item::PentagonStyle, "pentagon"},
    {QT_TRANSLATE_NOOP("KX::DocumentToolBar", "Hexagon"), 6, Item::HexagonStyle, "hexagon"},
    {QT_TRANSLATE_NOOP("KX::DocumentToolBar", "Heptagon"), 7, Item::HeptagonStyle, "heptagon"},
    {QT_TRANSLATE_NOOP("KX::DocumentToolBar", "Octagon"), 8, Item::OctagonStyle, "octagon"},
};

// Null for a count outside 3 to 8, so callers must check before they use the result.
const PolygonKind* kindOfSides(int sides)
{
    for (const PolygonKind& kind : kPolygonKinds)
        if (kind.sides == sides)
            return &kind;
    return nullptr;
}

// A code other than filled or solid, -1 included, counts as outline, so a picture name always gets
// an ending.
QString fillSuffix(int fill)
{
    switch (fill) {
    case Item::FilledStyle:
        return QStringLiteral("filled");
    case Item::SolidStyle:
        return QStringLiteral("solid");
    default:
        return QStringLiteral("outline");
    }
}
} // namespace

void DocumentToolBar::changeEvent(QEvent* event)
{
    QToolBar::changeEvent(event);
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Every text the palette shows or names a screen reader, in the language now in force.
void DocumentToolBar::retranslate()
{
    setToolBarTitle(this, tr("Paint"));
    for (ToolBarButton* button : qAsConst(m_buttons)) {
        // The byte array is a temporary, but it lives to the end of the statement, so the pointer
        // stays valid while tr reads it.
        const QString name = tr(button->property(kSourceText).toByteArray().constData());
        // A screen reader names the tool, whatever more its tip says.
        button->setAccessibleName(name);
        // The freehand polygon is drawn corner by corner, not by a drag: its tip says so.
        button->setToolTip(button->tool != Item::FreehandPolygonTool
                               ? name
                               : name + QLatin1Char('\n')
                                     + tr("Click at each corner. A double click, Return or a click on the first corner "
                                          "closes it; a right click ends it open; Escape drops it."));
    }
    for (QMenu* menu : qAsConst(m_styleMenus)) {
        for (QAction* action : menu->actions()) {
            const QByteArray source = action->property(kSourceText).toByteArray();
            // The separator ahead of the polygon kinds carries no source text and keeps its empty
            // label.
            if (source.isEmpty())
                continue;
            action->setText(tr(source.constData()));
            action->setToolTip(action->text());
        }
    }
    if (m_overflowButton) {
        m_overflowButton->setToolTip(tr("More Tools"));
        m_overflowButton->setAccessibleName(tr("More Tools"));
    }
}

DocumentToolBar::DocumentToolBar(QWidget* parent)
    : QToolBar(tr("Paint"), parent)
{
    setObjectName(QStringLiteral("Paint"));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kPaletteIconSide, kPaletteIconSide));
    createButtons();
    // Out of a main window the toolbar's own overflow button only re-lays the toolbar in its
    // cramped place, which shows nothing: it opens the menu of the tools that did not fit instead.
    m_overflowButton = findChild<QAbstractButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    // The name looked up is internal to Qt. If no such child exists, both overflow accessors
    // return null and retranslate skips the button.
    if (m_overflowButton) {
        // The filter sees presses before the button does and can keep the toolbar's own expansion
        // from running. The menu starts empty, is filled at each opening, and goes with the button
        // that is its parent.
        m_overflowButton->installEventFilter(this);
        m_overflowMenu = new QMenu(m_overflowButton);
    }
    retranslate();
}

DocumentToolBar::~DocumentToolBar() = default;

// Five sides give Item::PentagonStyle; nine give -1.
int DocumentToolBar::polygonKind(int sides)
{
    const PolygonKind* kind = kindOfSides(sides);
    return kind ? kind->kind : -1;
}

// Four sides with Item::FilledStyle give ":/wb/Resources/square-filled.png". A count without a
// kind still gets a name: nine sides outlined give "ngon-outline".
QString DocumentToolBar::polygonIconName(int sides, int fill)
{
    const PolygonKind* kind = kindOfSides(sides);
    return resource((kind ? QLatin1String(kind->icon) : QLatin1String("ngon")) + QLatin1Char('-') + fillSuffix(fill));
}

// The list keeps creation order, which button() searches from the front. The text must be a
// literal marked for translation, since retranslate passes the stored copy to tr again.
ToolBarButton* DocumentToolBar::addButton(const char* text, int tool, const QString& iconName, bool checkable)
{
    auto* button = new ToolBarButton(icon(resource(iconName)), tr(text), tool, this);
    button->setProperty(kSourceText, QByteArray(text));
    button->setCheckable(checkable);
    addWidget(button);
    m_buttons << button;
    return button;
}

// Gives a button its exclusive set of styles. These entries must come first in the menu, because
// styleGroup finds the group through the menu's first entry; further groups may only be appended.
QActionGroup* DocumentToolBar::addStyleMenu(ToolBarButton* button, const QList<Entry>& entries)
{
    auto* menu = new QMenu(button);
    menu->setProperty(kMenuMarker, true);
    // The filter moves the menu to the pointer when it shows.
    menu->installEventFilter(this);
    m_styleMenus << menu;
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const Entry& entry : entries) {
        auto* action = new ToolBarAction(icon(entry.icon), tr(entry.text), entry.style, button, true);
        action->setProperty(kSourceText, QByteArray(entry.text));
        group->addAction(action);
        menu->addAction(action);
    }
    // A style is checked from the start, so the tool has one to announce on its first click. The
    // list must not be empty, as first() needs an element. Checking in code does not emit
    // triggered, so nothing is announced here.
    group->actions().first()->setChecked(true);
    button->setMenu(menu);
    // A plain click picks the tool; holding the button down opens the menu.
    button->setPopupMode(QToolButton::DelayedPopup);
    connect(group, &QActionGroup::triggered, this, &DocumentToolBar::slotMenuActionsPressed);
    return group;
}

// Appends the kinds as a group of their own, so that choosing a kind leaves the checked fill as it
// is. An entry's style is its kind, while its data holds the side count from which
// slotPolygonActionsPressed chooses the pictures.
void DocumentToolBar::addPolygonKinds(QMenu* menu)
{
    menu->addSeparator();
    m_polygonKindGroup = new QActionGroup(this);
    for (const PolygonKind& kind : kPolygonKinds) {
        auto* action = new ToolBarAction(icon(resource(QLatin1String(kind.icon) + QStringLiteral("-outline"))), tr(kind.text),
                                         kind.kind, m_polygonButton, false);
        action->setProperty(kSourceText, QByteArray(kind.text));
        action->setData(kind.sides);
        m_polygonKindGroup->addAction(action);
        menu->addAction(action);
    }
    connect(m_polygonKindGroup, &QActionGroup::triggered, this, &DocumentToolBar::slotPolygonActionsPressed);
}

void DocumentToolBar::createButtons()
{
    // The three fills for a shape: "ellipse" gives the pictures ellipse-outline, ellipse-filled
    // and ellipse-solid. An empty shape gives entries without pictures.
    auto fillStyles = [](const QString& shape) {
        const QString none;
        auto named = [&](const char* fill) { return shape.isEmpty() ? none : resource(shape + QLatin1Char('-') + QLatin1String(fill)); };
        return QList<Entry>{{QT_TR_NOOP("Outline"), Item::OutlineStyle, named("outline")},
                            {QT_TR_NOOP("Filled"), Item::FilledStyle, named("filled")},
                            {QT_TR_NOOP("Solid"), Item::SolidStyle, named("solid")}};
    };

    ToolBarButton* select = addButton(QT_TR_NOOP("Select"), Item::SelectTool, QStringLiteral("select"), true);
    ToolBarButton* ellipse = addButton(QT_TR_NOOP("Ellipse"), Item::EllipseItem, QStringLiteral("ellipse-outline"), true);
    addStyleMenu(ellipse, fillStyles(QStringLiteral("ellipse")));
    ToolBarButton* rectangle = addButton(QT_TR_NOOP("Rectangle"), Item::RectangleTool, QStringLiteral("rectangle-outline"), true);
    addStyleMenu(rectangle, fillStyles(QStringLiteral("rectangle")));
    // The order of these steps matters: addPolygonKinds passes m_polygonButton to its entries and
    // appends to the menu that addStyleMenu has just made.
    m_polygonButton = addButton(QT_TR_NOOP("Regular Polygon"), Item::RegularPolygonTool, QStringLiteral("triangle-outline"), true);
    m_polygonFillGroup = addStyleMenu(m_polygonButton, fillStyles(QStringLiteral("triangle")));
    m_polygonButton->addActions(m_polygonFillGroup->actions());
    addPolygonKinds(m_polygonButton->menu());
    ToolBarButton* freehand = addButton(QT_TR_NOOP("Freehand Polygon"), Item::FreehandPolygonTool, QStringLiteral("freehand-outline"), true);
    addStyleMenu(freehand, fillStyles(QStringLiteral("freehand")));
    ToolBarButton* line = addButton(QT_TR_NOOP("Line"), Item::LineItem, QStringLiteral("line"), true);
    addStyleMenu(line, {{QT_TR_NOOP("Line"), Item::LineStyle, resource(QStringLiteral("line"))},
                        {QT_TR_NOOP("Dashed Line"), Item::DashedLineStyle, resource(QStringLiteral("dashedline"))},
                        {QT_TR_NOOP("Arrow"), Item::ArrowStyle, resource(QStringLiteral("arrow"))}});
    ToolBarButton* brush = addButton(QT_TR_NOOP("Brush"), Item::BrushItem, QStringLiteral("brush"), true);
    // No pictures for the brush's fills, so its button shows the brush whichever fill is chosen.
    addStyleMenu(brush, fillStyles(QString()));
    ToolBarButton* highlighter = addButton(QT_TR_NOOP("Highlighter"), Item::HighLighterItem, QStringLiteral("highlighter"), true);
    addStyleMenu(highlighter, {{QT_TR_NOOP("Brush"), Item::HighlightBrushStyle, resource(QStringLiteral("highlighter"))},
                               {QT_TR_NOOP("Rectangle"), Item::HighlightRectangleStyle, resource(QStringLiteral("highlighter-rectangle"))}});
    ToolBarButton* text = addButton(QT_TR_NOOP("Text"), Item::TextItem, QStringLiteral("font-wb"), true);
    m_textGroup = addStyleMenu(text, {{QT_TR_NOOP("Text"), Item::PlainTextStyle, resource(QStringLiteral("font-wb"))},
                                      {QT_TR_NOOP("URL"), Item::UrlTextStyle, resource(QStringLiteral("font-url"))}});
    addSeparator();
    // This button and the next two are not checkable: a click announces them, but the drawing tool
    // checked before stays checked.
    ToolBarButton* capture = addButton(QT_TR_NOOP("Screen Capture"), Item::ScreenCaptureTool, QStringLiteral("camera2"), false);
    ToolBarButton* image = addButton(QT_TR_NOOP("Image"), Item::ImageItem, QStringLiteral("add-image"), false);
    ToolBarButton* imageUrl = addButton(QT_TR_NOOP("Image URL"), Item::ImageUrlTool, QStringLiteral("font-url"), false);
    addSeparator();

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    // This order decides which of two buttons of one code wins and how the overflow menu lists them.
    for (ToolBarButton* button : {m_polygonButton, imageUrl, image, capture, text, highlighter, brush, line, freehand, rectangle, ellipse, select})
        m_buttonGroup->addButton(button);
    // This signal comes from clicks and not from setChecked, which is why setCurrentTool has to
    // call the slot itself.
    connect(m_buttonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this, &DocumentToolBar::slotCurrentToolChanged);
    // Select is the starting tool; checking it here announces nothing.
    select->setChecked(true);
}

} // namespace KX
