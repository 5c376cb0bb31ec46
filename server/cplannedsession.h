#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

struct CAccountInfo;

// A planned session of the account, as the web server lists it, with the dial-in texts derived
// from its voice options.
struct CPlannedSession
{
    // Voice option bits.
    static constexpr int kBasic = 0x01;
    static constexpr int kVoip = 0x02;
    static constexpr int kToll = 0x04;
    static constexpr int kTollFree = 0x08;
    static constexpr int kCustom = 0x40;

    bool persistent = false;
    bool guestSeeParticipantList = false;
    bool guestPrivateChat = false;
    bool guestPublicChat = false;
    bool guestUnmuteSelf = true;
    bool otp = false;
    bool isOpen = false;
    bool canEdit = false;
    bool canDelete = false;
    qint32 speed = 2;
    bool voip = false;
    bool premiumDialIn = false;
    qint32 voiceOptions = 0;
    qint32 phone = 0;
    quint64 meetingId = 0;
    QString name;
    QString accessCode;
    QString created;
    QString voiceFeatures;
    QString moderatorPin;
    QString customDialIn;
    QString calcVoiceModAc;
    QString calcVoiceModPin;
    QString customGuestAc;
    QString calcVoiceDialIn;
    QString calcGuestAc;
    QString moderatorCount;
    qint32 seatCount = 0;
    bool isRecording = false;

    // Derives the dial-in texts from the voice options and the signed-in account's numbers.
    void ComputeVoiceTexts();
    void ComputeVoiceTexts(const CAccountInfo& account);
};

using CPlannedSessionVector = QVector<CPlannedSession>;

Q_DECLARE_METATYPE(CPlannedSession)
Q_DECLARE_METATYPE(CPlannedSessionVector)
