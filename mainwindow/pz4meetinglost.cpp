// A meeting whose data call ends without the user leaving it, and one that stops answering first.
#include "mainwindow/pz4.h"

#include "dialogs/login/login.h"
#include "panels/chatdockwidget.h"
#include "session/panoptixclient.h"

#include <QMessageBox>

#include <utility>

void pz4::SlotPXMeetingLost(const QString& accessCode, qint64 heardAt)
{
    // A moderator ended the meeting and said so already.
    if (std::exchange(meetingEndAnnounced, false))
        return;
    if (notAnsweringNotice)
        notAnsweringNotice->close();
    QString text = QStringLiteral("E2010906: ") + tr("The meeting was lost: the connection to its data server ended.");
    text += QLatin1Char('\n')
            + (accessCode.isEmpty() ? tr("To rejoin, join the meeting again with its access code.")
                                    : tr("To rejoin, join the meeting again with the access code %1.").arg(accessCode));
    // Lines sent after the server last answered may never have reached anybody.
    const QStringList unsent = ui.dockChat ? ui.dockChat->LinesSentSince(heardAt) : QStringList();
    if (!unsent.isEmpty()) {
        text += QStringLiteral("\n\n") + tr("These chat lines were not delivered:");
        for (const QString& line : unsent)
            text += QStringLiteral("\n    ") + line;
    }
    meetingLostNotice = ShowPassingNotice(tr("Meeting Lost"), text);
    // Whoever comes back to the start window finds the meeting's code there, to join it again.
    if (auto* window = qobject_cast<KX::Login*>(login.data()); window && !accessCode.isEmpty())
        window->offerAccessCode(accessCode);
}

void pz4::SlotPXMeetingAnswering(bool answering)
{
    if (notAnsweringNotice)
        notAnsweringNotice->close();
    if (answering) {
        SetStatusText(QString());
        return;
    }
    SetStatusText(tr("The meeting is not answering; waiting for it..."));
    notAnsweringNotice = ShowPassingNotice(tr("Meeting Not Answering"),
                      tr("The meeting has not answered for a minute. The client waits for it a little longer "
                         "before it gives the meeting up."));
}
