/*
 * Turns the signals of a KxEvent hub into short text lines that a test compares as a list. The
 * constructor connects one lambda per signal with the recorder as context, so queued deliveries
 * run on the recorder's own thread and `lines` needs no lock. A test lets the hub emit, then calls
 * Take on that thread, which runs the waiting deliveries and hands over what has gathered since
 * the last call.
 */
#pragma once

#include "session/kxevent.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QThread>

// Records every hub signal as one line, the way the main window receives them: through queued
// connections to an object on the test's thread.
class HubRecorder : public QObject
{
public:
    QStringList lines;
    QList<QThread*> emittingThreads;

    // With the default type nothing is recorded until the recorder's thread processes events. A
    // direct connection would append on whichever thread emits.
    explicit HubRecorder(KxEvent* hub, Qt::ConnectionType type = Qt::QueuedConnection)
    {
        const auto b = [](bool v) { return QString::number(int(v)); };
        // The lambdas below copy `b` and `add` because they outlive this constructor; the
        // connections end when the recorder is destroyed.
        const auto add = [this](const QString& line) {
            lines.append(line);
        };
        connect(hub, &KxEvent::SignalRunningAsAdmin, this, [=](bool a) { add("RunningAsAdmin " + b(a)); }, type);
        connect(hub, &KxEvent::SignalSslAvailable, this, [=](bool a) { add("SslAvailable " + b(a)); }, type);
        // The flags run together as digits, so (true, false, true) reads "Data 101".
        connect(hub, &KxEvent::SignalConnectedData, this,
                [=](bool c, bool o, bool e) { add("Data " + b(c) + b(o) + b(e)); }, type);
        connect(hub, &KxEvent::SignalConnectedVoip, this,
                [=](bool c, bool o, bool e) { add("Voip " + b(c) + b(o) + b(e)); }, type);
        connect(hub, &KxEvent::SignalConnectedCall, this, [=](bool c) { add("Call " + b(c)); }, type);
        connect(hub, &KxEvent::SignalSessionAccessCode, this, [=](const QString& t) { add("AccessCode " + t); }, type);
        connect(hub, &KxEvent::SignalSessionTitle, this, [=](const QString& t) { add("Title " + t); }, type);
        connect(hub, &KxEvent::SignalSessionDialInNumbers, this,
                [=](const QString& a, const QString& c) { add("DialIn " + a + ' ' + c); }, type);
        connect(hub, &KxEvent::SignalUnrecognizedMedia, this, [=] { add("UnrecognizedMedia"); }, type);
        connect(hub, &KxEvent::SignalCorruptMedia, this, [=](const QString& t) { add("CorruptMedia " + t); }, type);
        connect(hub, &KxEvent::SignalReBootRequired, this, [=](const QString& t) { add("ReBootRequired " + t); }, type);
        connect(hub, &KxEvent::SignalDriverDisabled, this, [=](const QString& t) { add("DriverDisabled " + t); }, type);
        connect(hub, &KxEvent::SignalDriverNotFound, this, [=](const QString& t) { add("DriverNotFound " + t); }, type);
        connect(hub, &KxEvent::SignalUsingDriver, this, [=](bool u) { add("UsingDriver " + b(u)); }, type);
        // Only the width is kept: an image 640 pixels wide reads "LocalBitmap 640", a null image
        // "LocalBitmap 0".
        connect(hub, &KxEvent::SignalLocalBitmap, this,
                [=](const QImage& i) { add(QStringLiteral("LocalBitmap %1").arg(i.width())); }, type);
        connect(hub, &KxEvent::SignalTryCloseWindow, this, [=] { add("TryCloseWindow"); }, type);
        connect(hub, &KxEvent::SignalChatReset, this, [=] { add("ChatReset"); }, type);
    }

    // Lets queued deliveries arrive; the store delivers before its setters return.
    QStringList Take()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The copy is made before the clear and stays intact after it; a second Take with nothing
        // new returns an empty list.
        QStringList taken = lines;
        lines.clear();
        return taken;
    }
};
