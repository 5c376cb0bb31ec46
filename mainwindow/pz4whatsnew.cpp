// Three small services: the restart with administrator rights (not offered here), the service's
// what's-new page, and the settings the annotation overlay keeps through its host.
#include "mainwindow/pz4.h"

#include "server/xps.h"

#include "core/desktop/fileutils.h"
#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

void pz4::SlotActionRestartAsAdministrator()
{
    RestartWithRights(QStringList());
}

// The desktop grants no rights to a running program's relaunch: the action stays hidden and a
// request is refused.
KX::HRESULT pz4::RestartWithRights(const QStringList& extraArguments)
{
    Q_UNUSED(extraArguments)
    LogWindow::Log(QStringLiteral("Restart with administrator rights: not offered on this desktop"), 1);
    return KX::E_FAIL;
}

QString pz4::WhatsNewUrl() const
{
    QString base;
    if (!xps || KX::Failed(xps->GetWebServerBase(base)))
        return QString();
    return QStringLiteral("%1/whatsnew?app=%2&version=%3&os=%4")
        .arg(base, encoded(QStringLiteral("pz5")), encoded(GetAppVersion()), encoded(getOsName()));
}

void pz4::SlotActionWhatsNew()
{
    OpenServicePage(tr("What's New"), WhatsNewUrl());
}

void pz4::OpenServicePage(const QString& title, const QString& address)
{
    if (address.isEmpty()) {
        showInfoDialog(title, tr("The service's address is not known yet, so its page cannot be shown."), this);
        return;
    }
    if (hasWebBrowser() && shellOpen(address))
        return;
    // The address stands whole, for the user to copy into a browser elsewhere.
    showInfoDialogWholeLines(
        title, tr("This desktop has no web browser to show the page. Its address is:\n%1").arg(address), this);
}

QSettings* pz4::settings()
{
    // A second view of the process's settings file: the store keeps its own behind its lock.
    if (!annotationSettings)
        annotationSettings = std::make_unique<QSettings>(settingsFileName(), settingsFormat());
    return annotationSettings.get();
}
