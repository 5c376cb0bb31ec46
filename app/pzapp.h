#pragma once

#include "app/singleinstance.h"

#include "core/desktop/cappbar.h"

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QTranslator>

#include <memory>

class HotKeyMgr;
namespace Platform {
class AudioDeviceWatch;
}

// The application object: the single-instance channel, the screen-edge docking base, the
// translation, the global hot keys of the primary instance, and one signal for a burst of audio
// device changes.
class pzApp : public QApplication, public CAppBar
{
    Q_OBJECT

public:
    static constexpr int kDeviceSettleMs = 2000;
    static constexpr int kSendTimeoutMs = 5000;

    pzApp(int& argc, char** argv, std::unique_ptr<Platform::AudioDeviceWatch> devices = nullptr);
    ~pzApp() override;

    // Single-instance channel. A message that arrives is passed on only as a vetted launch text.
    SingleInstance::Send sendMessage(const QString& message, int timeoutMs = kSendTimeoutMs);
    bool isRunning();
    SingleInstance& singleInstance() { return m_instance; }

    KX::HRESULT SetMainWindow(QWidget* window);
    KX::HRESULT ClearMainWindow();
    KX::HRESULT DockAppBar(QWidget* window, int edge, QRect rect);
    KX::HRESULT UndockAppBar();

    bool LoadTranslation(QString language);
    static QString GetLanguage();
    // The folder a user's own catalogue ("lang_new.qm") and installed catalogues are read from.
    static QString TranslationsFolder();
    // Whether a catalogue for the language is there to load: English needs none.
    static bool HasTranslation(const QString& language);

    void SetDeviceSettleMs(int ms) { m_deviceTimer.setInterval(ms); }
    HotKeyMgr* HotKeys() const { return m_hotKeys.get(); }

signals:
    void messageReceived(const QString& message);
    void SignalMediaDeviceChanged();
    void SignalHotKey(int id);
    void SignalDockPosition(QRect rect);
    void SignalPz4Restore();
    void SignalPz4Exit();
    void SignalPz4Initialized();

public slots:
    void SlotHotKey(int id);
    void MediaDeviceChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    KX::HRESULT OnDockPosition(const QRect& rect) override;

private slots:
    void MediaDeviceChangedFire();

private:
    void OnInstanceMessage(const QString& message);
    void LoadQtTranslation(const QString& language);

    SingleInstance m_instance;
    QTimer m_deviceTimer;
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<HotKeyMgr> m_hotKeys;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    std::unique_ptr<Platform::AudioDeviceWatch> m_devices;
};
