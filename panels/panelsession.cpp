#include "panels/ipanelsession.h"

#include "server/xps.h"
#include "session/panoptixclient.h"

namespace {

// The session client and the server client of the process, whichever exist at the moment.
class ProcessPanelSession final : public IPanelSession
{
public:
    PanelRights Rights() override
    {
        PanelRights r;
        const PanoptixClient* client = PanoptixClient::Instance();
        if (!client)
            return r;
        const CActiveSession& session = client->ActiveSession();
        r.host = client->Host();
        r.moderator = client->Moderator();
        r.limitedModerator = session.modLim;
        r.detailModerator = session.isModerator;
        r.prlm = session.prlm;
        r.localPresenter = client->IAmPresenter();
        r.presentationGranted = client->HasPresenter();
        r.userType = qint32(client->AccountType());
        r.pointToPoint = client->PointToPoint();
        r.canSupAsk = session.canSupAsk;
        r.canSupOffer = session.canSupOffer;
        r.canRC = session.canRC;
        r.canMakePresenter = session.canMakePresenter;
        r.listDetail = session.guestSeeParticipantList;
        r.ownCall = client->MyCallGuid();
        r.presenterCall = client->PresenterCallGuid();
        return r;
    }

    bool IsDriverInstalled() override
    {
        PanoptixClient* client = PanoptixClient::Instance();
        return client && client->IsDriverInstalled();
    }

    KX::HRESULT GrantControl(const QString& callGuid, bool grant) override
    {
        PanoptixClient* client = PanoptixClient::Instance();
        return client ? client->GrantControl(callGuid, grant) : KX::E_FAIL;
    }

    KX::HRESULT SendClientStatus(const QString& callGuid, const QString& key, const QString& value) override
    {
        PanoptixClient* client = PanoptixClient::Instance();
        return client ? client->SendClientStatus(callGuid, key, value) : KX::E_FAIL;
    }

    KX::HRESULT GrantPresentation(const QString& callGuid, bool grant) override
    {
        PanoptixClient* client = PanoptixClient::Instance();
        return client ? client->SlotGrantPresentation(callGuid, grant) : KX::E_FAIL;
    }

    KX::HRESULT SetShareClipboard(bool share) override
    {
        PanoptixClient* client = PanoptixClient::Instance();
        return client ? client->SetShareClipboard(share) : KX::E_FAIL;
    }

    KX::HRESULT GrantMedia(const QString& callGuid, quint32 medium, bool grant) override
    {
        PanoptixClient* client = PanoptixClient::Instance();
        return client ? client->GrantMedia(callGuid, medium, grant) : KX::E_FAIL;
    }

    KX::HRESULT AddModerator(const QString& clientGuid) override
    {
        PanoptixClient* client = PanoptixClient::Instance();
        return client ? client->AddModerator(clientGuid) : KX::E_FAIL;
    }

    KX::HRESULT RemoveModerator(const QString& clientGuid) override
    {
        PanoptixClient* client = PanoptixClient::Instance();
        return client ? client->RemoveModerator(clientGuid) : KX::E_FAIL;
    }

    KX::HRESULT Zap(const QString& participantId, QObject* requester) override
    {
        Xps* xps = Xps::Instance();
        return xps ? xps->Zap(participantId, requester) : KX::E_FAIL;
    }
};

ProcessPanelSession g_processSession;
IPanelSession* g_installed = nullptr;

} // namespace

IPanelSession* panelSession()
{
    return g_installed ? g_installed : &g_processSession;
}

void setPanelSession(IPanelSession* session)
{
    g_installed = session;
}
