#pragma once

#include <QMetaType>
#include <QString>

// What the service offers of a module: its installer and the client versions it accepts.
struct CFileInfo
{
    QString version;
    QString minVersion;
    QString recVersion;
    QString fileName;
    QString lastModified;
    QString module;
    QString url;
    qint64 size = 0;
    // The installer's SHA-256 as lower-case hex; empty when the service named none.
    QString sha256;
    // The release key's detached signature of the package (base64); empty when none came.
    QString signature;
};

Q_DECLARE_METATYPE(CFileInfo)
