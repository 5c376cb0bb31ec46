/*
 * Stands in for the window and the workbook around a slide, so that slide code can run without
 * either. A test sets plain fields that the getters hand back, lets the slide work, then reads the
 * lists, counters and flags in which other overrides noted their calls. Overrides with empty
 * bodies leave no trace, so nothing can be checked through them. The widget, view and editing
 * pointers are borrowed: the test keeps them alive and deletes them.
 */
#pragma once

#include "whiteboard/document/slideworkbook.h"
#include "whiteboard/document/whiteboardhost.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>

namespace KxTest {

// Records what slides send and answers the window's questions with plain fields.
class RecordingHost : public KX::WhiteboardHost
{
public:
    struct Sent
    {
        int workbookId, slideId, itemId, stackPosition;
        QVariantMap map;
        bool clearAbove;
    };
    QList<Sent> sent;
    bool loading = false, presenter = false, paused = false, snapshot = false, duplicating = false, pointerOn = false;
    double scale = 1.0;
    QString rules;
    QString displayName;
    QStringList opened;
    // The link bar as last shown: Launch For Everyone and Edit enabled; the links edited.
    bool barLaunchForEveryone = false, barEdit = false;
    int linksEdited = 0;
    QComboBox* box = nullptr;
    QAbstractItemView* undoList = nullptr;
    QAbstractItemView* historyList = nullptr;
    QList<QPair<QPointF, QString>> pointers;
    // What went into the image cache; the ids handed out from nextImageId on (-1: none).
    QStringList cached;
    int nextImageId = -1;
    QStringList debugLog;

    bool sendCommand(int workbookId, int slideId, int itemId, int stackPosition, const QVariantMap& map, bool clearAbove) override
    {
        // The braces fill Sent by position, and its first four members are all int, so reordering
        // them there without changing this line would still compile and mix up the ids. The map is
        // stored by value; what the caller does to its own map later does not alter the record.
        sent.append({workbookId, slideId, itemId, stackPosition, map, clearAbove});
        return true;
    }
    bool isLoading() const override { return loading; }
    bool isPresenter() const override { return presenter; }
    bool isPresentationPaused() const override { return paused; }
    bool isTakingSnapshot() const override { return snapshot; }
    bool isDuplicatingSlide() const override { return duplicating; }
    bool localPointerOn() const override { return pointerOn; }
    // Fixed, because the setter below ignores its argument: a size the slide sets is never read
    // back from here.
    QSize defaultCanvasSize() const override { return QSize(1024, 768); }
    void setDefaultCanvasSize(const QSize&) override {}
    double uiScale() const override { return scale; }
    QFont currentTextFont() const override { return QFont(QStringLiteral("Liberation Sans"), 12); }
    QString linkRewriteRules() const override { return rules; }
    QString accountDisplayName() const override { return displayName; }
    QList<QPair<QPointF, QString>> pointerPositions() const override { return pointers; }
    bool showPointerNames() const override { return true; }
    QComboBox* zoomBox() override { return box; }
    QAbstractItemView* undoView() override { return undoList; }
    QAbstractItemView* customHistoryView() override { return historyList; }
    void requestQmlViewUpdate() override {}
    void updateActions() override {}
    void debugLogMessage(const QString& line) override { debugLog << line; }
    void logMessage(const QString&) override {}
    // Changes an answer as well as taking the call: localPointerOn() returns false from here on,
    // until the test sets the field again.
    void stopLocalPointer() override { pointerOn = false; }
    void captureScreen() override {}
    void addImage() override {}
    void backgroundFromUrl(bool) override {}
    void setPropertiesFromItemType(int, int, int, int) override {}
    void setPropertiesFromItemStyle(int) override {}
    void openUrlForEveryone(const QString& url, bool) override { opened.append(url); }
    void showUrlToolbar(KX::Text*, bool launchForEveryone, bool edit) override
    {
        // Just the latest call is kept, unlike the lists, which grow with each call.
        barLaunchForEveryone = launchForEveryone;
        barEdit = edit;
    }
    void hideUrlToolbar() override {}
    void editUrlLink(KX::Text*) override { ++linksEdited; }
    int addPixmapToImageCache(int wb, int slide, const QPixmap& pixmap) override
    {
        cached << QStringLiteral("pixmap %1 %2 %3x%4").arg(wb).arg(slide).arg(pixmap.width()).arg(pixmap.height());
        // The call is noted even when no id is given. With nextImageId at 7 the first image gets 7
        // and the next 8, and pixmaps and files draw from the same counter.
        return nextImageId < 0 ? -1 : nextImageId++;
    }
    int loadImageFileToCache(int wb, int slide, const QString& path) override
    {
        cached << QStringLiteral("file %1 %2 %3").arg(wb).arg(slide).arg(path);
        return nextImageId < 0 ? -1 : nextImageId++;
    }
    KX::DocumentHost* documentHost() override { return editing; }

    // What editing a slide needs of the window; null: the slide is not edited here.
    KX::DocumentHost* editing = nullptr;
};

// A workbook with an image cache in memory.
class FakeWorkbook : public KX::SlideWorkbook
{
public:
    int id = 3;
    bool modified = false;
    bool viewer = false;
    // Filled by the test itself. An id handed out by RecordingHost has no bytes here until the
    // test puts them in under that id.
    QHash<int, QByteArray> images;

    int workbookId() const override { return id; }
    // An unknown id yields an empty array and adds no entry to the hash.
    QByteArray cachedImageBytes(int imageId) const override { return images.value(imageId); }
    void setModified(bool on) override { modified = on; }
    bool isViewer() const override { return viewer; }
    void renameSlide(int, const QString&, bool) override {}

    static QByteArray png(const QSize& size, const QColor& color)
    {
        // A new QImage of a given size has undefined pixels, so the fill that follows is what
        // makes the picture predictable.
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The buffer writes straight into bytes, and must be open for writing before the image is
        // saved to it.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

} // namespace KxTest
