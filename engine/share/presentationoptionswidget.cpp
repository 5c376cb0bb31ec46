/*
 * Shows a tab with a line of text, an options button and a pin, and folds it to a thin strip when
 * unpinned. Pointer events and the pin lead to open() and shrink(), which work on the window's
 * geometry between kClosedHeight and m_openHeight. A short lock after each pin change keeps
 * pointer events from undoing it. Text and language changes pass through fitWidth(), which adjusts
 * the width and leaves the height alone.
 */
#include "engine/share/presentationoptionswidget.h"

#include "engine/viewer/resourceicon.h"
#include "ui_presentationoptionswidget.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace KX {

namespace {

constexpr int kWiden = 20;
// How far the tab's lower corners are set in, and also the room kept free after the text.
constexpr int kSlant = 13;
// What the form leaves right of the options button.
constexpr int kRightMargin = 30;
// The form's own width of the options button, widened.
constexpr int kOptionsWidth = 159 + kWiden;

} // namespace

PresentationOptionsWidget::PresentationOptionsWidget(QWidget* parent)
    : QWidget(parent), m_form(new Ui::PresentationOptionsWidget)
{
    // Taken once, so the panel keeps showing when it was made. The format gives, for example,
    // "02:05:PM".
    m_madeAt = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:AP"));
    m_form->setupUi(this);
    m_openHeight = height();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setMouseTracking(true);
    // The form names resources the application may not carry; fall back to the style's pictures.
    m_form->btnPresentationOptions->setIcon(
        ResourceIcon(QStringLiteral(":/Images/Resources/sharing-options.png"), QStyle::SP_FileDialogDetailedView));
    m_form->btnPin->setIcon(ResourceIcon(QStringLiteral(":/Images/Resources/pin_blue.png"), QStyle::SP_DialogApplyButton));
    connect(m_form->btnPin, &QPushButton::toggled, this, &PresentationOptionsWidget::SlotPinToggled);
    connect(m_form->btnPresentationOptions, &QPushButton::clicked, this, &PresentationOptionsWidget::SlotShowShareSettings);
    QPushButton* options = m_form->btnPresentationOptions;
    options->setFixedSize(options->width() + kWiden, options->height());
    resize(width() + kWiden, height() + kTextStrip);
    // Must be read after the resize: open() restores exactly this height, and the earlier value
    // lacks the text strip. Both buttons move down by the same strip to clear the line of text.
    m_openHeight = height();
    options->move(options->x(), options->y() + kTextStrip);
    m_form->btnPin->move(m_form->btnPin->x(), m_form->btnPin->y() + kTextStrip);
    retranslate();
}

// Only the panel's own time text is rebuilt. A duration text came from the caller and stays until
// the next SetText.
void PresentationOptionsWidget::retranslate()
{
    m_form->retranslateUi(this);
    if (!m_duration)
        m_text = tr("Current Time: %1").arg(m_madeAt);
    fitWidth(true);
    update();
}

void PresentationOptionsWidget::SetText(const QString& text, bool duration)
{
    m_text = text;
    m_duration = duration;
    // A shorter text does not narrow the panel, so its width does not jump back and forth as the
    // text changes.
    fitWidth(false);
    update();
}

void PresentationOptionsWidget::fitWidth(bool mayShrink)
{
    QPushButton* options = m_form->btnPresentationOptions;
    const int button = qMax(kOptionsWidth, options->sizeHint().width());
    if (button != options->width())
        options->setFixedSize(button, options->height());
    // The width the text needs: a duration text 200 pixels wide gives 34 + 200 + 13 = 247. The
    // wider of this and the button row wins.
    const int line = textOrigin().x() + fontMetrics().horizontalAdvance(m_text) + kSlant;
    const int wanted = qMax(options->x() + button + kRightMargin, line);
    if (wanted == width() || (!mayShrink && wanted < width()))
        return;
    // Keeps the middle in place: 300 wide at x = 100 has its centre at 250, so widening to 340
    // moves it to x = 80. The centre must be taken before the resize.
    const int centre = x() + width() / 2;
    resize(wanted, height());
    if (isWindow())
        move(centre - wanted / 2, y());
}

void PresentationOptionsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

PresentationOptionsWidget::~PresentationOptionsWidget()
{
    // The form is a plain object that only points to the widgets; those are children of this panel
    // and are deleted by Qt.
    delete m_form;
}

QWidget* PresentationOptionsWidget::optionsButton() const
{
    return m_form->btnPresentationOptions;
}

QWidget* PresentationOptionsWidget::pinButton() const
{
    return m_form->btnPin;
}

bool PresentationOptionsWidget::isPinned() const
{
    return m_form->btnPin->isChecked();
}

// Pointer events pass false and are ignored during the lock; the pin passes true and always gets
// through.
void PresentationOptionsWidget::open(bool forced)
{
    if (m_animationLock && !forced)
        return;
    // A shrink still running would close the panel again right after it opened.
    if (m_shrink)
        m_shrink->stop();
    setGeometry(x(), y(), width(), m_openHeight);
    show();
    raise();
}

void PresentationOptionsWidget::shrink(bool forced)
{
    if (m_animationLock && !forced)
        return;
    if (m_shrink)
        m_shrink->stop();
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    m_shrink = animation;
    animation->setDuration(kShrinkMs);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    animation->setStartValue(QRect(x(), y(), width(), m_openHeight));
    animation->setEndValue(QRect(x(), y(), width(), kClosedHeight));
    // The animation deletes itself when it stops, and the QPointer m_shrink then becomes null, so
    // open() and shrink() can test it.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PresentationOptionsWidget::SlotPinToggled(bool checked)
{
    // Set before the panel changes size. The lock lasts 250 ms, longer than the 150 ms shrink, so
    // a pointer still over the panel does not reopen it at once.
    m_animationLock = true;
    QTimer::singleShot(kAnimationLockMs, this, &PresentationOptionsWidget::SlotPinnedAnimationFinished);
    if (checked) {
        open(true);
        m_form->btnPin->setIcon(ResourceIcon(QStringLiteral(":/Images/Resources/pin_blue.png"), QStyle::SP_DialogApplyButton));
    } else {
        shrink(true);
        m_form->btnPin->setIcon(
            ResourceIcon(QStringLiteral(":/Images/Resources/pin_unpinned_blue.png"), QStyle::SP_DialogCancelButton));
    }
    if (!m_quietPin)
        emit SignalPinned(checked);
}

void PresentationOptionsWidget::SlotShowShareSettings()
{
    emit SignalShowSharingOptions();
}

void PresentationOptionsWidget::SlotPinnedAnimationFinished()
{
    m_animationLock = false;
}

void PresentationOptionsWidget::SetPinned(bool pinned)
{
    // setChecked() emits toggled directly, so SlotPinToggled runs inside this call and the flag
    // keeps it from emitting SignalPinned. Without a change of state toggled is not emitted, which
    // is why open or shrink is called here as well.
    m_quietPin = true;
    m_form->btnPin->setChecked(pinned);
    if (pinned)
        open(true);
    else
        shrink(true);
    m_quietPin = false;
}

// Handles presses that reach the panel itself within a button's area. toggle() leads to
// SlotPinToggled just as a click on the pin does.
void PresentationOptionsWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_form->btnPresentationOptions->geometry().contains(event->pos()))
        emit SignalShowSharingOptions();
    else if (m_form->btnPin->geometry().contains(event->pos()))
        m_form->btnPin->toggle();
}

void PresentationOptionsWidget::enterEvent(QEvent* event)
{
    // Only a fully closed strip opens; entering during a shrink changes nothing.
    if (!isPinned() && height() == kClosedHeight)
        open(false);
    QWidget::enterEvent(event);
}

void PresentationOptionsWidget::leaveEvent(QEvent* event)
{
    if (!isPinned() && height() > kClosedHeight)
        shrink(false);
    QWidget::leaveEvent(event);
}

QPoint PresentationOptionsWidget::textOrigin() const
{
    return m_duration ? QPoint(34, 18) : QPoint(22, 16);
}

void PresentationOptionsWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(Qt::lightGray), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 255, 204, 255));
    // A trapezoid, wide at the top. At 300 by 60 the corners are (0, 0), (13, 60), (287, 60) and
    // (300, 0).
    const QPoint tab[] = {QPoint(0, 0), QPoint(kSlant, h), QPoint(w - kSlant, h), QPoint(w, 0)};
    painter.drawPolygon(tab, 4, Qt::OddEvenFill);
    painter.setPen(Qt::black);
    painter.drawText(textOrigin(), m_text);
}

} // namespace KX
