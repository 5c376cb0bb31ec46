#pragma once

namespace KX {

class GraphicsScene;
class WbNetworkImpl;

// Writes a slide's undo history into a sink: one command message per undo command, in stack
// order with its stack position, and an image-link message for every picture the commands use.
// False when a command could not be written.
class WbSlideHistory
{
public:
    static bool write(WbNetworkImpl* sink, GraphicsScene* slide, int workbookId);
};

} // namespace KX
