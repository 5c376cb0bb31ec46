// Actions that lead into a meeting or to help: the guest prompt, playing a recording by its
// number, inviting to the current meeting, the support page and the one-time hints.
#include "mainwindow/pz4.h"

#include "app/launchname.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"
#include "prefs/setup.h"
#include "qml/kxsessionoptions.h"
#include "server/xps.h"
#include "session/panoptixclient.h"
#include "sessions/dialogguestprompt.h"
#include "voip/pzphone.h"

#include "core/desktop/fileutils.h"
#include "core/services/settingsstore.h"

#include <QInputDialog>
#include <QUrl>
#include <QWhatsThis>

namespace {

const char* const kSessionButtonCount = "count_sessionButton";
const char* const kHostDataCount = "count_hostData";
// The service whose support page has its own address.
const char* const kTechSupportHost = "wrenfield";

} // namespace

void pz4::SlotGuestPrompt()
{
    if (!guestPrompt)
        return;
    const bool accepted = guestPrompt->Prepare(guestAccessCode);
    guestPrompt->hide();
    if (!accepted)
        return;
    nextDialVoice = false;
    pendingDialString = guestPrompt->AccessCode();
    pendingDialSource = DialSource::Outside;
    if (guestPrompt->IsFrequentGuest())
        Setup::EnableLinkAutoShare();
    SetAccountAlias(guestPrompt->DisplayName());
    SetAccountEmail(guestPrompt->EMail());
    QTimer::singleShot(kGuestDialMs, this, &pz4::SlotDialNow);
}

void pz4::SlotActionPlay_Recording()
{
    bool accepted = false;
    const QString number = QInputDialog::getText(this, tr("Playback Recording"),
                                                 tr("Please enter the 8 digit Playback number:"), QLineEdit::Normal,
                                                 QString(), &accepted);
    if (!accepted)
        return;
    auto* options = qobject_cast<KX::KxSessionOptions*>(FindQmlObject(QStringLiteral("sessionOptions"),
                                                                       "KX::KxSessionOptions"));
    if (!options)
        return;
    options->startGuestSession(number, accountInfo.username, accountInfo.eMail, QString());
}

void pz4::SlotActionInvite()
{
    QString code;
    QString description;
    const bool inMeeting =
        (client && client->HasData() && client->IsConnected()) || (phone && phone->IsCallActive(-1));
    if (inMeeting && client) {
        code = client->AccessCode();
        QList<CPlannedSession> sessions;
        GetPlannedSessions(sessions);
        for (const CPlannedSession& session : qAsConst(sessions)) {
            if (!code.isEmpty() && session.accessCode == code) {
                description = QStringLiteral("\"%1\" (%2)").arg(session.name, session.accessCode);
                break;
            }
        }
    }
    NewInvitationWizard(description, code);
}

QString pz4::GetWebServerBase() const
{
    QString base;
    if (xps)
        xps->GetWebServerBase(base);
    return base;
}

void pz4::SlotActionLiveSupport()
{
    const QString base = GetWebServerBase();
    const QString page = base.contains(QLatin1String(kTechSupportHost), Qt::CaseInsensitive)
                             ? QStringLiteral("/tech-support")
                             : QStringLiteral("/support");
    OpenServicePage(tr("Live Support"), base.isEmpty() ? QString() : base + page);
}

void pz4::SlotShowHelp_SessionButton()
{
    settingsSetValue(QLatin1String(kSessionButtonCount),
                     settingsGetInt(QLatin1String(kSessionButtonCount), 0, false) + 1);
}

void pz4::SlotShowHelp_ParticipantList()
{
    if (!accountInfo.isHost)
        return;
    const bool inMeeting =
        (client && client->HasData() && client->IsConnected()) || (phone && phone->IsCallActive(-1));
    if (!inMeeting)
        return;
    const int count = settingsGetInt(QLatin1String(kHostDataCount), 0, false) + 1;
    settingsSetValue(QLatin1String(kHostDataCount), count);
    if (count > kParticipantHintTimes)
        return;
    if (QWidget* dock = ui.dockParticipants) {
        // The QML interface keeps the dock hidden and lays its list into the sidebar, where the
        // list stands already (though not shown yet) when the call has just started: the hint
        // points at the list where the user sees it.
        QWidget* shown = !dock->isVisible() && ui.listParticipants ? static_cast<QWidget*>(ui.listParticipants) : dock;
        QWhatsThis::showText(shown->mapToGlobal(QPoint(0, 0)), dock->whatsThis(), shown);
        QTimer::singleShot(kHelpHintMs, this, &pz4::SlotHideHelp);
    }
}
