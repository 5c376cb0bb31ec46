#pragma once

#include <Qt>

#include <vector>

// One connection the main window's initialisation makes: the sender's signal to the receiver's
// slot (or signal), by their normalised signatures, with a connection type. Ends are named as
// the window knows them: "window", a member ("xps", "client", "stateHub", ...) or a form object.
struct Pz4Connection
{
    enum Presence {
        // Both ends exist whenever the group is made.
        Now,
        // An end is built by a part of the client that is not there yet; the row waits for it.
        Later,
    };

    int number;
    char group;
    const char* sender;
    const char* signal;
    const char* receiver;
    const char* method;
    Qt::ConnectionType type;
    Presence presence;
};

enum class Pz4ConnectionState {
    // The group was not made (yet).
    NotMade,
    Connected,
    // A marked row whose end is missing.
    Waiting,
    // The ends exist but the connection failed, or an unmarked row lacks an end.
    Failed,
};

// The table in the order the connections are made.
const std::vector<Pz4Connection>& Pz4ConnectionTable();
