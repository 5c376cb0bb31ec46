#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace KX {

// The outline of what is being shared: the shared area in green, every mask in red. One
// always-on-top window per screen, each exactly its screen's size, that lets every click through.
// The primary overlay belongs to the presentation object and creates the others when shown.
class DesktopOverlay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCheckIntervalMs = 3000;
    static constexpr int kPenWidth = 3;
    static constexpr int kScreensChangedCode = -3;

    // The parent is not used: the overlay is a top-level window of its own.
    explicit DesktopOverlay(QWidget* parent = nullptr);
    ~DesktopOverlay() override;

    // What the session client does when the screens changed under a shown outline (it stops
    // sharing and tells the user); the engine knows no session client, so the client installs it.
    static void SetScreensChangedHandler(std::function<void(int)> handler);

    void SetScreenOutline(int left, int top, int right, int bottom, const QSet<QString>& masks);
    void SetRegionOutline(const QSet<QString>& regions, const QSet<QString>& masks);
    void SetOutlinePaths(const QPainterPath& shared, const QPainterPath& masked);

    void setPrimary(bool primary) { m_primary = primary; }
    void setCheckInterval(int milliseconds) { m_checkIntervalMs = milliseconds; }
    QPainterPath sharedPath() const { return m_shared; }
    QPainterPath maskedPath() const { return m_masked; }
    QPoint offset() const { return QPoint(m_offsetX, m_offsetY); }
    const QList<DesktopOverlay*>& screenOverlays() const { return m_screenOverlays; }
    bool isCheckTimerActive() const { return m_checkTimer.isActive(); }

signals:
    void SignalScreenLayoutChanged();

public slots:
    void SlotScreenGeomCheckTimeout();
    void SlotScreensChanged(int screen);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setOutline(const QRegion& shared, const QRegion& masked);
    void applyOutline(const QPainterPath& shared, const QPainterPath& masked, const QRegion& sharedArea);
    void buildScreenOverlays();
    void placeOnScreen(const QRect& screen);
    void updateFrameMask();
    QRegion outsideSharedArea() const;
    void watchScreen(QScreen* screen);
    static QRect RectFromText(const QString& text);

    QPainterPath m_shared;
    QPainterPath m_masked;
    QRegion m_sharedArea;
    QPointer<QWidget> m_hiddenParent;
    QTimer m_checkTimer;
    QList<QRect> m_recordedScreens;
    QList<DesktopOverlay*> m_screenOverlays;
    int m_offsetX = 0;
    int m_offsetY = 0;
    bool m_primary = false;
    int m_checkIntervalMs = kCheckIntervalMs;
};

} // namespace KX
