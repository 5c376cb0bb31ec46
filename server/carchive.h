#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// One file of the account's archive, named after the reply tags it is read from.
struct CArchive
{
    quint64 id = 0;  // sent back as "&did="
    QString h;       // the file's handle on the file server
    quint64 oid = 0; // the owner's account number
    quint64 gid = 0; // the guest who uploaded it; 0 for none
    QString on;      // owner's name
    QString of;      // owner's full name
    QString ou;      // owner's user name
    QString n;       // display name
    QString fn;      // the name it had on the uploading computer
    qint64 s = 0;    // size in bytes
    QString desc;
    QString date;    // as the server writes it
    QStringList ms;  // access codes of the sessions that offer it, in reply order
};

using CArchiveList = QVector<CArchive>;

Q_DECLARE_METATYPE(CArchive)
Q_DECLARE_METATYPE(CArchiveList)
