// The IPanoptix operations the library object passes to the engine unchanged. Getters of a flag or a
// number clear their out-value first, so the caller reads a defined value whatever the engine does.
#include "engine/panoptixlib.h"

namespace KX {

HRESULT PanoptixLib::Reserved7() { return Pass(&IPanoptix::Reserved7); }
HRESULT PanoptixLib::GetDisplayName(QString* out) { return Pass(&IPanoptix::GetDisplayName, out); }
HRESULT PanoptixLib::SetDisplayName(const QString& name) { return Pass(&IPanoptix::SetDisplayName, name); }
HRESULT PanoptixLib::GetPassword(QString* out) { return Pass(&IPanoptix::GetPassword, out); }
HRESULT PanoptixLib::SetPassword(const QString& password) { return Pass(&IPanoptix::SetPassword, password); }
HRESULT PanoptixLib::GetShareTarget(QString* out) { return Pass(&IPanoptix::GetShareTarget, out); }
HRESULT PanoptixLib::SetShareTarget(const QString& target) { return Pass(&IPanoptix::SetShareTarget, target); }
HRESULT PanoptixLib::GetPresenterTitle(QString* out) { return Pass(&IPanoptix::GetPresenterTitle, out); }
HRESULT PanoptixLib::SetPresenterTitle(const QString& title) { return Pass(&IPanoptix::SetPresenterTitle, title); }
HRESULT PanoptixLib::GetProxy(int* type, QString* host, quint16* port, QString* user, QString* password)
{
    return Pass(&IPanoptix::GetProxy, type, host, port, user, password);
}
HRESULT PanoptixLib::SetProxy(int type, const QString& host, quint16 port, const QString& user, const QString& password)
{
    return Pass(&IPanoptix::SetProxy, type, host, port, user, password);
}
HRESULT PanoptixLib::Connect() { return Pass(&IPanoptix::Connect); }
HRESULT PanoptixLib::Listen(bool on) { return Pass(&IPanoptix::Listen, on); }
HRESULT PanoptixLib::AcceptIncoming(bool accept) { return Pass(&IPanoptix::AcceptIncoming, accept); }
HRESULT PanoptixLib::SetSessionId(const QUuid& id) { return Pass(&IPanoptix::SetSessionId, id); }
HRESULT PanoptixLib::GetClientId(QUuid* out) { return Pass(&IPanoptix::GetClientId, out); }
HRESULT PanoptixLib::SetClientId(const QUuid& id) { return Pass(&IPanoptix::SetClientId, id); }
HRESULT PanoptixLib::GetReservedFlagA(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetReservedFlagA, out); }
HRESULT PanoptixLib::IsPresenter(bool* out) { Zero(out, false); return Pass(&IPanoptix::IsPresenter, out); }
HRESULT PanoptixLib::IsSharing(bool* out) { Zero(out, false); return Pass(&IPanoptix::IsSharing, out); }
HRESULT PanoptixLib::RequestSnapshot() { return Pass(&IPanoptix::RequestSnapshot); }
HRESULT PanoptixLib::GetReservedFlagB(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetReservedFlagB, out); }
HRESULT PanoptixLib::IsControlGranted(bool* out) { Zero(out, false); return Pass(&IPanoptix::IsControlGranted, out); }
HRESULT PanoptixLib::GetReservedValues(int* first, int* second)
{
    return Pass(&IPanoptix::GetReservedValues, first, second);
}
HRESULT PanoptixLib::GetPresentationVisible(bool* visible, bool* minimized)
{
    return Pass(&IPanoptix::GetPresentationVisible, visible, minimized);
}
HRESULT PanoptixLib::GetColorDepth(int* out) { return Pass(&IPanoptix::GetColorDepth, out); }
HRESULT PanoptixLib::SetColorDepth(int bits) { return Pass(&IPanoptix::SetColorDepth, bits); }
HRESULT PanoptixLib::IsScaled(bool* out) { Zero(out, false); return Pass(&IPanoptix::IsScaled, out); }
HRESULT PanoptixLib::SetScaled(bool on) { return Pass(&IPanoptix::SetScaled, on); }
HRESULT PanoptixLib::IsDriverInstalled(bool* out) { Zero(out, false); return Pass(&IPanoptix::IsDriverInstalled, out); }
HRESULT PanoptixLib::IsDriverPermitted(bool* out) { Zero(out, false); return Pass(&IPanoptix::IsDriverPermitted, out); }
HRESULT PanoptixLib::CanPresent(bool* out) { Zero(out, false); return Pass(&IPanoptix::CanPresent, out); }
HRESULT PanoptixLib::IsDriverAvailable(bool* out) { Zero(out, false); return Pass(&IPanoptix::IsDriverAvailable, out); }
HRESULT PanoptixLib::ShareWhiteboardRegion(const QRect& region)
{
    return Pass(&IPanoptix::ShareWhiteboardRegion, region);
}
HRESULT PanoptixLib::GetClipboard(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetClipboard, out); }
HRESULT PanoptixLib::SetClipboard(bool on) { return Pass(&IPanoptix::SetClipboard, on); }
HRESULT PanoptixLib::GetAutoRecord(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetAutoRecord, out); }
HRESULT PanoptixLib::SetAutoRecord(bool on) { return Pass(&IPanoptix::SetAutoRecord, on); }
HRESULT PanoptixLib::GetAllowRecord(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetAllowRecord, out); }
HRESULT PanoptixLib::SetAllowRecord(bool on) { return Pass(&IPanoptix::SetAllowRecord, on); }
HRESULT PanoptixLib::GetFullScreen(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetFullScreen, out); }
HRESULT PanoptixLib::SetFullScreen(bool on) { return Pass(&IPanoptix::SetFullScreen, on); }
HRESULT PanoptixLib::GetDesktopSize(int* width, int* height)
{
    Zero(width, 0);
    Zero(height, 0);
    return Pass(&IPanoptix::GetDesktopSize, width, height);
}
HRESULT PanoptixLib::ShowSharingSettings() { return Pass(&IPanoptix::ShowSharingSettings); }
HRESULT PanoptixLib::ShowShareDialog(bool autoShare) { return Pass(&IPanoptix::ShowShareDialog, autoShare); }
HRESULT PanoptixLib::StartPresentation(bool autoShare) { return Pass(&IPanoptix::StartPresentation, autoShare); }
HRESULT PanoptixLib::ShareWholeScreen() { return Pass(&IPanoptix::ShareWholeScreen); }
HRESULT PanoptixLib::StopSharing() { return Pass(&IPanoptix::StopSharing); }
HRESULT PanoptixLib::EnableRemoteControl() { return Pass(&IPanoptix::EnableRemoteControl); }
HRESULT PanoptixLib::DisableRemoteControl() { return Pass(&IPanoptix::DisableRemoteControl); }
HRESULT PanoptixLib::RequestPresentation(bool request) { return Pass(&IPanoptix::RequestPresentation, request); }
HRESULT PanoptixLib::GrantPresentation(const QUuid& call, bool grant)
{
    return Pass(&IPanoptix::GrantPresentation, call, grant);
}
HRESULT PanoptixLib::RequestControl(bool request) { return Pass(&IPanoptix::RequestControl, request); }
HRESULT PanoptixLib::GrantControl(const QUuid& call, bool grant) { return Pass(&IPanoptix::GrantControl, call, grant); }
HRESULT PanoptixLib::RequestMedia(std::uint32_t medium, bool request)
{
    return Pass(&IPanoptix::RequestMedia, medium, request);
}
HRESULT PanoptixLib::GrantMedia(const QUuid& call, std::uint32_t medium, bool grant)
{
    return Pass(&IPanoptix::GrantMedia, call, medium, grant);
}
HRESULT PanoptixLib::SetTitle(const QString& title) { return Pass(&IPanoptix::SetTitle, title); }
HRESULT PanoptixLib::GetUsePev(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetUsePev, out); }
HRESULT PanoptixLib::SetUsePev(bool on) { return Pass(&IPanoptix::SetUsePev, on); }
HRESULT PanoptixLib::GetUseJp2k(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetUseJp2k, out); }
HRESULT PanoptixLib::SetUseJp2k(bool on) { return Pass(&IPanoptix::SetUseJp2k, on); }
HRESULT PanoptixLib::GetUseDriver(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetUseDriver, out); }
HRESULT PanoptixLib::GetPeerSilence(qint64* ms) { Zero(ms, qint64(0)); return Pass(&IPanoptix::GetPeerSilence, ms); }
HRESULT PanoptixLib::SetUseDriver(bool on) { return Pass(&IPanoptix::SetUseDriver, on); }
HRESULT PanoptixLib::GetPevLevels(int* out) { Zero(out, 0); return Pass(&IPanoptix::GetPevLevels, out); }
HRESULT PanoptixLib::SetPevLevels(int levels) { return Pass(&IPanoptix::SetPevLevels, levels); }
HRESULT PanoptixLib::GetQualityMask(int* out) { Zero(out, 0); return Pass(&IPanoptix::GetQualityMask, out); }
HRESULT PanoptixLib::SetForcedLowQuality(int forced) { return Pass(&IPanoptix::SetForcedLowQuality, forced); }
HRESULT PanoptixLib::GetEffectiveQuality(int* out) { Zero(out, 0); return Pass(&IPanoptix::GetEffectiveQuality, out); }
HRESULT PanoptixLib::SetQuality(int quality) { return Pass(&IPanoptix::SetQuality, quality); }
HRESULT PanoptixLib::GetShowMe(bool* out) { Zero(out, false); return Pass(&IPanoptix::GetShowMe, out); }
HRESULT PanoptixLib::HideMe(bool on) { return Pass(&IPanoptix::HideMe, on); }
HRESULT PanoptixLib::SetAutoRemote(bool on) { return Pass(&IPanoptix::SetAutoRemote, on); }
HRESULT PanoptixLib::IsWindowShared(int window, bool* out)
{
    Zero(out, false);
    return Pass(&IPanoptix::IsWindowShared, window, out);
}
HRESULT PanoptixLib::SetWindowHidden(int window, bool hidden)
{
    return Pass(&IPanoptix::SetWindowHidden, window, hidden);
}
HRESULT PanoptixLib::IsWindowHidden(int window, bool* out)
{
    Zero(out, false);
    return Pass(&IPanoptix::IsWindowHidden, window, out);
}
HRESULT PanoptixLib::SetWindowUnhidden(int window, bool unhidden)
{
    return Pass(&IPanoptix::SetWindowUnhidden, window, unhidden);
}
HRESULT PanoptixLib::GetUserData(int* out) { Zero(out, 0); return Pass(&IPanoptix::GetUserData, out); }
HRESULT PanoptixLib::SetUserData(int value) { return Pass(&IPanoptix::SetUserData, value); }
HRESULT PanoptixLib::SetWasRecorded(bool on) { return Pass(&IPanoptix::SetWasRecorded, on); }
HRESULT PanoptixLib::SetPlayDuration(qint64 duration) { return Pass(&IPanoptix::SetPlayDuration, duration); }
HRESULT PanoptixLib::SetDedicatedRecorder(bool on) { return Pass(&IPanoptix::SetDedicatedRecorder, on); }
HRESULT PanoptixLib::Play(bool fromStart) { return Pass(&IPanoptix::Play, fromStart); }
HRESULT PanoptixLib::Pause(bool pause) { return Pass(&IPanoptix::Pause, pause); }
HRESULT PanoptixLib::PlayFast(bool fast) { return Pass(&IPanoptix::PlayFast, fast); }
HRESULT PanoptixLib::JumpTo(int position) { return Pass(&IPanoptix::JumpTo, position); }
HRESULT PanoptixLib::Jump(bool forward) { return Pass(&IPanoptix::Jump, forward); }
HRESULT PanoptixLib::GetDuration() { return Pass(&IPanoptix::GetDuration); }
HRESULT PanoptixLib::PlayChat(bool on) { return Pass(&IPanoptix::PlayChat, on); }

} // namespace KX
