#include "voip/voip.h"

#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"


namespace {

std::function<bool()>& sessionQuery()
{
    static std::function<bool()> query;
    return query;
}

} // namespace

voip::voip(QObject* parent)
    : QObject(parent)
    , m_ringerThread(this)
{
    qRegisterMetaType<ETone>("ETone");
    qRegisterMetaType<ESpeed>("ESpeed");
    qRegisterMetaType<QMap<QString, QVariant>>("QMap<QString,QVariant>");
    const QStringList addresses = getLocalIPv4Addresses();
    if (!addresses.isEmpty())
        m_localAddress = addresses.first();
}

voip::~voip()
{
    ReleaseDevices();
}

void voip::SetSessionConnectedQuery(std::function<bool()> query)
{
    sessionQuery() = std::move(query);
}

bool voip::SessionConnected()
{
    return sessionQuery() ? sessionQuery()() : false;
}

int voip::GetSampleRate()
{
    static int rate = -1;
    if (rate < 0)
        rate = 8000;
    return rate;
}

KX::HRESULT voip::EnsureInitialized()
{
    return Initialize();
}

KX::HRESULT voip::InitAudio()
{
    m_mic.requestedName = settingsGetString(QStringLiteral("pref_voiceInputdevice"), QString(), false);
    m_speaker.requestedName = settingsGetString(QStringLiteral("pref_voiceOutputdevice"), QString(), false);
    m_ringer.requestedName = settingsGetString(QStringLiteral("pref_voiceRingdevice"), QString(), false);
    m_ringerThread.StartRinger();
    SlotVoipSetSourcePort(settingsGetInt(QStringLiteral("pref_voipPort"), 0, false));
    m_initialised = true;
    return KX::S_OK;
}

KX::HRESULT voip::ReleaseDevices()
{
    StopSound();
    m_ringerThread.StopRinger();
    {
        QMutexLocker lock(&m_deviceLock);
        m_devices.clear();
        m_deviceCount = -1;
        m_mic.deviceId = m_speaker.deviceId = m_ringer.deviceId = -1;
    }
    m_initialised = false;
    return KX::S_OK;
}

KX::HRESULT voip::StoreAccount(bool outgoing, QString user, QString password, QString display, QString callerId,
                               QString localAddress, QString serverAddress)
{
    auto over = [](const char* key, QString& value) {
        const QString s = settingsGetString(QString::fromLatin1(key), QString(), false);
        if (!s.isEmpty())
            value = s;
    };
    over("custom_voipUser", user);
    // A protected value: it lives in the Secret Service, never in the settings file.
    const QString storedPassword = settingsGetEncoded(QStringLiteral("custom_voipPassword"), QString());
    if (!storedPassword.isEmpty())
        password = storedPassword;
    over("custom_voipDisplay", display);
    over("custom_voipCallerid", callerId);
    over("custom_voipLocalAddress", localAddress);
    over("custom_voipServerAddress", serverAddress);
    if (outgoing == m_outgoing && user == m_user && password == m_password && display == m_display
        && callerId == m_callerId && localAddress.compare(m_localAddress, Qt::CaseInsensitive) == 0
        && serverAddress.compare(m_serverAddress, Qt::CaseInsensitive) == 0)
        return KX::S_FALSE;
    m_outgoing = outgoing;
    m_user = user;
    m_password = password;
    m_display = display;
    m_callerId = callerId;
    m_localAddress = localAddress;
    m_serverAddress = serverAddress;
    return KX::S_OK;
}

KX::HRESULT voip::SetDebugFlag(bool on)
{
    if (m_debug == on)
        return KX::S_FALSE;
    m_debug = on;
    return KX::S_OK;
}

KX::HRESULT voip::SetUseRingerDevice(bool on)
{
    const KX::HRESULT r = EnsureInitialized();
    if (r < 0)
        return r;
    m_useRingerDevice = on;
    return ApplyDevices(true);
}

KX::HRESULT voip::GetUseRingerDevice(bool* out)
{
    if (out)
        *out = m_useRingerDevice;
    return m_useRingerDevice ? KX::S_OK : KX::S_FALSE;
}
