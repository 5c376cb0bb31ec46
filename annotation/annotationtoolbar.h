#pragma once

#include "annotation/annotationtypes.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class CAnnotationEngine;
class MenuToolButton;
class QAction;
class QComboBox;
class QFileDialog;
class QImage;
class QPen;
class QSettings;
class QToolButton;
class WhiteBoard;

// The floating tool window of the desktop annotation overlay, and its owner: one full-screen
// canvas per screen, the overlay turned on and off, the tool, pen width and colour for all
// canvases at once, the captures of the screens, and saving and loading annotated screens.
class AnnotationToolbar : public QWidget
{
    Q_OBJECT

public:
    AnnotationToolbar(CAnnotationEngine* host, QWidget* parent);
    ~AnnotationToolbar() override;

    void showAnnotation(bool show, bool force);
    void showToolbar(bool force);
    void hideToolbar(bool force);
    void resetAnnotation(bool clear);
    void isToolbarShown(bool& shown) const;
    WhiteBoard* primaryCanvas() const;
    // The canvas of a screen, or null.
    WhiteBoard* canvas(int screen) const { return m_canvases.value(screen); }
    int canvasCount() const { return m_canvases.size(); }

    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor& color) { m_penColor = color; }
    QFont annotationFont() const { return m_annotationFont; }
    void setAnnotationFont(const QFont& font) { m_annotationFont = font; }
    QImage* paintDevice() const { return m_paintDevice; }
    void setPaintDevice(QImage* image) { m_paintDevice = image; }
    void initPen(QPen& pen) const;
    // The canvas the user pressed on last; Delete acts there.
    void setActiveCanvas(QWidget* canvas);

    QString workingDirectory() const { return m_workingDirectory; }
    QString loadPath() const { return m_loadPath; }
    // A relative path is taken in the process's current directory; a missing folder is created.
    // False, and the folder stays, when it can't be.
    bool setWorkingDirectory(const QString& path);
    bool setLoadPath(const QString& path);
    QString fileNamePrefix() const { return m_fileNamePrefix; }
    QString autoSaveFileName() const;
    // Writes the annotated screens side by side as one PNG; a failure is shown and answered false.
    bool saveAnnotation(const QString& path);
    // Shapes or texts on any screen.
    bool hasDrawing() const;
    // The pictures of the screens joined left to right in the order given, top-aligned; what no
    // picture covers is white.
    static QImage composeScreens(const QList<QImage>& pictures);
    // Local date and time for file names; tests drive it.
    void setClock(std::function<QDateTime()> now) { m_clock = std::move(now); }

signals:
    void SignalCaptureRequest();
    void SignalAnnotationVisible(bool visible);
    void SignalVisiblityChanged();
    void SignalHidePz4Now();

public slots:
    void SlotToggleToolbar();
    void SlotCaptureRequest();
    void SlotCaptureConfirm(const AnnotateScreenCaptureHash& screenShots);
    void SlotBackgroundImage();

private slots:
    void SlotWhiteBoardVisible(bool visible);
    void SlotDrawComboBox();
    void SlotIndexToPenWidth(int index);
    void SlotLoadFileDialog();
    void SlotSetNewLoadPath(const QString& path);
    void SlotLoadFileListMenu(const QPoint& globalPos);
    void SlotLoadFileSelected(QAction* action);
    void SlotSaveFile();
    void SlotDirectoryDialog();
    void SlotFileNamePrefixDialog();
    void SlotSaveFileMenu(const QPoint& globalPos);
    void SlotSaveFileDialog();
    void SlotShowPenColorDialog();
    // The Delete button: the last shape of the canvas in use goes; on a canvas left empty, what
    // Clear All took away comes back.
    void SlotUndo();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QToolButton* addToolButton(const QString& name, const QString& icon, const QString& tip, int x, int height);
    MenuToolButton* addMenuButton(const QString& name, const QString& icon, const QString& tip, int x, int height);
    void nextRow(int height) { m_layoutPosition += height; }
    WhiteBoard* addCanvas(int screen);
    void connectCanvas(WhiteBoard* canvas);
    // Canvases for screens that came, none for screens that went; the others keep their drawing.
    void matchCanvasesToScreens();
    QList<int> screenNumbers() const;
    void loadIntoCanvases(const QString& path);
    void keepAboveCanvases();
    void bringOntoScreen(const QRect& frame);
    QSettings* store() const;
    void readRemembered();
    void writeRemembered();
    // Includes a window of ours in the shared picture while a modal menu or dialog runs.
    // True when there is a drawing to save; otherwise the user is told there is none.
    bool drawingToSave();
    void includeWhileRunning(QWidget* window, const std::function<void()>& run);
    // The first file or folder chosen in the dialog, empty when it was cancelled.
    QString chooseIn(QFileDialog& dialog);

    CAnnotationEngine* m_host;
    QHash<int, WhiteBoard*> m_canvases;
    QWidget* m_centralWidget = nullptr;
    QToolButton* m_toggleScreenBoard = nullptr;
    QToolButton* m_toggleWhiteBoard = nullptr;
    QToolButton* m_clearAll = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_newPenColor = nullptr;
    QToolButton* m_text = nullptr;
    QToolButton* m_scribble = nullptr;
    QToolButton* m_line = nullptr;
    QToolButton* m_arrow = nullptr;
    QToolButton* m_highlighter = nullptr;
    QToolButton* m_ellipse = nullptr;
    QToolButton* m_rectangle = nullptr;
    MenuToolButton* m_saveButton = nullptr;
    MenuToolButton* m_loadButton = nullptr;
    int m_layoutPosition = 2;
    QList<int> m_penWidths;
    QComboBox* m_penWidthSelector = nullptr;
    QString m_currentLoadFile;
    QString m_fileNamePrefix;
    QFont m_annotationFont;
    QColor m_penColor;
    int m_penWidth;
    QImage* m_paintDevice = nullptr;
    QString m_loadPath;
    QString m_workingDirectory;
    QPointer<QWidget> m_activeCanvas;
    // The toolbar was mapped while the primary canvas was on screen.
    bool m_aboveCanvas = false;
    std::function<QDateTime()> m_clock;
};
