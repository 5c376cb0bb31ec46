#include "server/cplannedsession.h"

#include "server/caccountinfo.h"
#include "server/xps.h"

void CPlannedSession::ComputeVoiceTexts()
{
    ComputeVoiceTexts(Xps::CurrentAccount());
}

void CPlannedSession::ComputeVoiceTexts(const CAccountInfo& account)
{
    calcVoiceDialIn.clear();
    calcVoiceModAc.clear();
    calcVoiceModPin.clear();
    voip = (voiceOptions & kVoip) != 0;
    premiumDialIn = false;
    if (voiceOptions & kBasic) {
        voip = false;
        calcVoiceDialIn = account.basic;
        calcVoiceModAc = calcGuestAc = QStringLiteral("%1#").arg(accessCode);
    } else if (voiceOptions & kCustom) {
        voip = false;
        calcVoiceDialIn = customDialIn;
        calcVoiceModAc = moderatorPin;
        calcGuestAc = customGuestAc;
    } else {
        QString numbers;
        auto add = [&numbers](const QString& number) {
            if (number.isEmpty() || numbers.contains(number))
                return;
            if (!numbers.isEmpty())
                numbers += QStringLiteral(" or ");
            numbers += number;
        };
        if (voiceOptions & kToll)
            add(account.toll);
        if (voiceOptions & kTollFree)
            add(account.tollFree);
        calcVoiceDialIn = numbers;
    }
    premiumDialIn = account.premium && !calcVoiceDialIn.isEmpty();
}
