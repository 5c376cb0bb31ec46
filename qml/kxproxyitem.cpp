#include "qml/kxproxyitem.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegion>

namespace KX {

namespace {

const char* const kReleasedMark = "kxProxyReleased";

QHash<const QWidget*, KxProxyItem*>& holders()
{
    static QHash<const QWidget*, KxProxyItem*> map;
    return map;
}

QRect roundedEdges(const QRectF& r)
{
    const int left = qRound(r.left()), top = qRound(r.top());
    return QRect(left, top, qRound(r.right()) - left, qRound(r.bottom()) - top);
}

QRect sceneRectOf(const QQuickItem* item)
{
    return roundedEdges(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

} // namespace

KxProxyItem::KxProxyItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    hookAncestors();
}

KxProxyItem::~KxProxyItem()
{
    release();
}

template <typename F>
void KxProxyItem::quietly(F change)
{
    const bool was = m_quiet;
    m_quiet = true;
    change();
    m_quiet = was;
}

KxProxyItem* KxProxyItem::holderOf(const QWidget* widget)
{
    return holders().value(widget, nullptr);
}

QRect KxProxyItem::sceneRect() const
{
    return sceneRectOf(this);
}

void KxProxyItem::setWidget(QWidget* widget)
{
    if (widget == m_embedded)
        return;
    release();
    if (!widget)
        return;
    if (KxProxyItem* other = holderOf(widget))
        other->setWidget(nullptr);
    // The owner's wishes as the widget carries them become the item's; a widget that comes from
    // another proxy carries that proxy's hiding, not its owner's, and leaves the item as it is.
    const bool fromProxy = widget->property(kReleasedMark).toBool();
    widget->setProperty(kReleasedMark, QVariant());
    const bool shown = !widget->isHidden();
    const bool enabled = !widget->testAttribute(Qt::WA_ForceDisabled);
    m_embedded = widget;
    m_formerParent = widget->parentWidget();
    holders().insert(widget, this);
    connect(widget, &QObject::destroyed, this, [widget] {
        holders().remove(widget);
    });
    widget->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        m_viewport = area->viewport();
        m_viewport->installEventFilter(this);
    }
    const QSize hint = widget->sizeHint();
    if (hint.isValid())
        setImplicitSize(hint.width(), hint.height());
    if (!fromProxy) {
        setVisible(shown);
        setEnabled(enabled);
    }
    findView();
    syncWidget();
    widget->raise();
}

void KxProxyItem::showWidget()
{
    if (!m_embedded)
        return;
    if (m_view)
        m_embedded->setVisible(true);
    else
        setVisible(true);
}

void KxProxyItem::release(bool giveBack)
{
    QWidget* widget = m_embedded;
    m_embedded = nullptr;
    if (!widget)
        return;
    holders().remove(widget);
    disconnect(widget, &QObject::destroyed, this, nullptr);
    widget->removeEventFilter(this);
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_viewport = nullptr;
    QWidget* parent = m_formerParent;
    m_formerParent = nullptr;
    widget->setProperty(kReleasedMark, true);
    if (!giveBack)
        return;
    quietly([widget, parent] {
        widget->hide();
        widget->clearMask();
        widget->setParent(parent);
    });
}

void KxProxyItem::findView()
{
    QQuickWidget* found = nullptr;
    if (const QQuickWindow* scene = window()) {
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* w : widgets) {
            auto* candidate = qobject_cast<QQuickWidget*>(w);
            if (candidate && candidate->quickWindow() == scene) {
                found = candidate;
                break;
            }
        }
    }
    m_view = found;
}

void KxProxyItem::hookAncestors()
{
    for (const QMetaObject::Connection& c : qAsConst(m_hooks))
        disconnect(c);
    m_hooks.clear();
    for (QQuickItem* a = this; a; a = a->parentItem()) {
        if (a != this) {
            // Our own geometry arrives through geometryChanged.
            m_hooks << connect(a, &QQuickItem::xChanged, this, &KxProxyItem::syncWidget)
                    << connect(a, &QQuickItem::yChanged, this, &KxProxyItem::syncWidget)
                    << connect(a, &QQuickItem::widthChanged, this, &KxProxyItem::syncWidget)
                    << connect(a, &QQuickItem::heightChanged, this, &KxProxyItem::syncWidget)
                    << connect(a, &QQuickItem::clipChanged, this, &KxProxyItem::syncWidget)
                    << connect(a, &QQuickItem::parentChanged, this, [this] {
                           hookAncestors();
                           syncWidget();
                       });
        }
        m_hooks << connect(a, &QQuickItem::scaleChanged, this, &KxProxyItem::syncWidget)
                << connect(a, &QQuickItem::rotationChanged, this, &KxProxyItem::syncWidget)
                << connect(a, &QQuickItem::transformOriginChanged, this, &KxProxyItem::syncWidget);
    }
}

void KxProxyItem::syncWidget()
{
    QWidget* widget = m_embedded;
    if (!widget)
        return;
    if (widget->parentWidget() != m_view)
        quietly([this, widget] { widget->setParent(m_view); });
    if (m_view) {
        const QRect rect = sceneRect();
        if (widget->geometry() != rect) {
            const bool moved = widget->pos() != rect.topLeft();
            quietly([widget, rect] { widget->setGeometry(rect); });
            // A move over the view can be made by scrolling what the widget showed; over the view's
            // own rendering that leaves the old picture of the widget where it stood (the palette
            // showed its tools a row lower, Select hidden). The widget paints itself anew instead.
            if (moved)
                widget->update();
        }
        // Clipping ancestors cut the widget as they cut QML content.
        QRect shown = rect;
        bool clipped = false;
        for (const QQuickItem* a = parentItem(); a; a = a->parentItem()) {
            if (a->clip()) {
                clipped = true;
                shown &= sceneRectOf(a);
            }
        }
        if (clipped && shown != rect && !shown.isEmpty())
            widget->setMask(QRegion(shown.translated(-rect.topLeft())));
        else if (!widget->mask().isEmpty())
            widget->clearMask();
        m_clippedAway = clipped && shown.isEmpty();
    }
    applyVisibleAndEnabled();
}

void KxProxyItem::applyVisibleAndEnabled()
{
    QWidget* widget = m_embedded;
    if (!widget)
        return;
    const bool show = m_view && isVisible() && !m_clippedAway;
    const bool enable = isEnabled();
    quietly([widget, show, enable] {
        if (widget->isHidden() == show)
            widget->setVisible(show);
        if (widget->testAttribute(Qt::WA_ForceDisabled) == enable)
            widget->setEnabled(enable);
    });
}

void KxProxyItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // While QML builds the item it sets x and y one at a time; a pin looks at where the item ends
    // up, not at the half-set position between them.
    if (isComponentComplete() && newGeometry.topLeft() != oldGeometry.topLeft() && applyPin())
        return;
    if (newGeometry.size() != oldGeometry.size())
        itemResized(newGeometry.size());
    syncWidget();
}

bool KxProxyItem::applyPin()
{
    const std::optional<QPointF> to = pin(position());
    if (!to || *to == position())
        return false;
    setPosition(*to);
    return true;
}

void KxProxyItem::componentComplete()
{
    QQuickItem::componentComplete();
    applyPin();
}

void KxProxyItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    switch (change) {
    case ItemSceneChange:
        findView();
        hookAncestors();
        syncWidget();
        break;
    case ItemParentHasChanged:
        hookAncestors();
        syncWidget();
        break;
    case ItemVisibleHasChanged:
    case ItemEnabledHasChanged:
        applyVisibleAndEnabled();
        break;
    default:
        break;
    }
}

bool KxProxyItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_embedded && !m_quiet) {
        switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            setVisible(event->type() == QEvent::ShowToParent);
            applyVisibleAndEnabled();
            break;
        case QEvent::EnabledChange:
            setEnabled(!m_embedded->testAttribute(Qt::WA_ForceDisabled));
            applyVisibleAndEnabled();
            break;
        case QEvent::ParentChange:
            // The owner took the widget back.
            if (m_embedded->parentWidget() != m_view) {
                release(false);
                return false;
            }
            break;
        case QEvent::LayoutRequest: {
            const QSize hint = m_embedded->sizeHint();
            if (hint.isValid())
                setImplicitSize(hint.width(), hint.height());
            break;
        }
        default:
            break;
        }
    }
    if ((watched == m_embedded || watched == m_viewport) && widgetEvent(watched, event))
        return true;
    return QQuickItem::eventFilter(watched, event);
}

bool KxProxyItem::widgetEvent(QObject*, QEvent*)
{
    return false;
}

std::optional<QPointF> KxProxyItem::pin(const QPointF&) const
{
    return std::nullopt;
}

void KxProxyItem::itemResized(const QSizeF&)
{
}

} // namespace KX
