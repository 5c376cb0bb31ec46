#pragma once

#include <QVariantMap>

namespace KX {

// Where a slide writes whiteboard messages of its own: its history (saving, duplicating,
// presenting) and the live pointer and text. The message sinks of the stream layer implement it;
// each writer builds one message, buffered while a batch of its slide is open.
class SlideMessageSink
{
public:
    virtual ~SlideMessageSink() = default;

    virtual bool sendCommand(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& command) = 0;
    virtual bool sendImageLink(int workbookId, int slideId, int imageId, bool linked) = 0;
    virtual bool sendUndoIndex(int workbookId, int slideId, int index, bool clear) = 0;
    // The live pointer (never held back by a batch) and the live text.
    virtual bool sendParticipantMap(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map) = 0;
    virtual bool sendPointerMap(int workbookId, int slideId, int pointerNumber, bool visible, const QVariantMap& map) = 0;
};

} // namespace KX
