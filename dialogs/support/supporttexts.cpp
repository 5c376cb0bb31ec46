#include "dialogs/support/supporttexts.h"

#include "core/services/appversion.h"
#include "prefs/skin.h"
#include "server/xps.h"

#include <QCoreApplication>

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
