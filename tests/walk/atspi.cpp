/*
 * Reads and drives another process's user interface over D-Bus, through the accessibility (AT-SPI)
 * bus. Attach has to succeed first: it goes from a process id to its session bus, from there to
 * the address of the accessibility bus, and then to the connection that process owns on it.
 * Queries about a node pass through Call, which blocks in Wait until an answer, an error or a time
 * limit, and turns a failure into an empty value. DoAction sends its request without waiting for
 * the answer. Focus comes the other way, as signals that AtspiListener stores in m_focused, and
 * Detach ends both connections.
 */
#include "tests/walk/atspi.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

// Outside the unnamed namespace, where QtDBus's marshalling templates find them by the node's type.
QDBusArgument& operator<<(QDBusArgument& argument, const Atspi::Node& node)
{
    // On the wire a node is a structure of two fields, bus name then object path. The reading
    // operator below takes them in this same order, so the two change together.
    argument.beginStructure();
    argument << node.service << node.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Atspi::Node& node)
{
    argument.beginStructure();
    argument >> node.service >> node.path;
    argument.endStructure();
    return argument;
}

// What came back for one call.
class ReplyCatcher : public QObject
{
    Q_OBJECT

public:
    QDBusMessage message;
    // Set before Done is emitted, so Wait can tell a delivered answer from a loop that merely ran
    // out of time.
    bool done = false;

signals:
    void Done();

public slots:
    // Wait names both slots as text in SLOT(), so a changed name or parameter list still compiles
    // but no longer matches at run time.
    void Reply(const QDBusMessage& reply)
    {
        message = reply;
        done = true;
        emit Done();
    }
    void Fail(const QDBusError& error, const QDBusMessage&)
    {
        message = QDBusMessage::createError(error);
        done = true;
        emit Done();
    }
};

namespace {

constexpr int kCallMs = 5000;
// How long past the bus's own time-out a call's delivery is waited for.
constexpr int kLateMs = 5000;
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

// The client's session bus, from its environment: scripts/in-profile gives each profile its own.
QString SessionAddressOf(qint64 pid)
{
    // The kernel gives the environment as KEY=value entries parted by NUL bytes. The value is cut
    // off after the key rather than split at "=", because a bus address such as unix:path=/run/bus
    // holds that sign itself.
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly))
        return {};
    const QByteArray key("DBUS_SESSION_BUS_ADDRESS=");
    for (const QByteArray& entry : environ.readAll().split('\0')) {
        if (entry.startsWith(key))
            return QString::fromLocal8Bit(entry.mid(key.size()));
    }
    return {};
}

// Sends a call and blocks until it is answered, running an event loop so that other events, focus
// signals among them, are still handled meanwhile. A failure comes back as an error message, never
// as a missing one.
QDBusMessage Wait(const QDBusConnection& bus, const QDBusMessage& message)
{
    // Told through a receiver of the walk's own: a QDBusPendingCallWatcher made after the reply
    // came has Qt post to a helper that the bus thread may free while the post is being delivered
    // (the walk crashed so as a dying client's calls failed fast). The receiver gets exactly one
    // delivery, the reply or the error (the bus ends the call at kCallMs), so it is freed after it.
    auto* reply = new ReplyCatcher;
    // When the call cannot be sent, neither slot will run, so the receiver is freed at once.
    if (!bus.callWithCallback(message, reply, SLOT(Reply(QDBusMessage)), SLOT(Fail(QDBusError,QDBusMessage)),
                              kCallMs)) {
        delete reply;
        return QDBusMessage::createError(bus.lastError());
    }
    // With the answer already in, Done has been emitted and would not come again to end the loop.
    if (!reply->done) {
        QEventLoop loop;
        QObject::connect(reply, &ReplyCatcher::Done, &loop, &QEventLoop::quit);
        // The last resort, 5000 + 5000 = 10000 ms after the loop is set up. With the loop as its
        // context, the timer is dropped when the loop goes out of scope.
        QTimer::singleShot(kCallMs + kLateMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const QDBusMessage answer = reply->done ? reply->message
                                            : QDBusMessage::createError(QDBusError::Timeout, QStringLiteral("no answer"));
    if (reply->done)
        delete reply;
    else
        reply->setParent(QCoreApplication::instance()); // a delivery may still come: kept until the end
    return answer;
}

} // namespace

// Takes the client's focus events off the accessibility bus.
class AtspiListener : public QObject
{
    Q_OBJECT

public:
    // Keeps a reference, so the Atspi has to outlive its listener; it owns the listener in
    // m_listener.
    explicit AtspiListener(Atspi& atspi) : m_atspi(atspi) {}

public slots:
    void StateChanged(const QDBusMessage& message)
    {
        // The arguments start with the state's name and 1 for gained or 0 for lost. Only a gain is
        // stored, so m_focused keeps the last focused node after that node loses focus.
        const QVariantList arguments = message.arguments();
        if (arguments.value(0).toString() == QLatin1String("focused") && arguments.value(1).toInt() == 1)
            m_atspi.m_focused = {message.service(), QDBusObjectPath(message.path())};
    }

private:
    Atspi& m_atspi;
};

// Returns true once the client's root answers as an application. On failure it returns false with
// the cause in `why`, which must not be null, and leaves nothing attached.
bool Atspi::Attach(qint64 pid, QString* why)
{
    // Connection names are built from the process id, and connectToBus hands back an existing
    // connection of the same name. Detaching first makes a second Attach to one process open new
    // ones.
    Detach();
    qDBusRegisterMetaType<Node>();
    qDBusRegisterMetaType<QList<Node>>();
    const QString session = SessionAddressOf(pid);
    if (session.isEmpty()) {
        *why = QStringLiteral("process %1 has no D-Bus session").arg(pid);
        return false;
    }
    m_sessionName = QStringLiteral("walk-session-%1").arg(pid);
    m_session = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(session, m_sessionName));
    // The accessibility bus is a bus of its own; the session bus only tells its address.
    const QDBusMessage asked = Wait(*m_session, QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress")));
    const QString address = asked.arguments().value(0).toString();
    if (address.isEmpty()) {
        *why = QStringLiteral("no accessibility bus: ") + asked.errorMessage();
        Detach();
        return false;
    }
    m_busName = QStringLiteral("walk-a11y-%1").arg(pid);
    m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, m_busName));
    const auto daemon = [](const QString& method) {
        return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                              QStringLiteral("org.freedesktop.DBus"), method);
    };
    const QStringList names = Wait(*m_bus, daemon(QStringLiteral("ListNames"))).arguments().value(0).toStringList();
    QStringList seen;
    for (const QString& name : names) {
        // Names starting with ":" are the unique ones, such as ":1.7", one per connection.
        // Well-known names are further names for those same connections and would only be asked
        // about twice.
        if (!name.startsWith(QLatin1Char(':')))
            continue;
        QDBusMessage ask = daemon(QStringLiteral("GetConnectionUnixProcessID"));
        ask.setArguments({name});
        // A failed question, for instance about a connection that has just closed, gives 0 here,
        // which does not match the client's process id.
        const qint64 owner = Wait(*m_bus, ask).arguments().value(0).toLongLong();
        if (owner != pid) {
            seen << QStringLiteral("%1 of %2").arg(name).arg(owner);
            continue;
        }
        // The client is on the bus a moment before its tree is.
        m_service = name;
        const QString role = Role(Root());
        if (role == QLatin1String("application")) {
            ListenForFocus();
            return true;
        }
        seen << QStringLiteral("%1 of the client, its root's role \"%2\"").arg(name, role);
        // The name was taken on trial; the search goes on, since one process can hold several
        // connections.
        m_service.clear();
    }
    // What the bus held tells a client that never came onto it from one that could not answer.
    *why = QStringLiteral("process %1 is not on its accessibility bus %2 (%3)").arg(pid).arg(address, seen.join(QStringLiteral(", ")));
    Detach();
    return false;
}

void Atspi::ListenForFocus()
{
    // The slot is connected before the registration is sent, so events that follow the
    // registration find a receiver.
    m_listener = std::make_unique<AtspiListener>(*this);
    // The empty path matches signals from any object of the client, while m_service keeps out
    // those of other processes.
    m_bus->connect(m_service, QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"),
                   m_listener.get(), SLOT(StateChanged(QDBusMessage)));
    // The client sends focus events only while a listener is registered for them.
    QDBusMessage registration = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    registration.setArguments({QStringLiteral("object:state-changed:focused")});
    Wait(*m_bus, registration);
}

// Can be called at any time, also when nothing is attached. Dropping the QDBusConnection objects
// does not close a named connection, which Qt keeps until disconnectFromBus is called, hence the
// stored names.
void Atspi::Detach()
{
    m_listener.reset();
    m_focused = {};
    m_bus.reset();
    m_session.reset();
    if (!m_busName.isEmpty())
        QDBusConnection::disconnectFromBus(m_busName);
    if (!m_sessionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_sessionName);
    m_busName.clear();
    m_sessionName.clear();
    m_service.clear();
}

// Gives the first value of the reply, or an invalid QVariant when nothing is attached, the node is
// empty or the call failed. An empty node from a fruitless Find can therefore be passed on to the
// queries.
QVariant Atspi::Call(const Node& node, const QString& interface, const QString& method,
                     const QVariantList& arguments) const
{
    if (!m_bus || node.service.isEmpty())
        return {};
    QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path.path(), interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = Wait(*m_bus, message);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

QVariant Atspi::Property(const Node& node, const QString& interface, const QString& name) const
{
    const QVariant value = Call(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                {interface, name});
    // Get wraps the property in a variant of its own, which is taken off here; a failed call ends
    // as an invalid QVariant.
    return value.value<QDBusVariant>().variant();
}

QList<Atspi::Node> Atspi::Children(const Node& node) const
{
    const QVariant value = Call(node, kAccessible, QStringLiteral("GetChildren"));
    // Lists and structures arrive as a QDBusArgument still to be unpacked. A failed call holds
    // none and counts as no children.
    if (!value.canConvert<QDBusArgument>())
        return {};
    return qdbus_cast<QList<Node>>(value.value<QDBusArgument>());
}

QString Atspi::Name(const Node& node) const
{
    return Property(node, kAccessible, QStringLiteral("Name")).toString();
}

Atspi::Node Atspi::Parent(const Node& node) const
{
    const QVariant value = Property(node, kAccessible, QStringLiteral("Parent"));
    Node parent;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> parent;
    return parent;
}

QString Atspi::Description(const Node& node) const
{
    return Property(node, kAccessible, QStringLiteral("Description")).toString();
}

QString Atspi::Text(const Node& node) const
{
    // The range from 0 to -1 asks for the whole text, -1 standing for its end.
    return Call(node, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1}).toString();
}

QString Atspi::Role(const Node& node) const
{
    return Call(node, kAccessible, QStringLiteral("GetRoleName")).toString();
}

bool Atspi::HasState(const Node& node, int state) const
{
    const QVariant value = Call(node, kAccessible, QStringLiteral("GetState"));
    if (!value.canConvert<QDBusArgument>())
        return false;
    const QList<uint> words = qdbus_cast<QList<uint>>(value.value<QDBusArgument>());
    // The states are a bit set spread over 32-bit words, lowest first: state 40 is bit 8 of word
    // 1. A state beyond the words received counts as not set.
    const int word = state / 32;
    return word < words.size() && (words.at(word) & (1u << (state % 32))) != 0;
}

QRect Atspi::Extents(const Node& node) const
{
    // Coordinates of the screen (0), where xdotool clicks.
    const QVariant value = Call(node, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"),
                                {QVariant::fromValue(uint(0))});
    if (!value.canConvert<QDBusArgument>())
        return {};
    const QDBusArgument argument = value.value<QDBusArgument>();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    argument.beginStructure();
    argument >> x >> y >> width >> height;
    argument.endStructure();
    // Position and size are both multiplied by m_scale: with a scale of 2, a 50 by 20 control at
    // (100, 40) becomes 100 by 40 at (200, 80). An empty extent gives a null rectangle, which
    // callers test before clicking.
    return width > 0 && height > 0 ? QRect(x * m_scale, y * m_scale, width * m_scale, height * m_scale) : QRect();
}

// Asks for the node's first action, index 0. True means only that the request had not already
// failed on return, so the caller has to wait for the visible effect, as WalkAnnotationToolbar
// does.
bool Atspi::DoAction(const Node& node) const
{
    if (!m_bus)
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path.path(),
                                                          QStringLiteral("org.a11y.atspi.Action"),
                                                          QStringLiteral("DoAction"));
    message.setArguments({0});
    m_lastAction = std::make_unique<QDBusPendingCall>(m_bus->asyncCall(message));
    return !(m_lastAction->isFinished() && m_lastAction->isError());
}

// Searches depth first and returns the first match in tree order, or a node with an empty service.
// `depth` counts levels below `from`, so 0 tests `from` alone; an empty name matches any. Each
// visited node costs at least one blocking call, so a small depth keeps this quick.
Atspi::Node Atspi::Find(const Node& from, const QString& role, const QString& name, int depth) const
{
    if (Role(from) == role && (name.isEmpty() || Name(from) == name))
        return from;
    if (depth <= 0)
        return {};
    for (const Node& child : Children(from)) {
        const Node found = Find(child, role, name, depth - 1);
        if (!found.service.isEmpty())
            return found;
    }
    return {};
}

QList<Atspi::Node> Atspi::FindAll(const Node& from, const QString& role, int depth) const
{
    // A match ends its branch: nodes of the same role inside it are not listed.
    if (Role(from) == role)
        return {from};
    QList<Node> found;
    if (depth <= 0)
        return found;
    for (const Node& child : Children(from))
        found += FindAll(child, role, depth - 1);
    return found;
}

#include "atspi.moc"
