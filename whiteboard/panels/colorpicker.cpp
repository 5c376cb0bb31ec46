/*
 * Builds the colour bar and keeps its primary and secondary colours in the Window role of the two
 * swatches' palettes, where the getters read them. Grid clicks, drops, swapping and resetting end
 * in setPrimaryColor() or setSecondaryColor(); the transparent fill has a path of its own. A
 * primary change goes out as a signal, while a plain secondary colour is handed straight to the
 * host. The slider handlers share a flag that keeps a drag from being reported twice.
 */
#include "whiteboard/panels/colorpicker.h"

#include "core/desktop/pictures.h"

#include "whiteboard/panels/colorlabel.h"
#include "whiteboard/panels/colorpickerhost.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QSlider>
#include <QToolTip>

namespace KX {

namespace {
const QSize kFormSize(341, 135);
const QSize kColorShowerSize(105, 43);
const QSize kColorSwatchSize(23, 23);
const QRect kPrimarySwatchGeometry(5, 4, 23, 23);
const QRect kSecondarySwatchGeometry(15, 14, 23, 23);
const QRect kSliderGeometry(40, 15, 61, 21);
const QRect kOpacityLabelGeometry(40, 0, 61, 20);
const QRect kDefaultColorsGeometry(3, 27, 12, 12);
const QRect kSwapColorsGeometry(29, 4, 9, 9);
constexpr int kOpacityMaxPercent = 100;

QString percentText(int percent)
{
    return QStringLiteral("%1%").arg(percent);
}

// Sets the brush for all colour groups, so the swatch looks and reads back the same whether its
// window is active, inactive or disabled.
void paintSolid(QLabel* swatch, const QColor& color)
{
    QPalette palette = swatch->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
    swatch->setPalette(palette);
}
} // namespace

QPixmap ColorPicker::resourcePicture(const QString& name, const QSize& size)
{
    return KX::PicturePixmap(name).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ColorPicker::ColorPicker(QWidget* parent, ColorPickerHost* window)
    : QWidget(parent), m_window(window)
{
    // buildForm() sets the slider to 100 before the connections below exist, so the starting value
    // is not reported as a change. createControls() must precede buildDefaultGrid(), which places
    // the More Colors control and gives the Default Colors control its picture.
    buildForm();
    connect(m_primarySlider, &QSlider::sliderPressed, this, &ColorPicker::primarySliderPressing);
    connect(m_primarySlider, &QSlider::sliderMoved, this, &ColorPicker::primarySliderMoving);
    connect(m_primarySlider, &QSlider::sliderReleased, this, &ColorPicker::primarySliderReleasing);
    connect(m_primarySlider, &QSlider::valueChanged, this, &ColorPicker::primarySliderValueChanged);
    createControls();
    buildDefaultGrid();
    setAcceptDrops(true);
    m_primarySlider->setToolTip(percentText(kOpacityMaxPercent));
    // These replace the margins and spacing that buildForm() gave the same layout.
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);
    setPrimaryColor(Qt::black);
    showNoFillSwatch();
}

ColorPicker::~ColorPicker() = default;

void ColorPicker::buildForm()
{
    setObjectName(QStringLiteral("ColorPicker"));
    setWindowTitle(tr("Form"));
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    resize(kFormSize);
    setStyleSheet(QStringLiteral("QWidget#ColorPicker { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
                                 "stop: 0 #dadbde, stop: 1 #f6f7fa);}"));
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(2, 0, 0, 2);

    m_colorShowerFrame = new QFrame(this);
    m_colorShowerFrame->setObjectName(QStringLiteral("colorShowerFrame"));
    m_colorShowerFrame->setFixedSize(kColorShowerSize);
    m_colorShowerFrame->setFrameShape(QFrame::NoFrame);
    m_colorShowerFrame->setFrameShadow(QFrame::Plain);
    horizontalLayout->addWidget(m_colorShowerFrame);

    // No layout manages the shower frame, so its children are placed by hand in the frame's
    // coordinates. The primary swatch covers 5 to 27 across and 4 to 26 down, the secondary 15 to
    // 37 and 14 to 36: they share an area of 13 by 13 pixels.
    auto makeSwatch = [this](const char* name, const QRect& geometry, const QString& toolTip) {
        auto* swatch = new QLabel(m_colorShowerFrame);
        swatch->setObjectName(QLatin1String(name));
        swatch->setGeometry(geometry);
        swatch->setFixedSize(geometry.size());
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::StyledPanel);
        swatch->setFrameShadow(QFrame::Sunken);
        swatch->setToolTip(toolTip);
        return swatch;
    };
    m_secondaryColorLabel = makeSwatch("secondaryColorLabel", kSecondarySwatchGeometry, tr("Secondary Color"));
    m_primaryColorLabel = makeSwatch("primaryColorLabel", kPrimarySwatchGeometry, tr("Primary Color"));
    // Puts the primary swatch on top in the shared area, which dropEvent() gives to the primary as
    // well.
    m_primaryColorLabel->raise();

    m_primarySlider = new QSlider(Qt::Horizontal, m_colorShowerFrame);
    m_primarySlider->setObjectName(QStringLiteral("primarySlider"));
    m_primarySlider->setGeometry(kSliderGeometry);
    m_primarySlider->setFocusPolicy(Qt::NoFocus);
    m_primarySlider->setRange(0, kOpacityMaxPercent);
    m_primarySlider->setValue(kOpacityMaxPercent);

    m_labelOpacity = new QLabel(tr("Opacity:"), m_colorShowerFrame);
    m_labelOpacity->setObjectName(QStringLiteral("labelOpacity"));
    m_labelOpacity->setGeometry(kOpacityLabelGeometry);
    m_labelOpacity->setAlignment(Qt::AlignCenter);
    fitOpacityLabel();

    m_colorGridFrame = new QFrame(this);
    m_colorGridFrame->setObjectName(QStringLiteral("colorGridFrame"));
    m_colorGridFrame->setContextMenuPolicy(Qt::NoContextMenu);
    m_colorGridFrame->setFrameShape(QFrame::NoFrame);
    m_colorGridFrame->setFrameShadow(QFrame::Plain);
    horizontalLayout->addWidget(m_colorGridFrame);
    m_gridLayout = new QGridLayout(m_colorGridFrame);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
}

// The label over the slider is as wide as its word, at least the slider's width: a longer
// language's word widens the swatch frame instead of losing its end.
void ColorPicker::fitOpacityLabel()
{
    // A word needing 50 pixels keeps the label at 61 and the frame at 40 + 61 + 4 = 105, its
    // normal width. One needing 80 makes the label 80 and the frame 124.
    const int width = qMax(kOpacityLabelGeometry.width(), m_labelOpacity->sizeHint().width());
    m_labelOpacity->setGeometry(QRect(kOpacityLabelGeometry.topLeft(), QSize(width, kOpacityLabelGeometry.height())));
    m_colorShowerFrame->setFixedSize(qMax(kColorShowerSize.width(), kOpacityLabelGeometry.left() + width + 4),
                                     kColorShowerSize.height());
}

// The label and the tips follow a language change; the grid's swatches are named as it is built.
void ColorPicker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The label fields stay null until buildForm() and createControls() fill them, and change
    // events can arrive during construction.
    if (m_labelOpacity) {
        m_labelOpacity->setText(tr("Opacity:"));
        fitOpacityLabel();
    }
    if (m_primaryColorLabel)
        m_primaryColorLabel->setToolTip(tr("Primary Color"));
    if (m_secondaryColorLabel)
        m_secondaryColorLabel->setToolTip(tr("Secondary Color"));
    if (m_defaultColorsLabel)
        m_defaultColorsLabel->setToolTip(tr("Default Colors"));
    if (m_swapColorsLabel)
        m_swapColorsLabel->setToolTip(tr("Swap Colors"));
    if (m_moreColorsLabel)
        m_moreColorsLabel->setToolTip(tr("More Colors"));
}

void ColorPicker::createControls()
{
    m_defaultColorsLabel = new ColorLabel(m_colorShowerFrame, tr("Default Colors"));
    m_defaultColorsLabel->setDraggable(false);
    m_defaultColorsLabel->setGeometry(kDefaultColorsGeometry);
    // Under the swatches, so that a swatch stays visible and gets the mouse wherever the two
    // overlap.
    m_defaultColorsLabel->lower();
    connect(m_defaultColorsLabel, &ColorLabel::clicked, this, &ColorPicker::resetToBlackAndWhite);

    m_swapColorsLabel = new ColorLabel(m_colorShowerFrame, tr("Swap Colors"));
    m_swapColorsLabel->setDraggable(false);
    m_swapColorsLabel->setGeometry(kSwapColorsGeometry);
    // With a picture and no text, ColorLabel paints the picture alone, centred and without a
    // frame.
    m_swapColorsLabel->setOverlayPixmap(resourcePicture(QStringLiteral(":/wb/Resources/switchArrow.png"), kSwapColorsGeometry.size()));
    m_swapColorsLabel->lower();
    connect(m_swapColorsLabel, &ColorLabel::clicked, this, &ColorPicker::switchColors);

    m_moreColorsLabel = new ColorLabel(m_colorGridFrame, tr("More Colors"));
    m_moreColorsLabel->setDraggable(false);
    m_moreColorsLabel->setText(QStringLiteral("..."));
    m_moreColorsLabel->setStyleSheet(QStringLiteral("QFrame, QLabel {border: 1px solid black; color : black}"));
    connect(m_moreColorsLabel, &ColorLabel::clicked, this, &ColorPicker::moreColorsPressed);
}

QColor ColorPicker::primaryColor() const
{
    return m_primaryColorLabel->palette().color(QPalette::Window);
}

QColor ColorPicker::secondaryColor() const
{
    return m_secondaryColorLabel->palette().color(QPalette::Window);
}

bool ColorPicker::showsNoFill() const
{
    // The picture on the secondary swatch is itself the no-fill state; no separate flag exists.
    // Code that sets or clears that pixmap therefore changes what switchColors() will do.
    return !m_secondaryColorLabel->pixmap(Qt::ReturnByValue).isNull();
}

// The swatch gets the colour twice: as a filled pixmap to show and as the palette entry that
// primaryColor() reads. While the host reports that it is updating colours, the swatch still
// changes but no signal is sent. Without a host the signal always goes out.
void ColorPicker::setPrimaryColor(const QColor& color)
{
    QPixmap filled(m_primaryColorLabel->size());
    filled.fill(color);
    m_primaryColorLabel->setPixmap(filled);
    paintSolid(m_primaryColorLabel, color);
    if (!m_window || !m_window->isUpdatingColors())
        emit primaryColorChanged(color);
}

// With noColor set, the colour argument is ignored and neither the host nor a signal hears of the
// change. Otherwise the null pixmap ends the no-fill state and the host is told directly;
// secondaryColorChanged is not emitted here.
void ColorPicker::setSecondaryColor(const QColor& color, bool noColor)
{
    if (noColor) {
        showNoFillSwatch();
        return;
    }
    paintSolid(m_secondaryColorLabel, color);
    m_secondaryColorLabel->setPixmap(QPixmap());
    if (m_window)
        m_window->setCurrentSecondaryColor(color);
}

// Changes the display only. The stored colour becomes white, so a caller must ask showsNoFill()
// before trusting secondaryColor().
void ColorPicker::showNoFillSwatch()
{
    paintSolid(m_secondaryColorLabel, Qt::white);
    m_secondaryColorLabel->setPixmap(resourcePicture(QStringLiteral(":/wb/Resources/opaque.png"), kColorSwatchSize));
}

// The user's choice of no fill: the same picture as showNoFillSwatch(), but the stored colour is
// transparent and secondaryColorChanged announces it.
void ColorPicker::chooseTransparentFill()
{
    m_secondaryColorLabel->setPixmap(resourcePicture(QStringLiteral(":/wb/Resources/opaque.png"), kColorSwatchSize));
    paintSolid(m_secondaryColorLabel, Qt::transparent);
    emit secondaryColorChanged(QColor(Qt::transparent));
}

void ColorPicker::switchColors()
{
    // Both colours are read before either is written, since setPrimaryColor() overwrites the
    // first. Red over blue becomes blue over red.
    const QColor oldPrimary = primaryColor();
    const QColor oldSecondary = secondaryColor();
    // No fill has no colour to become a pen.
    if (showsNoFill())
        return;
    setPrimaryColor(oldSecondary);
    setSecondaryColor(oldPrimary, false);
}

void ColorPicker::resetToBlackAndWhite()
{
    // The pair follows the grid on show. Passing false also ends a no-fill state, so the colours
    // can be swapped afterwards.
    if (m_highlighterGrid) {
        setPrimaryColor(Qt::yellow);
        setSecondaryColor(Qt::magenta, false);
    } else {
        setPrimaryColor(Qt::black);
        setSecondaryColor(Qt::white, false);
    }
}

void ColorPicker::setOpacityPercent(int percent)
{
    m_primarySlider->setToolTip(percentText(percent));
    // Setting a different value raises valueChanged: going from 100 to 40 outside a drag sends
    // pressed, moved(40) and released. Setting the value it already has sends nothing.
    m_primarySlider->setValue(percent);
}

void ColorPicker::primarySliderPressing()
{
    // Raised before the signal, so that a value change made by a listener already counts as part
    // of the drag.
    m_sliderDragging = true;
    emit primarySliderPressed();
}

void ColorPicker::primarySliderMoving(int value)
{
    m_primarySlider->setToolTip(percentText(value));
    // Shown at once at the cursor, because an ordinary tool tip waits for the mouse to rest.
    QToolTip::showText(QCursor::pos(), percentText(value), m_primarySlider);
    emit primarySliderMoved(value);
}

void ColorPicker::primarySliderReleasing()
{
    emit primarySliderReleased();
    // Lowered only after the signal, so a value change made by a listener of the release does not
    // start a second press, move and release.
    m_sliderDragging = false;
}

void ColorPicker::primarySliderValueChanged(int value)
{
    // A drag reports itself step by step; any other change (a click on the groove, a key, the
    // window setting the opacity) is told as one whole press, move and release.
    if (m_sliderDragging)
        return;
    emit primarySliderPressed();
    emit primarySliderMoved(value);
    emit primarySliderReleased();
}

void ColorPicker::moreColorsPressed(Qt::MouseButton button)
{
    emit moreButtonPressed(button);
}

bool ColorPicker::acceptsColorDrop(const QMimeData* mime, Qt::DropAction action, const QPoint& position) const
{
    if (!mime || !mime->hasColor() || action != Qt::CopyAction)
        return false;
    // The position is in this widget's coordinates but the swatches are children of the frame, so
    // their corners have to be mapped first.
    const QRect primary(m_primaryColorLabel->mapTo(this, QPoint(0, 0)), m_primaryColorLabel->size());
    const QRect secondary(m_secondaryColorLabel->mapTo(this, QPoint(0, 0)), m_secondaryColorLabel->size());
    return primary.contains(position) || secondary.contains(position);
}

void ColorPicker::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsColorDrop(event->mimeData(), event->dropAction(), event->pos()))
        event->acceptProposedAction();
}

// Acceptance is decided again at each move, since a drag over the bar may pass from a swatch to a
// place that takes no colour.
void ColorPicker::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsColorDrop(event->mimeData(), event->dropAction(), event->pos()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ColorPicker::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void ColorPicker::dropEvent(QDropEvent* event)
{
    if (!acceptsColorDrop(event->mimeData(), event->dropAction(), event->pos()))
        return;
    const QColor dropped = qvariant_cast<QColor>(event->mimeData()->colorData());
    const QRect primary(m_primaryColorLabel->mapTo(this, QPoint(0, 0)), m_primaryColorLabel->size());
    // The primary is tested first, so it wins where the swatches overlap. A drop on the secondary
    // also ends its no-fill state.
    if (primary.contains(event->pos()))
        setPrimaryColor(dropped);
    else
        setSecondaryColor(dropped, false);
    event->acceptProposedAction();
}

} // namespace KX
