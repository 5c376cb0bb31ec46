#pragma once

#include <QUuid>

// The two ends the remote-input fuzzer and its seeds agree on.
namespace InputPeers {
inline const QUuid kOwn{"{11111111-1111-1111-1111-111111111111}"};
inline const QUuid kPeer{"{22222222-2222-2222-2222-222222222222}"};
} // namespace InputPeers
