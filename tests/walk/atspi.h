#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QObject>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>

#include <memory>

// What a screen reader sees of one client: its accessibility tree on the accessibility bus of the
// client's own D-Bus session (each client runs in a session of its own, so the bus is found through
// the client's environment). Every call waits with the event loop running: the local service lives
// in the test process and must go on answering the client, which may be in a call to it.
class Atspi
{
public:
    struct Node
    {
        QString service;
        QDBusObjectPath path;
        bool operator==(const Node& other) const { return service == other.service && path == other.path; }
    };

    // Connects to the accessibility bus of the process `pid`; false (with `why`) when it has none
    // or the process is not on it (yet).
    bool Attach(qint64 pid, QString* why);
    void Detach();
    bool Attached() const { return m_bus != nullptr; }

    Node Root() const { return {m_service, QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))}; }
    QList<Node> Children(const Node& node) const;
    QString Name(const Node& node) const;
    QString Description(const Node& node) const;
    // What a text item (an editor, a text view) holds; empty for a node without text.
    QString Text(const Node& node) const;
    // The role's name as AT-SPI spells it ("menu item", "push button", "check menu item", ...).
    QString Role(const Node& node) const;
    bool Enabled(const Node& node) const { return HasState(node, kSensitive) && HasState(node, kEnabled); }
    bool Visible(const Node& node) const { return HasState(node, kVisible); }
    bool Showing(const Node& node) const { return HasState(node, kShowing); }
    bool Checked(const Node& node) const { return HasState(node, kChecked); }
    // Where the item stands on the screen; null when the node has no place.
    QRect Extents(const Node& node) const;
    // A client scaled by QT_SCALE_FACTOR tells its places unscaled: Extents() multiplies them by
    // `scale` to give the screen's pixels.
    void SetScale(int scale) { m_scale = scale; }
    // Runs the node's first action (a menu entry's "Press") without waiting for it to finish: an
    // entry that opens a modal dialog answers only once the dialog is closed.
    bool DoAction(const Node& node) const;
    // The client has not yet answered the last action: under a heavy load the press reaches it
    // seconds after it was sent.
    bool ActionPending() const { return m_lastAction && !m_lastAction->isFinished(); }

    // The node that last took the focus since ClearFocus(), as the client announces it to screen
    // readers; a null node while none did. A popup menu is in no tree a reader walks: it finds
    // the menu's entries through the one that takes the focus.
    Node Focused() const { return m_focused; }
    void ClearFocus() { m_focused = {}; }
    Node Parent(const Node& node) const;

    // The first node below `from` (depth first, `from` included) whose role is `role` and whose name
    // is `name` (any name when empty); a null node when none is.
    Node Find(const Node& from, const QString& role, const QString& name = QString(), int depth = 12) const;
    // Every node below `from` with that role, in the tree's order; not below one found.
    QList<Node> FindAll(const Node& from, const QString& role, int depth = 12) const;

private:
    void ListenForFocus();
    enum State { kChecked = 4, kEnabled = 8, kSensitive = 24, kShowing = 25, kVisible = 30 };
    bool HasState(const Node& node, int state) const;
    QVariant Call(const Node& node, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) const;
    QVariant Property(const Node& node, const QString& interface, const QString& name) const;

    friend class AtspiListener;
    int m_scale = 1;
    std::unique_ptr<QObject> m_listener;
    Node m_focused;
    std::unique_ptr<QDBusConnection> m_session;
    std::unique_ptr<QDBusConnection> m_bus;
    mutable std::unique_ptr<QDBusPendingCall> m_lastAction;
    QString m_sessionName;
    QString m_busName;
    QString m_service;
};

Q_DECLARE_METATYPE(Atspi::Node)
