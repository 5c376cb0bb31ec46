/*
 * Turns engine events into lines of text, so that a test can check a sequence of calls by
 * comparing strings. Most overrides build a line from the event's name and its arguments and pass
 * it to Add, which stores it and then runs the hook. Log and ViewerInitialized go around Add, so
 * they leave no event line and don't run the hook. The text is fixed when the event arrives, so a
 * test that wants its own names for ids has to set them before.
 */
#pragma once

#include "engine/ipanoptixevents.h"

#include <QStringList>
#include <QUuid>

#include <functional>

// An IPanoptixEvents sink that writes each event as one line; ids are named through `name`.
class EventRecorder : public IPanoptixEvents
{
public:
    QStringList lines;
    // The viewer's diagnostic lines, kept apart from the events.
    QStringList logs;
    // Counts the calls, because the pointer below holds just the latest widget and would not show
    // a second call.
    int viewerInitialized = 0;
    // Borrowed from the latest ViewerInitialized call and null before the first; it is usable only
    // while that widget lives.
    QWidget* viewer = nullptr;
    // By default a null id reads "-" and any other reads "id", so ids that change from run to run
    // don't change the lines. A replacement must be callable, since an empty std::function throws
    // when an event uses it.
    std::function<QString(const QUuid&)> name = [](const QUuid& id) { return id.isNull() ? "-" : "id"; };
    // Runs inside the handler, after the event's line was noted: what a host does from there.
    std::function<void(const QString&)> onEvent;

    // Matches the start of a line, not the whole event name: "Connect" counts Connecting,
    // Connected and ConnectionFailed alike, and an empty prefix counts every line.
    int Count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& line : lines)
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
    QStringList Take()
    {
        QStringList taken;
        // The swap leaves the member empty, so the next call returns just the events since this
        // one. The logs and the viewer fields stay as they are.
        taken.swap(lines);
        return taken;
    }

    using H = KX::HRESULT;
    H Add(const QString& line)
    {
        lines.append(line);
        // The hook may call Take: the argument is the caller's string and not an element of the
        // list, so it stays valid. An event raised from within the hook gets its line after this
        // one.
        if (onEvent)
            onEvent(line);
        return KX::S_OK;
    }
    static QString B(bool b) { return b ? "1" : "0"; }

    H DisplayChanged(std::uint32_t w, std::uint32_t h, std::uint32_t b) override
    {
        return Add(QStringLiteral("DisplayChanged %1 %2 %3").arg(w).arg(h).arg(b));
    }
    H ROIChanged(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override
    {
        return Add(QStringLiteral("ROIChanged %1 %2 %3 %4").arg(l).arg(t).arg(r).arg(b));
    }
    H Incoming(const QUuid& c, const QString& n) override { return Add("Incoming " + name(c) + ' ' + n); }
    H Resolving() override { return Add("Resolving"); }
    H Connecting() override { return Add("Connecting"); }
    H Connected(const QUuid& c, bool e) override { return Add("Connected " + name(c) + ' ' + B(e)); }
    H Disconnected() override { return Add("Disconnected"); }
    H SharingSettingsClosed() override { return Add("SharingSettingsClosed"); }
    H StopPresentation() override { return Add("StopPresentation"); }
    H ConnectionFailed(std::int32_t code) override { return Add(QStringLiteral("ConnectionFailed %1").arg(code)); }
    H PresentationRequested(const QUuid& c, bool r) override { return Add("PresentationRequested " + name(c) + ' ' + B(r)); }
    H ControlRequested(const QUuid& c, bool r) override { return Add("ControlRequested " + name(c) + ' ' + B(r)); }
    H MediaRequested(const QUuid& c, std::uint32_t m, bool r) override
    {
        // The media value is written in hex without a prefix: 16 with a true flag gives
        // "MediaRequested id 10 1".
        return Add(QStringLiteral("MediaRequested %1 %2 %3").arg(name(c)).arg(m, 0, 16).arg(B(r)));
    }
    H MyStatusPresenter(bool a, bool b, bool c) override { return Add("MyStatusPresenter " + B(a) + ' ' + B(b) + ' ' + B(c)); }
    H PresentationVisible(bool v, bool m) override { return Add("PresentationVisible " + B(v) + ' ' + B(m)); }
    H PresentationGranted(const QUuid& c, bool g) override { return Add("PresentationGranted " + name(c) + ' ' + B(g)); }
    H ControlGranted(const QUuid& c, bool g) override { return Add("ControlGranted " + name(c) + ' ' + B(g)); }
    H MediaGranted(const QUuid& c, std::uint32_t m, bool g) override
    {
        return Add(QStringLiteral("MediaGranted %1 %2 %3").arg(name(c)).arg(m, 0, 16).arg(B(g)));
    }
    H RateControl(std::uint32_t r) override { return Add(QStringLiteral("RateControl %1").arg(r)); }
    // The second id is left out of the line. The name comes last, so blanks in it don't shift the
    // other fields.
    H ParticipantEnter(const QUuid& c, const QUuid&, std::int32_t t, const QString& n) override
    {
        return Add(QStringLiteral("ParticipantEnter %1 %2 %3").arg(name(c)).arg(t).arg(n));
    }
    H ParticipantLeave(const QUuid& c) override { return Add("ParticipantLeave " + name(c)); }
    H ServerCommandReceived(const QString& t, bool p) override { return Add("ServerCommandReceived " + B(p) + ' ' + t); }
    H ChatReceived(const QUuid& c, const QString& t, bool p) override
    {
        return Add("ChatReceived " + name(c) + ' ' + B(p) + ' ' + t);
    }
    // Notes the length of the data and not its bytes, and drops the number: three bytes from a
    // null id with a false flag give "WhiteboardDataReceived - 0 3".
    H WhiteboardDataReceived(const QUuid& c, std::uint32_t, const QByteArray& d, bool p) override
    {
        return Add(QStringLiteral("WhiteboardDataReceived %1 %2 %3").arg(name(c), B(p)).arg(d.size()));
    }
    H ClientCommandReceived(const QUuid& c, const QString& t, bool p) override
    {
        return Add("ClientCommandReceived " + name(c) + ' ' + B(p) + ' ' + t);
    }
    H EndOfPresentation() override { return Add("EndOfPresentation"); }
    H PausePresentation() override { return Add("PausePresentation"); }
    // The answer is stored before Add runs, so it is already set while the hook executes. The
    // pointer must not be null.
    H QueryOption(std::uint32_t* v) override { *v = 0; return Add("QueryOption"); }
    H UnrecognizedMedia() override { return Add("UnrecognizedMedia"); }
    H CorruptMedia(const QString& t) override { return Add("CorruptMedia " + t); }
    H ReBootRequired(const QString& t) override { return Add("ReBootRequired " + t); }
    H DriverDisabled(const QString& t) override { return Add("DriverDisabled " + t); }
    H DriverNotFound(const QString& t) override { return Add("DriverNotFound " + t); }
    H UsingDriver(bool on) override { return Add("UsingDriver " + B(on)); }
    H LocalBitmap(const QImage&) override { return Add("LocalBitmap"); }
    H TryCloseWindow() override { return Add("TryCloseWindow"); }
    H ChatReset() override { return Add("ChatReset"); }
    H Log(const QString& t) override
    {
        logs.append(t);
        return KX::S_OK;
    }
    H ViewerInitialized(QWidget* widget) override
    {
        ++viewerInitialized;
        viewer = widget;
        return KX::S_OK;
    }
};
