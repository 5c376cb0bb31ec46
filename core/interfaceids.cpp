/*
 * Defines the ids that QueryInterface compares to pick an interface and that event sources are
 * keyed by, and numbers them through At. A named constant and At reach the same object, since the
 * table holds addresses rather than copies. The table follows the order of the definitions, from
 * BaseObject at 0 to NetworkModerationNotification at 39.
 */
#include "core/interfaceids.h"

namespace KX::Iid {

const IID BaseObject("{00000000-0000-0000-C000-000000000046}");
// This id and the three after it differ only in the last digit of the first group, which runs down
// from 7 to 4 while the index runs up from 1 to 4. A slip in that digit turns one interface into
// another: EventSource with a 4 there would equal EventSourceContainer.
const IID ConnectionEnumerator("{B196B287-BAB4-101A-B69C-00AA00341D07}");
const IID EventSource("{B196B286-BAB4-101A-B69C-00AA00341D07}");
const IID EventSourceEnumerator("{B196B285-BAB4-101A-B69C-00AA00341D07}");
const IID EventSourceContainer("{B196B284-BAB4-101A-B69C-00AA00341D07}");
// Holds index 5 in the table. Without this entry the later ones would move down by one, and At(7)
// would give Unused8 instead of Panoptix.
const IID Unused5("{0C8A73CE-55EE-4663-B55F-6A1153B6AEA5}");
const IID Unused6("{0C8A73CE-55EE-4663-B55F-6A1153B6AEA6}");
const IID Panoptix("{90F17540-7C91-4CFA-B347-8ED6662BCD63}");
const IID Unused8("{9A3036CE-5C05-43A0-8DCD-2438D30986CE}");
const IID Tile("{98830EF9-9E1A-4B48-934F-F90BD69E4258}");
const IID TileAllocator("{840F313D-3F98-46E1-8835-6FAFDC668C28}");
const IID Capture("{64E274FB-D06A-4DB3-9E95-344A237FB7B5}");
const IID CaptureInternal("{57BA6FA5-B21C-4ABC-AEB4-3DC53C68B129}");
const IID CaptureEvent("{F1393C0B-74D0-4FAF-ABD0-99CC5CDEFF47}");
const IID Unused14("{94F79E47-75CB-4D57-84FE-16DF0337D721}");
const IID NetworkAddress("{81B0F5FC-427E-415A-AE7A-21BCE7F2E678}");
const IID NetworkAddressNotification("{DC5E88E0-ACEF-4896-B702-FD818A39D573}");
const IID Packet("{EB340AA7-61C3-46B1-ABB2-95730DFE9C20}");
const IID PacketAllocator("{BB3B0677-B484-4443-B0EB-F7E68B09B43D}");
const IID NetworkStream("{B7E3731F-EDF0-4E66-BC3B-315DF55E1880}");
const IID Connection("{43121209-B31F-4936-87A9-F1DF39431F50}");
const IID ConnectionEvents("{015FBA10-02CC-4543-8F4A-208D7F6DB681}");
const IID ServerConnectionNotification("{91CF314E-000B-407C-8450-299F4D88B2CA}");
const IID NetworkCall("{7012035C-4A24-4980-AC11-6700B78FE796}");
const IID NetworkCallInternal("{C6718C02-2DD4-440B-8CDD-5CDD5B41A116}");
const IID NetworkCallDelivery("{77E6DBA6-F33D-4E90-AFE9-1DFC474E5609}");
const IID NetworkCallStatistics("{D884C41F-8CE3-4FD9-8722-D1210515BE99}");
const IID NetworkCallNotification("{706A8E1F-2CD2-4F87-88E4-4EEF10192491}");
const IID ChatEvents("{05EF4E2E-E236-403B-992D-F2A670B1038E}");
const IID WhiteboardEvents("{E408B0FF-D114-4C55-BE21-AABB247AF1B6}");
const IID Connector("{E3397729-D600-4875-A8CF-7B19457DF529}");
const IID ConnectorEvents("{F5684301-6DA4-4177-B64C-61F3AAAFA32E}");
const IID Listener("{3E885312-7524-4DBF-B0BB-0B6B56A571F3}");
const IID ListenerEvents("{3463BD47-380D-4F63-9D0A-222E89FD345D}");
const IID NetworkMgr("{D13C8DAD-7124-4238-97FB-4CDD4F733C85}");
const IID NetworkNotification("{A5E49358-CD45-4F78-AE8D-911101664720}");
const IID NetworkStreamStatistics("{E115C43B-C4D8-4192-8FEA-1739B7373953}");
const IID NetworkStreamNotification("{93F41A2C-1301-4477-8F4F-4236A16C93A3}");
const IID NetworkModeration("{1C6A328A-C379-428B-A5EC-43DB66FC7CD8}");
const IID NetworkModerationNotification("{E5AEB361-FF70-41BD-865B-D28F03DA18D9}");

const IID& At(int index)
{
    // The position is the index, so an id added anywhere but at the end renumbers those behind it.
    // More entries than kCount don't compile; fewer do, but leave null pointers in the last
    // places, so kCount and the list must change together.
    static const IID* const table[kCount] = {
        &BaseObject, &ConnectionEnumerator, &EventSource, &EventSourceEnumerator,
        &EventSourceContainer, &Unused5, &Unused6, &Panoptix, &Unused8, &Tile,
        &TileAllocator, &Capture, &CaptureInternal, &CaptureEvent, &Unused14,
        &NetworkAddress, &NetworkAddressNotification, &Packet, &PacketAllocator,
        &NetworkStream, &Connection, &ConnectionEvents, &ServerConnectionNotification,
        &NetworkCall, &NetworkCallInternal, &NetworkCallDelivery, &NetworkCallStatistics,
        &NetworkCallNotification, &ChatEvents, &WhiteboardEvents, &Connector,
        &ConnectorEvents, &Listener, &ListenerEvents, &NetworkMgr, &NetworkNotification,
        &NetworkStreamStatistics, &NetworkStreamNotification, &NetworkModeration,
        &NetworkModerationNotification,
    };
    // The range is the caller's duty: Q_ASSERT checks it only in builds that have assertions on.
    Q_ASSERT(index >= 0 && index < kCount);
    return *table[index];
}

} // namespace KX::Iid
