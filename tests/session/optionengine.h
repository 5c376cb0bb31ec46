/*
 * Stands in for the engine where a test checks which option call a client makes, with which
 * arguments, and what it does with the reply. Each override builds one line and passes it through
 * the private Log overloads to the base's locked list, then returns `answer`; getters fill their
 * out parameter first. A test sets `answer`, `flag` and `number` beforehand, runs the client, and
 * reads the lines with the public Log(). Those three fields have no lock, so they should be
 * changed only while no other thread is calling the engine.
 */
#pragma once

#include "tests/session/scriptedpanoptixbase.h"

#include "engine/ipanoptixevents.h"

#include <QRect>

// An engine that writes every option, text and playback call with its arguments ("SetScaled 1",
// "SendCommand <call> <text>") and answers `answer`; getters write `flag` or `number` first.
// Call ids are written as "-" (null) or "peer" (kPeer).
class OptionEngine : public ScriptedPanoptixBase
{
public:
    // The id is built once, on first use. A test passes it as the call id, and Id recognises it by
    // value and writes "peer".
    static const QUuid& Peer()
    {
        static const QUuid peer(QStringLiteral("{6f1c2d3e-0000-4000-8000-00000000c003}"));
        return peer;
    }

    // Starts as a success code that differs from S_OK, so a test can tell an engine reply that was
    // passed on from a plain S_OK. Set it to an error code to make nearly all the calls below
    // fail; they are still logged.
    HRESULT answer = KX::S_FALSE;
    // Shared by the overridden bool getters, so one assignment changes the reply of all of them at
    // once.
    bool flag = true;
    int number = 6;
    // The last sink set, null once it is cleared. It is not owned, so a test may raise events
    // through it only while the sink object lives.
    IPanoptixEvents* sink = nullptr;

    // The comma operators run from left to right: store the sink, log the call, return S_OK. This
    // call, Start and Stop ignore `answer`, so a client can be set up even when the option calls
    // are told to fail.
    HRESULT SetEventSink(IPanoptixEvents* s) override { return sink = s, Log("SetEventSink"), KX::S_OK; }
    HRESULT Start() override { return Log("Start"), KX::S_OK; }
    HRESULT Stop() override { return Log("Stop"), KX::S_OK; }

    HRESULT SendCommand(const QUuid& call, const QString& text) override { return Log("SendCommand " + Id(call) + ' ' + text); }
    HRESULT SendChat(const QUuid& call, const QString& text) override { return Log("SendChat " + Id(call) + ' ' + text); }
    // The bytes are read as Latin-1, one character per byte. Sending "ab" to Peer() with `hello`
    // true logs "SendData peer ab 1".
    HRESULT SendData(const QUuid& call, const QByteArray& data, bool hello) override
    {
        return Log(QStringLiteral("SendData %1 %2 %3").arg(Id(call), QString::fromLatin1(data)).arg(int(hello)));
    }

    HRESULT HangUp() override { return Log("HangUp"); }
    // The two results are opposites: with `flag` true the first is true and the second false, so a
    // caller that swaps them is noticed.
    HRESULT GetPresentationVisible(bool* v, bool* m) override { return *v = flag, *m = !flag, Log("GetPresentationVisible"); }
    HRESULT IsDriverInstalled(bool* out) override { return Out(out, "IsDriverInstalled"); }
    HRESULT IsDriverPermitted(bool* out) override { return Out(out, "IsDriverPermitted"); }
    HRESULT CanPresent(bool* out) override { return Out(out, "CanPresent"); }
    HRESULT IsDriverAvailable(bool* out) override { return Out(out, "IsDriverAvailable"); }
    HRESULT IsWhiteboardShared(bool* out) override { return Out(out, "IsWhiteboardShared"); }
    HRESULT ShareWhiteboardRegion(const QRect& r) override
    {
        // QRect(10, 20, 300, 200) is logged as "ShareWhiteboardRegion 10 20 300 200": position
        // first, then size rather than the far corner.
        return Log(QStringLiteral("ShareWhiteboardRegion %1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    }
    HRESULT GetFullScreen(bool* out) override { return Out(out, "GetFullScreen"); }
    HRESULT SetFullScreen(bool on) override { return Log("SetFullScreen", on); }
    HRESULT IsScaled(bool* out) override { return Out(out, "IsScaled"); }
    HRESULT SetScaled(bool on) override { return Log("SetScaled", on); }
    HRESULT GetClipboard(bool* out) override { return Out(out, "GetClipboard"); }
    HRESULT SetClipboard(bool on) override { return Log("SetClipboard", on); }
    HRESULT GetAutoRecord(bool* out) override { return Out(out, "GetAutoRecord"); }
    HRESULT SetAutoRecord(bool on) override { return Log("SetAutoRecord", on); }
    HRESULT GetAllowRecord(bool* out) override { return Out(out, "GetAllowRecord"); }
    HRESULT SetAllowRecord(bool on) override { return Log("SetAllowRecord", on); }
    HRESULT GetUsePev(bool* out) override { return Out(out, "GetUsePev"); }
    HRESULT SetUsePev(bool on) override { return Log("SetUsePev", on); }
    HRESULT GetUseJp2k(bool* out) override { return Out(out, "GetUseJp2k"); }
    HRESULT SetUseJp2k(bool on) override { return Log("SetUseJp2k", on); }
    HRESULT GetUseDriver(bool* out) override { return Out(out, "GetUseDriver"); }
    HRESULT SetUseDriver(bool on) override { return Log("SetUseDriver", on); }
    HRESULT GetPevLevels(int* out) override { return Out(out, "GetPevLevels"); }
    HRESULT SetPevLevels(int v) override { return Log("SetPevLevels", v); }
    HRESULT GetQualityMask(int* out) override { return Out(out, "GetQualityMask"); }
    HRESULT SetForcedLowQuality(int v) override { return Log("SetForcedLowQuality", v); }
    HRESULT GetEffectiveQuality(int* out) override { return Out(out, "GetEffectiveQuality"); }
    HRESULT SetQuality(int v) override { return Log("SetQuality", v); }
    HRESULT GetShowMe(bool* out) override { return Out(out, "GetShowMe"); }
    HRESULT HideMe(bool on) override { return Log("HideMe", on); }
    HRESULT SetAutoRemote(bool on) override { return Log("SetAutoRemote", on); }
    // The call becomes part of the name and the decision follows it, as in "GrantControl peer 1".
    HRESULT GrantControl(const QUuid& call, bool grant) override { return Log("GrantControl " + Id(call), grant); }
    HRESULT GetCaptureStatus() override { return Log("GetCaptureStatus"); }
    // The window number is logged but does not affect the reply, which is `flag` for any window.
    HRESULT IsWindowShared(int w, bool* out) override { return *out = flag, Log("IsWindowShared", w); }
    // The window is formatted into the name first, then the two-argument Log adds the state:
    // hiding window 7 reads "SetWindowHidden 7 1".
    HRESULT SetWindowHidden(int w, bool on) override { return Log(QStringLiteral("SetWindowHidden %1").arg(w), on); }
    HRESULT IsWindowHidden(int w, bool* out) override { return *out = flag, Log("IsWindowHidden", w); }
    HRESULT SetWindowUnhidden(int w, bool on) override { return Log(QStringLiteral("SetWindowUnhidden %1").arg(w), on); }
    HRESULT GetUserData(int* out) override { return Out(out, "GetUserData"); }
    HRESULT SetUserData(int v) override { return Log("SetUserData", v); }
    // Each out parameter gets a fixed value of its own, independent of `flag` and `number`, so a
    // caller that mixes two of them up is noticed. None of the five pointers may be null.
    HRESULT GetProxy(int* type, QString* host, quint16* port, QString* user, QString* password) override
    {
        *type = 2, *host = QStringLiteral("proxy.example"), *port = 3128, *user = QStringLiteral("u");
        *password = QStringLiteral("p");
        return Log("GetProxy");
    }
    HRESULT SetWasRecorded(bool on) override { return Log("SetWasRecorded", on); }
    HRESULT SetPlayDuration(qint64 v) override { return Log(QStringLiteral("SetPlayDuration %1").arg(v)); }
    HRESULT SetDedicatedRecorder(bool on) override { return Log("SetDedicatedRecorder", on); }
    HRESULT Play(bool on) override { return Log("Play", on); }
    HRESULT Pause(bool on) override { return Log("Pause", on); }
    HRESULT PlayFast(bool on) override { return Log("PlayFast", on); }
    HRESULT JumpTo(int v) override { return Log("JumpTo", v); }
    HRESULT Jump(bool on) override { return Log("Jump", on); }
    HRESULT GetDuration() override { return Log("GetDuration"); }
    HRESULT PlayChat(bool on) override { return Log("PlayChat", on); }
    HRESULT SetTitle(const QString& title) override { return Log("SetTitle " + title); }

    // Without arguments Log reads instead of writing, and returns a copy taken under the base's
    // lock.
    QStringList Log() const { return ScriptedPanoptixBase::Calls(); }

private:
    // An id that is neither null nor Peer() is written out in full, so a call sent to an
    // unexpected target shows in the line.
    static QString Id(const QUuid& call)
    {
        return call.isNull() ? QStringLiteral("-") : call == Peer() ? QStringLiteral("peer") : call.toString();
    }
    // The temporary byte array lives until Called returns, which is long enough because Called
    // copies the text. The E_NOTIMPL from Called is dropped in favour of `answer`.
    HRESULT Log(const QString& line)
    {
        Called(line.toUtf8().constData());
        return answer;
    }
    // Bool and int arguments convert to qint64 here, so true is written as 1 and false as 0.
    HRESULT Log(const QString& name, qint64 value) { return Log(QStringLiteral("%1 %2").arg(name).arg(value)); }
    // The type of the out pointer picks this overload or the next, and with it `flag` or `number`.
    // The value is written even when `answer` is an error; the pointer must not be null.
    HRESULT Out(bool* out, const char* name) { return *out = flag, Log(QLatin1String(name)); }
    HRESULT Out(int* out, const char* name) { return *out = number, Log(QLatin1String(name)); }
};
