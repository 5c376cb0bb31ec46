// Watching the data call's link: a far end that stops answering, and a call that ends without
// this client hanging up.
#include "session/panoptixclient.h"

#include "core/services/logwindow.h"
#include "engine/ipanoptix.h"

#include <QDateTime>

// Polls the engine for how long the far end has been silent and signals only when it crosses the
// limit in either direction. StartLinkWatch resets the flags for each call; the timer then drives
// WatchLink, which keeps lastHeardAt as the present time minus the silence.
void PanoptixClient::StartLinkWatch()
{
    bHangUpRequested = false;
    bNotAnswering = false;
    lastHeardAt = QDateTime::currentMSecsSinceEpoch();
    if (!linkTimer.isActive()) {
        linkTimer.setInterval(kLinkWatchMs);
        connect(&linkTimer, &QTimer::timeout, this, &PanoptixClient::WatchLink, Qt::UniqueConnection);
        linkTimer.start();
    }
}

bool PanoptixClient::StopLinkWatch()
{
    // One last reading, so that lastHeardAt is current when QEventDisconnected reports a lost
    // meeting.
    WatchLink();
    linkTimer.stop();
    const bool lost = !bHangUpRequested;
    bHangUpRequested = false;
    bNotAnswering = false;
    return lost;
}

void PanoptixClient::WatchLink()
{
    qint64 silence = 0;
    if (!pEngine || pEngine->GetPeerSilence(&silence) != KX::S_OK)
        return;
    lastHeardAt = QDateTime::currentMSecsSinceEpoch() - silence;
    const bool answering = silence < kNotAnsweringMs;
    if (answering == !bNotAnswering)
        return;
    bNotAnswering = !answering;
    LogWindow::Log(answering ? QStringLiteral("Data: The meeting answers again")
                             : QStringLiteral("Data: The meeting has not answered for %1 s").arg(silence / 1000),
                   0);
    emit SignalMeetingAnswering(answering);
}
