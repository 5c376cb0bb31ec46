#pragma once

#include <QMetaType>
#include <QString>

class IProgressUpdate;

// One transfer's data, carried from the announcing command to the upload and its confirmation as
// the requests' context value.
struct CProgressInfo
{
    bool ok = true;
    QString localFile;
    QString handle;
    QString name;
    QString description;
    qint64 size = 0;
    IProgressUpdate* progressSink = nullptr; // not owned; outlives the transfer
    qint64 startTime = 0;                    // seconds since 1970-01-01 UTC
    qint64 endTime = 0;
    bool deleteAfterUpload = false; // localFile is a temporary file
    qint64 elapsedMs = 0;           // measured transfers: from the first byte out to the answer
};

Q_DECLARE_METATYPE(CProgressInfo)
