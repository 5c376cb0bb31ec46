#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>

class QPushButton;

namespace KX {

class ResizeHandle;

// The frame the user drags and resizes over the desktop to pick what the whiteboard captures. Its
// buttons and keys say where the picture goes; the picture is grabbed once the frame is off the
// screen. Without a compositing window manager the frame is drawn as an outline.
class ScreenCaptureWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kInitialSide = 450;
    static constexpr int kMinSide = 30;
    static constexpr int kButtonSide = 22;
    static constexpr int kButtonIconSide = 20;
    // Time for the window system to take the frame off the screen before the area is read.
    static constexpr int kGrabDelayMs = 100;
    static constexpr QPoint kHome{25, 25};
    enum Button { Accept, Cancel, RestoreWindows, SaveInNewWorkbook, SaveAsBackground, ButtonCount };

    ScreenCaptureWidget(QWidget* parent, const QRect& place);
    ~ScreenCaptureWidget() override;

    QPixmap pixmap() const { return m_picture; }
    QString sizeText() const;
    ResizeHandle* handle(int index) const { return m_handles.at(size_t(index)); }
    QPushButton* button(Button which) const { return m_buttons.at(size_t(which)); }
    void setControlsVisible(bool visible);
    // What reads the screen: the display under the area's corner; tests may stand in.
    static std::function<QPixmap(const QRect& area)>& grabber();
    static QPixmap grabScreenArea(const QRect& area);

signals:
    void closing();
    void SignalRestoreWindows();
    void SignalSaveInNewWorkbook();
    void SignalSaveAsBackground();

public slots:
    void accept() override;
    void reject() override;
    void closeNow();
    void SlotCloseSaveInNewWorkbook();
    void SlotCloseSaveAsBackground();
    void SlotRestoreWindows();
    void SlotSaveInNewWorkbook();
    void SlotSaveAsBackground();
    void resizeHandleMoved(const QPoint& global, const QPoint& press);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void placeControls();
    void hideAndGrab(void (ScreenCaptureWidget::*then)());
    void grab();

    bool m_dragging = false;
    QPoint m_pressPosition;
    std::array<ResizeHandle*, 8> m_handles{};
    std::array<QPushButton*, ButtonCount> m_buttons{};
    QPixmap m_picture;
};

} // namespace KX
