#pragma once

#include "server/caccountinfo.h"

#include <QMetaType>
#include <QString>

// The session being joined or held, as the session lookup fills it from the server's reply. A
// plain value: every field is copied.
struct CActiveSession
{
    QString accessCode;
    // The code as it was asked for, a leading "!" included.
    QString requestedAccessCode;
    QString voipPin;
    QString title;
    bool pointToPoint = false;
    bool ar = false;
    bool wasRecorded = false;
    qint32 playDuration = -1;
    QString app;
    QString voipIp;
    QString dataServerDns;
    QString dataServerNatIp;
    QString dataServerIp;
    QString dataServerIp2;
    qint32 dataServerPort = 0;
    QString sessionGuid;
    bool guestSeeParticipantList = false;
    bool guestPrivateChat = false;
    bool prlm = false;
    bool guestPublicChat = false;
    bool fm = false;
    qint32 speed = 2;
    qint32 userType = 0;
    bool isHost = false;
    bool isModerator = false;
    bool modLim = false;
    bool valGuest = false;
    QString clientGuid;
    QString alias;
    QString calcVoiceDialIn;
    QString calcVoiceDialIn2;
    QString calcCustomDialIn;
    QString calcAllDialIns;
    QString calcGuestAc;
    QString moderatorPin;
    QString voiceFeatures;
    bool voip = false;
    bool muteOnJoin = false;
    bool guestUnmuteSelf = false;
    qint32 vt = 0;
    QString lvRecordUserId;
    bool useEncryption = false;
    EAccountType accountType = EAccountType(0);
    bool adv = false;
    QString voipDns;
    QString message;
    bool recLimitControl = false;
    bool canSupAsk = true;
    bool canSupOffer = true;
    bool canRC = true;
    bool canMakePresenter = true;
};

Q_DECLARE_METATYPE(CActiveSession)
