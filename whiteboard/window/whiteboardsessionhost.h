#pragma once

#include "whiteboard/stream/whiteboardstreamhost.h"

#include <QObject>
#include <QUuid>

class PanoptixClient;

namespace KX {

// Joins the whiteboard window to the session client: the window's packets go to every participant,
// the blocks the session delivers come back with their sender, and the call state and who presents
// come from the session's own records. Hand it to SharedWhiteBoard::connectToHost.
class WhiteboardSessionHost : public QObject, public WbSessionRoles
{
    Q_OBJECT

public:
    explicit WhiteboardSessionHost(PanoptixClient* client, QObject* parent = nullptr);

    bool isPresenter(const QUuid& participant) const override;
    bool isModerator(const QUuid& participant) const override;

public slots:
    void SlotWhiteboardPacketSend(const QByteArray& packets, bool hello);
    void SlotWhiteboardRequestPresenter(bool request);
    void SlotWhiteboardForceGrantPresenter();
    // Re-reads the session's call state and hands it on.
    void SlotCallStateChanged();

signals:
    void SignalWhiteboardCallState(bool connected, bool moderator, bool hasPresenter, bool presenter);
    void SignalWhiteboardRequestPresenterResponse(bool granted);
    void SignalWhiteboardPacketReceived(const QUuid& sender, quint32 channel, const QByteArray& bytes);
    // For the main window, which asks the session for the role.
    void SignalRequestPresenter(bool request);
    void SignalForceGrantPresenter();

private:
    PanoptixClient* m_client;
};

} // namespace KX
