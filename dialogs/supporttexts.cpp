#include "dialogs/supporttexts.h"

#include "core/services/appversion.h"
#include "prefs/skin.h"
#include "server/xps.h"

#include <QCoreApplication>

QString accountTypeText(const CAccountInfo& account)
{
    if (!account.validated)
        return QStringLiteral("Not Validated");
    QString text;
    if (!account.editionName.isEmpty())
        text = QStringLiteral("%1 ").arg(account.editionName);
    else if (!account.skin.isEmpty())
        text = QStringLiteral("%1 ").arg(account.skin);
    if (account.isHost)
        text += QStringLiteral("Host") + QStringLiteral(" [%1]").arg(account.premium ? QStringLiteral("Premium")
                                                                                       : QStringLiteral("Basic"));
    else
        text += QStringLiteral("Guest");
    if (!account.isActive)
        text += QStringLiteral(" [%1]").arg(QStringLiteral("InActive"));
    if (account.isHost && account.seats > 0)
        text += QStringLiteral(", ") + QStringLiteral("%1 Seats").arg(account.seats);
    if (account.ge)
        text += QStringLiteral(", ") + QStringLiteral("Kestrix Employee");
    if (account.voipEnabled)
        text += QStringLiteral(", ") + QStringLiteral("VoIP");
    if (account.voiceQueueCount > 0)
        text += QStringLiteral(", ") + QStringLiteral("%1 Queues").arg(account.voiceQueueCount);
    return text;
}

QString versionLineText()
{
    const Skin* skin = Skin::Instance();
    const QString product = skin && !skin->Current().product.isEmpty() ? skin->Current().product
                                                                         : QStringLiteral("Panoptix");
    return QCoreApplication::translate("DialogSupport", "%1 version %2").arg(product, GetAppVersion());
}

QString webServerBase()
{
    QString base;
    if (const Xps* xps = Xps::Instance())
        xps->GetWebServerBase(base);
    return base;
}

QString supportLinkText()
{
    const QString base = webServerBase().toHtmlEscaped();
    return QStringLiteral("<a href=\"%1/support\">%1/support</a>").arg(base);
}
