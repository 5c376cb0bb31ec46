#pragma once

#include "core/ibaseobject.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QUuid>

#include <cstdint>

class IPanoptixEvents;
class QWidget;

// The screen-sharing engine as the application drives it. Getters write through their
// out-pointers; every operation but AddRef and Release answers a status code.
class IPanoptix : public KX::IBaseObject
{
public:
    using HRESULT = KX::HRESULT;

    virtual HRESULT Start() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT RestartCapture() = 0;
    virtual HRESULT SetEventSink(IPanoptixEvents* sink) = 0;
    virtual HRESULT Reserved7() = 0;
    virtual HRESULT GetDisplayName(QString* out) = 0;
    virtual HRESULT SetDisplayName(const QString& name) = 0;
    virtual HRESULT GetPassword(QString* out) = 0;
    virtual HRESULT SetPassword(const QString& password) = 0;
    virtual HRESULT GetShareTarget(QString* out) = 0;
    virtual HRESULT SetShareTarget(const QString& target) = 0;
    virtual HRESULT GetPresenterTitle(QString* out) = 0;
    virtual HRESULT SetPresenterTitle(const QString& title) = 0;
    virtual HRESULT GetHost(QString* out) = 0;
    virtual HRESULT SetHost(const QString& host) = 0;
    virtual HRESULT GetPort(quint16* out) = 0;
    virtual HRESULT SetPort(quint16 port) = 0;
    virtual HRESULT GetUseSsl(bool* out) = 0;
    virtual HRESULT SetUseSsl(bool on) = 0;
    virtual HRESULT GetProxy(int* type, QString* host, quint16* port, QString* user, QString* password) = 0;
    virtual HRESULT SetProxy(int type, const QString& host, quint16 port, const QString& user,
                             const QString& password) = 0;
    virtual HRESULT Connect() = 0;
    virtual HRESULT Listen(bool on) = 0;
    virtual HRESULT AcceptIncoming(bool accept) = 0;
    virtual HRESULT HangUp() = 0;
    virtual HRESULT GetSessionId(QUuid* out) = 0;
    virtual HRESULT SetSessionId(const QUuid& id) = 0;
    virtual HRESULT GetClientId(QUuid* out) = 0;
    virtual HRESULT SetClientId(const QUuid& id) = 0;
    virtual HRESULT IsConnected(bool* out) = 0;
    virtual HRESULT GetReservedFlagA(bool* out) = 0;
    virtual HRESULT IsPresenter(bool* out) = 0;
    virtual HRESULT IsSharing(bool* out) = 0;
    // Asks the capture for a picture of what it sends; it arrives through IPanoptixEvents::LocalBitmap.
    virtual HRESULT RequestSnapshot() = 0;
    virtual HRESULT GetReservedFlagB(bool* out) = 0;
    virtual HRESULT IsControlGranted(bool* out) = 0;
    virtual HRESULT GetReservedValues(int* first, int* second) = 0;
    virtual HRESULT ResizeViewer(int width, int height) = 0;
    virtual HRESULT GetPresentationVisible(bool* visible, bool* minimized) = 0;
    virtual HRESULT UpdateHostOption(bool on) = 0;
    virtual HRESULT GetColorDepth(int* out) = 0;
    virtual HRESULT SetColorDepth(int bits) = 0;
    virtual HRESULT IsScaled(bool* out) = 0;
    virtual HRESULT SetScaled(bool on) = 0;
    virtual HRESULT IsDriverInstalled(bool* out) = 0;
    virtual HRESULT IsDriverPermitted(bool* out) = 0;
    virtual HRESULT CanPresent(bool* out) = 0;
    virtual HRESULT IsDriverAvailable(bool* out) = 0;
    virtual HRESULT ShareWhiteboardRegion(const QRect& region) = 0;
    virtual HRESULT IsWhiteboardShared(bool* out) = 0;
    virtual HRESULT GetClipboard(bool* out) = 0;
    virtual HRESULT SetClipboard(bool on) = 0;
    virtual HRESULT GetAutoRecord(bool* out) = 0;
    virtual HRESULT SetAutoRecord(bool on) = 0;
    virtual HRESULT GetAllowRecord(bool* out) = 0;
    virtual HRESULT SetAllowRecord(bool on) = 0;
    virtual HRESULT GetFullScreen(bool* out) = 0;
    virtual HRESULT SetFullScreen(bool on) = 0;
    virtual HRESULT GetDesktopSize(int* width, int* height) = 0;
    virtual HRESULT ShowSharingSettings() = 0;
    virtual HRESULT ShowShareDialog(bool autoShare) = 0;
    virtual HRESULT StartPresentation(bool autoShare) = 0;
    // The next presentation shares the primary screen whole, whatever regions the share chooser
    // keeps; the chooser's choice comes back when that sharing stops.
    virtual HRESULT ShareWholeScreen() = 0;
    virtual HRESULT StopSharing() = 0;
    virtual HRESULT EnableRemoteControl() = 0;
    virtual HRESULT DisableRemoteControl() = 0;
    virtual HRESULT RequestPresentation(bool request) = 0;
    virtual HRESULT GrantPresentation(const QUuid& call, bool grant) = 0;
    virtual HRESULT RequestControl(bool request) = 0;
    virtual HRESULT GrantControl(const QUuid& call, bool grant) = 0;
    virtual HRESULT RequestMedia(std::uint32_t medium, bool request) = 0;
    virtual HRESULT GrantMedia(const QUuid& call, std::uint32_t medium, bool grant) = 0;
    virtual HRESULT SendChat(const QUuid& call, const QString& text) = 0;
    virtual HRESULT SendData(const QUuid& call, const QByteArray& data, bool hello) = 0;
    virtual HRESULT SendCommand(const QUuid& call, const QString& text) = 0;
    virtual HRESULT SetTitle(const QString& title) = 0;
    virtual HRESULT GetUsePev(bool* out) = 0;
    virtual HRESULT SetUsePev(bool on) = 0;
    virtual HRESULT GetUseJp2k(bool* out) = 0;
    virtual HRESULT SetUseJp2k(bool on) = 0;
    virtual HRESULT GetUseDriver(bool* out) = 0;
    // How long the far end of the call has sent nothing, keep-alives included, in milliseconds;
    // S_FALSE (and 0) without a call.
    virtual HRESULT GetPeerSilence(qint64* ms) = 0;
    virtual HRESULT SetUseDriver(bool on) = 0;
    virtual HRESULT GetPevLevels(int* out) = 0;
    virtual HRESULT SetPevLevels(int levels) = 0;
    virtual HRESULT GetQualityMask(int* out) = 0;
    virtual HRESULT SetForcedLowQuality(int forced) = 0;
    virtual HRESULT GetEffectiveQuality(int* out) = 0;
    virtual HRESULT SetQuality(int quality) = 0;
    virtual HRESULT GetShowMe(bool* out) = 0;
    virtual HRESULT HideMe(bool on) = 0;
    virtual HRESULT SetAutoRemote(bool on) = 0;
    virtual HRESULT GetCaptureStatus() = 0;
    virtual HRESULT IsWindowShared(int window, bool* out) = 0;
    virtual HRESULT SetWindowHidden(int window, bool hidden) = 0;
    virtual HRESULT IsWindowHidden(int window, bool* out) = 0;
    virtual HRESULT SetWindowUnhidden(int window, bool unhidden) = 0;
    virtual HRESULT GetUserData(int* out) = 0;
    virtual HRESULT SetUserData(int value) = 0;
    virtual HRESULT GetWasRecorded(bool* out) = 0;
    virtual HRESULT SetWasRecorded(bool on) = 0;
    virtual HRESULT SetPlayDuration(qint64 duration) = 0;
    virtual HRESULT SetDedicatedRecorder(bool on) = 0;
    virtual HRESULT Play(bool fromStart) = 0;
    virtual HRESULT Pause(bool pause) = 0;
    virtual HRESULT PlayFast(bool fast) = 0;
    virtual HRESULT JumpTo(int position) = 0;
    virtual HRESULT Jump(bool forward) = 0;
    virtual HRESULT GetDuration() = 0;
    virtual HRESULT PlayChat(bool on) = 0;

protected:
    ~IPanoptix() = default;
};

namespace KX {

// The factory: one engine with its parent widget. `sink` hears ViewerInitialized once before the
// factory returns; the host installs its event sink with SetEventSink afterwards.
HRESULT CreatePanoptix(QWidget* parent, IPanoptix** out, IPanoptixEvents* sink);
// Releases *p and clears it; E_FAIL when it is already null.
HRESULT ReleasePanoptix(IPanoptix** p);

} // namespace KX
