/*
 * Turns the selected items live while the user moves a slider or edits a spin box. The constructor
 * records each item's angle and position before the controls can change them. Both controls lead
 * to rotateAll and copy their value to each other. accept turns the difference from the recorded
 * state into commands, and reject puts the recorded state back.
 */
#include "whiteboard/window/rotatedialog.h"

#include "core/desktop/pictures.h"

#include "whiteboard/document/graphicsscene.h"
#include "whiteboard/document/valuecommands.h"
#include "whiteboard/items/item.h"

#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace KX {

namespace {
constexpr int kLayoutSpacing = 2;
constexpr int kLayoutMargin = 2;
constexpr int kTitlePointSize = 12;

// The item's rect is in its own coordinates, so the mapping takes in its present rotation and
// position.
QPointF rectCentreInScene(Item* item)
{
    const QRectF r = item->rect();
    return item->graphicsItem()->mapToScene(r.topLeft() + QPointF(r.width() / 2, r.height() / 2));
}
} // namespace

RotateDialog::RotateDialog(QWidget*, GraphicsScene* scene, double angle, double x, double y)
    : QDialog(nullptr)
    , m_scene(scene)
{
    // Without a scene the form still opens, but no item is recorded or turned.
    if (m_scene) {
        for (QGraphicsItem* graphics : m_scene->selectedItems())
            if (Item* item = m_scene->toItem(graphics))
                m_starts.insert(item, {item->rotation(), item->pos()});
        const QList<QGraphicsItem*> selected = m_scene->selectedItems();
        m_first = selected.isEmpty() ? nullptr : m_scene->toItem(selected.first());
        // Replaces what was just read from the first item: the caller's angle and position become
        // the state that Cancel restores.
        if (m_first)
            m_starts.insert(m_first, {angle, QPointF(x, y)});
    }
    buildForm();
    connect(m_slider, &QSlider::valueChanged, this, &RotateDialog::sliderValueChanged);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RotateDialog::spinBoxValueChanged);
    // Drops the fraction, so 30.7 starts at 30. A negative angle gets a full turn added: with 360,
    // -90 starts at 270.
    int start = 0;
    if (angle > 0)
        start = int(angle);
    else if (angle < 0)
        start = int(angle + kFullTurn);
    // Clamped, not wrapped: the spin box wraps only its arrows.
    start = qBound(0, start, kMaxDegrees);
    // Set before the spin box, whose signal already runs rotateAll and measures the turn of the
    // other items from this value.
    m_base = start;
    if (start != 0)
        m_spinBox->setValue(start);
    m_spinBox->setFocus(Qt::OtherFocusReason);
    // The number is selected, so typing replaces it.
    m_spinBox->selectAll();
}

RotateDialog::~RotateDialog() = default;

void RotateDialog::buildForm()
{
    setObjectName(QStringLiteral("RotateDialog"));
    setWindowTitle(tr("Custom Rotation"));
    setFixedSize(kFixedSize);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(kLayoutSpacing);
    column->setContentsMargins(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBoxOuter"));
    const auto label = [this](const char* name, const QRect& geometry, const QString& text) {
        auto* l = new QLabel(text, m_group);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    QLabel* title = label("labelRotation", QRect(150, 0, 121, 31), tr("Angle (Degrees)"));
    QFont font = title->font();
    font.setPointSize(kTitlePointSize);
    title->setFont(font);
    m_slider = new QSlider(Qt::Horizontal, m_group);
    m_slider->setObjectName(QStringLiteral("sliderDegrees"));
    m_slider->setGeometry(20, 30, 331, 31);
    m_slider->setRange(0, kMaxDegrees);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(kTickInterval);
    label("labelMinusOneEighty", QRect(23, 60, 20, 21), tr("0°"));
    label("labelMinusNinety", QRect(96, 60, 30, 21), tr(" 90°"));
    label("labelZero", QRect(170, 60, 41, 21), tr(" 180°"));
    label("labelNinety", QRect(250, 60, 31, 21), tr("270°"));
    label("labelOneEighty", QRect(320, 60, 41, 21), tr("  359°"));
    m_spinBox = new QSpinBox(m_group);
    m_spinBox->setObjectName(QStringLiteral("spinBoxDegrees"));
    m_spinBox->setGeometry(360, 30, 51, 22);
    m_spinBox->setRange(0, kMaxDegrees);
    m_spinBox->setSingleStep(1);
    m_spinBox->setWrapping(true);
    m_spinBox->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Each typed digit counts as a change: typing 120 turns the items to 1, 12 and then 120.
    m_spinBox->setKeyboardTracking(true);
    label("labelHint", QRect(50, 80, 301, 31), tr("Hint: hold shift key to snap to 15° increments "));
    column->addWidget(m_group);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    column->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &RotateDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &RotateDialog::reject);
}

// Returns the items that are still selected and were recorded at opening, with the first one in
// front. Recorded pointers serve only as keys to compare, so an item that has left the scene is
// not touched through them.
QList<Item*> RotateDialog::openedOn() const
{
    QList<Item*> items;
    if (!m_scene)
        return items;
    for (QGraphicsItem* graphics : m_scene->selectedItems())
        if (Item* item = m_scene->toItem(graphics); item && m_starts.contains(item))
            items.insert(item == m_first ? 0 : items.size(), item);
    return items;
}

// A turn can shift the centre in the scene, so the position is moved back by the shift: if the
// centre goes from (100, 50) to (90, 70), the item moves by (10, -20).
void RotateDialog::rotateLive(Item* item, double angle)
{
    // Keeps the centre of the item's rect on its scene point; twice, as the first correction is
    // made under the new rotation and can leave a rounding step.
    for (int pass = 0; pass < 2; ++pass) {
        const QPointF before = rectCentreInScene(item);
        item->setRotation(angle);
        item->setPos(item->pos() + before - rectCentreInScene(item));
    }
    item->setRotation(angle);
}

// The first item takes the value as its angle; the others turn by the same amount from their own
// start. With a base of 30 and a value of 45, an item that began at 10 goes to 25. Counting from
// the start keeps errors from adding up.
void RotateDialog::rotateAll(int value)
{
    const QList<Item*> items = openedOn();
    for (Item* item : items)
        rotateLive(item, item == m_first ? double(value) : m_starts.value(item).angle + (value - m_base));
    // An empty list also covers the null scene, so this test guards the call.
    if (!items.isEmpty())
        m_scene->setItemHandles();
}

// The two controls set each other, and the exchange ends because setting an unchanged value emits
// no signal.
void RotateDialog::spinBoxValueChanged(int value)
{
    rotateAll(value);
    m_slider->setValue(value);
}

void RotateDialog::sliderValueChanged(int value)
{
    if (m_shiftHeld) {
        // Integer division rounds down: with a step of 15, 37 becomes 30. Setting the slider
        // enters this slot again with 30, which does the turning, so the unsnapped value is
        // dropped here.
        const int snapped = value / kSnapDegrees * kSnapDegrees;
        if (snapped != value) {
            m_slider->setValue(snapped);
            return;
        }
    }
    rotateAll(value);
    m_spinBox->setValue(value);
}

void RotateDialog::keyPressEvent(QKeyEvent* event)
{
    // Shift has to be the only modifier; with Ctrl held as well, snapping does not start.
    if (event->modifiers() == Qt::ShiftModifier)
        m_shiftHeld = true;
    QDialog::keyPressEvent(event);
}

void RotateDialog::keyReleaseEvent(QKeyEvent* event)
{
    m_shiftHeld = false;
    QWidget::keyReleaseEvent(event);
}

// The items already stand at their new angles, so each gets its own command from the recorded
// state to the present one.
void RotateDialog::accept()
{
    const QList<Item*> items = openedOn();
    for (Item* item : items) {
        const Start start = m_starts.value(item);
        new SetShapeRotateAngleCommand(m_scene, item, start.angle, item->rotation(), start.pos, item->pos(), true);
    }
    if (!items.isEmpty())
        m_scene->setItemHandles();
    QDialog::accept();
}

void RotateDialog::reject()
{
    // The live rotation moved the items as well as turning them: both go back.
    const QList<Item*> items = openedOn();
    for (Item* item : items) {
        const Start start = m_starts.value(item);
        item->setRotation(start.angle);
        item->setPos(start.pos);
    }
    if (!items.isEmpty())
        m_scene->setItemHandles();
    QDialog::reject();
}

} // namespace KX
