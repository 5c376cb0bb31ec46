#pragma once

#include "engine/capture/iremotedrawevent.h"
#include "engine/viewer/ipanoptixinternalevents.h"
#include "engine/viewer/kxscaler.h"
#include "platform/inputinjector.h"
#include "platform/keydefmap.h"

#include <QCursor>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QRecursiveMutex>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QSlider;
class QVBoxLayout;

namespace KX {

class customframe;
class IViewerCommands;
class IViewerEvents;
class IViewerInput;

// Shows the presenter's screen: composes decoded tiles into the remote image, paints it scaled to
// the widget or 1:1 with panning, with the remote cursor over it, inside a window frame of its own
// whose title bar carries the scale and pan buttons and the playback bar of recordings.
// Everything here runs on the GUI thread; the draw calls arrive there from the render thread's
// queue.
class KxViewer : public QWidget, public IRemoteDrawEvent, public IPanoptixInternalEvents
{
    Q_OBJECT
public:
    static constexpr int kFrameValue = 50;
    static constexpr int kButtonHeight = 34;
    static constexpr int kCursorCount = 17;
    static constexpr int kNoCursor = 32767;
    // Regions up to this wide show no scale and pan buttons and stay in normal mode.
    static constexpr int kNarrowRegion = 600;
    static constexpr int kGotTileMs = 4000;
    static constexpr int kPlayTickMs = 1000;
    static constexpr int kPlayStepSeconds = 30;
    static constexpr int kPanTickMs = 50;
    static constexpr int kInnerEdge = 50;
    static constexpr int kOuterEdge = 100;
    static constexpr int kLargeStep = 20;
    static constexpr int kSmallStep = 5;
    static constexpr int kEdgeDwellMs = 1000;
    static constexpr int kTrackingIntervalMs = 250;
    // The presenter's cursor picture and where in it the pointer's tip is.
    static constexpr int kCursorSide = 32;
    static constexpr int kCursorHotSpot = 12;
    // The largest picture shown, in pixels (8192 x 4096: beyond any desktop of today); a larger
    // announced format is refused, so a peer cannot make every viewer commit gigabytes.
    static constexpr qint64 kMaxPicturePixels = qint64(8192) * 4096;
    // Direction flags of a pan step.
    enum Direction { Up = 1, Right = 2, Down = 4, Left = 8, Large = 0x40, ToEdge = 0x80 };

    KxViewer(IViewerInput* input, IViewerCommands* engine, int flags);
    ~KxViewer() override;

    // The frame decoder's drawing calls.
    HRESULT EventRemoteDisplay(const QSize& size, uint bitsPerPixel, uint tilesAcross, uint tilesDown, int tile1,
                               int tile2, int tile3, int tile4);
    HRESULT EventRemoteROI(const QRect& region);
    HRESULT EventRemoteEnd();
    HRESULT EventRemoteTile(uint number, const QRect& rect, bool last, const QImage& tile, uint codedSize);

    HRESULT OnDisplayFormat(const QSize& frame, int bitsPerPixel, int tilesAcross, int tilesDown, int tileWidth,
                            int tileHeight, int lastColumnWidth, int lastRowHeight) override
    {
        return EventRemoteDisplay(frame, uint(bitsPerPixel), uint(tilesAcross), uint(tilesDown), tileWidth,
                                  tileHeight, lastColumnWidth, lastRowHeight);
    }
    HRESULT OnRegionOfInterest(const QRect& rect) override { return EventRemoteROI(rect); }
    HRESULT OnEndOfPresentation() override { return EventRemoteEnd(); }
    HRESULT OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t coded) override
    {
        return EventRemoteTile(uint(number), rect, last, tile, coded);
    }

    HRESULT SetEventSink(IViewerEvents* sink);
    HRESULT SetViewerVisible(bool visible);
    HRESULT SetRemoteControlEnabled(bool enabled);
    HRESULT SetCursorVisible(bool visible);
    HRESULT SetTitle(const QString& title);
    HRESULT SetWindowTitle(const QString& title);
    HRESULT SetScaled(bool scaled, bool force);
    HRESULT SetPanEnabled(bool enabled, bool force);
    HRESULT SetPlayDuration(qint64 seconds);
    // The 1:1 view's magnification in percent (100 = 1:1); the scaled view computes its own.
    HRESULT SetZoomPercent(int percent);
    // Where the presenter's cursor is drawn, in remote-image coordinates (it moves with the picture
    // when the view pans or scales), and which picture it uses; a left of kNoCursor hides it.
    HRESULT SetRemoteCursor(int index, const QRect& rect);
    QRect RemoteCursor() const;

    // Presenter side: sends the local cursor position every 250 ms while on.
    HRESULT SetCursorTracking(bool on);
    HRESULT SetTrackingInterval(int milliseconds);
    bool IsCursorTracking() const { return m_cursorTracking; }
    // Where received input goes (an X11 injector on this display unless a test gives another).
    void SetInjector(std::unique_ptr<Platform::InputInjector> injector);

    // IPanoptixInternalEvents: received input performed on this desktop.
    HRESULT OnRemotePointer(int code, int x, int y) override;
    HRESULT OnRemoteMouse(int event, int x, int y, int extra) override;
    HRESULT OnRemoteClipboard(const QString& text) override;
    HRESULT OnRemoteKey(int action, int character, int flags, int keyCode) override;
    HRESULT ReleaseRemoteInput() override;
    int ModifierState() const { return m_modifierState; }

    // Pan steps and the edge dwell run on this clock (milliseconds); tests give their own.
    void SetClock(std::function<qint64()> clock);

    // Pan directions of a key (with its modifiers) and of a pointer position near the edges.
    static int KeyDirections(int key, Qt::KeyboardModifiers modifiers);
    int EdgeDirections(const QPoint& pos) const;
    bool PanBy(int directions);
    bool PanTo(const QPoint& target);
    // One step of the edge pan at the hover position; true when the view moved.
    bool EdgePan(const QPoint& hover);
    QPoint WidgetToRemote(const QPoint& pos) const;
    QPoint RemoteToWidget(const QPoint& pos) const;

    static QString TimeText(qint64 seconds);

    customframe* Frame() const { return m_frame; }
    // While the viewer sits in its own window frame, showing or hiding it shows or hides that
    // window (sized for the picture the first time); a host that embeds the viewer in a window of
    // its own takes it out of the frame, and then the host's window decides.
    void setVisible(bool visible) override;
    // Gives the viewer this size; in its own frame the frame is resized around it, laid out at
    // once even while hidden. A host's window that embeds the viewer keeps its size.
    void ResizeWindowFor(const QSize& viewerSize);
    QPushButton* ScaleButton() const { return m_scaleButton; }
    // Names the scale and pan buttons again, in the language in force.
    void RetranslateBar();
    QPushButton* PanButton() const { return m_panButton; }
    QPushButton* PlaybackButton(int index) const { return m_playButtons.at(std::size_t(index)); }
    QSlider* PlaySlider() const { return m_slider; }
    QLabel* TimeLabel() const { return m_timeLabel; }
    QTimer* PanTimer() const { return m_panTimer; }
    bool IsScaled() const { return m_scaled; }
    bool IsPanEnabled() const { return m_panEnabled; }
    bool IsConnected() const { return m_connected; }
    bool IsRemoteControlEnabled() const { return m_remoteControl; }
    QPoint PanOffset() const;
    int ZoomPercent() const { return m_zoom; }
    QSize RemoteSize() const { return m_remoteSize; }
    // The announced format that was too large to show; empty while the format shown is sound.
    QSize RefusedSize() const { return m_refusedSize; }
    QRect Region() const { return m_region; }
    const KxScaler& Scaler() const { return m_scaler; }
    qint64 PlayPosition() const;
    qint64 PlayDuration() const;
    bool IsPaused() const { return m_paused; }
    // The composition target and the picture of the last frame end (for tests and diagnostics).
    QImage RemoteImage() const;
    QImage ReadyImage() const;

signals:
    void SignalCanvasResize();
    void SignalLocalResize(bool grow);
    void SignalRemoteResize();
    void SignalShowSliderToolTip(QPoint pos, QString text);
    void SignalPlayPositionChanged(QString text);
    void SignalPlayDurationChanged(QString text);
    void SignalPlaybackResume();
    void SignalPlayOnJump();
    void SignalRepaintQml();
    void SignalSetCursor(QCursor cursor);
    void SignalRemoteControlEnabledChanged();
    void SignalGotTile();

public slots:
    HRESULT SetConnected(bool connected, bool force);
    HRESULT SetConnected(bool connected) { return SetConnected(connected, false); }
    HRESULT SetWasRecorded(bool recorded, bool force);
    HRESULT SetWasRecorded(bool recorded) { return SetWasRecorded(recorded, false); }
    void SlotSetViewerVisible() { SetViewerVisible(true); }
    void ClearRemoteViewImage();
    void SlotAddMenuAction(QMenu* menu);
    void SlotExecuteMenuAction(const QAction* action);
    void SlotPrintOk() {}
    void SlotBtnChat() {}

    void SlotBtnScale() { SetScaled(!m_scaled, false); }
    void SlotBtnPanEnabled() { SetPanEnabled(!m_panEnabled, false); }
    void SlotCmbScale(const QString&) {}
    void SlotCanvasResize();
    void SlotLocalResize(bool grow);
    void SlotRemoteResize();
    void SlotParentResized(QSize oldSize, QSize newSize);
    void SlotDesktopResize(int screen);
    void SlotPanTimeOut();
    void SlotTimeOut();

    void SlotBtnPlayGotoBegin();
    void SlotBtnPlayStepBack();
    void SlotBtnPlayStart();
    void SlotBtnPlayStop();
    void SlotBtnPlayStepForward();
    void SlotBtnPlayGotoEnd() { SlotBtnPlayStepForward(); }
    void SlotBtnPlayFastForward();
    void SlotBtnPlayFastBack() {}
    void SlotSliderPlayPressed();
    void SlotSliderPlayReleased();
    void SlotSliderPlayMoved(int value);
    void SlotSliderPlayAction(int action);
    void SlotPlayTimer();
    void SlotAdjustSlider();
    void SlotPlayGo();
    void SlotPauseGo();

private slots:
    void SlotGotTileTimerTimeout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Log(const QString& text);
    void RequestRepaint(const QRect& rect) { RequestRepaint(QRegion(rect)); }
    void RequestRepaint(const QRegion& region);
    void RequestRepaint() { RequestRepaint(m_updateRect); }
    QRect ImageToWidget(const QRect& rect) const;
    QSize ContentSize() const;
    // The remote picture in remote coordinates: what the presenter's desktop is under the viewer.
    QRect PictureRect() const { return QRect(m_region.topLeft(), ContentSize()); }
    void PaintRefusal(QPainter& painter);
    // Sizes the viewer's own window for the picture, within the screen's available area.
    void FitWindowToPicture();
    void LayOutWindow();
    HRESULT ApplyViewerVisible();
    bool AllocateImages(const QSize& size);
    void ClampPanOffset();
    // The pan timer ticks while the viewer is shown in normal mode.
    void RunPanTimer(bool shown);
    bool LocalEvent(QEvent* event);
    // Remote control: local input turned into records for the presenter; true when consumed.
    bool CaptureInput(QEvent* event);
    bool CaptureKey(QKeyEvent* event);
    Platform::InputInjector* Injector();
    void BuildPlaybackBar(QHBoxLayout* buttons, int* index);
    void ResumeAfterStep();
    void SetLabelText(const QString& text);
    void ShowScaleButtons(bool shown);

    int m_flags;
    IViewerInput* m_input;
    IViewerCommands* m_engine;
    IViewerEvents* m_sink = nullptr;
    customframe* m_frame = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
    QHBoxLayout* m_playbackLayout = nullptr;
    QPushButton* m_scaleButton = nullptr;
    QPushButton* m_panButton = nullptr;
    std::array<QPushButton*, 6> m_playButtons{};
    QSlider* m_slider = nullptr;
    QLabel* m_timeLabel = nullptr;
    QAction* m_meetingAction = nullptr;
    QAction* m_titleAction = nullptr;
    QAction* m_scaleAction = nullptr;

    mutable QRecursiveMutex m_drawLock;
    // Sized to the announced remote desktop; the ready image is the remote image as of the last
    // frame end, refreshed only where tiles changed.
    QImage m_readyImage;
    QImage m_remoteImage;
    // The tiles drawn since the last frame end, kept apart so scattered changes repaint only themselves.
    QRegion m_dirty;
    bool m_copyAll = false; // the next frame end refreshes the whole ready image
    KxScaler m_scaler;
    QRect m_screenRect;
    QRect m_availableRect;
    bool m_remoteSizeKnown = false;
    QSize m_refusedSize;
    QRect m_region;
    QRect m_lastClearedRegion;
    // The picture the window was last fitted to, or showed when it was hidden: a share of another
    // size opens fitted again, where the same picture shown again keeps the user's size.
    QSize m_fittedTo;
    // Shown before the share said its region: the window is fitted when the region comes.
    bool m_fitWhenRegionKnown = false;
    bool m_regionKnown = false;
    bool m_localResizing = false;
    bool m_wasRecorded = false;

    mutable QRecursiveMutex m_panLock;
    bool m_scaled = false;
    bool m_panEnabled = true;
    bool m_dragging = false;
    bool m_hovering = false;
    int m_edgeFlags = 0;
    qint64 m_edgeSince = 0;
    QPoint m_panOffset;
    QPoint m_lastDragPos;
    QPoint m_pressPos;
    QPoint m_hoverPos;
    QTimer* m_panTimer = nullptr;
    int m_zoom = 100;
    QMap<int, int> m_pressedKeys;
    std::function<qint64()> m_clock;

    bool m_remoteControl = false;
    QSize m_remoteSize{600, 400};
    QRect m_updateRect{0, 0, 600, 400};
    std::array<int, 4> m_tiles{};
    std::array<QImage, kCursorCount> m_cursorImages;
    bool m_drawCursor = true;
    int m_cursorIndex = 0;
    QRect m_cursorRect{kNoCursor, kNoCursor, 32, 32};

    QString m_windowTitle;
    QString m_title;
    bool m_connected = false;
    bool m_visibleRequest = false;
    bool m_requestPending = false;
    bool m_shown = false;
    bool m_minimized = false;
    bool m_cursorVisible = false;

    mutable QMutex m_playLock;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    int m_ticks = 0;
    QTimer* m_playTimer = nullptr;
    bool m_sliderHeld = false;
    bool m_paused = false;
    bool m_fast = false;
    QString m_labelText;

    QTimer m_gotTileTimer;

    // Remote control, both directions.
    WinKeyDefMap m_winKeys;
    X11KeyDefMap m_localKeys;
    KeyDef m_shiftKey;
    KeyDef m_controlKey;
    KeyDef m_altKey;
    KeyDef m_metaKey;
    int m_modifierState = 0;
    bool m_modifierExchange = true;
    bool m_cursorTracking = false;
    int m_trackingInterval = 0;
    QTimer* m_trackingTimer = nullptr;
    QPoint m_lastSentPointer{kNoCursor, kNoCursor};
    bool m_buttons[3] = {false, false, false};  // left, middle, right
    int m_lastInjected[4] = {0, 0, 0, 0};
    QPoint m_lastInjectedAt; // desktop position of the last input put in, always inside the shared area
    bool m_injectReset = true;
    std::unique_ptr<Platform::InputInjector> m_injector;
};

} // namespace KX
