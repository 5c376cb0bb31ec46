// Received remote-input records through the input manager, with the desktop replaced by a recorder:
// any bytes, once as they reach a presenter that let the peer in, once as they reach the
// controller whose presenter is the peer.
#include "engine/capture/captureconfig.h"
#include "engine/inputmgr.h"
#include "engine/remotecontrolgate.h"
#include "tests/engine/inputfixture.h"
#include "tests/engine/inputpeers.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Ends
{
    KX::CaptureConfig config;
    KX::RemoteControlGate presenter;
    KX::RemoteControlGate controller;
    InputRecorder sink;
    KX::InputMgr input{&config, &presenter};

    Ends()
    {
        config.SetShareDesktop(true);
        config.SetClipboard(true);
        presenter.Reset(InputPeers::kOwn);
        presenter.OnPresentationGranted(InputPeers::kOwn, true);
        presenter.OnControlGranted(InputPeers::kPeer, true);
        controller.Reset(InputPeers::kOwn);
        controller.OnPresentationGranted(InputPeers::kPeer, true);
        controller.OnControlGranted(InputPeers::kOwn, true);
        input.SetInputSink(&sink);
        input.SetRemoteControlActive(true);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Ends ends;
    const auto length = std::uint32_t(size);
    ends.input.OnInputRecord(data, length, ends.presenter);
    ends.input.OnInputRecord(data, length, ends.controller);
    ends.sink.calls.clear();
    return 0;
}
