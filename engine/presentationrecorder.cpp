// Recorder commands and the playback state.
#include "engine/presentation.h"

#include "engine/vieweradapter.h"

namespace KX {

namespace {
const QString kPrefix = QStringLiteral("recorder:");
} // namespace

HRESULT CPresentation::SendRecorderCommand(const QString& text)
{
    if (m_recorderCall.isNull())
        return E_FAIL;
    return SendCommand(m_recorderCall, text);
}

HRESULT CPresentation::SetDedicatedRecorder(bool on)
{
    return SendRecorderCommand(kPrefix + (on ? QStringLiteral("dedicated") : QStringLiteral("undedicated")));
}

HRESULT CPresentation::Play(bool fromStart)
{
    return SendRecorderCommand(kPrefix + (fromStart ? QStringLiteral("playfromstart") : QStringLiteral("stop")));
}

HRESULT CPresentation::Pause(bool pause)
{
    return SendRecorderCommand(kPrefix + (pause ? QStringLiteral("pause") : QStringLiteral("unpause")));
}

HRESULT CPresentation::PlayFast(bool fast)
{
    return SendRecorderCommand(kPrefix + (fast ? QStringLiteral("playfast") : QStringLiteral("playnormal")));
}

HRESULT CPresentation::JumpTo(int position)
{
    const HRESULT hr = SendRecorderCommand(kPrefix + QStringLiteral("jumpto:") + QString::number(position));
    if (Succeeded(hr))
        Raise(&IPanoptixEvents::ChatReset);
    return hr;
}

HRESULT CPresentation::Jump(bool forward)
{
    const HRESULT hr =
        SendRecorderCommand(kPrefix + (forward ? QStringLiteral("jumpforward") : QStringLiteral("jumpback")));
    if (Succeeded(hr))
        Raise(&IPanoptixEvents::ChatReset);
    return hr;
}

HRESULT CPresentation::GetDuration()
{
    return SendRecorderCommand(kPrefix + QStringLiteral("getduration"));
}

HRESULT CPresentation::PlayChat(bool on)
{
    return SendRecorderCommand(kPrefix + QStringLiteral("playchat:") + (on ? QLatin1Char('1') : QLatin1Char('0')));
}

HRESULT CPresentation::GetWasRecorded(bool* out)
{
    return out ? (*out = m_wasRecorded, S_OK) : E_POINTER;
}

HRESULT CPresentation::SetWasRecorded(bool on)
{
    m_wasRecorded = on;
    if (m_viewer)
        m_viewer->SetWasRecorded(on);
    return S_OK;
}

HRESULT CPresentation::SetPlayDuration(qint64 duration)
{
    return m_viewer ? m_viewer->SetPlayDuration(duration) : E_UNEXPECTED;
}

} // namespace KX
