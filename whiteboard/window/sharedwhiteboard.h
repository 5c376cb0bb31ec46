#pragma once

#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/whiteboardhost.h"
#include "whiteboard/media/moviehost.h"
#include "whiteboard/items/item.h"
#include "whiteboard/panels/colorpickerhost.h"
#include "whiteboard/panels/workbookhost.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/whiteboardstreamhost.h"
#include "whiteboard/window/pointerdialoghost.h"

#include <QBrush>
#include <QDir>
#include <QFileSystemWatcher>
#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPen>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QSslError>
#include <QTimer>
#include <QUndoGroup>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <memory>

class QAbstractButton;
class QAuthenticator;
class QDateTime;
class QRandomGenerator;
class SharingMenu;
class QButtonGroup;
class QComboBox;
class QFrame;
class QListView;
class QMenu;
class QMenuBar;
class QMimeData;
class QNetworkReply;
class QPrinter;
class QUrl;
class QResizeEvent;
class QShortcut;
class QSpinBox;
class QTextCharFormat;
class QToolBar;
class QToolButton;
class Ui_WhiteBoardWindow;
class WbComboBox;

namespace KX {

class ColorPicker;
class DocumentToolBar;
class GraphicsView;
class KxWbQmlHost;
class ScreenCaptureWidget;
class PointerDialog;
class RotateDialog;
class UrlMiniToolbar;
class UndoView;
class WbNetworkImpl;
class WbNetworking;
class WbPeer2Peer;
class WbSave2Array;
class WhiteboardNetworkCallback;
class WorkbookBar;

// The whiteboard's main window and controller, one per process: it owns the session sink, the
// fallback sink and the message receiver, the form with its actions and tool bars, the panels and
// the autosave timer. The main window creates it, hands it its host (connectToHost) and calls
// initialize(). The implementation is split by concern over the sharedwhiteboard*.cpp files.
class SharedWhiteBoard : public QMainWindow,
                         public WhiteboardStreamHost,
                         public WhiteboardHost,
                         public WorkbookHost,
                         public ColorPickerHost,
                         public DocumentHost,
                         public WbSessionRoles,
                         public PointerDialogHost,
                         public MovieHost
{
    Q_OBJECT
    // The call that holds the board's presenter role, as the session last granted or took it.
    Q_PROPERTY(QString presenterCall READ presenterCall WRITE setPresenterCall)

public:
    static constexpr int kAutosaveIntervalMs = 180000;
    static constexpr int kToolBarIconSide = 24;
    // The tool bars' look, shared by the form's tool bars and the panels.
    static const char kPanelToolbarStyleSheet[];
    // The window keeps clear of the screen's left edge: a stored position left of this moves here.
    static constexpr int kMinWindowX = 22;
    // Where a window shown left of kMinWindowX goes.
    static constexpr int kShownWindowX = 37;
    // A stored window size is used only when both sides exceed this.
    static constexpr int kMinStoredWindowSide = 100;
    // Screens larger than this get the default geometry; smaller ones get most of the screen.
    static constexpr QSize kDefaultWindowSize{940, 700};
    static constexpr int kDefaultWindowOffset = 40;
    static constexpr int kSmallScreenWidthMargin = 40;
    static constexpr int kSmallScreenHeightMargin = 120;
    static constexpr QSize kMinWindowSize{400, 400};
    static constexpr QSize kDefaultCanvas{640, 480};
    static constexpr int kDefaultHighlighterWidth = 15;
    static constexpr int kDefaultPenWidth = 2;
    // The zoom box: typed percentages within these bounds, at most this many entries.
    static constexpr int kMinZoomPercent = 15;
    static constexpr int kMaxZoomPercent = 400;
    static constexpr int kMaxZoomEntries = 50;
    static constexpr int kHundredPercentEntry = 3;
    static constexpr QSize kStartButtonIconSize{32, 32};
    static constexpr QSize kStartButtonSize{38, 38};
    // Where the start-sharing button's sharing menu opens, from the pointer.
    static constexpr QPoint kSharingMenuOffset{2, 6};
    static constexpr QPoint kCaptureWidgetHome{25, 25};

    SharedWhiteBoard(QWidget* hostWidget, int flag, const QString& version);
    ~SharedWhiteBoard() override;

    // Wiring to the main window (or any host with its whiteboard signals and slots, named by
    // member, so the compiler checks that the host has them). A host that is also a WbSessionRoles
    // tells who presents and moderates; without one no live slide content is accepted.
    template <typename Host>
    void connectToHost(Host* host)
    {
        if (!attachHost(host))
            return;
        connect(host, &Host::SignalWhiteboardCallState, this, &SharedWhiteBoard::SlotWhiteboardCallState);
        connect(host, &Host::SignalWhiteboardPacketReceived, this, &SharedWhiteBoard::SlotWhiteboardPacketReceived);
        connect(this, &SharedWhiteBoard::SignalWhiteBoardForceGrantPresentation, host,
                &Host::SlotWhiteboardForceGrantPresenter);
        connect(this, &SharedWhiteBoard::SignalWhiteboardRequestPresenter, host, &Host::SlotWhiteboardRequestPresenter);
        connect(m_liveSink, &WbNetworking::SignalWhiteboardPacketSend, host, &Host::SlotWhiteboardPacketSend);
    }
    void initialize();
    WbNetworking* liveSink() const { return m_liveSink; }
    WbPeer2Peer* fallbackSink() const { return m_fallbackSink; }
    WhiteboardNetworkCallback* callback() const { return m_callback; }
    // The active sink: the live sink while its session is connected, else the fallback sink.
    WbNetworkImpl* activeNetworkSink() const;
    Ui_WhiteBoardWindow* form() const { return m_ui.get(); }
    KxWbQmlHost* qmlHost() const { return m_qmlHost; }

    // --- accessors and forwarders ---
    WorkbookBar* workbookBar() const;
    void setWorkbookBar(WorkbookBar* bar);
    void setUiScale(float scale) { m_uiScale = scale; }
    double uiScale() const override { return m_uiScale; }
    int localPointerNumber() const override;
    QString localPointerId() const override;
    void setLocalUserName(const QString& name, const QString& pointerId);
    QString displayName() const { return m_displayName; }
    // The account's name only: upload challenges are not answered with account credentials.
    void setAccountNames(const QString& user, const QString& password);
    QString accountUserName() const { return m_accountUser; }
    void setLinkRewriteRules(const QString& rules) { m_linkRewriteRules = rules; }
    Document* currentDocument() const;
    GraphicsScene* currentScene() const;
    Workbook* workbook(int workbookId) const;
    QString currentWorkbookName() const override;
    bool currentWorkbookIsShared() const;
    void moveSlideTab(int workbookId, QWidget* view, int to);
    void rebuildWorkbookTabs();
    void setColorGridNumbersShown(bool shown);
    void selectGridColorAsPrimary(int index);
    void selectGridColorAsSecondary(int index);
    bool showPointerNames() const override;
    bool isPresentationPaused() const override { return m_paused; }
    // Invokable: the main window asks it by name while images of an opened document upload.
    Q_INVOKABLE bool isLoading() const override { return m_loading; }
    bool isDuplicatingSlide() const override { return m_duplicating; }
    bool isModerator() const { return m_moderator; }
    bool isPresenter() const override { return m_presenter; }
    bool hasPresenter() const { return m_hasPresenter; }
    bool isConnected() const { return m_connected; }
    bool isUpdatingColors() const override { return m_updatingColors; }
    bool isPointerSuppressed() const { return m_snapshot; }
    bool hasReceivedSlideCopy() const { return m_receivedSlideCopy; }
    bool isPlayingRecording() const { return m_playingRecording; }
    bool isCloudImageStorageUsed() const override;
    UndoView* undoViewWidget() const { return m_undoView; }
    QListView* customHistoryListView() const { return m_customHistory; }
    QFont currentFont() const { return m_textFont; }
    int copyTargetSlideId() const { return m_copyTargetSlideId; }
    QList<QAction*> libraryMenuActions() const;
    QSize defaultCanvasSize() const override { return m_defaultCanvasSize; }
    void setDefaultCanvasSize(const QSize& size) override { m_defaultCanvasSize = size; }
    QPen highlighterPen() const { return m_highlighterPen; }
    QPen toolPen() const { return m_toolPen; }
    QBrush toolBrush() const { return m_toolBrush; }
    QBrush highlighterBrush() const { return m_highlighterBrush; }
    QDir documentsFolder() const { return m_documentsFolder; }
    QDir picturesFolder() const { return m_picturesFolder; }
    QString backgroundsFolder() const { return m_backgroundsFolder; }
    QByteArray defaultToolbarState() const { return m_defaultToolbarState; }
    QToolButton* startSharingButton() const { return m_startButton; }
    QComboBox* zoomComboBox() const;
    QToolBar* colorsToolBar() const { return m_colorsToolBar; }
    QToolBar* propertiesToolBar() const { return m_propertiesToolBar; }
    ColorPicker* colorPicker() const { return m_colorPicker; }
    QTimer* autosaveTimer() { return &m_autosaveTimer; }
    QNetworkAccessManager* uploadManager() { return &m_uploadManager; }
    bool connectMenuShown() const { return m_connectMenuShown; }
    static QString textStyleSheet();
    static QString assetIdFromUrl(const QString& url);
    // Where the window opens on a screen of that size.
    static QRect defaultGeometry(const QSize& screen);
    static bool isBlackImage(const QPixmap& pixmap);
    int addPixmapToImageCache(int workbookId, int slideId, const QPixmap& pixmap) override;
    int loadImageFileToCache(int workbookId, int slideId, const QString& path) override;

    // --- senders ---
    void sendImageLink(int workbookId, int slideId, int imageId, bool linked) override;
    bool sendImageData(int workbookId, int imageId, const QString& format, const QByteArray& data) override;
    void sendParticipantMap(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map);
    void sendUndoIndex(int workbookId, int slideId, int index, bool clear);
    void sendRemove(int workbookId, int slideId) override;
    void sendSlideMap(int workbookId, int slideId, const QVariantMap& map);
    void sendControlMap(const QVariantMap& map) override;
    bool sendCommand(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& map,
                     bool clearAbove) override;
    void sendCurrentSlide(int workbookId, int slideId) override;
    // The messages a slide keeps back while the presenter has paused sharing; null for no slide.
    WbSave2Array* slideBuffer(GraphicsScene* slide);
    int lastSentUndoIndex() const { return m_lastSentUndoIndex; }

    // --- options ---
    void loadSettings();
    void applyTextDefaults(const QFont& font) override;

    // --- form, actions and tool bars ---
    void ensureUiBuilt();
    void connectActions();
    void setShortcutsEnabled(bool enabled);
    void addScaleEntry(const QString& text, const QVariant& data);
    void removeLastScaleEntry();
    int scaleEntryCount() const;
    void setScaleIndex(int index);
    QString scaleText() const;
    QVariant scaleData(int index) const;
    void installKeyEventFilters();
    void removeKeyEventFilters();
    void setModerator(bool moderator, bool force);
    QToolBar* takeMainToolBarForQml();
    QToolBar* takeEditToolbarForQml();
    QToolBar* takeViewToolBarForQml();
    QToolBar* takeSessionToolBarForQml();
    QToolBar* takeShapeToolbarForQml();
    QToolBar* takePropertiesToolbarForQml();
    QToolBar* takeColorsToolbarForQml();
    QWidget* takeHistoryViewForQml();
    QMenuBar* takeMenuBarForQml();
    // The workbook bar for the QML view, made when the window has none yet.
    WorkbookBar* createWorkbookBarForQml();
    DocumentToolBar* takeDocumentToolBar();
    // The test build's actions that fake a call state; none in a normal build.
    void installTestActions();
    static bool testActionsBuilt();

    // --- WhiteboardStreamHost ---
    Document* document(int workbookId, int slideId) override;
    GraphicsScene* scene(int workbookId, int slideId) override;
    bool hasWorkbook(int workbookId) const override;
    int newWorkbook(const QString& name) override;
    GraphicsScene* addSlide(int workbookId, int slideId, int type) override;
    void showViewerWorkbook(int workbookId) override;
    void removeSlide(int workbookId, int slideId) override;
    void removeWorkbookById(int workbookId) override;
    void removeViewerWorkbooks() override;
    void setCurrentDocument(int workbookId, int slideId) override;
    void setLastSlideMap(const QVariantMap& map) override { m_lastSlideMap = map; }
    void setSharedSlideName(const QString& name) override;
    void setSharedSlideWorkbookName(const QString& name) override;
    void requestPointerState() override;
    void setImageData(int workbookId, int imageId, const QByteArray& data, const QString& format) override;
    void linkImageToSlide(int workbookId, int imageId, int slideId, bool sendLink) override;
    int addImageToCache(int workbookId, int slideId, const QByteArray& bytes, const QString& format) override;
    QPixmap pixmapFromCache(int workbookId, int imageId) override;
    void updateImagesFromCache(int workbookId) override;
    void requestLinkedImage(GraphicsScene* slide, int itemId, const QString& url, const QString& expiry) override;
    bool isPresenting() const override { return m_presenter; }
    QPointF pasteOffset() const override { return m_pasteOffset; }
    QString localParticipantId() const override { return m_localParticipantId; }
    QWidget* dialogParent() override { return m_hostWidget; }
    void onCallStateChanged(bool connected, bool moderator, bool hasPresenter, bool presenter) override;
    void checkClientCompatibility(const QVariantMap& map) override;
    void sendPointerSettings() override;
    void refreshPointers(bool clear) override;
    void stopPointer() override;
    void setPointersLocked(bool locked) override;
    void setPointerNamesShown(bool shown) override;
    void setGuestPointersAllowed(bool allowed) override;
    void setHandPointer(Document* slide, const QPointF& position) override;
    void updatePointer(int workbookId, int slideId, int number, const QPointF& position, const QString& name,
                       bool visible, const QString& pointerId, bool presenting) override;
    void applyRemoteText(int workbookId, int slideId, int textItemId, const QPointF& position, const QString& name,
                         bool visible, const QString& pointerId, bool presenting, const QRectF& rect,
                         const QString& html, double tabSpacing) override;
    void emitPresenterChanged(bool somebodyPresents) override { emit SignalPresenterChanged(somebodyPresents); }
    void emitPresentationStarted(bool started) override { emit SignalWhiteboardPresentationStarted(started); }
    void openUrlForEveryone(const QString& url, bool send) override;
    void setReceivedSlideCopy() override { m_receivedSlideCopy = true; }
    void copySharedSlideForGuest(int workbookId, int slideId, const QString& workbookName,
                                 const QString& slideName) override;
    void copyCurrentSharedSlideForGuest(const QString& workbookName, const QString& slideName) override;
    void forceGrantPresentation() override { emit SignalWhiteBoardForceGrantPresentation(); }
    void controlVideo(GraphicsScene* slide, int itemId, const QString& action, qint64 positionMs) override;
    void logMessage(const QString& line) override { emit SignalLogMessage(line); }

    // --- editing from the window: panels, property slots, action state, zoom, clipboard ---
    static constexpr int kMinPenWidth = 1;
    static constexpr int kMaxPenWidth = 100;
    static constexpr int kMinPolygonSides = 3;
    static constexpr int kMaxPolygonSides = 25;
    static constexpr int kPropertiesToolbarHeight = 47;
    static constexpr int kFontFamilyBoxWidth = 115;
    static constexpr int kFontButtonSide = 25;
    static constexpr int kFontPanelSpacing = 14;
    static constexpr int kFontButtonSpacing = 4;
    static constexpr int kFontSizeEntry = 2;
    // Normal weight and the weight a bold button gives, as QFont weights.
    static constexpr int kNormalWeight = 50;
    static constexpr int kBoldButtonWeight = 75;
    static constexpr int kHighlighterOpacityPercent = 50;
    // A z value from here up belongs to handles and pointers: z-order moves never pass them.
    static constexpr double kTopLayerZ = 10000.0;
    static constexpr double kZOrderStep = 0.01;
    static constexpr double kZOrderDriftStep = 0.00001;
    // Each paste moves its items this much further than the one before, in scene units.
    static constexpr double kPasteStep = 10.0;
    static constexpr int kFitMarginWithScrollBar = 11;
    static constexpr int kFitMarginWithoutScrollBar = 21;
    static constexpr int kFitHeightMarginWithScrollBar = 10;
    static constexpr int kFitHeightMarginWithoutScrollBar = 20;
    static const char kClipboardFormat[];

    QSpinBox* widthBox() const { return m_widthBox; }
    QSpinBox* sidesBox() const { return m_sidesBox; }
    QComboBox* styleBox() const;
    QFrame* widthFrame() const { return m_widthFrame; }
    QFrame* sidesFrame() const { return m_sidesFrame; }
    QFrame* styleFrame() const { return m_styleFrame; }
    QComboBox* fontFamilyBox() const;
    QComboBox* fontSizeBox() const;
    QList<QWidget*> fontPanelWidgets() const { return m_fontPanelWidgets; }
    QAbstractButton* fontButton(const char* objectName) const;
    void setToolCursor(int tool, int style);
    void setTextToolsVisible(bool visible);
    void setPasteEnabled(bool enabled) { m_pasteEnabled = enabled; }
    bool isPasteEnabled() const { return m_pasteEnabled; }
    int pasteTargetSlideId() const { return m_pasteTargetSlideId; }
    static double zOrderDrift();
    // The fit factors of the current slide for its view's viewport: Width, Height or Window.
    double fitFactor(const QString& mode) const;
    void saveToolDefaults();
    // The colour dialog of getColorFromDialog; tests answer it.
    static std::function<QColor(QWidget* parent, const QColor& initial)>& colorDialogRunner();
    // What opens a link on this computer: the desktop's handler; tests record instead.
    static std::function<bool(const QUrl&)>& urlOpener();

    // --- WbSessionRoles: answered by the host's roles ---
    bool isPresenter(const QUuid& participant) const override;
    bool isModerator(const QUuid& participant) const override;

    // --- WhiteboardHost ---
    bool isTakingSnapshot() const override { return m_snapshot; }
    bool localPointerOn() const override { return m_pointerActive; }
    QFont currentTextFont() const override { return m_textFont; }
    QString linkRewriteRules() const override { return m_linkRewriteRules; }
    QString accountDisplayName() const override { return m_accountUser; }
    QList<QPair<QPointF, QString>> pointerPositions() const override;
    QComboBox* zoomBox() override;
    QAbstractItemView* undoView() override;
    QAbstractItemView* customHistoryView() override;
    void requestQmlViewUpdate() override { RequestQmlViewUpdate(); }
    void updateActions() override;
    void debugLogMessage(const QString& line) override { emit SignalDebugLogMessage(line); }
    void stopLocalPointer() override;
    void captureScreen() override;
    void addImage() override;
    void backgroundFromUrl(bool background) override;
    void setPropertiesFromItemType(int tool, int previousTool, int style, int previousFillStyle) override;
    void setPropertiesFromItemStyle(int style) override;
    void showUrlToolbar(Text* item, bool launchForEveryone, bool edit) override;
    void hideUrlToolbar() override;
    void editUrlLink(Text* item) override;
    DocumentHost* documentHost() override { return this; }

    // --- WorkbookHost ---
    WhiteboardHost* slideHost() override { return this; }
    void duplicateSlide(int workbookId, int slideId) override;
    void tabChanged(Workbook* workbook, Document* document) override;
    void setWorkbookName() override;
    bool saveDocument(int workbookId) override;
    void setWorkbookActionsEnabled(bool enabled) override;
    void uploadSlideImages(Workbook* workbook, Document* slide) override;
    void slideViewResized(GraphicsView* view) override;
    bool isCurrentSlide(const GraphicsScene* slide) const override { return slide && slide == currentScene(); }
    QString autosaveFolder() const override;

    // --- ColorPickerHost ---
    void setCurrentSecondaryColor(const QColor& color) override;

    // --- DocumentHost ---
    bool pointersLocked() const override { return m_pointersLocked; }
    bool guestPointersAllowed() const override { return m_guestPointersAllowed; }
    QString pointerDisplayName() const override;
    void setPointerMode(int mode) override;
    SlideMessageSink* activeSink() override;
    void selectShape(bool on) override;
    void showColorKeyHints(bool firstRow) override;
    void selectGridColorAsPrimary(int digit, int row) override;
    void selectGridColorAsSecondary(int digit, int row) override;
    void adjustLineWidth(int delta) override;
    void setKeyModifierFlag(bool on) override { m_widthSync = on; }
    bool runHyperlinkDialog(QString* displayText, QString* url) override;
    QWidget* hostWidget() override { return m_hostWidget; }
    Q_INVOKABLE bool isUploadingWorkbook() const override { return m_uploadingWorkbook; }
    AccountLogin accountLogin() const override;
    SlideTextEditor* createTextEditor(Document* slide) override;
    void setTextToolsEnabled(bool on) override;
    void activateHost() override;

    // --- presenting, guest copies, shared pointers, cloud image upload, session helpers ---
    // Where the local pointer waits, out of sight, until it first moves.
    static constexpr QPointF kHiddenPointerPos{-50, -50};
    // Pointer control maps travel with no slide and the pointer byte 255, -1 as the stream reads it.
    static constexpr int kControlPointerNumber = -1;
    // The link expiry's written form, as the storage service gives it.
    static const char kLinkExpiryFormat[];
    // Item ids a picture upload is made for: larger ones are not ours.
    static constexpr int kMaxUploadItemId = 30001;
    static constexpr int kStorageIdLength = 36;
    struct PointerRecord
    {
        int workbookId = -1;
        int slideId = -1;
        int number = 0;
        QPointF position;
        QString name;
        bool presenter = false;
        QPointF lastSent;
        bool sent = false;
    };
    void sendCurrentSlide(int workbookId, int slideId, bool flag, bool uploadFirst);
    void showViewerWorkbook(bool visible, int sharedWorkbookId = -1);
    void showNotConnected();
    void copySharedSlideToMarkups();
    // "Intro" presented by Ann is copied as "Intro-Ann"; a name that already ends so keeps it.
    static QString markupCopyName(const QString& slideName, const QString& presenterName);
    bool markupCopyWanted() const { return m_markupCopyWanted; }
    void setMarkupCopyWanted(bool wanted) { m_markupCopyWanted = wanted; }
    QString presenterDisplayName() const { return m_presenterName; }
    void setPresenterDisplayName(const QString& name) { m_presenterName = name; }
    QString presenterCall() const { return m_presenterCall; }
    void setPresenterCall(const QString& call) { m_presenterCall = call; }
    int markupsWorkbookId() const { return m_markupsWorkbookId; }
    bool sharedSlideCopied() const { return m_sharedSlideCopied; }
    int guestCopyWorkbookId() const { return m_guestCopyWorkbookId; }
    SharingMenu* sharingMenu() const { return m_sharingMenu; }
    const QHash<QString, PointerRecord>& pointerRecords() const { return m_pointerRecords; }
    void removeRemotePointer(const QString& pointerIdStr);
    int pointerDialogMode() const { return m_pointerDialogMode; }
    bool pointersVisibleToOthers() const { return m_pointersVisibleToOthers; }
    void uploadWorkbookImages(Workbook* workbook);
    void uploadPendingImages(const QString& uploadUrl, const QString& imageUrl, const QString& expiry,
                             const QVariant& request);
    // The service would not give a picture a place in its storage: that upload ends as failed.
    void uploadRefused(const QVariant& request);
    // Posts the picture as a PNG form upload; the reply carries `record` as its "imageData".
    QNetworkReply* postImageUpload(const QUrl& uploadUrl, const QPixmap& pixmap, const QVariantMap& record);
    // What draws the upload forms' boundaries; tests give a seeded one.
    void setUploadRandomGenerator(QRandomGenerator* generator) { m_uploadRandom = generator; }
    int uploadTotal() const { return m_uploadTotal; }
    int uploadCount() const { return m_uploadCount; }
    // An expiry that cannot be read counts as past.
    static bool linkExpired(const QString& expiry, const QDateTime& now);
    // The storage id in a link, in UUID form after the last `marker`; empty when there is none.
    static QString storageIdAfter(const QString& url, const QString& marker);
    void setLocalIdentity(const QString& name, int userId);
    void setSlideName(int workbookId, int slideId, const QString& name, bool markModified);
    Text* remoteTextItem() const;

public slots:
    void sendWhiteboardStarted();
    // The presentation as it stands (the workbook, the current slide with its history, which slide
    // shows), for somebody who came in after it began; nothing unless this board presents.
    void sendPresentationAsItStands();
    void SlotShareMenuAccepted();
    void SlotUploadVerified(bool ok, QVariantMap record);
    void pointerTriggered(bool on, bool showDialog);
    void pointerTriggered(bool on) { pointerTriggered(on, false); }
    // The pointer dialog's mode choice: 0 follows the mouse, 1 moves on a click.
    void setPointerDialogMode(int mode);

public slots:
    // Host slots.
    void SlotWhiteboardPacketReceived(const QUuid& sender, quint32 channel, const QByteArray& bytes);
    void SlotWhiteboardCallState(bool connected, bool moderator, bool hasPresenter, bool presenter);
    void SlotWhiteboardRequestPresenterResponse(bool granted);
    void SlotAddParticipantToSharingList(const QString& callGuid, const QString& displayName, bool isLocal);
    void SlotRemoveParticipant(const QString& callGuid);
    void SlotClearParticipants();
    void SlotIsPlayingRecordingChanged(bool playing);
    void SlotInsertUrlDialogAccepted() {}
    void RequestQmlViewUpdate();

    void promoteToPresenter();
    void listenForClients();
    void connectToLocalHost();
    void showHideConnectMenu();
    // The reset dialog's operations; the colour and tool resets have nothing to restore.
    virtual void resetToolbarLocations();
    virtual void resetColorToolBar() {}
    virtual void resetToolbars() {}
    void slotPointerDialogTriggered();
    void SlotStartPresentationMenuAboutToShow();
    void slotConfigureTextDefaults();
    void undoItemChanged(int currentIndex);
    void setHistoryVisibility(bool visible) override;
    void annotateRequested(bool) {}
    void pointersVisibleToOthersChanged(bool visible);
    void clearURL() { m_urlRequestOpen = false; }

    // The form's actions; their work is done by the window's editing, file and presenting code.
    virtual void removeShape();
    virtual void saveDocument(bool saveAs);
    virtual void openDocument();
    virtual void closeCurrentDocument();
    virtual void newDocument();
    virtual void snapToGrid(bool on);
    virtual void saveAsDocument();
    virtual void setCanvasSize();
    virtual void setShapeZOrderLevel();
    virtual void setImageOriginalSize();
    virtual void clearBackGroundImage();
    virtual void rotateShape();
    virtual void mirrorShapeHorizontally();
    virtual void mirrorShapeVertically();
    virtual void zoom();
    virtual void cut();
    virtual void copy();
    virtual void paste();
    virtual void pasteIntoNew();
    virtual void selectAll();
    virtual void deselectAll();
    virtual void fitToWindow();
    virtual void showGrid(bool on);
    virtual void resetSettings();
    virtual void setPolygonClosedOpen();
    virtual void newWorkbook();
    virtual void backgroundStyleChanged();
    virtual void backgroundFromFile();
    virtual void backgroundFromURL();
    virtual void backgroundFromClipboard();
    virtual void duplicateCurrentSlide();
    virtual void removeAll();
    virtual void swapColors();
    virtual void setToDefaultColors();
    virtual void reloadCurrentDocument();
    virtual void testFromURL();
    virtual void saveCurrentSlideAsImage();
    virtual void pausePresentation();
    virtual void stopPresentation();
    virtual void slotPrintCurrentSlide();
    virtual void slotAddUnkownCommand();
    virtual void pointerTriggeredButton(bool on);
    virtual void slotAllowStudentPointers(bool on);
    virtual void addBpmnSlide();
    virtual void clipboardDataChanged();
    virtual void scaleComboBoxIndexChanged(int index);
    virtual void scaleComboBoxTextChanged(const QString& text);
    virtual void undo();
    virtual void redo();
    // Panels, properties and editing.
    virtual void slotCurrentToolChanged(KX::Item::EItem tool, KX::Item::EItemStyle style);
    virtual void slotSetSidesFromItemStyle(KX::Item::EItemStyle style);
    virtual void getColorFromDialog(Qt::MouseButton button);
    virtual void canRedoChanged(bool canRedo);
    virtual void canUndoChanged(bool canUndo);
    virtual void ngonpoly(int sides);
    virtual void setCurrentPrimaryColor(const QColor& color);
    virtual void opacitySliderPressed();
    virtual void opacitySliderMoved(int value);
    virtual void opacitySliderReleased();
    virtual void SlotUpdate();
    virtual void selectShapeTool();
    virtual void teacherPointerTriggered(bool on);
    virtual void lineWidthChanged(int width);
    virtual void styleChanged(int index);
    virtual void fontSizeChanged(const QString& size);
    virtual void fontStyleChanged(QAbstractButton* button);
    virtual void fontFamilyChanged(const QString& family);
    virtual void fontAlignmentChanged(QAbstractButton* button);
    virtual void updateShapeActions();
    virtual void changeBackground();
    virtual void outlineShortcutPressed() {}
    virtual void filledShortcutPressed() {}
    virtual void solidShortcutPressed() {}
    virtual void slotRefreshBackgroundImagesList(const QString& folder);
    virtual void slotAddMovieShape();
    virtual void slotMovieInputDialogAccepted();
    virtual void slotNewSnapshotFromSlide();
    virtual void slotDuplicateSharedSlideForGuests();
    virtual void SlotSaveCurrentWorkbookAsCompressed();
    virtual void SlotUploadWorkbook();
    virtual void SlotAutoSaveTimeout();
    virtual void SlotNAMUploadFinished(QNetworkReply* reply);
    virtual void fileDownloaded(QNetworkReply* reply);
    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

signals:
    void SignalRequestQmlViewUpdate();
    void SignalPresenterChanged(bool somebodyPresents);
    void SignalCurrentHostSlideChanged();
    void SignalCurrentWorkbookChanged();
    void SignalShowEvent();
    void SignalHideParentWindows();
    void SignalHistoryIsVisibleChanged(bool visible);
    void SignalStartPresentationMenuAboutToShow();
    void SignalUseCustomHistoryView(bool useCustom);
    void SignalWb(bool on);
    void SignalPresentationPausedChanged();
    void SignalDebugLogMessage(const QString& line);
    void SignalLogMessage(const QString& line);
    void SignalGrantPresentation(const QString& callGuid);
    void SignalCapturing();
    void SignalUploadImageToS3(const QString& fileName, const QString& mimeType, int size, const QVariantMap& info,
                               const QString& guid);
    void SignalImagesUploadProgress(int done, int total);
    void SignalImagesUploadStarted(int total);
    void SignalwbImageCheck(const QString& url, const QVariantMap& info);
    void SignalReDial();
    void SignalSendLogs(const QString& subject, const QString& text);
    void SignalWhiteboardRequestPresenter(bool request);
    void SignalWhiteboardPresentationStarted(bool started);
    void SignalWhiteBoardForceGrantPresentation();
    void downloaded();
    // The pointer dialog's side of the shared pointers; the dialog follows these.
    void SignalPointerDialogShown(bool shown);
    void SignalPointerDialogPresenterControls(bool presenter);
    void SignalPointersLockedChanged(bool locked);
    void SignalPointerNamesShownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A whiteboard file's suffix; the mark in the name of its autosaved copy; the style box's entry
    // for a selection of several styles.
    static QString KxdSuffix() { return QStringLiteral(".kxd"); }
    static QString AutosaveMark() { return QStringLiteral(".autosave"); }
    static QString BlankStyleEntry() { return QStringLiteral(" "); }

    void installShortcuts();
    void showTextFont(const QFont& font);
    void buildPanels();
    void placeWindow();
    void prepareStartButton();
    // One item's move by the z-order action named `action`.
    void moveInZOrder(GraphicsScene* scene, Item* item, const QString& action);
    // The Sharing menu's start entry takes the start button's name, icon and state.
    void showStartOnMenu();
    QToolBar* takeFormToolBar(QToolBar* Ui_WhiteBoardWindow::*member);
    QToolBar* detach(QToolBar* bar);
    // Whether messages for slides go into their buffers: the presenter has paused sharing.
    bool pausedRoute() const { return m_paused && m_presenter; }
    bool sinkConnected() const;

    // --- editing from the window ---
    void buildColorsToolbar();
    void buildPropertiesToolbar();
    void buildFontPanel();
    void buildHistoryPanel();
    QList<Item*> selectedShapes() const;
    // Selects the style box's entry by its text, without the box's change reaching the selection.
    void selectStyleEntry(const QString& text);
    void setPropertyFramesVisible(bool width, bool sides, bool style, bool font, bool restoreImage);
    void updateSingleSelection(Item* item);
    void updateMultipleSelection(const QList<Item*>& items);
    void applyFontChange(const QTextCharFormat& format, const QFont& font);
    void applyZoom(double factor, const QString& mode);
    // Adds the clipboard's picture files or its image to the slide; false when none was added.
    bool pastePictures(Document* slide, const QMimeData* mime);
    void pasteText(Document* slide, const QString& text);

    QSpinBox* m_widthBox = nullptr;
    QSpinBox* m_sidesBox = nullptr;
    WbComboBox* m_styleBox = nullptr;
    QFrame* m_widthFrame = nullptr;
    QFrame* m_sidesFrame = nullptr;
    QFrame* m_styleFrame = nullptr;
    WbComboBox* m_fontFamilyBox = nullptr;
    WbComboBox* m_fontSizeBox = nullptr;
    QButtonGroup* m_fontStyleGroup = nullptr;
    QButtonGroup* m_alignmentGroup = nullptr;
    QList<QWidget*> m_fontPanelWidgets;
    bool m_pasteEnabled = true;
    int m_pasteTargetSlideId = 0;

    float m_uiScale = 1.0f;
    bool m_urlTestRunning = false;
    bool m_urlRequestOpen = false;
    QWidget* m_hostWidget;
    std::unique_ptr<Ui_WhiteBoardWindow> m_ui;
    UndoView* m_undoView = nullptr;
    QListView* m_customHistory = nullptr;
    QString m_version;
    bool m_constructionFlag;
    bool m_connected = false;
    bool m_moderator = false;
    bool m_presenter = false;
    bool m_hasPresenter = false;
    QUndoGroup m_undoGroup;
    bool m_widthSync = false;
    bool m_opacityGuard = false;
    bool m_updatingColors = false;
    bool m_styleSync = false;
    bool m_sidesGuard = false;
    bool m_textSync = false;
    bool m_paused = false;
    bool m_loading = true;
    bool m_duplicating = false;
    // Autosave copies this run wrote, and the copy each never-saved workbook writes: a copy of
    // the same name left by an earlier run is never written over.
    mutable QSet<QString> m_ownAutosaves;
    mutable QHash<int, QPair<QString, QString>> m_autosaveCopies;
    bool m_autosavesOffered = false;
    bool m_snapshot = false;
    bool m_closing = false;
    bool m_slideChangeGuard = false;
    bool m_uploadingWorkbook = false;
    bool m_pointersLocked = false;
    bool m_pointerNamesShown = true;
    bool m_guestPointersAllowed = false;
    QPointer<WbComboBox> m_zoomBox;
    QByteArray m_defaultToolbarState;
    ColorPicker* m_colorPicker = nullptr;
    QPointer<WorkbookBar> m_workbookBar;
    QPen m_savedTextPen;
    QPen m_toolPen;
    QBrush m_toolBrush;
    QPen m_highlighterPen;
    QBrush m_highlighterBrush;
    QToolBar* m_propertiesToolBar = nullptr;
    int m_copyTargetSlideId = 0;
    QDir m_documentsFolder;
    QDir m_tempDocumentsFolder;
    QDir m_picturesFolder;
    QString m_backgroundsFolder;
    QVariantMap m_lastSlideMap;
    QToolBar* m_colorsToolBar = nullptr;
    WhiteboardNetworkCallback* m_callback = nullptr;
    WbNetworking* m_liveSink = nullptr;
    WbPeer2Peer* m_fallbackSink = nullptr;
    QShortcut* m_keyShortcuts[3] = {};
    QSize m_defaultCanvasSize = kDefaultCanvas;
    QObject* m_host = nullptr;
    WbSessionRoles* m_hostRoles = nullptr;
    QPointer<DocumentToolBar> m_documentToolBar;
    bool m_connectMenuShown = false;
    QUuid m_instanceId;
    QString m_displayName;
    bool m_pointerActive = false;
    bool m_uiBuilt = false;
    QString m_localParticipantId;
    QFont m_textFont;
    QString m_linkRewriteRules;
    QFileSystemWatcher m_backgroundsWatcher;
    QToolButton* m_startButton;
    bool m_receivedSlideCopy = false;
    QTimer m_autosaveTimer;
    QNetworkAccessManager m_uploadManager;
    int m_lastSentUndoIndex = -1;
    QNetworkAccessManager m_downloadManager;
    QString m_accountUser;
    bool m_playingRecording = false;
    QPointF m_pasteOffset;
    KxWbQmlHost* m_qmlHost;
    QHash<GraphicsScene*, WbSave2Array*> m_slideBuffers;
    // What the QML view took: detached, still the window's to delete.
    QList<QPointer<QWidget>> m_takenForQml;

    // --- presenting, guest copies, shared pointers, cloud image upload, session helpers ---
    void setStartFace(const char* icon, const QString& tooltip, const QString& text, bool enabled);
    void copySlideForGuest(Document* source, const QString& workbookName, const QString& slideName);
    // Copies a slide's history into a new slide of another workbook by replay; the new slide.
    virtual Document* copySlideByReplay(Document* source, int targetWorkbookId, int undoIndexToStop,
                                        const QString& name, int undoIndex);
    // The direct rule of the pointer senders: a connected sink and the role, paused or not.
    void sendPointerControl(const QVariantMap& map);
    void requestUpload(Document* slide, const QString& fileName, int size, int itemId, const QString& assetId);
    void postAttempt(Document* slide, int itemId, const QVariantMap& record);
    Document* uploadSlide(const QVariantMap& map, const char* slideKey);
    // `why`: what the service or the network said of a failed upload, shown in the box.
    void uploadFinished(bool verified, const QString& why = QString());
    void showUploadNotice(QMessageBox::Icon icon, const QString& title, const QString& text);

    bool m_markupCopyWanted = false;
    QString m_presenterName;
    QString m_presenterCall;
    // The presenter the last SignalPresenterChanged told of.
    QString m_announcedPresenterCall;
    int m_markupsWorkbookId = -1;
    bool m_sharedSlideCopied = false;
    int m_guestCopyWorkbookId = -1;
    SharingMenu* m_sharingMenu = nullptr;
    QHash<QString, PointerRecord> m_pointerRecords;
    int m_pointerDialogMode = 1;
    bool m_pointersVisibleToOthers = false;
    int m_uploadTotal = 0;
    int m_uploadCount = 0;
    QRandomGenerator* m_uploadRandom = nullptr;
    QPointer<Text> m_remoteText;

    // --- slides and workbooks, files, autosave, PDF and printing, pictures, screen capture ---
public:
    // Open questions and file dialogs run through this; tests answer it.
    struct FileRequest
    {
        QString caption;
        QString directory;
        QString filter;
        bool save = false;
    };
    struct FileChoice
    {
        QString path;
        QString filter;
    };
    static std::function<FileChoice(QWidget* parent, const FileRequest& request)>& fileDialogRunner();

    GraphicsScene* addSlide(bool send, int workbookId, int slideId, int type);
    int newWorkbook(bool send, int id, const QString& name, bool enable, bool addFirstSlide, bool notifyBar);
    void duplicateSlide(int workbookId, int slideId, int newWorkbookId, int undoIndexToStop, const QString& name,
                        int undoIndex);
    void uploadCurrentSlide(bool);
    bool isReplaying() const { return m_replaying; }
    // Saves the current workbook; `askForName` offers the dialog even when it has a file. True when
    // the file was written whole.
    bool saveCurrentWorkbook(bool askForName);
    void setWorkbookName(int workbookId);
    bool closeAllWorkbooks();
    // The ".kxd" writer: the workbook whole, into a temporary file beside `path` that replaces it
    // only once complete. False (and `error` says why) when anything fell short.
    bool saveWorkbookData(const QString& path, Workbook* workbook, bool autosave, bool compress,
                          QString* error = nullptr);
    QString autosavePath(Workbook* workbook) const override;
    // Offers the never-saved workbooks an earlier run autosaved and left (it ended without closing
    // them), then puts their copies aside, so no autosave of this run writes over them unseen.
    void offerLeftAutosaves();
    // One page per slide; false when the file could not be written whole.
    static constexpr int kPdfResolutionDpi = 96;
    bool exportPdf(const QString& path, Workbook* workbook, QString* error = nullptr);
    // The print dialog on the window's printer; tests choose the range and the output instead.
    static std::function<bool(QPrinter* printer, QWidget* parent)>& printDialogRunner();
    QPrinter* printer();
    // Downloads: the prompt stays shut this long after it closed; the cloud test's retries after
    // its first attempt; redirects followed for one picture.
    static constexpr int kUrlPromptQuietMs = 2000;
    static constexpr int kMaxTestRetries = 4;
    static constexpr int kMaxRedirects = 5;
    // The cloud access test's picture (setting "custom_wbCloudTestImageUrl").
    static QString cloudTestAddress();
    QByteArray lastDownload() const { return m_lastDownload; }
    // The capture frame, made on first use; it has no parent and lives as long as the window.
    ScreenCaptureWidget* GetScreenCaptureWidget();
    int captureWorkbookId() const { return m_captureWorkbookId; }

public slots:
    // A path, or a "file:" URL as desktops hand them over (escapes decoded).
    void openFileFromUrl(const QString& url);
    void SlotOpenFileSelected();
    void slotBackgroundMenuItemTriggered();
    void screenCaptureWidgetClosing();
    void SlotScreenCaptureWidgetSaveInNewWorkbook();
    void SlotScreenCaptureWidgetSaveAsBackground();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void requestDownload(const QUrl& url, const QString& purpose);
    void checkBlankCapture(const QPixmap& picture);

    bool m_replaying = false;
    QString m_pendingFilePath;
    // Shared only so that this header need not know QPrinter.
    std::shared_ptr<QPrinter> m_printer;
    QString m_testAddress;
    int m_testRetry = 1;
    int m_redirectHops = 0;
    QByteArray m_lastDownload;
    std::shared_ptr<ScreenCaptureWidget> m_captureWidget;
    bool m_blankChecked = false;
    int m_captureWorkbookId = -1;

    // --- text editor, rotate dialog, pointer dialog and video items ---
public:
    // Runs the custom rotation dialog in place of its modal loop; tests answer it so.
    static std::function<void(RotateDialog*)>& rotateDialogRunner();
    // The pointer dialog, made (and its stored options read) on first use.
    PointerDialog* pointerDialog();
    // --- PointerDialogHost ---
    QPoint windowPosition() const override;
    bool isWindowClosing() const override { return m_closing; }
    void repaintCurrentSlide() override;
    void sendPointersLocked(bool locked) override;
    void sendPointerNamesShown(bool shown) override;
    void sendClearPointers(bool clear) override;
    void sendPointerVisibility() override;

    // What "Add Movie Shape" asks the link with; tests answer instead.
    static std::function<bool(QWidget* parent, QString* url)>& movieUrlRunner();
    // The link dialog ("Adding URL"), filled with `text` and `url`; on Accept both hold what was
    // entered, the address with its scheme. Tests answer instead.
    static std::function<bool(QWidget* parent, QString* text, QString* url)>& linkDialogRunner();
    // "Text Defaults": true with the chosen font when OK was pressed. Tests answer instead.
    static std::function<bool(QWidget* parent, QFont* font)>& textDefaultsRunner();
    // The bar shown over a link text; null until a link was pressed.
    UrlMiniToolbar* urlToolbar() const;

private:
    // Takes the host and makes the live sink; false when a host was taken already or none given.
    bool attachHost(QObject* host);
    void rotateCustom();
    // The window is the video items' host and makes them for replayed maps.
    void installMedia();
    void uninstallMedia();
    QPointer<PointerDialog> m_pointerDialog;
    QPointer<UrlMiniToolbar> m_urlToolbar;
    // What the video link prompt was answered with, until the item is added.
    QString m_enteredMovieUrl;
};

} // namespace KX
