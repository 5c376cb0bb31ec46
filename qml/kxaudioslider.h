#pragma once

#include "qml/kxproxyitem.h"
#include "voip/ui/dialogvoiptuner.h"

#include <QMenu>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;

namespace KX {

// A volume slider of the audio tuning wizard placed in the QML scene. While the wizard is open the
// slider is back in the wizard's window; when it closes the slider returns here. A context menu
// lists the audio devices, the current one in bold, and opens the system's sound settings.
class KxAudioSlider : public KxProxyItem
{
    Q_OBJECT

public:
    // The size the slider has in the wizard.
    static constexpr int kWizardMaxWidth = 100;
    static constexpr int kWizardMaxHeight = 21;
    // Where the device menu opens, from the item's top-left corner.
    static constexpr int kMenuOffsetX = 11;
    static constexpr int kMenuOffsetY = 32;
    // Moves further than this put the item back at its parent's origin.
    static constexpr qreal kPinDistance = 10;

    QWidget* slider() const { return m_slider; }
    QMenu* deviceMenu() const { return m_menu.get(); }

public slots:
    void setMaxWidth(int width) { m_maxWidth = width; }
    void setMaxHeight(int height) { m_maxHeight = height; }
    void SlotShowVolumeControl();

protected:
    enum class Kind { Output, Input };
    KxAudioSlider(Kind kind, QQuickItem* parent);
    ~KxAudioSlider() override;

    bool supported() const;
    void toggleMuted();
    bool muted() const;
    // Builds the device menu and, for an item, runs it below the item; null only prepares it.
    void showDevicesContext(QObject* object);
    virtual QString volumeControlText() const = 0;
    virtual void emitDeviceChanged() = 0;
    std::optional<QPointF> pin(const QPointF& pos) const override;
    // A right click on the slider opens its device menu.
    bool widgetEvent(QObject* target, QEvent* event) override;

private slots:
    void SlotAudioDevicesChanged();
    void SlotAudioTunerOpened();
    void SlotAudioTunerClosed();
    void SlotChangeAudioDevice(QAction* device);

private:
    void embedSlider();

    Kind m_kind;
    QPointer<DialogVoipTuner> m_tuner;
    QPointer<QWidget> m_slider;
    std::optional<int> m_maxWidth;
    std::optional<int> m_maxHeight;
    std::unique_ptr<QMenu> m_menu;
    QPointer<QAction> m_volumeControl;
};

// "KxAudioOutputSlider": the speaker volume.
class KxAudioOutputSlider : public KxAudioSlider
{
    Q_OBJECT

public:
    explicit KxAudioOutputSlider(QQuickItem* parent = nullptr);

signals:
    void audioOutputDeviceChanged();

public slots:
    bool isAudioOutputSliderSupported() { return supported(); }
    void toggleMute() { toggleMuted(); }
    bool isMuted() { return muted(); }
    void showOutputDevicesContext(QObject* object) { showDevicesContext(object); }

protected:
    QString volumeControlText() const override { return tr("Volume Control"); }
    void emitDeviceChanged() override { emit audioOutputDeviceChanged(); }
};

// "KxAudioInputSlider": the microphone volume; muting goes through the local participant's mute,
// so the server's mute follows.
class KxAudioInputSlider : public KxAudioSlider
{
    Q_OBJECT

public:
    explicit KxAudioInputSlider(QQuickItem* parent = nullptr);

signals:
    void audioInputDeviceChanged();

public slots:
    bool isAudioInputSliderSupported() { return supported(); }
    void toggleMute() { toggleMuted(); }
    bool isMuted() { return muted(); }
    void showInputDevicesContext(QObject* object) { showDevicesContext(object); }

protected:
    QString volumeControlText() const override { return tr("Volume Control"); }
    void emitDeviceChanged() override { emit audioInputDeviceChanged(); }
};

} // namespace KX
