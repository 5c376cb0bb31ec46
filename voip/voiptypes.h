#pragma once

#include <QMetaType>
#include <QString>

// Tone selector of the phone controller, the agent, the ringer and the key pads.
enum ETone : int {
    ToneNone = -1,
    ToneRing = 0,
    ToneRingBack = 1,
    ToneBusy = 2,
    ToneFastBusy = 3,
    ToneDtmf1 = 4,
    ToneDtmf2,
    ToneDtmf3,
    ToneDtmfA,
    ToneDtmf4,
    ToneDtmf5,
    ToneDtmf6,
    ToneDtmfB,
    ToneDtmf7,
    ToneDtmf8,
    ToneDtmf9,
    ToneDtmfC,
    ToneDtmfStar,
    ToneDtmf0,
    ToneDtmfPound,
    ToneDtmfD, // 19
};

// Network speed class: chooses the codecs of a call.
enum ESpeed : int { SpeedLow = 0, SpeedNormal = 1, SpeedHigh = 2 };

// One entry of the agent's audio device list.
struct VoipDevice
{
    QString name;
    QString driver;
    int kind = 0;           // 1 capture; 2|4 playback
    unsigned capabilities = 0; // 8 input volume settable, 16 output volume settable
    int stackIndex = -1;
};

// The chosen device of one role (microphone, speaker, ringer).
struct VoipDeviceChoice
{
    QString name;
    QString requestedName;
    int index = -1;
    int deviceId = -1;
    int defaultIndex = -1;
    bool muted = true;
    int gain = 50;
    int level = -1;
};

Q_DECLARE_METATYPE(ETone)
Q_DECLARE_METATYPE(ESpeed)
