#pragma once

// Finds the texts a window cuts off: a label, button, check box, header or item-view column whose
// text is wider than the room it has, or a text widget that its parent clips.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

namespace KxTest {

// One pixel of slack for rounding between the styles' sums and the layouts.
constexpr int kFitSlack = 1;
// What a button's frame and focus ring take at least on each side.
constexpr int kButtonFrame = 3;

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
            if (text.isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
                need = button->sizeHint().width();
            } else {
                // A push or tool button's own padding may shrink; its text, and an icon beside it, not.
                need = button->fontMetrics().size(Qt::TextShowMnemonic, text).width() + 2 * kButtonFrame;
                const bool iconBeside = !button->icon().isNull()
                                        && (!tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon);
                if (iconBeside)
                    need += button->iconSize().width() + kButtonFrame;
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            CheckColumns(view, clipped);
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
