#include "prefs/accounttypetext.h"

QString accountTypeText(const CAccountInfo& account)
{
    if (!account.validated)
        return QStringLiteral("Not Validated");
    QString text;
    if (!account.editionName.isEmpty())
        text = account.editionName + QLatin1Char(' ');
    else if (!account.skin.isEmpty())
        text = account.skin + QLatin1Char(' ');
    if (account.isHost)
        text += QStringLiteral("Host [%1]").arg(account.premium ? QStringLiteral("Premium") : QStringLiteral("Basic"));
    else
        text += QStringLiteral("Guest");
    if (!account.isActive)
        text += QStringLiteral(" [InActive]");
    if (account.isHost && account.seats > 0)
        text += QStringLiteral(", %1 Seats").arg(account.seats);
    if (account.ge)
        text += QStringLiteral(", Kestrix Employee");
    if (account.voipEnabled)
        text += QStringLiteral(", VoIP");
    if (account.voiceQueueCount > 0)
        text += QStringLiteral(", %1 Queues").arg(account.voiceQueueCount);
    return text;
}
