/*
 * Keeps one process-wide hold count and emits released() when the outermost scope ends.
 */
#include "whiteboard/stream/replayhold.h"

namespace KX {

ReplayHold* ReplayHold::instance()
{
    static ReplayHold hold;
    return &hold;
}

ReplayHold::Scope::~Scope()
{
    if (--instance()->m_depth == 0)
        emit instance()->released();
}

} // namespace KX
