// The playback bar of recordings: position estimate, time texts and the recorder commands.
#include "core/services/logwindow.h"
#include "engine/viewer/customframe.h"
#include "engine/viewer/iviewercommands.h"
#include "engine/viewer/kxviewer.h"
#include "engine/viewer/resourceicon.h"
#include "engine/viewer/titlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace KX {

namespace {
constexpr int kBarStretch = 500;
constexpr int kIconSide = 16;
constexpr int kTipLeftShift = 40;
constexpr int kTipAbove = 15;
constexpr int kSliderAdjustAbove = 10;
constexpr int kAdjustLogLevel = 99;
constexpr qint64 kSecondsPerDay = 86400;
constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kSecondsPerMinute = 60;

const QString kPlayIcon = QStringLiteral(":/Images/Resources/media_play.png");
const QString kPlayGreenIcon = QStringLiteral(":/Images/Resources/media_play_green.png");
const QString kPauseIcon = QStringLiteral(":/Images/Resources/media_pause.png");

// Pads with zeros to at least two digits, so 7 becomes "07"; larger numbers keep all their digits.
QString TwoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

// Splits the seconds by integer division and drops leading parts that are zero: 65 gives "01:05",
// 3665 gives "01:01:05", and 93784 gives "1.02:03:04", one day, 2 hours, 3 minutes and 4 seconds.
QString KxViewer::TimeText(qint64 seconds)
{
    // Only the low 32 bits are shown.
    const qint64 s = std::int32_t(std::uint32_t(seconds));
    // Zero, negative values and values whose low 32 bits read as negative all end here, so the
    // divisions below work on positive numbers only.
    if (s <= 0)
        return tr("00:00");
    const qint64 d = s / kSecondsPerDay;
    const qint64 h = s / kSecondsPerHour - d * 24;
    const qint64 m = s / kSecondsPerMinute - (s / kSecondsPerHour) * 60;
    const qint64 r = s % kSecondsPerMinute;
    QString text;
    if (d != 0)
        text += QStringLiteral("%1.").arg(d);
    if (h != 0)
        text += TwoDigits(h) + QLatin1Char(':');
    return text + TwoDigits(m) + QLatin1Char(':') + TwoDigits(r);
}

// Creates the buttons, the slider and the time label that the slots below use without null checks,
// so it has to run before any of them. The caller's index is moved on by one for the inserted
// layout.
void KxViewer::BuildPlaybackBar(QHBoxLayout* buttons, int* index)
{
    titlebar* bar = m_frame->titleBar();
    m_playbackLayout = new QHBoxLayout;
    m_playbackLayout->setSpacing(1);
    m_playbackLayout->setContentsMargins(0, 0, 0, 0);
    m_playbackLayout->setSizeConstraint(QLayout::SetNoConstraint);
    struct Entry
    {
        QString tip;
        const char* icon;
        QStyle::StandardPixmap fallback;
        void (KxViewer::*slot)();
    };
    // The order is fixed: an entry's place becomes its index in m_playButtons, and other methods
    // address the play button as 2 and the first button as 0. m_playButtons must not hold more
    // elements than this table.
    const Entry entries[] = {
        {tr("Play From Beginning"), ":/Images/Resources/media_beginning.png", QStyle::SP_MediaSkipBackward, &KxViewer::SlotBtnPlayGotoBegin},
        {tr("Step Back"), ":/Images/Resources/media_step_back.png", QStyle::SP_MediaSeekBackward, &KxViewer::SlotBtnPlayStepBack},
        {tr("Play"), ":/Images/Resources/media_play.png", QStyle::SP_MediaPlay, &KxViewer::SlotBtnPlayStart},
        {tr("Stop"), ":/Images/Resources/media_stop.png", QStyle::SP_MediaStop, &KxViewer::SlotBtnPlayStop},
        {tr("Step Forward"), ":/Images/Resources/media_step_forward.png", QStyle::SP_MediaSeekForward, &KxViewer::SlotBtnPlayStepForward},
        {tr("Goto End"), ":/Images/Resources/media_end.png", QStyle::SP_MediaSkipForward, &KxViewer::SlotBtnPlayGotoEnd},
    };
    for (std::size_t i = 0; i < m_playButtons.size(); ++i) {
        auto* button = new QPushButton(bar);
        button->setMinimumHeight(kButtonHeight);
        button->setMaximumHeight(kButtonHeight);
        button->setIconSize(QSize(kIconSide, kIconSide));
        button->setToolTip(entries[i].tip);
        button->setIcon(ResourceIcon(QString::fromLatin1(entries[i].icon), entries[i].fallback));
        connect(button, &QPushButton::clicked, this, entries[i].slot, Qt::QueuedConnection);
        m_playbackLayout->addWidget(button);
        m_playButtons[i] = button;
    }
    m_slider = new QSlider(Qt::Horizontal);
    // Without tracking, value() keeps its old number during a drag and takes the new one only when
    // the handle is let go; sliderPosition() follows the handle all the time.
    m_slider->setTracking(false);
    m_slider->setMinimumSize(0, kButtonHeight);
    m_slider->setMaximumSize(QWIDGETSIZE_MAX, kButtonHeight);
    m_slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    connect(m_slider, &QSlider::sliderMoved, this, &KxViewer::SlotSliderPlayMoved, Qt::QueuedConnection);
    connect(m_slider, &QSlider::sliderPressed, this, &KxViewer::SlotSliderPlayPressed, Qt::QueuedConnection);
    // Must stay queued: Qt emits sliderReleased before it carries the handle's position over into
    // value(), and SlotSliderPlayReleased reads value(). A direct call would jump to the place
    // before the drag.
    connect(m_slider, &QSlider::sliderReleased, this, &KxViewer::SlotSliderPlayReleased, Qt::QueuedConnection);
    connect(m_slider, &QSlider::actionTriggered, this, &KxViewer::SlotSliderPlayAction, Qt::QueuedConnection);
    m_timeLabel = new QLabel(tr("Play Duration"), bar);
    m_timeLabel->setFont(font());
    m_timeLabel->setMinimumSize(0, kButtonHeight);
    m_timeLabel->setMaximumSize(QWIDGETSIZE_MAX, kButtonHeight);
    m_playbackLayout->addWidget(m_timeLabel);
    buttons->insertLayout((*index)++, m_playbackLayout, kBarStretch);
}

qint64 KxViewer::PlayPosition() const
{
    QMutexLocker lock(&m_playLock);
    return m_position;
}

qint64 KxViewer::PlayDuration() const
{
    QMutexLocker lock(&m_playLock);
    return m_duration;
}

// A duration of zero or less is refused with S_FALSE and leaves the previous one in force. The
// slider counts in int, so its maximum is capped at INT_MAX while m_duration keeps the full
// number.
HRESULT KxViewer::SetPlayDuration(qint64 seconds)
{
    if (seconds <= 0)
        return S_FALSE;
    {
        QMutexLocker lock(&m_playLock);
        m_duration = seconds;
        m_slider->setMaximum(int(std::min<qint64>(seconds, INT_MAX)));
    }
    emit SignalPlayDurationChanged(TimeText(seconds));
    return S_OK;
}

void KxViewer::SetLabelText(const QString& text)
{
    if (text == m_labelText)
        return;
    m_labelText = text;
    m_timeLabel->setText(text);
}

// One tick of the position estimate: while playing, each call adds one second, without asking the
// engine where it is. m_ticks counts calls since the last change of state; setting it to 0
// elsewhere makes the next tick refresh the icon and, when paused, the label.
void KxViewer::SlotPlayTimer()
{
    QString text;
    if (m_paused) {
        if (m_ticks == 0) {
            QMutexLocker lock(&m_playLock);
            text = tr("Paused") + QStringLiteral(" [%1 - %2]").arg(TimeText(m_position), TimeText(m_duration));
        }
        // Odd ticks show the green icon and even ticks the plain one, so the play button blinks
        // while paused.
        m_playButtons[2]->setIcon(m_ticks % 2 ? ResourceIcon(kPlayGreenIcon, QStyle::SP_MediaPlay) : ResourceIcon(kPlayIcon, QStyle::SP_MediaPlay));
    } else {
        if (m_ticks == 0)
            m_playButtons[2]->setIcon(ResourceIcon(kPauseIcon, QStyle::SP_MediaPause));
        // Position texts are gathered under the lock and emitted after it is released, so that a
        // directly connected receiver doesn't run with m_playLock held.
        QStringList positions;
        {
            QMutexLocker lock(&m_playLock);
            ++m_position;
            positions << TimeText(m_position);
            if (m_duration > 0) {
                // The estimate can run ahead of the recording's end, so it is held at the
                // duration.
                if (m_position > m_duration) {
                    m_position = m_duration;
                    positions << TimeText(m_position);
                }
                text = QStringLiteral("[%1 - %2]").arg(TimeText(m_position), TimeText(m_duration));
            } else {
                // With no known duration the slider's range grows with the position: at 101 with a
                // maximum of 100 the new maximum is 101 + 50 = 151, which leaves room for further
                // ticks.
                if (m_position > m_slider->maximum())
                    m_slider->setMaximum(int(m_position + m_position / 2));
                text = QStringLiteral("[%1]").arg(TimeText(m_position));
            }
            // While the user holds the handle the estimate goes on counting but must not pull the
            // handle away.
            if (!m_sliderHeld)
                m_slider->setValue(int(m_position));
        }
        for (const QString& position : positions)
            emit SignalPlayPositionChanged(position);
    }
    ++m_ticks;
    // The text is empty on paused ticks after the first, and the label then keeps its "Paused"
    // text.
    if (!text.isEmpty())
        SetLabelText(text);
}

// Toggles between pause and play. The tooltip names what the next click will do, and the state
// changes even when there is no engine to tell.
void KxViewer::SlotBtnPlayStart()
{
    m_ticks = 0;
    m_paused = !m_paused;
    m_playButtons[2]->setToolTip(m_paused ? tr("Resume Play") : tr("Pause Play"));
    m_playButtons[2]->setIcon(m_paused ? ResourceIcon(kPlayGreenIcon, QStyle::SP_MediaPlay) : ResourceIcon(kPauseIcon, QStyle::SP_MediaPause));
    if (m_engine)
        m_engine->Pause(m_paused);
}

// Sets the state only and doesn't call the engine; with m_ticks at 0 the next SlotPlayTimer puts
// up the matching icon. SlotPauseGo works the same way for pausing.
void KxViewer::SlotPlayGo()
{
    m_ticks = 0;
    m_paused = false;
}

void KxViewer::SlotPauseGo()
{
    m_ticks = 0;
    m_paused = true;
}

void KxViewer::SlotBtnPlayGotoBegin()
{
    {
        QMutexLocker lock(&m_playLock);
        m_position = 0;
    }
    emit SignalPlayPositionChanged(TimeText(0));
    if (m_engine)
        m_engine->Play(true);
}

// Moves the estimate by kPlayStepSeconds, not below 0, while the engine is told only the
// direction. The new position is copied out so that the signal can be sent after unlocking.
void KxViewer::SlotBtnPlayStepBack()
{
    qint64 position = 0;
    {
        QMutexLocker lock(&m_playLock);
        m_position = std::max<qint64>(0, m_position - kPlayStepSeconds);
        position = m_position;
    }
    emit SignalPlayPositionChanged(TimeText(position));
    if (m_engine)
        m_engine->Jump(false);
    ResumeAfterStep();
}

void KxViewer::SlotBtnPlayStepForward()
{
    qint64 position = 0;
    {
        QMutexLocker lock(&m_playLock);
        m_position += kPlayStepSeconds;
        if (m_position >= m_duration)
            m_position = m_duration;
        position = m_position;
    }
    emit SignalPlayPositionChanged(TimeText(position));
    if (m_engine)
        m_engine->Jump(true);
    ResumeAfterStep();
}

// Shared end of both steps: a step leaves the recording running even if it was paused. The engine
// is resumed before SignalPlayOnJump goes out.
void KxViewer::ResumeAfterStep()
{
    m_paused = false;
    emit SignalPlaybackResume();
    if (m_engine)
        m_engine->Pause(false);
    emit SignalPlayOnJump();
}

void KxViewer::SlotBtnPlayStop()
{
    if (m_engine)
        m_engine->HangUp();
}

void KxViewer::SlotBtnPlayFastForward()
{
    m_fast = !m_fast;
    if (m_engine)
        m_engine->PlayFast(m_fast);
}

void KxViewer::SlotSliderPlayPressed()
{
    QMutexLocker lock(&m_playLock);
    m_sliderHeld = true;
}

// Shows the time under the handle during a drag; m_position stays untouched until the release.
void KxViewer::SlotSliderPlayMoved(int value)
{
    QPoint at;
    QString tip;
    {
        QMutexLocker lock(&m_playLock);
        tip = QStringLiteral("[%1 - %2]").arg(TimeText(value), TimeText(m_duration));
        m_slider->setToolTip(tip);
        const int span = m_slider->maximum() - m_slider->minimum();
        // Turns the handle's place in the range into pixels: at 50 in a range of 0 to 200 on a
        // slider 400 wide it lies 100 along, and the tip starts 40 left of that. An empty range
        // gives 0 instead of dividing by zero.
        const int along = span > 0
            ? int(m_slider->width() * (double(m_slider->sliderPosition() - m_slider->minimum()) / span))
            : 0;
        at = QPoint(m_slider->x() + along - kTipLeftShift, m_slider->y() - kTipAbove);
    }
    emit SignalShowSliderToolTip(at, tip);
}

// Ends the drag: the estimate takes the chosen second before the engine jumps, and the timer may
// move the handle again. A paused recording is then resumed from there.
void KxViewer::SlotSliderPlayReleased()
{
    const int value = m_slider->value();
    {
        QMutexLocker lock(&m_playLock);
        m_sliderHeld = false;
        m_position = value;
    }
    emit SignalPlayPositionChanged(TimeText(value));
    m_slider->setToolTip(tr("Playback Position"));
    if (m_engine)
        m_engine->JumpTo(value);
    if (m_paused) {
        if (m_engine)
            m_engine->Pause(false);
        emit SignalPlaybackResume();
    }
}

// Handles clicks on the groove, keys and wheel steps, which come without a press and release of
// the handle. It reads sliderPosition() because Qt has already adjusted that when it emits the
// action, whereas value() may not have followed yet.
void KxViewer::SlotSliderPlayAction(int action)
{
    if (action < QAbstractSlider::SliderSingleStepAdd || action > QAbstractSlider::SliderMove)
        return;
    const int p = m_slider->sliderPosition();
    {
        QMutexLocker lock(&m_playLock);
        // Letting go of a dragged handle also triggers a move action, queued after the release.
        // SlotSliderPlayReleased has stored the same position by then, so this normally stops a
        // second JumpTo.
        if (p == m_position)
            return;
        m_sliderHeld = false;
        m_position = p;
    }
    emit SignalPlayPositionChanged(TimeText(p));
    m_slider->setToolTip(tr("Playback Position"));
    if (m_engine)
        m_engine->JumpTo(p);
}

void KxViewer::SlotAdjustSlider()
{
    LogWindow::Log(QStringLiteral("Re-adjusting Slider for OSX Yosemite+"), kAdjustLogLevel);
    // Only the height changes: the slider goes 10 pixels above the top of the first button and
    // keeps its x.
    m_slider->move(m_slider->x(), m_playButtons[0]->y() - kSliderAdjustAbove);
}

} // namespace KX
