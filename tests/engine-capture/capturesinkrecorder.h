/*
 * Turns capture callbacks into plain values that a test can compare later. Text events and formats
 * become prefixed strings in one list, in order of arrival, while snapshots, regions and tiles go
 * to typed lists. One mutex guards all four lists. Notes() and Tiles() return copies taken under
 * it; a test that reads snapshots or regions while capture runs has to lock the public mutex
 * itself.
 */
#pragma once

#include "engine/capture/displaycontext.h"
#include "engine/capture/icaptureevent.h"
#include "engine/capture/itile.h"

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QRect>
#include <QStringList>
#include <QVector>

#include <cstring>

// Records what the capture engine and its platform object report; thread-safe, since the
// capture thread calls it.
class CaptureSinkRecorder : public KX::ICaptureEvent
{
public:
    struct TileRecord
    {
        std::int32_t number = 0;
        std::int32_t coder = 0;
        QByteArray data;
        bool first = false;
        bool last = false;
    };

    KX::HRESULT OnRebootRequired(const QString& text) override { return Note(QStringLiteral("reboot:") + text); }
    KX::HRESULT OnDriverDisabled(const QString& text) override { return Note(QStringLiteral("disabled:") + text); }
    KX::HRESULT OnDriverNotFound(const QString& text) override { return Note(QStringLiteral("notfound:") + text); }
    KX::HRESULT OnUsingDriver(bool on) override { return Note(QStringLiteral("driver:%1").arg(on)); }
    KX::HRESULT OnSnapshot(const QImage* image) override
    {
        QMutexLocker lock(&mutex);
        // The deep copy keeps the picture valid if the caller reuses its pixels. A null pointer is
        // stored as a null image, so the call still counts.
        snapshots.append(image ? image->copy() : QImage());
        return KX::S_OK;
    }
    KX::HRESULT OnDisplayFormat(const KX::DisplayContext* context) override
    {
        return Note(QStringLiteral("format:%1x%2x%3").arg(context->Width()).arg(context->Height()).arg(
            context->BitsPerPixel()));
    }
    KX::HRESULT OnRegion(const QRect& rect) override
    {
        QMutexLocker lock(&mutex);
        regions.append(rect);
        return KX::S_OK;
    }
    KX::HRESULT OnTile(KX::ITile* tile) override
    {
        TileRecord record;
        std::int32_t number = 0, coder = 0;
        const std::uint8_t* bytes = nullptr;
        std::uint32_t length = 0;
        std::uint8_t first = 0, last = 0;
        // A tile whose data cannot be read leaves no record.
        if (KX::Failed(tile->GetData(&number, &coder, &bytes, &length, &first, &last)))
            return KX::E_FAIL;
        record.number = number;
        record.coder = coder;
        // This constructor copies the bytes, so the record does not depend on the tile's lifetime.
        record.data = QByteArray(reinterpret_cast<const char*>(bytes), int(length));
        record.first = first;
        record.last = last;
        QMutexLocker lock(&mutex);
        tiles.append(record);
        return KX::S_OK;
    }

    QStringList Notes() const
    {
        QMutexLocker lock(&mutex);
        return notes;
    }
    QVector<TileRecord> Tiles() const
    {
        QMutexLocker lock(&mutex);
        return tiles;
    }
    void ClearTiles()
    {
        QMutexLocker lock(&mutex);
        tiles.clear();
    }

    // Mutable so that the const getters can lock it. It is not recursive: calling a getter or a
    // callback while holding it would deadlock.
    mutable QMutex mutex;
    QStringList notes;
    QVector<QImage> snapshots;
    QVector<QRect> regions;
    QVector<TileRecord> tiles;

private:
    KX::HRESULT Note(const QString& text)
    {
        QMutexLocker lock(&mutex);
        notes.append(text);
        return KX::S_OK;
    }
};
