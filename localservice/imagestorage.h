#pragma once

#include "localservice/httpserver.h"

#include <QDateTime>
#include <QHash>
#include <QString>

// The service's storage of whiteboard pictures, as small as the client's upload and fetch need:
// the command API hands out a slot (an upload address and the address the picture is read from),
// the presenter posts the picture there, the API confirms it is stored and every participant reads
// it back. Served over TLS under the service's authority; held in memory, bounded.
class ImageStorage
{
public:
    static constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;
    static constexpr qint64 kMaxTotalBytes = 128 * 1024 * 1024;
    static constexpr int kMaxSlots = 4096;
    static constexpr int kLinkHours = 24;

    struct Slot
    {
        QString uploadUrl;
        QString imageUrl;
        QString expire; // "yyyy-MM-dd HH:mm:ss", local time, as the client reads it
    };

    // `base`: "https://host:port" of the storage server.
    explicit ImageStorage(const QString& base);

    // A slot for one picture; `guid` names an earlier slot to store into again (a renewed link),
    // else a new one is made. False when no more slots may be made.
    bool NewSlot(const QString& guid, Slot* out);
    // Whether the picture of the slot is stored.
    bool IsStored(const QString& guid) const;
    // The address of the built-in picture that the client's cloud access test reads.
    QString TestImageUrl() const;

    // The storage server's requests: POST "/upload/<guid>" (a multipart form whose "file" part is
    // the picture), GET "/asset/<guid>/".
    HttpReply Answer(const HttpRequest& request);

private:
    static QString IdAfter(const QByteArray& path, const QByteArray& prefix);

    QString m_base;
    QString m_testId;
    QByteArray m_testImage;
    QHash<QString, QByteArray> m_pictures; // slot → picture; empty until uploaded
    qint64 m_total = 0;
};
