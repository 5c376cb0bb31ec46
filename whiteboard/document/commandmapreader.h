#pragma once

#include <QString>
#include <QVariantMap>

namespace KX {

class GraphicsScene;

// Turns a command map from a peer or a file back into the command it describes. Every map is
// checked first (command id, key types, sizes, the item it names); a map that fails is refused
// with a logged reason and the slide stays as it was.
class CommandMapReader
{
public:
    static constexpr int kMaxKeys = 64;
    static constexpr int kMaxListEntries = 100000;
    static constexpr int kMaxStringChars = 1 << 20;
    static constexpr int kMaxBytes = 16 << 20;
    static constexpr double kMaxCoordinate = 1e6;
    static constexpr int kMaxPenWidth = 1000;
    // A polygon or stroke is painted (filled, stroked, antialiased) on every repaint, in time that
    // grows with its points and with the length of its outline.
    static constexpr int kMaxOutlinePoints = 10000;
    static constexpr double kMaxOutlineLength = 100000;
    static constexpr int kLinkedBackgroundCommand = 20;

    static bool check(GraphicsScene* scene, int itemId, const QVariantMap& map, QString* reason);
    // Checks, then builds the command (which pushes itself and, with `send`, sends its map).
    static bool replay(GraphicsScene* scene, int itemId, int stackPosition, const QVariantMap& map, bool send,
                       QString* reason = nullptr);
};

} // namespace KX
