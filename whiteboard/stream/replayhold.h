#pragma once

#include <QObject>

namespace KX {

// Held while a replay waits in a nested event loop (a modal question in the middle of a paste).
// The live transport queues what the session delivers meanwhile and replays it once released, so
// no session message is applied to a slide that a half-done replay is still changing.
class ReplayHold : public QObject
{
    Q_OBJECT

public:
    static ReplayHold* instance();
    static bool isHeld() { return instance()->m_depth > 0; }

    // Scope guard: held from construction to destruction; nests.
    class Scope
    {
    public:
        Scope() { ++instance()->m_depth; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

signals:
    void released();

private:
    int m_depth = 0;
};

} // namespace KX
