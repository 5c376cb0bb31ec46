#pragma once

#include "qml/iqmlwindowmanager.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTimer>

class DialogVoipTuner;
class QAction;
class QMoveEvent;
class QQuickItem;
class QQuickWidget;
class QWidget;

namespace KX {

class KxDeclarativeView;
class KxQmlHost;
class KxSessionOptions;

// "KxWindowManager" (object name "windowManager"): the window layout of the QML interface. Normal
// mode shows the main window; mini-toolbar mode hides it behind a small always-on-top tool bar.
// The participant, text-chat and hand-raise lists and the feedback page can float in windows of
// their own. It also opens the desktop menus that QML buttons ask for, captures the presentation
// area, shows tool tips for QML items and forwards requests to the main window's dialogs.
class KxWindowManager : public QObject, public IQmlWindowManager
{
    Q_OBJECT
    Q_PROPERTY(qreal height READ height WRITE setHeight)
    Q_PROPERTY(qreal width READ width WRITE setWidth)
    Q_PROPERTY(qreal minimumWidth READ minimumWidth WRITE setMinimumWidth)
    Q_PROPERTY(qreal minimumHeight READ minimumHeight WRITE setMinimumHeight)
    Q_PROPERTY(qreal x READ x WRITE setX)
    Q_PROPERTY(qreal y READ y WRITE setY)
    Q_PROPERTY(bool annotationToolBarIsVisible READ annotationToolBarIsVisible NOTIFY annotationToolBarIsVisibleChanged)
    Q_PROPERTY(bool isPreferencesDialogVisible READ isPreferencesDialogVisible NOTIFY preferencesDialogVisibleChanged)
    // The chat in a window of its own: the sidebar then shows no heading over an empty place.
    Q_PROPERTY(bool chatUndocked READ isChatPanelUndocked NOTIFY chatUndockedChanged)

public:
    // Whiteboard notifications closer together than this come as one.
    static constexpr int kChangeCoalesceMs = 50;
    // The whiteboard's area is shared again this long after entering or leaving mini-toolbar mode.
    static constexpr int kReshareAfterMiniMs = 2000;
    static constexpr int kReshareAfterNormalMs = 1000;
    static constexpr int kMaximumWindowExtent = 1666666;
    // Panel placement: a window this close in both directions is "near", and the next one steps
    // this far off it; the default point and the top kept free for the desktop's bar.
    static constexpr int kCascadeNear = 9;
    static constexpr int kCascadeStep = 25;
    static constexpr int kCascadeDefault = 200;
    static constexpr int kTopLimit = 15;
    static constexpr int kTopPlace = 22;
    static constexpr int kPanelDefaultExtent = 240;
    static constexpr int kStackedPanelHeight = 150;
    // The stop-presenting window's share of the whiteboard area keeps this free on the right when
    // the tool bars are hidden.
    static constexpr int kHiddenToolbarsRightMargin = 20;

    explicit KxWindowManager(QObject* parent = nullptr);
    ~KxWindowManager() override;

    // IQmlWindowManager.
    Q_INVOKABLE bool isParticipantPanelUndocked() const override;
    bool isChatPanelUndocked() const override;
    void setPaintToolBar(QWidget* toolBar) override { m_paintToolBar = toolBar; }
    void setPaintMenu(QMenu* menu) override { m_paintMenu = menu; }
    void setShapeMenu(QMenu* menu) override { m_shapeMenu = menu; }
    QObject* menuFilter() override { return this; }

    qreal height() const;
    void setHeight(qreal value);
    qreal width() const;
    void setWidth(qreal value);
    qreal minimumWidth() const;
    void setMinimumWidth(qreal value);
    qreal minimumHeight() const;
    void setMinimumHeight(qreal value);
    qreal x() const;
    void setX(qreal value);
    qreal y() const;
    void setY(qreal value);

    // Called by the main window.
    void closeUndockedParticipantPanel();
    void closeUndockedHandRaisePanel();
    void closeUndockedTextChatPanel();
    void detachUndockedPanels();
    void setPanelsStayOnTop();
    void restorePanelWindowFlags();
    void setUseWebWb(bool use) { m_useWebWb = use; }

    KxDeclarativeView* miniToolbarView() const { return m_miniToolbarView; }
    KxDeclarativeView* participantView() const { return m_participantView; }
    KxDeclarativeView* textChatView() const { return m_textChatView; }
    KxDeclarativeView* handRaiseView() const { return m_handRaiseView; }
    QWidget* feedbackWindow() const { return m_feedbackWindow; }
    // Where mini-toolbar, panel and menu views are loaded from; tests point it elsewhere.
    void setViewFolder(const QString& folder) { m_viewFolder = folder; }
    // Where presentation captures go; the user's documents location unless set.
    void setCaptureFolder(const QString& folder) { m_captureFolder = folder; }
    // The file that the last capture wrote, empty when it wrote none.
    QString lastCaptureFile() const { return m_lastCaptureFile; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void widthChanged();
    void heightChanged();
    void sizeChanged();
    void annotationToolBarIsVisibleChanged();
    void undockedTextChatPanelClosed();
    void chatUndockedChanged();
    void undockedParticipantsPanelClosed();
    void undockedHandRaisePanelClosed();
    void preferencesDialogVisibleChanged();
    void currentHostWhiteBoardSlideChanged();
    void currentWbWorkbookChanged();
    void participantPanelMoved();
    void participantPanelResized();
    void handRaisePanelMoved();
    void handRaisePanelResized();
    void textChatPanelMoved();
    void textChatPanelResized();
    void feedbackPanelMoved();
    void feedbackPanelResized();
    void windowModeChanged();
    void miniToolBarMoved();
    void miniToolBarClosed();
    void speakerPhoneIconChanged();
    void isSpeakerPhoneConfiguredAndVoipEnabledChanged();
    void startPresentationMenuTriggered();
    void showWhiteBoardTab();
    void setWebWbVisible();

public slots:
    // Modes and the window set.
    void switchToMiniToolbarMode();
    void switchToNormalWindowMode() override;
    bool isMiniToolbarMode() const { return m_miniToolbarMode; }
    bool isNormalWindowMode() const { return !m_miniToolbarMode; }
    void showAll() override;
    void hideAll();
    void hideAllToolbars(bool hide);
    void shareWhiteboard();
    bool isCurrentTabSharedWb() const;
    bool useWebWb() const { return m_useWebWb; }
    void setWbPasteEnabled(bool bEnabled);
    void repaintView();
    void showWhiteBoardMenu(bool) {}

    // Annotation tool bar.
    void showAnnotationToolBar(bool b);
    void showAnnotationToolBar() { showAnnotationToolBar(true); }
    void SlotShowAnnotationToolBar();
    void showAnnotationToolBarFromMiniToolBar(bool b);
    void showAnnotationToolBarFromMiniToolBar() { showAnnotationToolBarFromMiniToolBar(true); }
    bool annotationToolBarIsVisible() const { return m_annotationToolBarVisible; }

    // Speaker phone.
    bool isSpeakerPhoneConfiguredAndVoipEnabled() const;
    QString currentSpeakerPhoneIcon() const { return m_speakerPhoneIcon; }
    void toggleSpeakerPhoneButton();

    // Tool tips and screen anchors.
    void showToolTip(int x, int y, const QString& text, bool useGlobalCoordinates);
    void showToolTip(int x, int y, const QString& text) { showToolTip(x, y, text, false); }
    void showToolTip(const QString& text);
    void showToolTip(int x, int y, const QString& text, QObject* object);
    int left() const;
    int top() const;
    void enableToolTips(bool b);

    // Forwarders.
    void showPreferencesDialog();
    void showSupportDialog();
    void showFileManager();
    void showInfoDialog();
    void showJoinMeeting();
    void showInviteWizard();
    void showPhone();
    void showAudioTuningWizardDialog();
    void hideAudioTuningWizardDialog();
    void SlotShowInputVolumeControl();
    void SlotShowOutputVolumeControl();
    void PlayTest() {}
    bool isPreferencesDialogVisible() const;
    void SlotEmitResizeEvent() { emit sizeChanged(); }

    // Whiteboard notifications, coalesced.
    void SlotCurrentHostWhiteBoardSlideChanged();
    void SlotCurrentWorkbookChanged();

    // Undocked panels.
    void undockParticipantPanel();
    void undockTextChatPanel();
    void undockHandRaisePanel();
    void hideUndockedParticipantPanel();
    void hideUndockedHandRaisePanel();
    void hideUndockedChatPanel();
    void undockFeedbackPanel();
    void hideUndockedFeedbackPanel();
    bool isHandRaisePanelUndocked() const;
    bool isFeedbackPanelUndocked() const;
    void raiseDockWidgets();
    void setParticipantPanelPos(int x, int y);
    void setTextChatPanelPos(int x, int y);
    void setHandRaisePanelPos(int x, int y);
    void setFeedbackPanelPos(int x, int y);
    void setMiniToolBarPos(int x, int y);
    void setParticipantPanelSize(int w, int h);
    void setTextChatPanelSize(int w, int h);
    void setHandRaisePanelSize(int w, int h);
    void setFeedbackPanelSize(int w, int h);
    void setMiniToolBarSize(int w, int h);
    void restoreParticipantView(int x, int y, int w, int h);
    void restoreTextChatView(int x, int y, int w, int h);
    void restoreHandRaiseView(int x, int y, int w, int h);
    void restoreFeedbackView(int x, int y, int w, int h);
    void restoreUndockPanelsDefaults();
    void dockPanelsOnMiniToolBar();
    int participantPanelX() const;
    int participantPanelY() const;
    int participantPanelW() const;
    int participantPanelH() const;
    int textChatPanelX() const;
    int textChatPanelY() const;
    int textChatPanelW() const;
    int textChatPanelH() const;
    int handRaisePanelX() const;
    int handRaisePanelY() const;
    int handRaisePanelW() const;
    int handRaisePanelH() const;
    int feedbackPanelX() const;
    int feedbackPanelY() const;
    int feedbackPanelW() const;
    int feedbackPanelH() const;
    int miniToolBarX() const;
    int miniToolBarY() const;

    // Menus.
    void showOutputDevicesMenu(QObject* object);
    void showInputDevicesMenu(QObject* object);
    void showWhiteboardMenu(QObject* object);
    void showPresentationSettingsMenu(QObject* object);
    void showJoinRoomsMenu(QObject* object);
    void showRoomActionsContextMenu(int x, int y, QObject* object);
    int createSession();

    // Presentation capture.
    void captureAndSavePresentation();

    // Construction steps that wait for the main view.
    void SlotQmlFinishedLoaded();

private slots:
    void SlotAnnotationToolBarVisibilityChanged();
    void SlotPreferencesDialogVisibilityChanged();
    void SlotTimeOutSlideChangeLimit();
    void SlotTimeOutWorkbookChangeLimit();
    void SlotSpeakerPhoneToggled(const QString& icon);
    void SlotPz4Deactivated();
    void SlotSetupChanged();
    void SlotStartPresentationMenuAboutToShow() { emit startPresentationMenuTriggered(); }
    void SlotMiniToolBarClosed();
    void SlotMiniToolBarMoved(QMoveEvent*) { emit miniToolBarMoved(); }
    void SlotMiniToolBarResized();
    void SlotChangeAudioOutputDevice(QAction* device);
    void SlotChangeAudioInputDevice(QAction* device);
    void SlotChangePresenterContextMenuItemSelected();
    void SlotChangeWbPresenterContextMenuItemSelected();
    void SlotRoomsMenuActionTriggered(QAction* selectedRoom);

private:
    enum class Panel { Participants, TextChat, HandRaise };
    struct PanelInfo
    {
        KxDeclarativeView* view;
        bool* undocked;
        const char* source;
        bool withSessionOptions;
    };
    PanelInfo panel(Panel which);
    KxDeclarativeView* createPanelView(const QString& title);
    void undockPanel(Panel which);
    // A panel opened while the mini toolbar shows stays on top with it, so it comes up above it.
    void keepPanelOverMiniToolbar(KxDeclarativeView* view);
    // A panel that would cover the shown mini toolbar goes beside it, on the bar's screen.
    void keepPanelOffMiniToolbar(KxDeclarativeView* view);
    // The bar, placed or shown while the annotation's tools show, goes beside their column.
    void keepMiniToolbarOffAnnotation();
    // The bar and the undocked panels stay above the canvas the user draws on, whose window
    // manager would put a canvas with the focus over them.
    void keepOverAnnotation();
    void keepOverAnnotation(KxDeclarativeView* view);
    void setPanelPos(Panel which, int x, int y);
    static void setViewSize(QWidget* view, int w, int h);
    static void restoreView(QWidget* view, int x, int y, int w, int h);
    void stackOnMiniToolbar(bool below);
    // Loads a QML file of the view folder into a view; errors go to the standard error stream.
    void loadView(KxDeclarativeView* view, const QString& file);
    void reshareWhiteboardLater(int delayMs);
    // The user handed the board on: the share is not taken up again for the local user, which
    // would take presenting back from the one just chosen. (Presenting handed on ends the local
    // user's presenter role at once, which the re-share asks.)
    void cancelReshare();
    bool isWhiteboardShared() const;
    // Whether the share runs now, neither paused nor stopped.
    bool isSharing() const;
    // Connected to a meeting, in a call, or playing offline: the main window stays up without an account.
    bool isInMeeting() const;
    void attachPanel(KxDeclarativeView* view);
    void releaseProxies(KxDeclarativeView* view);
    QWidget* activeWindow() const;
    // Whether a tip may show now: the main window or the mini toolbar is the active window.
    bool showsToolTips() const;
    // The view `item` is shown in; null when none of ours.
    QQuickWidget* viewShowing(const QQuickItem* item) const;
    QWidget* mainWindow() const;
    QQuickItem* mainViewItem(const char* name) const;
    KxSessionOptions* sessionOptions() const;
    void popupMenu(QMenu* menu, QObject* object);
    // `whyNot` empty: the user may hand the role on; otherwise why not, and the entries that would
    // do it are disabled with that reason as their tip.
    void addPresenterEntries(QMenu* menu, bool hasPresenter, const QString& callGuid, const char* revokeSlot,
                             const QString& whyNot = QString());
    void addChangePresenterMenu(QMenu* menu, const char* selectedSlot, const QString& whyNot = QString());
    QString captureFolder() const;

    KxQmlHost* m_host = nullptr;
    bool m_annotationToolBarVisible = false;
    bool m_participantPanelUndocked = false;
    bool m_handRaisePanelUndocked = false;
    bool m_textChatPanelUndocked = false;
    bool m_useWebWb = false;
    KxDeclarativeView* m_textChatView = nullptr;
    KxDeclarativeView* m_participantView = nullptr;
    KxDeclarativeView* m_handRaiseView = nullptr;
    KxDeclarativeView* m_miniToolbarView = nullptr;
    QPointer<QWidget> m_feedbackWindow;
    QPointer<QWidget> m_feedbackContent;
    QPointer<DialogVoipTuner> m_audioTuningWizard;
    QTimer m_slideChangeTimer;
    QTimer m_workbookChangeTimer;
    QTimer m_reshareTimer;
    bool m_miniToolbarMode = false;
    // While the annotation toolbar shows: the panels are above and the mode is the mini
    // toolbar's; what the mode was before.
    bool m_panelsOnTop = false;
    bool m_modeBeforeAnnotation = false;
    QString m_speakerPhoneIcon;
    bool m_speakerPhoneConfiguredAndVoipEnabled = false;
    Qt::WindowFlags m_savedParticipantFlags;
    Qt::WindowFlags m_savedHandRaiseFlags;
    Qt::WindowFlags m_savedTextChatFlags;
    QMenu* m_roomActionsMenu = nullptr;
    QMenu* m_roomsMenu = nullptr;
    QMenu* m_presentationSettingsMenu = nullptr;
    QMenu* m_whiteboardMenu = nullptr;
    QMenu* m_inputDevicesMenu = nullptr;
    QMenu* m_outputDevicesMenu = nullptr;
    QAction* m_addRoomAction = nullptr;
    bool m_toolbarsHidden = false;
    bool m_closingFeedback = false;
    QPointer<QWidget> m_paintToolBar;
    QPointer<QMenu> m_paintMenu;
    QPointer<QMenu> m_shapeMenu;
    QString m_viewFolder = QStringLiteral("qrc:/qml/qml/");
    QString m_captureFolder;
    QString m_lastCaptureFile;
};

} // namespace KX
