#pragma once

// Finds the texts a window cuts off: a label, button, check box, header or item-view column whose
// text is wider than the room it has, or a text widget that its parent clips.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace KxTest {

// One pixel of slack for rounding between the styles' sums and the layouts.
constexpr int kFitSlack = 1;

inline QString Plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

inline QString Describe(const QWidget* widget, const QString& text, int need, int room)
{
    return QStringLiteral("%1 \"%2\" (%3): needs %4 px, has %5")
        .arg(widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName(),
             Plain(text), QLatin1String(widget->metaObject()->className()))
        .arg(need)
        .arg(room);
}

// How wide the part of `widget` is that its parents up to `window` leave visible.
inline int VisibleWidth(const QWidget* widget, const QWidget* window)
{
    QRect area = widget->rect();
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent)
            break;
        area = QRect(w->mapTo(parent, area.topLeft()), area.size()) & parent->rect();
    }
    return area.width();
}

inline void CheckColumns(const QAbstractItemView* view, QStringList& clipped)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const QHeaderView* header = tree ? tree->header() : view->findChild<QHeaderView*>();
    // Columns beyond the view's width are cut off until the user scrolls.
    if (header && header->isVisible() && header->length() > view->viewport()->width() + kFitSlack)
        clipped << Describe(view, QStringLiteral("columns"), header->length(), view->viewport()->width());
    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
        if (tree && tree->isColumnHidden(column))
            continue;
        const int room = header ? header->sectionSize(column) : view->viewport()->width();
        if (header && header->isVisible()) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            QStyleOptionHeader option;
            option.initFrom(header);
            option.text = title;
            const int need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
            if (!title.isEmpty() && need > room + kFitSlack)
                clipped << Describe(header, title, need, room);
        }
        const int need = view->sizeHintForColumn(column);
        if (need > room + kFitSlack)
            clipped << Describe(view, QStringLiteral("column %1").arg(column), need, room);
    }
}

// A tool button's state as its own paint hands it to the style.
inline QStyleOptionToolButton ToolButtonOption(const QToolButton* tool)
{
    QStyleOptionToolButton option;
    option.initFrom(tool);
    option.font = tool->font();
    option.text = tool->text();
    option.icon = tool->icon();
    option.iconSize = tool->iconSize();
    option.arrowType = tool->arrowType();
    option.toolButtonStyle = tool->toolButtonStyle();
    if (option.toolButtonStyle == Qt::ToolButtonFollowStyle)
        option.toolButtonStyle = Qt::ToolButtonStyle(tool->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = QStyle::SC_None;
    option.features = QStyleOptionToolButton::None;
    if (tool->popupMode() == QToolButton::MenuButtonPopup) {
        option.subControls |= QStyle::SC_ToolButtonMenu;
        option.features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    if (tool->menu() || (tool->defaultAction() && tool->defaultAction()->menu()))
        option.features |= QStyleOptionToolButton::HasMenu;
    if (tool->popupMode() == QToolButton::DelayedPopup)
        option.features |= QStyleOptionToolButton::PopupDelay;
    if (option.arrowType != Qt::NoArrow)
        option.features |= QStyleOptionToolButton::Arrow;
    return option;
}

// How wide a tab wants to be for its whole title, as the bar itself asks its style: the title,
// its picture, the style's room around them and what a style sheet's padding adds.
inline int TabNeed(const QTabBar* bar, int tab)
{
    QStyleOptionTab option;
    option.initFrom(bar);
    option.shape = bar->shape();
    option.text = bar->tabText(tab);
    option.icon = bar->tabIcon(tab);
    option.iconSize = bar->iconSize();
    option.documentMode = bar->documentMode();
    QStyle* style = bar->style();
    const int hframe = style->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, bar);
    const int vframe = style->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, bar);
    const QSize icon = option.icon.isNull() ? QSize(0, 0) : option.iconSize;
    const int padding = option.icon.isNull() ? 0 : 4;
    const QFontMetrics metrics = bar->fontMetrics();
    int widgets = 0;
    for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide})
        if (const QWidget* button = bar->tabButton(tab, side))
            widgets += button->sizeHint().width();
    const QSize contents(metrics.size(Qt::TextShowMnemonic, option.text).width() + icon.width() + hframe + padding + widgets,
                         qMax(metrics.height(), icon.height()) + vframe);
    return style->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, bar).width();
}

// The room a push or tool button's style leaves its label: inside the frame, the padding a style
// sheet gives it and the menu's arrow; and what its text (and a picture beside it) needs there.
inline void ButtonLabelFit(const QAbstractButton* button, const QString& text, int* need, int* room)
{
    const QFontMetrics metrics = button->fontMetrics();
    *need = metrics.size(Qt::TextShowMnemonic, text).width();
    QStyle* style = button->style();
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        const QStyleOptionToolButton option = ToolButtonOption(tool);
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
        *room = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool).width() - 2 * frame;
        if ((option.features & QStyleOptionToolButton::HasMenu) && !(option.features & QStyleOptionToolButton::MenuButtonPopup)
            && tool->toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
            *room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, tool);
        if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            *need += tool->iconSize().width() + 4;
        return;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const auto* push = qobject_cast<const QPushButton*>(button);
    if (push && push->menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    *room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (push && push->menu())
        *room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    if (!button->icon().isNull())
        *need += button->iconSize().width() + 4;
}

// The tabs whose titles the bar shortens: each tab as wide as its style (and its style sheet's
// padding) wants it for the whole title.
inline void CheckTabs(const QTabBar* bar, QStringList& clipped)
{
    const QTabBar::Shape shape = bar->shape();
    if (shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast || shape == QTabBar::TriangularWest
        || shape == QTabBar::TriangularEast)
        return;
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (!bar->isTabVisible(tab) || bar->tabText(tab).isEmpty())
            continue;
        const int need = TabNeed(bar, tab);
        const int room = bar->tabRect(tab).width();
        if (need > room + kFitSlack)
            clipped << Describe(bar, bar->tabText(tab), need, room);
        else if (bar->tabRect(tab).right() > bar->width() + kFitSlack)
            clipped << Describe(bar, bar->tabText(tab), bar->tabRect(tab).right(), bar->width()) + QStringLiteral(", beyond the bar");
    }
}

// The texts of `window` and its visible children that do not show whole.
inline QStringList ClippedTexts(const QWidget* window)
{
    QStringList clipped;
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        QString text;
        int need = 0;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            if (label->wordWrap()) {
                const int height = label->heightForWidth(label->width());
                if (height > label->height() + kFitSlack)
                    clipped << Describe(label, text, height, label->height()) + QStringLiteral(" in height");
                continue;
            }
            need = label->sizeHint().width();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            const auto* tool = qobject_cast<const QToolButton*>(widget);
            // A tool button shows its picture alone only when it has one; without, its text.
            if (text.isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
                continue;
            if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
                need = button->sizeHint().width();
            } else {
                // The label's room is what the style leaves inside the frame and the padding.
                int room = 0;
                ButtonLabelFit(button, text, &need, &room);
                if (need > room + kFitSlack) {
                    clipped << Describe(widget, text, need, room) + QStringLiteral(" inside its frame");
                    continue;
                }
                need += widget->width() - room;
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            CheckColumns(view, clipped);
            continue;
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            CheckTabs(bar, clipped);
            continue;
        } else {
            continue;
        }
        if (need > widget->width() + kFitSlack)
            clipped << Describe(widget, text, need, widget->width());
        else if (need > VisibleWidth(widget, window) + kFitSlack)
            clipped << Describe(widget, text, need, VisibleWidth(widget, window)) + QStringLiteral(", cut by its parent");
    }
    return clipped;
}

} // namespace KxTest
