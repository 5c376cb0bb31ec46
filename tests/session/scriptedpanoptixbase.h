/*
 * Supplies a complete IPanoptix that does no work, so a test engine can be instantiated after
 * overriding only what its case needs. Operations go through Called, which appends their name to a
 * list under a mutex and yields E_NOTIMPL; Calls hands the test a copy of that list. An override
 * that wants its call in the list has to invoke Called itself. Lifetime follows the reference
 * count: the creator starts with one reference, and the Release that brings the count to zero
 * deletes the object.
 */
#pragma once

#include "engine/ipanoptix.h"

#include <QMutex>
#include <QStringList>

#include <atomic>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// An engine whose every operation only records its name and answers E_NOTIMPL; a test overrides
// the few operations its case needs. It counts references like the real engine.
class ScriptedPanoptixBase : public IPanoptix
{
public:
    // Virtual, so that `delete this` in Release also destroys the members of the derived test
    // engine.
    virtual ~ScriptedPanoptixBase() = default;

    // No interface is ever handed out: `out` is set to null if given, and the reference count
    // stays as it is.
    HRESULT QueryInterface(const KX::IID&, void** out) override
    {
        if (out)
            *out = nullptr;
        return KX::E_NOINTERFACE;
    }
    // Returns the new count. The counter is atomic, so references may be taken and dropped on
    // different threads.
    std::int32_t AddRef() override { return ++m_refs; }
    // An engine whose count can reach zero must have been created with new, because the last
    // Release deletes it.
    std::int32_t Release() override
    {
        // The result is kept in a local because m_refs is gone after the delete. Deciding on this
        // value, instead of reading the counter again, also means that of two threads releasing at
        // once only one sees zero.
        const std::int32_t left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

    // The copy is taken under the lock, so a test can look at the list while other threads are
    // still calling the engine.
    QStringList Calls() const
    {
        QMutexLocker lock(&m_callsMutex);
        return m_calls;
    }

    // Apart from GetPeerSilence, the operations from here on ignore their parameters: out values
    // keep what the caller put there, and E_NOTIMPL is the sign not to use them. The parameter
    // names only document the call, which is why the unused-parameter warning is switched off
    // around the class.
    HRESULT Start() override { return Called("Start"); }
    HRESULT Stop() override { return Called("Stop"); }
    HRESULT RestartCapture() override { return Called("RestartCapture"); }
    // The sink is not kept, so this base cannot raise events. An engine that should raise them
    // overrides this and stores the pointer, as ScriptedEngine does.
    HRESULT SetEventSink(IPanoptixEvents* sink) override { return Called("SetEventSink"); }
    HRESULT Reserved7() override { return Called("Reserved7"); }
    HRESULT GetDisplayName(QString* out) override { return Called("GetDisplayName"); }
    // Only the operation's name is recorded, so two calls with different texts leave identical
    // entries. A case that cares about arguments needs an override that writes them, as in
    // OptionEngine.
    HRESULT SetDisplayName(const QString& name) override { return Called("SetDisplayName"); }
    HRESULT GetPassword(QString* out) override { return Called("GetPassword"); }
    HRESULT SetPassword(const QString& password) override { return Called("SetPassword"); }
    HRESULT GetShareTarget(QString* out) override { return Called("GetShareTarget"); }
    HRESULT SetShareTarget(const QString& target) override { return Called("SetShareTarget"); }
    HRESULT GetPresenterTitle(QString* out) override { return Called("GetPresenterTitle"); }
    HRESULT SetPresenterTitle(const QString& title) override { return Called("SetPresenterTitle"); }
    HRESULT GetHost(QString* out) override { return Called("GetHost"); }
    HRESULT SetHost(const QString& host) override { return Called("SetHost"); }
    HRESULT GetPort(quint16* out) override { return Called("GetPort"); }
    HRESULT SetPort(quint16 port) override { return Called("SetPort"); }
    HRESULT GetUseSsl(bool* out) override { return Called("GetUseSsl"); }
    HRESULT SetUseSsl(bool on) override { return Called("SetUseSsl"); }
    HRESULT GetProxy(int* type, QString* host, quint16* port, QString* user, QString* password) override { return Called("GetProxy"); }
    HRESULT SetProxy(int type, const QString& host, quint16 port, const QString& user, const QString& password) override { return Called("SetProxy"); }
    // No connection is attempted; the caller gets the failure at once, on its own thread.
    HRESULT Connect() override { return Called("Connect"); }
    HRESULT Listen(bool on) override { return Called("Listen"); }
    HRESULT AcceptIncoming(bool accept) override { return Called("AcceptIncoming"); }
    HRESULT HangUp() override { return Called("HangUp"); }
    // Setters and getters share no state: SetSessionId followed by this call does not give the id
    // back.
    HRESULT GetSessionId(QUuid* out) override { return Called("GetSessionId"); }
    HRESULT SetSessionId(const QUuid& id) override { return Called("SetSessionId"); }
    HRESULT GetClientId(QUuid* out) override { return Called("GetClientId"); }
    HRESULT SetClientId(const QUuid& id) override { return Called("SetClientId"); }
    HRESULT IsConnected(bool* out) override { return Called("IsConnected"); }
    HRESULT GetReservedFlagA(bool* out) override { return Called("GetReservedFlagA"); }
    HRESULT IsPresenter(bool* out) override { return Called("IsPresenter"); }
    // A caller that ignores the result reads its own initial value here, so a case that depends on
    // the sharing state needs an override that sets `out`.
    HRESULT IsSharing(bool* out) override { return Called("IsSharing"); }
    HRESULT RequestSnapshot() override { return Called("RequestSnapshot"); }
    HRESULT GetReservedFlagB(bool* out) override { return Called("GetReservedFlagB"); }
    HRESULT IsControlGranted(bool* out) override { return Called("IsControlGranted"); }
    HRESULT GetReservedValues(int* first, int* second) override { return Called("GetReservedValues"); }
    HRESULT ResizeViewer(int width, int height) override { return Called("ResizeViewer"); }
    HRESULT GetPresentationVisible(bool* visible, bool* minimized) override { return Called("GetPresentationVisible"); }
    HRESULT UpdateHostOption(bool on) override { return Called("UpdateHostOption"); }
    HRESULT GetColorDepth(int* out) override { return Called("GetColorDepth"); }
    HRESULT SetColorDepth(int bits) override { return Called("SetColorDepth"); }
    HRESULT IsScaled(bool* out) override { return Called("IsScaled"); }
    HRESULT SetScaled(bool on) override { return Called("SetScaled"); }
    HRESULT IsDriverInstalled(bool* out) override { return Called("IsDriverInstalled"); }
    HRESULT IsDriverPermitted(bool* out) override { return Called("IsDriverPermitted"); }
    HRESULT CanPresent(bool* out) override { return Called("CanPresent"); }
    HRESULT IsDriverAvailable(bool* out) override { return Called("IsDriverAvailable"); }
    HRESULT ShareWhiteboardRegion(const QRect& region) override { return Called("ShareWhiteboardRegion"); }
    HRESULT IsWhiteboardShared(bool* out) override { return Called("IsWhiteboardShared"); }
    HRESULT GetClipboard(bool* out) override { return Called("GetClipboard"); }
    HRESULT SetClipboard(bool on) override { return Called("SetClipboard"); }
    HRESULT GetAutoRecord(bool* out) override { return Called("GetAutoRecord"); }
    HRESULT SetAutoRecord(bool on) override { return Called("SetAutoRecord"); }
    HRESULT GetAllowRecord(bool* out) override { return Called("GetAllowRecord"); }
    HRESULT SetAllowRecord(bool on) override { return Called("SetAllowRecord"); }
    HRESULT GetFullScreen(bool* out) override { return Called("GetFullScreen"); }
    HRESULT SetFullScreen(bool on) override { return Called("SetFullScreen"); }
    HRESULT GetDesktopSize(int* width, int* height) override { return Called("GetDesktopSize"); }
    HRESULT ShowSharingSettings() override { return Called("ShowSharingSettings"); }
    // Parameter names do not matter to an override: RequestEngine calls this one `clean`. The
    // types decide, and `override` makes the compiler reject a mismatch.
    HRESULT ShowShareDialog(bool autoShare) override { return Called("ShowShareDialog"); }
    HRESULT StartPresentation(bool autoShare) override { return Called("StartPresentation"); }
    HRESULT ShareWholeScreen() override { return Called("ShareWholeScreen"); }
    HRESULT StopSharing() override { return Called("StopSharing"); }
    HRESULT EnableRemoteControl() override { return Called("EnableRemoteControl"); }
    HRESULT DisableRemoteControl() override { return Called("DisableRemoteControl"); }
    HRESULT RequestPresentation(bool request) override { return Called("RequestPresentation"); }
    // The call id is lost here. ScriptedEngine keeps the last one in `lastGrant`, and
    // RequestEngine writes it into its line.
    HRESULT GrantPresentation(const QUuid& call, bool grant) override { return Called("GrantPresentation"); }
    HRESULT RequestControl(bool request) override { return Called("RequestControl"); }
    HRESULT GrantControl(const QUuid& call, bool grant) override { return Called("GrantControl"); }
    HRESULT RequestMedia(std::uint32_t medium, bool request) override { return Called("RequestMedia"); }
    HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) override { return Called("GrantMedia"); }
    HRESULT SendChat(const QUuid& call, const QString& text) override { return Called("SendChat"); }
    HRESULT SendData(const QUuid& call, const QByteArray& data, bool hello) override { return Called("SendData"); }
    HRESULT SendCommand(const QUuid& call, const QString& text) override { return Called("SendCommand"); }
    HRESULT SetTitle(const QString& title) override { return Called("SetTitle"); }
    HRESULT GetUsePev(bool* out) override { return Called("GetUsePev"); }
    HRESULT SetUsePev(bool on) override { return Called("SetUsePev"); }
    HRESULT GetUseJp2k(bool* out) override { return Called("GetUseJp2k"); }
    HRESULT SetUseJp2k(bool on) override { return Called("SetUseJp2k"); }
    HRESULT GetUseDriver(bool* out) override { return Called("GetUseDriver"); }
    // The exception among the operations: it leaves no entry, so a client that polls it does not
    // disturb the recorded sequence. It answers zero with S_FALSE, the same reply ScriptedEngine
    // gives when no call stands. `ms` must not be null.
    HRESULT GetPeerSilence(qint64* ms) override { return *ms = 0, KX::S_FALSE; }
    HRESULT SetUseDriver(bool on) override { return Called("SetUseDriver"); }
    HRESULT GetPevLevels(int* out) override { return Called("GetPevLevels"); }
    HRESULT SetPevLevels(int levels) override { return Called("SetPevLevels"); }
    HRESULT GetQualityMask(int* out) override { return Called("GetQualityMask"); }
    HRESULT SetForcedLowQuality(int forced) override { return Called("SetForcedLowQuality"); }
    HRESULT GetEffectiveQuality(int* out) override { return Called("GetEffectiveQuality"); }
    HRESULT SetQuality(int quality) override { return Called("SetQuality"); }
    HRESULT GetShowMe(bool* out) override { return Called("GetShowMe"); }
    HRESULT HideMe(bool on) override { return Called("HideMe"); }
    HRESULT SetAutoRemote(bool on) override { return Called("SetAutoRemote"); }
    HRESULT GetCaptureStatus() override { return Called("GetCaptureStatus"); }
    HRESULT IsWindowShared(int window, bool* out) override { return Called("IsWindowShared"); }
    HRESULT SetWindowHidden(int window, bool hidden) override { return Called("SetWindowHidden"); }
    HRESULT IsWindowHidden(int window, bool* out) override { return Called("IsWindowHidden"); }
    HRESULT SetWindowUnhidden(int window, bool unhidden) override { return Called("SetWindowUnhidden"); }
    HRESULT GetUserData(int* out) override { return Called("GetUserData"); }
    HRESULT SetUserData(int value) override { return Called("SetUserData"); }
    // OptionEngine overrides the setter below but not this getter, so there too it answers
    // E_NOTIMPL rather than `answer`.
    HRESULT GetWasRecorded(bool* out) override { return Called("GetWasRecorded"); }
    HRESULT SetWasRecorded(bool on) override { return Called("SetWasRecorded"); }
    HRESULT SetPlayDuration(qint64 duration) override { return Called("SetPlayDuration"); }
    HRESULT SetDedicatedRecorder(bool on) override { return Called("SetDedicatedRecorder"); }
    HRESULT Play(bool fromStart) override { return Called("Play"); }
    HRESULT Pause(bool pause) override { return Called("Pause"); }
    HRESULT PlayFast(bool fast) override { return Called("PlayFast"); }
    HRESULT JumpTo(int position) override { return Called("JumpTo"); }
    HRESULT Jump(bool forward) override { return Called("Jump"); }
    HRESULT GetDuration() override { return Called("GetDuration"); }
    HRESULT PlayChat(bool on) override { return Called("PlayChat"); }

protected:
    // The only writer of m_calls. An operation without a script returns the E_NOTIMPL directly; an
    // override discards it with a comma, as in `return Called("Start"), KX::S_OK;`.
    HRESULT Called(const char* name)
    {
        // Calls may arrive from several threads at once; the entries then stand in the order in
        // which the threads got the lock.
        QMutexLocker lock(&m_callsMutex);
        // The text is copied into a QString, so `name` need only live for the length of this call.
        // OptionEngine relies on that when it passes a temporary buffer.
        m_calls.append(QLatin1String(name));
        return KX::E_NOTIMPL;
    }

private:
    // Starts at one for the creator. With one further AddRef the count goes 1, 2, 1, 0, and the
    // object dies at the second Release.
    std::atomic<std::int32_t> m_refs{1};
    // Mutable because Calls is const and still has to lock it.
    mutable QMutex m_callsMutex;
    // Guarded by m_callsMutex. Entries are never removed, so a later check in the same test still
    // sees the earlier calls.
    QStringList m_calls;
};

#pragma GCC diagnostic pop
