#pragma once

#include <QUuid>

namespace KX {

// Interface ids: 16 bytes in GUID layout, equal only when all bytes are equal.
using IID = QUuid;

// The one table of engine interface ids. Entries marked "unused" are answered by nobody
// but keep their place so the numbering stays that of the table.
namespace Iid {
extern const IID BaseObject;                     // 0
extern const IID ConnectionEnumerator;           // 1, unused
extern const IID EventSource;                    // 2
extern const IID EventSourceEnumerator;          // 3, unused
extern const IID EventSourceContainer;           // 4
extern const IID Unused5;                        // 5
extern const IID Unused6;                        // 6
extern const IID Panoptix;                       // 7
extern const IID Unused8;                        // 8
extern const IID Tile;                           // 9
extern const IID TileAllocator;                  // 10
extern const IID Capture;                        // 11
extern const IID CaptureInternal;                // 12
extern const IID CaptureEvent;                   // 13
extern const IID Unused14;                       // 14
extern const IID NetworkAddress;                 // 15
extern const IID NetworkAddressNotification;     // 16
extern const IID Packet;                         // 17
extern const IID PacketAllocator;                // 18
extern const IID NetworkStream;                  // 19
extern const IID Connection;                     // 20
extern const IID ConnectionEvents;               // 21
extern const IID ServerConnectionNotification;   // 22
extern const IID NetworkCall;                    // 23
extern const IID NetworkCallInternal;            // 24
extern const IID NetworkCallDelivery;            // 25
extern const IID NetworkCallStatistics;          // 26
extern const IID NetworkCallNotification;        // 27
extern const IID ChatEvents;                     // 28
extern const IID WhiteboardEvents;               // 29
extern const IID Connector;                      // 30
extern const IID ConnectorEvents;                // 31
extern const IID Listener;                       // 32
extern const IID ListenerEvents;                 // 33
extern const IID NetworkMgr;                     // 34
extern const IID NetworkNotification;            // 35
extern const IID NetworkStreamStatistics;        // 36
extern const IID NetworkStreamNotification;      // 37
extern const IID NetworkModeration;              // 38
extern const IID NetworkModerationNotification;  // 39

// The whole table in its order, for code that walks it (tests, diagnostics).
constexpr int kCount = 40;
const IID& At(int index);
} // namespace Iid

} // namespace KX
