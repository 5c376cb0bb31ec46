#pragma once

#include <QMetaType>

// Why a session connection failed or was refused. Carried as a 32-bit signed value: the groups
// are 0 (none), 700-713 (session lookup, or the web server not reached), 800-811 (the engine's
// connection to the data server), 900 (explained by the reporter's own text), 901 (update needed).
enum EPz4Result : qint32 {
    Pz4ResultOk = 0,
    Pz4ResultServerUnreachable = 700,
    Pz4ResultInvalidAccessCode = 701,
    Pz4ResultNoDataServer = 706,
    Pz4ResultDnsFailed = 800,
    Pz4ResultDataCallFailed = 811,
    Pz4ResultExplained = 900,
    Pz4ResultUpdateRequired = 901,
};

// The kind of terminal a participant joined with; its values belong to the participant list and
// pass through the session layer unchanged.
enum ETerminalType : qint32 {};

Q_DECLARE_METATYPE(EPz4Result)
Q_DECLARE_METATYPE(ETerminalType)

// Makes the session layer's signal argument types known to queued connections. Safe to call more
// than once; the session client calls it before it wires its first queued connection.
void registerSessionMetaTypes();
