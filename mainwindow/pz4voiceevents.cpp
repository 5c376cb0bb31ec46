// What the window does with the phone's and the network monitor's news: reports to the service,
// internet availability, a dropped voice leg, an offered call, and the voice-mail box.
#include "mainwindow/pz4.h"

#include "panels/kxlineedit.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "voip/pzphone.h"
#include "voip/ui/incomingdialog.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

const char* const kVoiceMailBox = "8500";

} // namespace

void pz4::SlotInternetAvailable(bool available)
{
    // The monitor's first report is the state at start, not a change: the deferred start tests
    // the network itself, and a second test beside it would only race with it.
    if (!internetStateKnown) {
        internetStateKnown = true;
        internetAvailable = available;
        return;
    }
    if (available == internetAvailable)
        return;
    internetAvailable = available;
    if (ui.btnDial) {
        ui.btnDial->setEnabled(true);
        ui.btnDial->setToolTip(tr("Press to Dial"));
    }
    if (ui.editNumber)
        ui.editNumber->setReadOnly(false);
    if (!available) {
        SetStatusText(tr("Network cable unplugged"));
        return;
    }
    SetStatusText(QString());
    if (setup)
        setup->ScheduleNetworkInit(false, kDialNowMs);
    SendEvent({{QStringLiteral("reason"), QStringLiteral("internetavailable")}});
}

void pz4::SlotReDial()
{
    SendEvent({{QStringLiteral("reason"), QStringLiteral("voicedropped")}});
    const QString link = QStringLiteral("%1/kb?id=E2010907&locationid=%2&version=%3&os=%4")
                             .arg(Setup::GetWebServerUrl(), EncodedLocationId(),
                                  QString::fromLatin1(QUrl::toPercentEncoding(GetAppVersion())),
                                  QString::fromLatin1(QUrl::toPercentEncoding(getOsVersionString())));
    QMessageBox* box = showMessageBoxWithLogo(
        QStringLiteral("PZ5"),
        tr("Your Voice connection has dropped unexpectedly. Please follow this link for additional information on "
           "how to resolve your issue:\n<a href='%1'>Click here.</a>")
            .arg(link.toHtmlEscaped()),
        this, false, QMessageBox::Warning, QMessageBox::Ok, false, Qt::RichText);
    // Shown, not waited for: the voice stack's next event must not run inside this one.
    connect(box, &QMessageBox::finished, box, [box] {
        dialogParentRemove(box);
        box->deleteLater();
    });
}

QString pz4::IncomingCallTitle(const QString& remoteName, const QString& remoteNumber, const QString& localName,
                               const QString& localNumber)
{
    QString title = tr("InComing Call");
    if (!remoteName.isEmpty() || !remoteNumber.isEmpty())
        title += QLatin1Char(' ') + tr("from");
    if (!remoteName.isEmpty())
        title += QStringLiteral(" '%1'").arg(remoteName);
    if (!remoteNumber.isEmpty())
        title += QStringLiteral(" [%1 %2]").arg(tr("caller-id"), remoteNumber);
    if (!localName.isEmpty() || !localNumber.isEmpty())
        title += QLatin1Char(' ') + tr("to");
    if (!localName.isEmpty())
        title += QStringLiteral(" '%1'").arg(localName);
    if (!localNumber.isEmpty())
        title += QStringLiteral(" [%1]").arg(localNumber);
    return title;
}

void pz4::SlotVoipInRinging(int call, bool ringing, const QString& remoteName, const QString& remoteNumber,
                            const QString& localName, const QString& localNumber)
{
    const QString title = IncomingCallTitle(remoteName, remoteNumber, localName, localNumber);
    // A data session is up once its channel is: the state store keeps that for every part.
    if (stateEngine && stateEngine->IsConnected(PanoptixClient::kDataChannel)) {
        LogWindow::Log(QStringLiteral("&&& ") + tr("Busy") + QLatin1Char(' ') + title, 0);
        if (phone)
            phone->SendBusy(call);
        return;
    }
    StoreLastIncomingNumber(remoteNumber, title);
    if (ui.btnAccept)
        ui.btnAccept->setEnabled(ringing);
    // Only calls the voice layer let through reach here; answering them unasked stays opt-in.
    if (Pref::GetBool(QStringLiteral("pref_autoAnswer"), true)) {
        GetIncomingDialog()->SetCallId(call);
        if (ringing)
            SlotActionAcceptCall(call);
        return;
    }
    GetIncomingDialog()->ShowCall(call, ringing, remoteName, remoteNumber, localName, localNumber);
}

void pz4::SlotVoiceMailMenu(QToolButton* button, const QPoint&)
{
    // Not run in a loop of its own: a call's or the session's events while it is open would run
    // inside the click that opened it.
    auto* menu = new QMenu(tr("Voice Mail Menu"), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QToolButton> owner(button);
    if (button) {
        button->setFocusProxy(menu);
        button->setDown(false);
    }
    QAction* entry = menu->addAction(tr("My Voice Mail (%1 new %2)")
                                         .arg(newVoiceMailCount)
                                         .arg(newVoiceMailCount == 1 ? texts.voicemail : texts.voicemails));
    entry->setData(QString::fromLatin1(kVoiceMailBox));
    connect(menu, &QMenu::aboutToHide, this, [owner] {
        if (owner)
            owner->setFocusProxy(nullptr);
    });
    connect(menu, &QMenu::triggered, this, [this](QAction* chosen) {
        Dial(chosen->data().toString(), true, false, false, DialSource::Local);
    });
    menu->popup(QCursor::pos());
}

void pz4::SlotActionVoicemail(bool)
{
    Dial(QString::fromLatin1(kVoiceMailBox), true, false, false, DialSource::Local);
}

// The least of the incoming-call services these slots stand on.

InComingDialog* pz4::GetIncomingDialog()
{
    if (!incomingDialog) {
        incomingDialog = new InComingDialog(this);
        connect(incomingDialog, &InComingDialog::SignalAcceptCall, this, &pz4::SlotActionAcceptCall);
    }
    return incomingDialog;
}
