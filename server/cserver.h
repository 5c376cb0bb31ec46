#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVector>

// A data server of the service; the selected one's name goes with every command.
struct CServer
{
    int id = 0;
    QString name;
    QString displayName;

    bool operator==(const CServer& other) const
    {
        return id == other.id && name == other.name && displayName == other.displayName;
    }
};

using CServerList = QVector<CServer>;
using CServerMap = QMap<int, CServer>;

Q_DECLARE_METATYPE(CServer)
Q_DECLARE_METATYPE(CServerList)
Q_DECLARE_METATYPE(CServerMap)
