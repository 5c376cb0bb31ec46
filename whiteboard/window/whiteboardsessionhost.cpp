/*
 * Relays between the session client and the whiteboard in both directions. Received blocks and
 * call changes come in as client signals and leave as this object's own; outgoing packets go
 * straight to the client, while presenter requests are re-emitted for another object to act on. No
 * call state is cached: it is read from the client whenever it is needed.
 */
#include "whiteboard/window/whiteboardsessionhost.h"

#include "session/panoptixclient.h"

namespace KX {

// The client is neither owned nor checked for null, and must outlive this object's use of it.
WhiteboardSessionHost::WhiteboardSessionHost(PanoptixClient* client, QObject* parent)
    : QObject(parent), m_client(client)
{
    // Passing this as context ends the connection when the host is destroyed. The signal's last
    // argument is ignored.
    connect(client, &PanoptixClient::SignalWhiteboardDataReceived, this,
            [this](const QString& sender, quint32 channel, const QByteArray& bytes, bool) {
                if (!bytes.isEmpty())
                    emit SignalWhiteboardPacketReceived(PanoptixClient::CallIdFromText(sender), channel, bytes);
            });
    // Whichever signal fires, the slot reads all four values afresh, so the order in which they
    // arrive does not matter.
    connect(client, &PanoptixClient::SignalConnected, this, &WhiteboardSessionHost::SlotCallStateChanged);
    connect(client, &PanoptixClient::SignalDisconnected, this, &WhiteboardSessionHost::SlotCallStateChanged);
    connect(client, &PanoptixClient::SignalPresentationInformation, this, &WhiteboardSessionHost::SlotCallStateChanged);
    connect(client, &PanoptixClient::SignalMyStatusPresenter, this, &WhiteboardSessionHost::SlotCallStateChanged);
    connect(client, &PanoptixClient::SignalLocalIsModeratorChanged, this, &WhiteboardSessionHost::SlotCallStateChanged);
}

// The constructor emits no state, so a listener hears the first one at the next change or when
// this slot is called.
void WhiteboardSessionHost::SlotCallStateChanged()
{
    emit SignalWhiteboardCallState(m_client->IsConnected(), m_client->Moderator(), m_client->HasPresenter(),
                                   m_client->IAmPresenter());
}

bool WhiteboardSessionHost::isPresenter(const QUuid& participant) const
{
    // Refusing a null id first keeps it from matching should the presenter's text convert to a
    // null id.
    return !participant.isNull() && m_client->HasPresenter() &&
           participant == PanoptixClient::CallIdFromText(m_client->PresenterCallGuid());
}

// The session client keeps the moderator mark of the local participant only.
bool WhiteboardSessionHost::isModerator(const QUuid& participant) const
{
    // For any participant other than the local one the answer is false, which means "not known to
    // be moderator".
    return !participant.isNull() && m_client->Moderator() &&
           participant == PanoptixClient::CallIdFromText(m_client->MyCallGuid());
}

void WhiteboardSessionHost::SlotWhiteboardPacketSend(const QByteArray& packets, bool hello)
{
    // The null id names no single recipient, as the packets are meant for everyone.
    if (!packets.isEmpty())
        m_client->SlotSendWhiteboardData(QUuid(), packets, hello);
}

void WhiteboardSessionHost::SlotWhiteboardRequestPresenter(bool request)
{
    // No role changes here; a new presenter shows up later through SlotCallStateChanged.
    emit SignalRequestPresenter(request);
}

void WhiteboardSessionHost::SlotWhiteboardForceGrantPresenter()
{
    emit SignalForceGrantPresenter();
}

} // namespace KX
