#pragma once

#include "engine/share/kxrect.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QVector>
#include <QWidget>

namespace KX {

class CAppChooser;
class KxHoveringNotifyPushButton;
class ResizeRHandle;

// The editor of shared regions and masks: a dimmed, always-on-top window over one monitor. The
// primary overlay covers the primary screen and creates one sibling per other screen each time it
// is shown; all of them hold the same entries, each in its own screen's coordinates.
class ScreenRegionWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHandleSide = 24;
    static constexpr int kHighlightMs = 1000;

    explicit ScreenRegionWidget(QWidget* parent = nullptr);
    ~ScreenRegionWidget() override;

    // A screen's full-screen default region: its geometry less 1 pixel at the left and top and
    // 2 at the right and bottom.
    static QRect fullScreenRect(int screen);
    static QString describeRect(const QRect& rect, bool mask);

    QPoint primaryScreenCenter() const;
    void highlightRect(const QRect& rect);
    void setRegionEnabled(const QRect& rect, bool enabled);
    void setMaskEnabled(const QRect& rect, bool enabled);
    bool hasScreenRegion(int screen) const;
    void addScreenRegion(int screen);
    void removeScreenRegion(int screen);
    // The monitors changed: no overlay keeps any entry.
    void screenLayoutChanged();

    // Wires the overlay's own signals to its keeping-in-step slots and marks it primary.
    void makePrimary();
    bool primary() const { return isPrimary; }
    void setChooser(CAppChooser* chooser) { m_chooser = chooser; }
    void setScreenOffset(const QPoint& offset) { screenOffset = offset; }
    QPoint offset() const { return screenOffset; }

    // State a caller or a test reads.
    int selected() const { return selectedIndex; }
    bool isRegionSelected() const { return regionSelected; }
    bool isMaskSelected() const { return maskSelected; }
    QRect drawingRect() const { return drawRect; }
    QRect highlighted() const { return highlight; }
    bool isHighlightTimerActive() const { return m_highlightTimer.isActive(); }
    const QList<ScreenRegionWidget*>& siblingOverlays() const { return m_siblings; }
    ResizeRHandle* handle(int kind) const;
    KxHoveringNotifyPushButton* deleteButton() const { return m_deleteButton; }
    bool handlesVisible() const;

    QList<KxRect> regions;
    QList<KxRect> masks;
    QList<QRect> fullScreenRects;

signals:
    void emptyRegions(bool empty);
    void SignalRegionsChanged();
    void SignalDrawingRectChanged();
    void SignalDrawingModeChanged(bool region, bool mask);
    void SignalSiblingSelectedIndexChanged();
    void SignalSiblingRegionsChanged();

public slots:
    void SlotClearAll();

private slots:
    void resizeHandleMoved(QPoint globalPos, QPoint grab);
    // The share chooser back above the overlay that a press raised, and active: the next press on
    // Start Sharing reaches the button, not the overlay under it.
    void bringChooserBack();
    void SlotSiblingsRegionsChanged();
    void SlotPrimaryRegionsChanged();
    void SlotDrawingRectChanged();
    void SlotDrawingModeChanged(bool region, bool mask);
    void SlotDeleteRegionPressed();
    void SlotHighlightTimerTimeout();
    void SlotSiblingSelectedIndexChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showHandles(bool show);
    void setDrawingRect(const QRect& rect);
    void repaintAll();
    void layoutHandles();
    void placeDeleteButton(const QPoint& release);
    void rebuildSiblings();
    void wireSibling(ScreenRegionWidget* sibling);
    void setMasksFrom(const QList<KxRect>& list, const QPoint& fromOffset);
    void setRegionsFrom(const QList<KxRect>& list, const QPoint& fromOffset);
    QRect toOwn(const QRect& rect, const QPoint& fromOffset) const;
    KxRect* selectedEntry();
    bool selectedIsMask() const;
    bool selectAt(const QPoint& p);
    void removeSelected(bool maskFirst);
    void setOverlayWindowAttributes();
    // Painting, one step each.
    void paintRegions(QPainter& painter, const QPoint& cursor, bool& overEntry);
    void paintMasks(QPainter& painter, const QPoint& cursor, bool& overEntry);
    void paintDrawing(QPainter& painter);
    void paintCursorBoxes(QPainter& painter, const QPoint& cursor, bool overEntry);

    bool isDrawingRegion = false;
    bool isDrawingMask = false;
    bool regionSelected = false;
    bool maskSelected = false;
    bool isPrimary = false;
    bool regionDrawMode = false;
    bool maskDrawMode = false;
    int selectedIndex = -1;
    QRect drawRect;
    QPoint pressOffset;
    QPoint screenOffset;
    QVector<ResizeRHandle*> m_handles;
    KxHoveringNotifyPushButton* m_deleteButton = nullptr;
    QList<ScreenRegionWidget*> m_siblings;
    QVector<qreal> m_dashPattern{4, 4};
    QTimer m_highlightTimer;
    QRect highlight;
    CAppChooser* m_chooser = nullptr;
};

} // namespace KX
