#include "mainwindow/accounttypetext.h"

#include "server/caccountinfo.h"

#include <QStringList>

QString AccountTypeText(const CAccountInfo& account)
{
    if (!account.validated)
        return QStringLiteral("Not Validated");
    QString text;
    const QString edition = !account.editionName.isEmpty() ? account.editionName : account.skin;
    if (!edition.isEmpty())
        text += edition + QLatin1Char(' ');
    text += account.isHost ? QStringLiteral("Host") : QStringLiteral("Guest");
    text += QStringLiteral(" [%1]").arg(account.premium ? QStringLiteral("Premium") : QStringLiteral("Basic"));
    if (!account.isActive)
        text += QStringLiteral(" [InActive]");
    QStringList extras;
    if (account.seats > 0)
        extras << QStringLiteral("%1 Seats").arg(account.seats);
    if (account.ge)
        extras << QStringLiteral("Kestrix Employee");
    if (account.voipEnabled)
        extras << QStringLiteral("VoIP");
    if (account.voiceQueueCount > 0)
        extras << QStringLiteral("%1 Queues").arg(account.voiceQueueCount);
    for (const QString& extra : extras)
        text += QStringLiteral(", ") + extra;
    return text;
}
