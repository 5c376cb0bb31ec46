// Zooming the current slide: the zoom box's steps and typed percentages, and the three fits, which
// a resize of the window keeps.
#include "whiteboard/window/sharedwhiteboard.h"

#include "qml/wbcombobox.h"
#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/graphicsview.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAction>
#include <QGraphicsView>
#include <QResizeEvent>
#include <QScrollBar>

namespace KX {

namespace {

// These strings serve both as the box's entry texts and as the mode names compared in isFitMode()
// and fitFactor(). zoom() puts them back at the end of the box in this order, and kFitEntries must
// match their count.
const char* const kFitModes[] = {"Width", "Height", "Window"};
constexpr int kFitEntries = 3;
constexpr double kPercent = 100.0;

bool isFitMode(const QString& text)
{
    for (const char* mode : kFitModes)
        if (text == QLatin1String(mode))
            return true;
    return false;
}

} // namespace

// Without a scene or a view the factor is 1.0. Otherwise it is the room left in the viewport
// divided by the scene's right or bottom edge, not by its plain width or height: a rect at x 10
// with width 990 divides by 1000. A mode other than Width or Height gives the smaller factor, so
// that both edges fit.
double SharedWhiteBoard::fitFactor(const QString& mode) const
{
    GraphicsScene* scene = currentScene();
    QGraphicsView* view = scene ? scene->firstView() : nullptr;
    if (!view)
        return 1.0;
    const QSize viewport = view->viewport()->size();
    const QRectF r = scene->sceneRect();
    const int widthMargin = view->verticalScrollBar()->isVisible() ? kFitMarginWithScrollBar : kFitMarginWithoutScrollBar;
    const int heightMargin =
        view->horizontalScrollBar()->isVisible() ? kFitHeightMarginWithScrollBar : kFitHeightMarginWithoutScrollBar;
    const double width = (viewport.width() - widthMargin) / (r.x() + r.width());
    const double height = (viewport.height() - heightMargin) / (r.y() + r.height());
    if (mode == QLatin1String("Width"))
        return width;
    if (mode == QLatin1String("Height"))
        return height;
    return qMin(width, height);
}

void SharedWhiteBoard::applyZoom(double factor, const QString& mode)
{
    if (GraphicsScene* scene = currentScene()) {
        scene->setZoomFactor(factor);
        scene->setZoomText(mode);
    }
}

// Steps through the percentages held as item data. It relies on the three fit entries being the
// last ones: they are taken out so that the search sees percentages alone, then put back behind
// them, which leaves the selected index valid. With entries 50, 100 and 150 and 100 shown, zooming
// in selects index 2 and zooming out index 0; past either end the outermost entry is selected.
void SharedWhiteBoard::zoom()
{
    if (!currentScene() || !m_zoomBox)
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    // Read before the fit entries go: a fit entry shown reads as 0.
    const int current = m_zoomBox->currentText().remove(QLatin1Char('%')).toInt();
    const QSignalBlocker blocker(m_zoomBox.data());
    for (int i = 0; i < kFitEntries && m_zoomBox->count() > 0; ++i)
        m_zoomBox->removeItem(m_zoomBox->count() - 1);
    const int last = m_zoomBox->count() - 1;
    int select = -1;
    if (name == QLatin1String("actionZoomIn")) {
        for (int i = 0; i <= last && select < 0; ++i)
            if (m_zoomBox->itemData(i).toInt() > current)
                select = i;
        if (select < 0)
            select = last;
    } else if (name == QLatin1String("actionZoomOut")) {
        for (int i = last; i >= 0 && select < 0; --i)
            if (m_zoomBox->itemData(i).toInt() < current)
                select = i;
        if (select < 0)
            select = 0;
    } else {
        select = m_zoomBox->findText(QStringLiteral("100%"));
    }
    if (select >= 0)
        m_zoomBox->setCurrentIndex(select);
    for (const char* mode : kFitModes)
        m_zoomBox->addItem(QLatin1String(mode));
    // The blocker keeps the box from announcing the new index, so the factor is applied by a
    // direct call.
    if (select >= 0)
        scaleComboBoxIndexChanged(select);
    updateActions();
}

void SharedWhiteBoard::fitToWindow()
{
    if (!currentScene() || !m_zoomBox)
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    const QString mode = name == QLatin1String("actionFitToWindow") ? QStringLiteral("Window")
        : name == QLatin1String("actionFitToWidth")                 ? QStringLiteral("Width")
        : name == QLatin1String("actionFitToHeight")               ? QStringLiteral("Height")
                                                                    : QString();
    // For any other sender the box changes without a blocker, so its own change signal can go out;
    // the named actions apply the factor themselves first.
    if (mode.isEmpty()) {
        m_zoomBox->setCurrentIndex(m_zoomBox->findText(QStringLiteral("Window")));
        return;
    }
    applyZoom(fitFactor(mode), mode);
    const QSignalBlocker blocker(m_zoomBox.data());
    m_zoomBox->setCurrentIndex(m_zoomBox->findText(mode));
}

void SharedWhiteBoard::scaleComboBoxIndexChanged(int index)
{
    GraphicsScene* scene = currentScene();
    if (!scene || !m_zoomBox || index < 0)
        return;
    const QString text = m_zoomBox->itemText(index);
    if (isFitMode(text)) {
        applyZoom(fitFactor(text), text);
        return;
    }
    // Item data of 150 becomes the factor 1.5.
    applyZoom(m_zoomBox->itemData(index).toInt() / kPercent, QString());
}

// Typed percentages count within the box's range, 15 % to 400 % (factors 0.15 to 4); anything
// else, text included, shows the slide at its natural size.
void SharedWhiteBoard::scaleComboBoxTextChanged(const QString& text)
{
    // Fit names are left to scaleComboBoxIndexChanged(); parsed here they would fail as numbers
    // and reset the factor to 1.0.
    if (m_slideChangeGuard || !currentScene() || isFitMode(text))
        return;
    bool ok = false;
    // The copy is needed because remove() edits in place. "75%" becomes 75 and the factor 0.75,
    // while "500%" falls outside the range and gives 1.0.
    const int percent = QString(text).remove(QLatin1Char('%')).toInt(&ok);
    if (m_uiBuilt) {
        m_ui->actionZoomIn->setEnabled(true);
        m_ui->actionZoomOut->setEnabled(true);
    }
    const bool inRange = ok && percent >= kMinZoomPercent && percent <= kMaxZoomPercent;
    applyZoom(inRange ? percent / kPercent : 1.0, QString());
}

// The main view shows the slides outside this window: a fit follows the current slide's view.
void SharedWhiteBoard::slideViewResized(GraphicsView* view)
{
    GraphicsScene* scene = currentScene();
    const QString shown = m_zoomBox ? m_zoomBox->currentText() : QString();
    if (scene && view && view->scene() == scene && isFitMode(shown))
        applyZoom(fitFactor(shown), shown);
}

void SharedWhiteBoard::resizeEvent(QResizeEvent* event)
{
    const QString shown = m_zoomBox ? m_zoomBox->currentText() : QString();
    // The fit is worked out again from the mode shown in the box; a plain percentage stays as it
    // is through a resize.
    if (isFitMode(shown) && currentScene())
        applyZoom(fitFactor(shown), shown);
    QMainWindow::resizeEvent(event);
}

} // namespace KX
