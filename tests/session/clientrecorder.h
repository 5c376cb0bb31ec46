#pragma once

#include "session/panoptixclient.h"
#include "tests/session/hubrecorder.h"

#include <QUuid>

// Records the client's public signals the way the main window receives them (queued), in one log
// with the state store's hub signals. Call ids are written as "own", "peer" or "-".
class ClientRecorder : public HubRecorder
{
public:
    QUuid own;
    QUuid peer;

    // Ids stay as they came until Take, so the own id may be learnt after the events that carry it.
    static QString Id(const QString& text) { return text; }

    QStringList Take()
    {
        QStringList taken = HubRecorder::Take();
        for (QString& line : taken) {
            line.replace(PanoptixClient::CallIdText(QUuid()), QStringLiteral("-"));
            if (!own.isNull())
                line.replace(PanoptixClient::CallIdText(own), QStringLiteral("own"));
            if (!peer.isNull())
                line.replace(PanoptixClient::CallIdText(peer), QStringLiteral("peer"));
        }
        return taken;
    }

    ClientRecorder(PanoptixClient* client, KxEvent* hub) : HubRecorder(hub)
    {
        const auto q = Qt::QueuedConnection;
        const auto b = [](bool v) { return QString::number(int(v)); };
        const auto add = [this](const QString& line) { lines.append(line); };
        using C = PanoptixClient;
        connect(client, &C::SignalResolving, this, [=] { add("Resolving"); }, q);
        connect(client, &C::SignalConnecting, this, [=] { add("Connecting"); }, q);
        connect(client, &C::SignalConnected, this,
                [=](const QString& id, bool e) { add("Connected " + Id(id) + ' ' + b(e)); }, q);
        connect(client, &C::SignalDisconnected, this, [=] { add("Disconnected"); }, q);
        connect(client, &C::SignalConnectionFailed, this,
                [=](EPz4Result r, const QString& reason) {
                    add(QStringLiteral("ConnectionFailed %1 %2").arg(int(r)).arg(reason.isNull() ? "null" : reason));
                },
                q);
        connect(client, &C::SignalIncoming, this, [=](const QString& id, const QString& n) { add("Incoming " + Id(id) + ' ' + n); }, q);
        connect(client, &C::SignalParticipantEnter, this,
                [=](const QString& call, const QString& cl, ETerminalType t, const QString& name) {
                    add(QStringLiteral("ParticipantEnter %1 %2 %3 %4").arg(Id(call), cl.isEmpty() ? "-" : "client").arg(int(t)).arg(name));
                },
                q);
        connect(client, &C::SignalParticipantLeave, this, [=](const QString& id) { add("ParticipantLeave " + Id(id)); }, q);
        connect(client, &C::SignalPresentationRequested, this,
                [=](const QString& id, bool r) { add("PresentationRequested " + Id(id) + ' ' + b(r)); }, q);
        connect(client, &C::SignalControlRequested, this,
                [=](const QString& id, bool r) { add("ControlRequested " + Id(id) + ' ' + b(r)); }, q);
        connect(client, &C::SignalPresentationGranted, this,
                [=](const QString& id, bool g) { add("PresentationGranted " + Id(id) + ' ' + b(g)); }, q);
        connect(client, &C::SignalControlGranted, this,
                [=](const QString& id, bool g) { add("ControlGranted " + Id(id) + ' ' + b(g)); }, q);
        connect(client, &C::SignalMediaRequested, this,
                [=](const QString& id, quint32 m, bool r) { add(QStringLiteral("MediaRequested %1 %2 %3").arg(Id(id)).arg(m, 0, 16).arg(b(r))); }, q);
        connect(client, &C::SignalMediaGranted, this,
                [=](const QString& id, quint32 m, bool g) { add(QStringLiteral("MediaGranted %1 %2 %3").arg(Id(id)).arg(m, 0, 16).arg(b(g))); }, q);
        connect(client, &C::SignalPresentationInformation, this,
                [=](bool s, bool h, bool p, bool ing) { add("PresentationInformation " + b(s) + b(h) + b(p) + b(ing)); }, q);
        connect(client, &C::SignalLockStatus, this, [=](bool l) { add("LockStatus " + b(l)); }, q);
        connect(client, &C::SignalServerCommandReceived, this,
                [=](const QString& c, bool p) { add("ServerCommand " + c + ' ' + b(p)); }, q);
        connect(client, &C::SignalChatReceived, this,
                [=](const QString& id, const QString& t, bool p) { add("Chat " + Id(id) + ' ' + b(p) + ' ' + t); }, q);
        connect(client, &C::SignalClientCommandReceived, this,
                [=](const QString& id, const QString& t, bool p) { add("ClientCommand " + Id(id) + ' ' + b(p) + ' ' + t); }, q);
        connect(client, &C::SignalWhiteboardDataReceived, this,
                [=](const QString& id, quint32 ch, const QByteArray& d, bool p) {
                    add(QStringLiteral("Whiteboard %1 %2 %3 %4").arg(Id(id)).arg(ch).arg(d.size()).arg(b(p)));
                },
                q);
        connect(client, &C::SignalDisplayChanged, this,
                [=](quint32 x, quint32 y, quint32 bpp) { add(QStringLiteral("DisplayChanged %1 %2 %3").arg(x).arg(y).arg(bpp)); }, q);
        connect(client, &C::SignalPausePresentation, this, [=] { add("PausePresentation"); }, q);
        connect(client, &C::SignalMyStatusPresenter, this,
                [=](bool a, bool c, bool d) { add("MyStatusPresenter " + b(a) + b(c) + b(d)); }, q);
        connect(client, &C::SignalPresentationVisible, this,
                [=](bool v, bool m) { add("PresentationVisible " + b(v) + b(m)); }, q);
        connect(client, &C::SignalRateControl, this, [=](quint32 r) { add(QStringLiteral("RateControl %1").arg(r)); }, q);
    }
};
