#pragma once

#include <QVariantMap>

class QWidget;

namespace KX {

// What a video item needs of the whiteboard window: the session's control channel for its video
// commands, and a parent for its error boxes. The window implements it and registers itself.
class MovieHost
{
public:
    virtual ~MovieHost() = default;
    // Sent only while the window is connected and presents.
    virtual void sendControlMap(const QVariantMap& map) = 0;
    virtual QWidget* dialogParent() = 0;
};

} // namespace KX
