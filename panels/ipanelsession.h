#pragma once

#include "core/result.h"

#include <QString>

class QObject;

// The local user's standing in the session, as the session client and the session's details
// give it.
struct PanelRights
{
    bool host = false;
    bool moderator = false;
    bool limitedModerator = false;
    // The session details' "mod" and "prlm": with either "mod", or "modLim" and "prlm" together,
    // the user moderates the chat (may pick private replies in the public chat).
    bool detailModerator = false;
    bool prlm = false;
    bool localPresenter = false;
    bool presentationGranted = false;
    qint32 userType = 0;
    bool pointToPoint = false;
    bool canSupAsk = true;
    bool canSupOffer = true;
    bool canRC = true;
    bool canMakePresenter = true;
    // The session's detail "l" (guests see the participant list).
    bool listDetail = false;
    QString ownCall;
    QString presenterCall;
};

// What the session panels need of the session client and the server command client. The
// process's own answer (panelSession) goes to the running PanoptixClient and Xps; tests install
// their own.
class IPanelSession
{
public:
    virtual ~IPanelSession() = default;

    virtual PanelRights Rights() = 0;
    virtual bool IsDriverInstalled() = 0;

    virtual KX::HRESULT GrantControl(const QString& callGuid, bool grant) = 0;
    virtual KX::HRESULT SendClientStatus(const QString& callGuid, const QString& key, const QString& value) = 0;
    virtual KX::HRESULT GrantPresentation(const QString& callGuid, bool grant) = 0;
    virtual KX::HRESULT SetShareClipboard(bool share) = 0;
    virtual KX::HRESULT GrantMedia(const QString& callGuid, quint32 medium, bool grant) = 0;
    virtual KX::HRESULT AddModerator(const QString& clientGuid) = 0;
    virtual KX::HRESULT RemoveModerator(const QString& clientGuid) = 0;
    // Disconnects a participant from the session (server command "zap").
    virtual KX::HRESULT Zap(const QString& participantId, QObject* requester) = 0;
};

// The installed session, or the one over the process's session client and server client.
IPanelSession* panelSession();
// Null goes back to the process's own.
void setPanelSession(IPanelSession* session);
