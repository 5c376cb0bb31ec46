// Peer text commands, chat and whiteboard data sent through the engine.
#include "session/panoptixclient.h"

#include "core/services/appversion.h"
#include "core/services/platformutils.h"

using KX::E_FAIL;
using KX::HRESULT;

const QString PanoptixClient::kClientVersion = QStringLiteral(KX_APP_VERSION);

namespace {

const QString kStatusSetting = QStringLiteral("c:");
const QString kParticipantStatus = QStringLiteral("s:");
const QString kVersionAnnouncement = QStringLiteral("v:");

} // namespace

// One pass of arg() with several arguments, so a "%1" inside the key or the value stays as it is.
HRESULT PanoptixClient::SendClientStatus(const QString& strCallGuid, const QString& strKey, const QString& strValue)
{
    if (!pEngine)
        return E_FAIL;
    const QString text = QStringLiteral("%1%2:%3").arg(kStatusSetting, strKey, strValue);
    return pEngine->SendCommand(CallIdFromText(strCallGuid), text);
}

HRESULT PanoptixClient::SendClientStatusNumber(const QString& strCallGuid, const QString& strKey, qint32 value)
{
    return SendClientStatus(strCallGuid, strKey, QString::number(value));
}

// A public status equal to the last public one is not sent again until the call state is reset;
// a status for one call neither consults nor changes that memory.
HRESULT PanoptixClient::SendStatusText(const QString& strCallGuid, const QString& strStatus)
{
    if (!pEngine || strStatus.isEmpty())
        return E_FAIL;
    const QString payload = kParticipantStatus + strStatus;
    if (!strCallGuid.isEmpty())
        return pEngine->SendCommand(CallIdFromText(strCallGuid), payload);
    if (strStatus == strLastSentStatus)
        return KX::S_FALSE;
    strLastSentStatus = strStatus;
    return pEngine->SendCommand(QUuid(), payload);
}

HRESULT PanoptixClient::SendVersion(const QString& strCallGuid)
{
    if (!pEngine)
        return E_FAIL;
    const QString text =
        QStringLiteral("%1%2:%3::").arg(kVersionAnnouncement, GetAppVersion(), getOsVersionString());
    return pEngine->SendCommand(CallIdFromText(strCallGuid), text);
}

HRESULT PanoptixClient::SlotSendCommand(const QString& strCallGuid, const QString& strCommand)
{
    if (!bConnected || !pEngine)
        return E_FAIL;
    return pEngine->SendCommand(CallIdFromText(strCallGuid), strCommand);
}

HRESULT PanoptixClient::SlotSendChat(const QString& strCallGuid, const QString& strMessage)
{
    if (!bConnected || !pEngine)
        return E_FAIL;
    return pEngine->SendChat(CallIdFromText(strCallGuid), strMessage);
}

HRESULT PanoptixClient::SlotSendWhiteboardData(const QUuid& guidCall, const QByteArray& buf, bool bHelloPacket)
{
    if (!bConnected || !pEngine)
        return E_FAIL;
    return pEngine->SendData(guidCall, buf, bHelloPacket);
}
