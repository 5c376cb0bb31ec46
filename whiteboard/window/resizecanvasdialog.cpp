/*
 * Lets the user pick a canvas size, shows it live on the slide and records it on OK. The three
 * ways of choosing all end in the width and height spin boxes, whose signals run sizeChanged,
 * which updates the summary and the size list and calls preview. As the slide already shows the
 * new size by then, the size at opening is kept in m_initialWidth and m_initialHeight, for
 * percentages, for the old rectangle of the undo command and for Cancel. Making a size the default
 * is separate and takes effect at once.
 */
#include "whiteboard/window/resizecanvasdialog.h"

#include "core/desktop/pictures.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/slidecommands.h"
#include "whiteboard/panels/workbook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QDialogButtonBox>
#include <QSettings>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace KX {

namespace {

// Entry 0 stands for every size not in the list. The others must be spelled as sizeText writes
// them, since they are found by exact text and split at the "x" to get the numbers back.
const char* const kSizes[] = {QT_TRANSLATE_NOOP("KX::ResizeCanvasDialog", "Custom"), "480x320", "640x480", "800x600", "1024x768", "1280x1024"};
constexpr int kPercentHundred = 100;
// The form's 12 points were screen pixels where it was drawn.
constexpr int kMakeDefaultFontPixels = 12;
constexpr int kToolTipDrop = 15;
constexpr int kSummaryHeight = 90;
constexpr QSize kDialogSize{279, 338};

// Button ids in the group; idPressed hands them to currentRadioButtonChanged.
enum Way { FitToContents = 0, ByPercentage = 1, BySize = 2 };

// The slide's shapes: its handles, previews and pointers do not count.
int shapeCount(GraphicsScene* scene)
{
    // Items with a parent are passed over, so shapes inside another item do not add to the count.
    int count = 0;
    for (QGraphicsItem* graphics : scene->items())
        if (!graphics->parentItem() && scene->toItem(graphics))
            ++count;
    return count;
}

// The tolerance is relative to the smaller magnitude: about 8e-10 at 800. Two zeros are equal, but
// zero and any other number are not, as the tolerance is then zero.
bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * qMin(std::abs(a), std::abs(b));
}

bool sameRect(const QRectF& a, const QRectF& b)
{
    return nearlyEqual(a.x(), b.x()) && nearlyEqual(a.y(), b.y()) && nearlyEqual(a.width(), b.width())
        && nearlyEqual(a.height(), b.height());
}

// QSettings cannot be copied; returning it by value relies on the object being built directly in
// the caller. It is the per-user store.
QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
}

} // namespace

// The scene must not be null and must outlive the dialog, which has no parent. The current size
// only selects the list entry; the numbers come from the scene's rectangle.
ResizeCanvasDialog::ResizeCanvasDialog(GraphicsScene* scene, const QSize& current)
    : QDialog(nullptr),
      m_scene(scene),
      m_initialWidth(qRound(scene->sceneRect().width())),
      m_initialHeight(qRound(scene->sceneRect().height()))
{
    buildForm();
    m_bySize->setChecked(true);
    // The spin boxes clamp to the slide limits, but the initial members keep the size as it was,
    // so Cancel can restore it.
    m_width->setValue(m_initialWidth);
    m_height->setValue(m_initialHeight);
    m_originalSize->setText(sizeText(m_initialWidth, m_initialHeight));
    m_newSize->setText(sizeText(m_initialWidth, m_initialHeight));
    // For example 800x600 selects entry 3, while 801x600 is not found (-1) and selects entry 0,
    // Custom.
    const int entry = m_sizeList->findText(sizeText(current.width(), current.height()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_sizeList->setCurrentIndex(entry < 0 ? 0 : entry);

    // Connected only after the fields are filled, so that opening the dialog neither previews a
    // size nor moves the focus.
    connect(m_sizeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ResizeCanvasDialog::sizeComboBoxValueChanged);
    connect(m_width, QOverload<int>::of(&QSpinBox::valueChanged), this, &ResizeCanvasDialog::spinboxWidthChanged);
    connect(m_height, QOverload<int>::of(&QSpinBox::valueChanged), this, &ResizeCanvasDialog::spinboxHeightChanged);
    connect(m_percentage, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ResizeCanvasDialog::spinboxPercentageChanged);
    connect(m_radioButtons, &QButtonGroup::idPressed, this, &ResizeCanvasDialog::currentRadioButtonChanged);
    connect(m_makeDefault, &QPushButton::clicked, this, &ResizeCanvasDialog::setCurrentValuesAsDefault);
    // Checking a button from code does not emit idPressed, so the enabled states are set by hand.
    updateWidgetStates(BySize);
    const QSize fallback = scene->defaultCanvasSize();
    m_defaultSize->setText(sizeText(fallback.width(), fallback.height()));
}

ResizeCanvasDialog::~ResizeCanvasDialog() = default;

// Gives "800x600" for 800 and 600, the same form as the list entries.
QString ResizeCanvasDialog::sizeText(int width, int height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

void ResizeCanvasDialog::buildForm()
{
    setWindowTitle(tr("Resize Canvas"));
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    setModal(true);
    resize(kDialogSize);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QGroupBox(this);
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setSpacing(2);
    outerLayout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(outer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ResizeCanvasDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ResizeCanvasDialog::reject);

    // A grid rather than fixed places: the desktop's fonts are larger than the form was drawn for.
    auto* resizeBox = new QGroupBox(tr("Resize"), outer);
    outerLayout->addWidget(resizeBox);
    auto* rows = new QGridLayout(resizeBox);
    m_radioButtons = new QButtonGroup(this);
    m_fitToContents = new QRadioButton(tr("Fit to Whiteboard Contents"), resizeBox);
    m_byPercentage = new QRadioButton(tr("By Percentage:"), resizeBox);
    m_bySize = new QRadioButton(tr("By Size:"), resizeBox);
    // The explicit ids let the slots tell the ways apart without comparing button pointers.
    m_radioButtons->addButton(m_fitToContents, FitToContents);
    m_radioButtons->addButton(m_byPercentage, ByPercentage);
    m_radioButtons->addButton(m_bySize, BySize);
    m_percentage = new QSpinBox(resizeBox);
    m_percentage->setRange(1, kMaxPercent);
    m_percentage->setSingleStep(kPercentStep);
    m_percentage->setValue(kPercentHundred);
    m_sizeList = new QComboBox(resizeBox);
    for (const char* size : kSizes)
        m_sizeList->addItem(tr(size));
    m_width = new QSpinBox(resizeBox);
    // These limits also bound the results of the other two ways, which are written into the same
    // boxes.
    m_width->setRange(GraphicsScene::kMinSlideWidth, GraphicsScene::kMaxSlideWidth);
    m_width->setSingleStep(kWidthStep);
    m_height = new QSpinBox(resizeBox);
    m_height->setRange(GraphicsScene::kMinSlideHeight, GraphicsScene::kMaxSlideHeight);
    m_height->setSingleStep(kHeightStep);
    m_applyToAll = new QCheckBox(tr("Apply to All Slides"), resizeBox);
    m_makeDefault = new QPushButton(tr("Make Default"), resizeBox);
    QFont font = m_makeDefault->font();
    font.setPixelSize(kMakeDefaultFontPixels);
    m_makeDefault->setFont(font);
    // Dialog push buttons are auto-default unless told otherwise; without this, Enter could press
    // Make Default.
    m_makeDefault->setAutoDefault(false);
    auto label = [resizeBox](const QString& text) { return new QLabel(text, resizeBox); };
    rows->addWidget(m_fitToContents, 0, 0, 1, 3);
    rows->addWidget(m_byPercentage, 1, 0);
    rows->addWidget(m_percentage, 1, 1);
    rows->addWidget(label(QStringLiteral("%")), 1, 2);
    rows->addWidget(m_bySize, 2, 0);
    rows->addWidget(m_sizeList, 2, 1);
    rows->addWidget(label(tr("pixels")), 2, 2);
    rows->addWidget(label(tr("Width:")), 3, 0, Qt::AlignRight);
    rows->addWidget(m_width, 3, 1);
    rows->addWidget(label(tr("pixels")), 3, 2);
    rows->addWidget(label(tr("Height:")), 4, 0, Qt::AlignRight);
    rows->addWidget(m_height, 4, 1);
    rows->addWidget(label(tr("pixels")), 4, 2);
    rows->addWidget(m_applyToAll, 5, 0);
    rows->addWidget(m_makeDefault, 5, 1, 1, 2);

    auto* summary = new QGroupBox(tr("Summary"), outer);
    summary->setFixedHeight(kSummaryHeight);
    outerLayout->addWidget(summary);
    auto* grid = new QGridLayout(summary);
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    const char* const names[] = {QT_TR_NOOP("Original Size:"), QT_TR_NOOP("New Size:"), QT_TR_NOOP("Default Size:")};
    // Holds the addresses of the members so the loop can fill them in. The order must match the
    // names above. The text given to the labels is a placeholder that the constructor replaces.
    QLabel** values[] = {&m_originalSize, &m_newSize, &m_defaultSize};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(tr(names[row]), summary), row, 0, Qt::AlignRight | Qt::AlignVCenter);
        *values[row] = new QLabel(QStringLiteral("800x600"), summary);
        grid->addWidget(*values[row], row, 1, Qt::AlignCenter);
    }
}

// The rectangle is set first, because the view then reads the scene's rectangle. The background
// image is applied again under its own id once the new size is in place. A scene without a view is
// accepted.
void ResizeCanvasDialog::preview(GraphicsScene* scene, const QRectF& rect)
{
    scene->setBackgroundRect(rect);
    if (QGraphicsView* view = scene->firstView())
        view->setSceneRect(scene->sceneRect());
    scene->setBackgroundImage(scene->backgroundImageId);
}

// An empty slide has no contents to measure, so the default canvas size stands in.
QRectF ResizeCanvasDialog::fitRect(GraphicsScene* scene)
{
    if (shapeCount(scene) == 0) {
        const QSize fallback = scene->defaultCanvasSize();
        return QRectF(0, 0, fallback.width(), fallback.height());
    }
    return scene->contentsRect();
}

// Runs on the press, before the button becomes checked, so it goes by the id and not by isChecked.
// Setting the boxes triggers the preview through their signals. Choosing By Size keeps the numbers
// reached so far.
void ResizeCanvasDialog::currentRadioButtonChanged(int id)
{
    if (id == ByPercentage) {
        // Taken from the initial size, so successive percentages do not compound. Multiplying
        // before the integer division keeps the precision: 1023 at 50 gives 51150 / 100 = 511.
        m_width->setValue(m_initialWidth * m_percentage->value() / kPercentHundred);
        m_height->setValue(m_initialHeight * m_percentage->value() / kPercentHundred);
    } else if (id == FitToContents) {
        const QRectF fit = fitRect(m_scene);
        m_width->setValue(qRound(fit.width()));
        m_height->setValue(qRound(fit.height()));
    }
    updateWidgetStates(id);
}

// Only the inputs of the chosen way are enabled; fitting to the contents leaves none of them
// enabled. Other ids change nothing.
void ResizeCanvasDialog::updateWidgetStates(int id)
{
    if (id != FitToContents && id != ByPercentage && id != BySize)
        return;
    m_percentage->setEnabled(id == ByPercentage);
    for (QWidget* w : {static_cast<QWidget*>(m_sizeList), static_cast<QWidget*>(m_width), static_cast<QWidget*>(m_height)})
        w->setEnabled(id == BySize);
}

// Checks the button itself, since the value may also be set from code while another way is chosen.
void ResizeCanvasDialog::spinboxPercentageChanged(int percentage)
{
    m_byPercentage->setChecked(true);
    m_width->setValue(m_initialWidth * percentage / kPercentHundred);
    m_height->setValue(m_initialHeight * percentage / kPercentHundred);
}

// Runs for each box separately, so going from 800x600 to 1024x768 previews 1024x600 on the way.
void ResizeCanvasDialog::spinboxWidthChanged(int value)
{
    sizeChanged(value, m_height->value());
}

void ResizeCanvasDialog::spinboxHeightChanged(int value)
{
    sizeChanged(m_width->value(), value);
}

void ResizeCanvasDialog::sizeChanged(int width, int height)
{
    const QString text = sizeText(width, height);
    m_newSize->setText(text);
    // Selecting an entry fires sizeComboBoxValueChanged. Without the flag a typed or computed size
    // would switch to By Size and, when it falls on Custom, pull the focus to the width box.
    m_updatingSizeList = true;
    const int entry = m_sizeList->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_sizeList->setCurrentIndex(entry < 0 ? 0 : entry);
    m_updatingSizeList = false;
    preview(m_scene, QRectF(0, 0, width, height));
}

void ResizeCanvasDialog::sizeComboBoxValueChanged(int index)
{
    if (m_updatingSizeList)
        return;
    m_bySize->setChecked(true);
    // Custom carries no numbers: the size stays and the width is selected, ready for typing.
    if (index == 0) {
        m_width->setFocus();
        m_width->selectAll();
        return;
    }
    // Both numbers are read before either box is set, because setting the width alone can move the
    // list to Custom in between.
    const QStringList parts = m_sizeList->itemText(index).split(QLatin1Char('x'));
    if (parts.size() != 2)
        return;
    m_width->setValue(parts.at(0).toInt());
    m_height->setValue(parts.at(1).toInt());
}

// Records the change with the size at opening as the old rectangle; the scene's own rectangle
// already holds the preview.
void ResizeCanvasDialog::accept()
{
    const QRectF oldRect(0, 0, m_initialWidth, m_initialHeight);
    const QRectF newRect(0, 0, m_width->value(), m_height->value());
    m_scene->setBackgroundRect(newRect);
    // Null when the slide has no workbook of this type; the change then stays with this slide even
    // if all slides were asked for.
    auto* book = dynamic_cast<Workbook*>(m_scene->workbook);
    if (!m_applyToAll->isChecked() || !book) {
        new SetBackgroundRectCommand(m_scene, oldRect, newRect, true, -1);
        m_scene->setBackgroundImage(m_scene->backgroundImageId);
    } else if (!m_fitToContents->isChecked()) {
        book->resizeAllSlides(oldRect, newRect);
    } else {
        // Fitting gives each slide its own size, so it cannot share the single new rectangle used
        // for the other ways.
        fitAllSlides();
    }
    QDialog::accept();
}

// Uses the workbook unchecked: accept has already made the same cast and found it non-null.
void ResizeCanvasDialog::fitAllSlides()
{
    auto* book = dynamic_cast<Workbook*>(m_scene->workbook);
    for (QWidget* widget : book->slideViews()) {
        auto* view = qobject_cast<QGraphicsView*>(widget);
        auto* slide = view ? qobject_cast<GraphicsScene*>(view->scene()) : nullptr;
        if (!slide)
            continue;
        const QRectF target = fitRect(slide);
        // The dialog's own slide has been previewed at other sizes, so its old rectangle comes
        // from the initial size. The others still have theirs.
        const QRectF current = slide == m_scene ? QRectF(0, 0, m_initialWidth, m_initialHeight) : slide->sceneRect();
        // Either side being too small is enough to skip the slide: contents of 24x500 are left
        // alone, 25x17 are fitted. A slide already at its target gets no command.
        if (sameRect(target, current) || target.width() <= kMinFitWidth || target.height() <= kMinFitHeight)
            continue;
        new SetBackgroundRectCommand(slide, current, target, true, -1);
        slide->setBackgroundImage(slide->backgroundImageId);
    }
}

// The preview made no command, so showing the initial size again is the whole undo.
void ResizeCanvasDialog::reject()
{
    preview(m_scene, QRectF(0, 0, m_initialWidth, m_initialHeight));
    QDialog::reject();
}

// Applies to the scene and the settings immediately; a later Cancel restores the slide but not the
// former default.
void ResizeCanvasDialog::setCurrentValuesAsDefault()
{
    const QSize size(m_width->value(), m_height->value());
    m_scene->setDefaultCanvasSize(size);
    const QString text = sizeText(size.width(), size.height());
    // The button's position is relative to its parent, so the parent has to do the mapping to the
    // screen.
    const QPoint at = m_makeDefault->pos() + QPoint(0, kToolTipDrop);
    QToolTip::showText(m_makeDefault->parentWidget()->mapToGlobal(at), tr("Default canvas size set to ") + text);
    m_defaultSize->setText(text);
    // The temporary settings object writes its pending changes when it is destroyed at the end of
    // the statement.
    store().setValue(QStringLiteral("wb_DefaultCanvasSize"), size);
}

} // namespace KX
