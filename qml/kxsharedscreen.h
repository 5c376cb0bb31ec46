#pragma once

#include "engine/viewer/kxviewer.h"
#include "qml/kxproxyitem.h"

#include <QCursor>

namespace KX {

// "KxSharedScreen" (object name "sharedScreen"): the presenter's shared screen in the main view. It
// borrows the engine's viewer and gives it back when it goes; it offers the views the sharing
// state, the shared region's size, fit-to-window or 1:1 display with zoom in 25 % steps, the
// panning cursor, and the automatic choice between fit and 1:1.
class KxSharedScreen : public KxProxyItem
{
    Q_OBJECT
    Q_PROPERTY(bool isSharingScreen READ isSharingScreen NOTIFY sharingChanged)
    Q_PROPERTY(bool hasPresenter READ hasPresenter NOTIFY presenterChanged)

public:
    static constexpr int kZoomStep = 25;
    // Zoom in stops once above this, so 525 % is the most; zoom out below this, so 25 % the least.
    static constexpr int kZoomInCeiling = 500;
    static constexpr int kZoomOutFloor = 50;
    // A viewer at most this part of the shared region (in width or height) fits the region in.
    static constexpr double kFitRatio = 0.8;
    static constexpr int kCanvasResizeDelayMs = 1;
    static constexpr int kToolTipDelayMs = 250;
    static constexpr int kMaximiseDelayMs = 750;

    explicit KxSharedScreen(QQuickItem* parent = nullptr);

    bool isSharingScreen() const { return m_sharing; }
    bool hasPresenter() const;
    KxViewer* viewer() const { return m_viewer; }
    QCursor screenCursor() const { return m_cursor; }

signals:
    void sharingChanged();
    void presenterChanged();
    void sharedScreenRoiChanged();
    void controlChanged();
    void gotTile();
    void showHideToolbarsToolTip();

public slots:
    void refreshTabs();
    bool isScaled();
    void zoomIn();
    void zoomOut();
    int getZoom();
    void enableScaling();
    void disableScaling();
    int widthROI();
    int heightROI();
    void enableScalingIfRemoteShareTooLarge();
    bool isControlling();

private slots:
    void initialize();
    void SlotPresentationGrantedChanged(bool granted);
    void SlotSetCursor(QCursor cursor);
    void SlotConnectedCall(bool connected);
    void SlotUpdateViewer();
    void SlotDelayedResize();
    void SlotRemoteControlEnabledChanged();
    void SlotMaximiseOnScaling();

protected:
    void itemResized(const QSizeF& size) override;
    bool widgetEvent(QObject* target, QEvent* event) override;

private:
    void setScaling(bool scaled);
    void storeScaling(bool scaled);
    void zoomBy(int step, const char* logLine);
    void canvasResizeSoon();
    void setScreenCursor(const QCursor& cursor);

    QPointer<KxViewer> m_viewer;
    bool m_sharing = false;
    bool m_pressed = false;
    bool m_controlling = false;
    QCursor m_cursor;
};

} // namespace KX
