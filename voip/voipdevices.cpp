// The agent's audio device list and the three device choices.
#include "voip/voip.h"

#include "core/services/logwindow.h"

#include <QTimer>
#include <QUrl>

namespace {

enum Role { RoleMic = 0, RoleSpeaker = 1, RoleRinger = 2 };

bool matches(const VoipDevice& d, int mask)
{
    return (d.kind & mask) == mask;
}

QString encoded(const QString& name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

} // namespace

VoipDeviceChoice& voip::Choice(int role)
{
    return role == RoleMic ? m_mic : role == RoleSpeaker ? m_speaker : m_ringer;
}

void voip::StoreDeviceList(const QVector<VoipDevice>& devices)
{
    int mic = -1, speaker = -1;
    for (int i = 0; i < devices.size(); ++i) {
        if ((devices[i].kind & 1) && mic < 0)
            mic = i;
        else if ((devices[i].kind & 2) && speaker < 0)
            speaker = i;
    }
    // One duplex device (a sound server's single entry) serves as both: without this there
    // would be no speaker at all.
    for (int i = 0; i < devices.size() && speaker < 0; ++i) {
        if (devices[i].kind & 2)
            speaker = i;
    }
    {
        QMutexLocker lock(&m_deviceLock);
        m_devices = devices;
        m_deviceCount = devices.size();
    }
    m_mic.index = mic;
    m_speaker.index = m_ringer.index = speaker;
    // A device the user chose that is back after a short absence is taken again; the choice
    // itself (the requested name) is never replaced by whatever stood in for it meanwhile.
    for (int role = RoleMic; role <= RoleRinger; ++role) {
        VoipDeviceChoice& c = Choice(role);
        for (int i = 0; i < devices.size() && !c.requestedName.isEmpty(); ++i) {
            if (devices[i].name == c.requestedName && matches(devices[i], role == RoleMic ? 1 : 2)) {
                c.index = i;
                c.name = c.requestedName;
                break;
            }
        }
    }
    emit SignalVoipDeviceListsChanged();
}

KX::HRESULT voip::EnsureDeviceList()
{
    int count;
    {
        QMutexLocker lock(&m_deviceLock);
        count = m_deviceCount;
    }
    return count < 0 ? RescanDevices(true) : KX::S_FALSE;
}

int voip::FindDevice(int kindMask, const QString& name, bool preferPrefix, QString* foundName)
{
    EnsureDeviceList();
    QMutexLocker lock(&m_deviceLock);
    const int n = qMax(0, m_deviceCount);
    if (!preferPrefix) {
        for (int i = 0; i < n; ++i) {
            if (matches(m_devices[i], kindMask) && m_devices[i].name == name) {
                if (foundName)
                    *foundName = m_devices[i].name;
                return i;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        const QString& d = m_devices[i].name;
        if (matches(m_devices[i], kindMask)
            && (name.startsWith(d, Qt::CaseInsensitive) || d.startsWith(name, Qt::CaseInsensitive))) {
            if (foundName)
                *foundName = d;
            return i;
        }
    }
    return -1;
}

int voip::FirstDevice(int kindMask, QString* foundName)
{
    if (foundName)
        foundName->clear();
    EnsureDeviceList();
    QMutexLocker lock(&m_deviceLock);
    for (int i = 0; i < qMax(0, m_deviceCount); ++i) {
        if (matches(m_devices[i], kindMask)) {
            if (foundName)
                *foundName = m_devices[i].name;
            return i;
        }
    }
    return -1;
}

QVector<QString> voip::GetDeviceNames(int kindMask)
{
    EnsureDeviceList();
    QMutexLocker lock(&m_deviceLock);
    QVector<QString> names;
    for (int i = 0; i < qMax(0, m_deviceCount); ++i) {
        if (matches(m_devices[i], kindMask))
            names.append(m_devices[i].name);
    }
    return names;
}

int voip::GetSpeakerNamePosition()
{
    const int p = GetDeviceNames(2).indexOf(m_speaker.name);
    return p < 0 ? 0 : p;
}

int voip::GetRingerNamePosition()
{
    const int p = GetDeviceNames(2).indexOf(m_ringer.name);
    return p < 0 ? 0 : p;
}

KX::HRESULT voip::SetMicChoice(const QString& name, int index)
{
    if (index == m_mic.index && name.compare(m_mic.name, Qt::CaseInsensitive) == 0)
        return KX::S_FALSE;
    m_mic.name = name;
    m_mic.index = index;
    emit SignalVoipDevicesChanged(m_mic.name, m_speaker.name, m_ringer.name);
    return KX::S_OK;
}

KX::HRESULT voip::SetSpeakerChoice(const QString& name, int index)
{
    if (index == m_speaker.index && name.compare(m_speaker.name, Qt::CaseInsensitive) == 0)
        return KX::S_FALSE;
    m_speaker.name = name;
    m_speaker.index = index;
    LogWindow::Log(QStringLiteral("SetSpeakerInternal: index=%1, speaker=%2").arg(index).arg(name), 99);
    emit SignalVoipDevicesChanged(m_mic.name, m_speaker.name, m_ringer.name);
    return KX::S_OK;
}

KX::HRESULT voip::SetRingerChoice(const QString& name, int index)
{
    if (index == m_ringer.index && name.compare(m_ringer.name, Qt::CaseInsensitive) == 0)
        return KX::S_FALSE;
    m_ringer.name = name;
    m_ringer.index = index;
    emit SignalVoipDevicesChanged(m_mic.name, m_speaker.name, m_ringer.name);
    return KX::S_OK;
}

KX::HRESULT voip::SelectByName(int role, const QString& name, bool approximate)
{
    const int mask = role == RoleMic ? 1 : 2;
    auto set = [&](const QString& found, int p) {
        return role == RoleMic ? SetMicChoice(found, p) : role == RoleSpeaker ? SetSpeakerChoice(found, p)
                                                                               : SetRingerChoice(found, p);
    };
    const QString remembered = Choice(role).name;
    QString found;
    KX::HRESULT r = KX::E_FAIL;
    int p = FindDevice(mask, name, false, &found);
    if (p >= 0) {
        r = set(found, p);
    } else if (approximate) {
        p = FindDevice(mask, name, true, &found);
        if (p < 0)
            p = FirstDevice(mask, &found);
        if (p >= 0)
            r = set(found, p);
    }
    if (role != RoleRinger && name != remembered && !remembered.isEmpty()) {
        QMap<QString, QVariant> event;
        if (role == RoleMic) {
            event.insert(QStringLiteral("reason"), QStringLiteral("micchanged"));
            event.insert(QStringLiteral("mic"), encoded(p >= 0 ? found : QString()));
            event.insert(QStringLiteral("speaker"), encoded(m_speaker.name));
        } else {
            event.insert(QStringLiteral("reason"), QStringLiteral("speakerchanged"));
            event.insert(QStringLiteral("mic"), encoded(m_mic.name));
            event.insert(QStringLiteral("speaker"), encoded(p >= 0 ? found : QString()));
        }
        emit SignalVoipEvent(event);
    }
    return r;
}

KX::HRESULT voip::SelectMic(const QString& name, bool approximate)
{
    return SelectByName(RoleMic, name, approximate);
}

KX::HRESULT voip::SelectSpeaker(const QString& name, bool approximate)
{
    return SelectByName(RoleSpeaker, name, approximate);
}

KX::HRESULT voip::SelectRinger(const QString& name, bool approximate)
{
    return SelectByName(RoleRinger, name, approximate);
}

KX::HRESULT voip::SelectByIndex(int role, int position)
{
    const QVector<QString> names = GetDeviceNames(role == RoleMic ? 1 : 2);
    if (names.isEmpty())
        return KX::E_FAIL;
    if (position < 0 || position >= names.size())
        position = 0;
    return SelectByName(role, names.at(position), false);
}

KX::HRESULT voip::SelectMicByIndex(int position)
{
    return SelectByIndex(RoleMic, position);
}

KX::HRESULT voip::SelectSpeakerByIndex(int position)
{
    return SelectByIndex(RoleSpeaker, position);
}

KX::HRESULT voip::SelectRingerByIndex(int position)
{
    return SelectByIndex(RoleRinger, position);
}

bool voip::SelectDevices(const QString& mic, const QString& speaker, const QString& ringer, bool approximate)
{
    const bool a = SelectMic(mic, approximate) == KX::S_OK;
    const bool b = SelectSpeaker(speaker, approximate) == KX::S_OK;
    const bool c = SelectRinger(ringer, approximate) == KX::S_OK;
    ApplyDevices(false);
    return a || b || c;
}

KX::HRESULT voip::SetRequestedDevices(const QString& mic, const QString& speaker, const QString& ringer)
{
    if (!mic.isEmpty())
        m_mic.requestedName = mic;
    if (!speaker.isEmpty())
        m_speaker.requestedName = speaker;
    if (!ringer.isEmpty())
        m_ringer.requestedName = ringer;
    return mic.isEmpty() && speaker.isEmpty() && ringer.isEmpty() ? KX::S_FALSE : KX::S_OK;
}

KX::HRESULT voip::GetRequestedDevices(QString* mic, QString* speaker, QString* ringer)
{
    QString* outs[] = {mic, speaker, ringer};
    const VoipDeviceChoice* choices[] = {&m_mic, &m_speaker, &m_ringer};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (!outs[i])
            continue;
        outs[i]->clear();
        if (!choices[i]->requestedName.isEmpty()) {
            *outs[i] = choices[i]->requestedName;
            any = true;
        }
    }
    return any ? KX::S_OK : KX::S_FALSE;
}

void voip::SlotVoipSetDevices(int mic, int speaker, int ringer)
{
    if (!m_initialised)
        return;
    // Only a negative value means "default": 0 is the first device, a real choice.
    m_mic.index = mic >= 0 ? mic : m_mic.defaultIndex;
    m_speaker.index = speaker >= 0 ? speaker : m_speaker.defaultIndex;
    m_ringer.index = ringer >= 0 ? ringer : m_ringer.defaultIndex;
    ApplyDevices(false);
    emit SignalVoipDevicesChanged(m_mic.name, m_speaker.name, m_ringer.name);
}

void voip::SlotVoipUpdateDevices()
{
    if (m_initialised)
        RescanDevices(true);
}

void voip::ScheduleDeviceUpdate()
{
    QTimer::singleShot(1000, this, &voip::SlotVoipUpdateDevices);
}
