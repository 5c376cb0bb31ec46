#include "prefs/accounttypetext.h"

#include <QCoreApplication>

QString accountTypeText(const CAccountInfo& account)
{
    if (!account.validated)
        return QCoreApplication::translate("AccountTypeText", "Not Validated");
    QString text;
    if (!account.editionName.isEmpty())
        text = account.editionName + QLatin1Char(' ');
    else if (!account.skin.isEmpty())
        text = account.skin + QLatin1Char(' ');
    if (account.isHost)
        text += QCoreApplication::translate("AccountTypeText", "Host [%1]")
                    .arg(account.premium ? QCoreApplication::translate("AccountTypeText", "Premium")
                                         : QCoreApplication::translate("AccountTypeText", "Basic"));
    else
        text += QCoreApplication::translate("AccountTypeText", "Guest");
    if (!account.isActive)
        text += QLatin1Char(' ') + QCoreApplication::translate("AccountTypeText", "[InActive]");
    if (account.isHost && account.seats > 0)
        text += QStringLiteral(", ") + QCoreApplication::translate("AccountTypeText", "%n Seats", nullptr, account.seats);
    if (account.ge)
        text += QStringLiteral(", ") + QCoreApplication::translate("AccountTypeText", "Kestrix Employee");
    if (account.voipEnabled)
        text += QStringLiteral(", VoIP");
    if (account.voiceQueueCount > 0)
        text += QStringLiteral(", ")
                + QCoreApplication::translate("AccountTypeText", "%n Queues", nullptr, account.voiceQueueCount);
    return text;
}
