#pragma once

#include "tests/whiteboard/wbstreamsupport.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/window/sharedwhiteboard.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QObject>
#include <QUuid>

#include <functional>

namespace KxTest {

// The whiteboard window's host as the main window is to it: the call state and the session's blocks
// come in as signals, the window's packets and role requests are kept; who presents and moderates
// are plain fields.
class WindowHost : public QObject, public FixedRoles
{
    Q_OBJECT

public:
    struct Packet
    {
        QByteArray bytes;
        bool hello;
    };
    QList<Packet> sent;
    // Where sent packets go besides the list: the session of a real call.
    std::function<void(const QByteArray&, bool)> onSend;
    QList<bool> presenterRequests;
    int forcedGrants = 0;

    void callState(bool connected, bool moderator, bool hasPresenter, bool presenter)
    {
        emit SignalWhiteboardCallState(connected, moderator, hasPresenter, presenter);
    }
    void deliver(const QUuid& sender, const QByteArray& bytes, quint32 channel = 0)
    {
        emit SignalWhiteboardPacketReceived(sender, channel, bytes);
    }

    // Every message the window sent, one line each, in the receiver log's words.
    QStringList messages() const
    {
        QByteArray all;
        for (const Packet& p : sent)
            all += p.bytes;
        return decode(all);
    }
    static QStringList decode(const QByteArray& bytes)
    {
        CallLog log;
        KX::WbSave2Array reader(nullptr, bytes);
        reader.startReading(&log);
        reader.readArray();
        return log.calls;
    }

public slots:
    void SlotWhiteboardPacketSend(const QByteArray& bytes, bool hello)
    {
        sent.append({bytes, hello});
        if (onSend)
            onSend(bytes, hello);
    }
    void SlotWhiteboardRequestPresenter(bool request) { presenterRequests << request; }
    void SlotWhiteboardForceGrantPresenter() { ++forcedGrants; }

signals:
    void SignalWhiteboardCallState(bool connected, bool moderator, bool hasPresenter, bool presenter);
    void SignalWhiteboardRequestPresenterResponse(bool granted);
    void SignalWhiteboardPacketReceived(const QUuid& sender, quint32 channel, const QByteArray& bytes);
};

// A window wired to a host and set up, as the main window makes it.
struct HostedWindow
{
    QWidget hostWidget;
    WindowHost host;
    KX::SharedWhiteBoard window{&hostWidget, 0, QStringLiteral("9.1.0")};

    HostedWindow()
    {
        window.connectToHost(&host);
        window.initialize();
    }
    KX::Document* slide() { return window.currentDocument(); }
};

} // namespace KxTest
