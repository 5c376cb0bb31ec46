/*
 * Lends the speaker and microphone sliders of one shared tuning wizard to the QML scene. The
 * constructor finds or creates the wizard, takes the slider for its kind and embeds it; the
 * wizard's opened and closed signals then move the slider back and forth. Volume support, mute
 * state and devices are read from pzphone at each call, so none of them is cached here. The two
 * small subclasses pick the kind and supply the menu text and the change signal.
 */
#include "qml/kxaudioslider.h"

#include "app/applescript.h"
#include "core/services/settingsstore.h"
#include "qml/kxqmlhost.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"
#include "voip/ui/dialogvoiptuner.h"

#include <QAbstractSlider>
#include <QMenu>
#include <QQuickWidget>

namespace KX {

namespace {
constexpr int kBoldWeight = 75;
} // namespace

KxAudioSlider::KxAudioSlider(Kind kind, QQuickItem* parent)
    : KxProxyItem(parent)
    , m_kind(kind)
{
    // Only the speaker slider starts with size limits. They are applied when the wizard closes,
    // not here; the microphone slider has none until setMaxWidth or setMaxHeight is called.
    if (kind == Kind::Output) {
        m_maxWidth = kWizardMaxWidth;
        m_maxHeight = kWizardMaxHeight;
    }
    KxQmlHost* host = KxQmlHost::Instance();
    if (!host)
        return;
    connect(host, &KxQmlHost::SignalAudioDevicesChanged, this, &KxAudioSlider::SlotAudioDevicesChanged);
    m_tuner = host->AudioTuner();
    // Whichever slider is built first creates the wizard, hidden, and hands it to the host, so the
    // second one finds it there and both take their sliders from the same dialog.
    if (!m_tuner) {
        auto* tuner = new DialogVoipTuner(phoneHost(), host->MainWidget());
        tuner->hide();
        host->SetAudioTuner(tuner);
        m_tuner = tuner;
    }
    connect(m_tuner, &DialogVoipTuner::SignalOpened, this, &KxAudioSlider::SlotAudioTunerOpened);
    connect(m_tuner, &DialogVoipTuner::SignalClosed, this, &KxAudioSlider::SlotAudioTunerClosed);
    m_slider = kind == Kind::Output ? m_tuner->GetSpeakerSlider() : m_tuner->GetMicSlider();
    if (!m_slider)
        return;
    embedSlider();
    showWidget();
}

KxAudioSlider::~KxAudioSlider()
{
    // The slider must be un-embedded first: only then does its parent tell whether the wizard took
    // it back.
    setWidget(nullptr);
    // The window's teardown can take the wizard first: its slider then has nobody to go back to.
    if (m_slider && !m_slider->parent())
        delete m_slider.data();
}

// Un-embedding puts the slider back under its place in the wizard, which lays it out again.
void KxAudioSlider::embedSlider()
{
    m_slider->setAttribute(Qt::WA_NoSystemBackground);
    setWidget(m_slider);
}

bool KxAudioSlider::supported() const
{
    pzphone* phone = pzphone::Instance();
    if (!phone)
        return false;
    return m_kind == Kind::Output ? phone->SpeakerVolumeAdjustable() : phone->MicVolumeAdjustable();
}

void KxAudioSlider::toggleMuted()
{
    if (m_kind == Kind::Output) {
        if (pzphone* phone = pzphone::Instance())
            phone->SetSpeakerMute(!phone->IsSpeakerMuted());
        return;
    }
    if (KxQmlHost* host = KxQmlHost::Instance())
        host->MuteLocalParticipant(!host->GetMicMuted());
}

bool KxAudioSlider::muted() const
{
    pzphone* phone = pzphone::Instance();
    if (!phone)
        return false;
    return m_kind == Kind::Output ? phone->IsSpeakerMuted() : phone->IsMicMuted();
}

void KxAudioSlider::SlotAudioDevicesChanged()
{
    emitDeviceChanged();
    const bool output = m_kind == Kind::Output;
    const int gain = settingsGetInt(output ? QStringLiteral("pref_speaker_gain") : QStringLiteral("pref_mic_gain"), -1, false);
    // -1 stands for no stored gain and leaves slider and phone as they are; 0 is a stored value
    // and is applied.
    if (gain < 0)
        return;
    if (auto* s = qobject_cast<QAbstractSlider*>(m_slider.data()))
        s->setValue(gain);
    if (pzphone* phone = pzphone::Instance()) {
        if (output)
            phone->SetSpeakerGain(gain);
        else
            phone->SetMicGain(gain);
    }
}

void KxAudioSlider::SlotAudioTunerOpened()
{
    setWidget(nullptr);
    if (m_slider) {
        m_slider->setAttribute(Qt::WA_NoSystemBackground, false);
        m_slider->setMaximumSize(kWizardMaxWidth, kWizardMaxHeight);
    }
    // Both sliders receive the wizard's signals; only the microphone one reports to the host, so
    // one opening is reported once.
    if (m_kind == Kind::Input) {
        if (KxQmlHost* host = KxQmlHost::Instance())
            host->SetAudioTunerOpen(true);
    }
}

// The wizard has ended its own test call by now; a meeting's voice call stays.
void KxAudioSlider::SlotAudioTunerClosed()
{
    if (m_kind == Kind::Input) {
        if (KxQmlHost* host = KxQmlHost::Instance())
            host->SetAudioTunerOpen(false);
    }
    if (!m_slider)
        return;
    embedSlider();
    if (m_kind == Kind::Output) {
        m_slider->setVisible(true);
        m_slider->setEnabled(true);
    }
    // Opening the wizard gave the slider its 100 by 21 limits, so a limit set from outside has to
    // be put back: after setMaxWidth(60) the width limit is 60 again. Without a limit of its own,
    // the slider keeps the wizard's.
    if (m_maxWidth)
        m_slider->setMaximumWidth(*m_maxWidth);
    if (m_maxHeight)
        m_slider->setMaximumHeight(*m_maxHeight);
    setPosition(QPointF());
}

void KxAudioSlider::showDevicesContext(QObject* object)
{
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>();
        connect(m_menu.get(), &QMenu::triggered, this, &KxAudioSlider::SlotChangeAudioDevice);
    }
    // The menu object is reused but its entries are rebuilt on each call, so the names and the
    // bold entry follow the phone's present devices.
    m_menu->clear();
    pzphone* phone = pzphone::Instance();
    const bool output = m_kind == Kind::Output;
    const QVector<QString> names = phone ? (output ? phone->GetSpeakerDeviceNames() : phone->GetMicDeviceNames())
                                         : QVector<QString>();
    const int current = phone ? (output ? phone->GetSpeakerDeviceIndex() : phone->GetMicDeviceIndex()) : -1;
    for (int i = 0; i < names.size(); ++i) {
        QAction* action = m_menu->addAction(names.at(i));
        if (i == current) {
            QFont bold = action->font();
            bold.setWeight(kBoldWeight);
            action->setFont(bold);
        }
    }
    m_menu->addSeparator();
    m_volumeControl = m_menu->addAction(volumeControlText(), this, &KxAudioSlider::SlotShowVolumeControl);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return;
    // With the item at (20, 30) in the scene, the menu opens at (31, 62) in the view, mapped to
    // the screen.
    const QPointF scene = item->mapToScene(QPointF());
    const QPoint origin(qRound(scene.x()), qRound(scene.y()));
    QWidget* base = view();
    if (!base)
        return;
    // Not run in a loop of its own: the slider sits on bars a session event can close while the
    // menu is open, and that event would run inside this call.
    m_menu->popup(base->mapToGlobal(origin + QPoint(kMenuOffsetX, kMenuOffsetY)));
}

bool KxAudioSlider::widgetEvent(QObject*, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    showDevicesContext(this);
    return true;
}

void KxAudioSlider::SlotChangeAudioDevice(QAction* device)
{
    pzphone* phone = pzphone::Instance();
    // The menu's triggered signal also fires for the volume control entry, which has a slot of its
    // own and must not be taken for a device name.
    if (!device || device == m_volumeControl || device->isSeparator() || !phone)
        return;
    if (m_kind == Kind::Output)
        phone->SelectSpeakerDevice(device->text(), true);
    else
        phone->SelectMicDevice(device->text(), true);
}

void KxAudioSlider::SlotShowVolumeControl()
{
    OpenSoundPreferencesOrTell(view());
}

std::optional<QPointF> KxAudioSlider::pin(const QPointF& pos) const
{
    // One coordinate over the limit is enough: (12, 3) gives the origin, while (10, 10) gives no
    // value.
    if (pos.x() > kPinDistance || pos.y() > kPinDistance)
        return QPointF();
    return std::nullopt;
}

KxAudioOutputSlider::KxAudioOutputSlider(QQuickItem* parent)
    : KxAudioSlider(Kind::Output, parent)
{
}

KxAudioInputSlider::KxAudioInputSlider(QQuickItem* parent)
    : KxAudioSlider(Kind::Input, parent)
{
}

} // namespace KX
