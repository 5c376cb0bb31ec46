#pragma once

#include "tests/whiteboard/wbtestsupport.h"
#include "whiteboard/document/bpmnscene.h"
#include "whiteboard/document/document.h"
#include "whiteboard/items/image.h"
#include "whiteboard/stream/iwhiteboardnetworkcallback.h"
#include "whiteboard/stream/whiteboardstreamhost.h"

#include <QDebug>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace KxTest {

// Keeps every receiver call as one line of text, so tests compare calls as strings.
class CallLog : public KX::IKX_WhiteboardNetworkCallback
{
public:
    QStringList calls;
    QList<QUuid> senders;
    QUuid sender;

    static QString show(const QVariant& v)
    {
        if (v.userType() == QMetaType::QVariantMap)
            return show(v.toMap());
        if (v.userType() == QMetaType::QVariantList) {
            QStringList parts;
            for (const QVariant& e : v.toList())
                parts << show(e);
            return QStringLiteral("[") + parts.join(QLatin1Char(',')) + QStringLiteral("]");
        }
        QString out;
        QDebug(&out).nospace() << v;
        return out;
    }
    static QString show(const QVariantMap& map)
    {
        QStringList parts;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            parts << it.key() + QLatin1Char('=') + show(it.value());
        return QStringLiteral("{") + parts.join(QLatin1Char(',')) + QStringLiteral("}");
    }
    void add(const QString& line)
    {
        calls << line;
        senders << sender;
    }

    void callStateChanged(bool c, bool m, bool h, bool p) override { add(QStringLiteral("state %1 %2 %3 %4").arg(c).arg(m).arg(h).arg(p)); }
    void capabilityMapReceived(const QVariantMap& map) override { add(QStringLiteral("hello ") + show(map)); }
    void commandReceived(int wb, int slide, int item, int pos, const QVariantMap& map) override
    {
        add(QStringLiteral("command %1 %2 %3 %4 ").arg(wb).arg(slide).arg(item).arg(pos) + show(map));
    }
    void participantMapReceived(int wb, int slide, int n, bool v, const QVariantMap& map) override
    {
        add(QStringLiteral("participant %1 %2 %3 %4 ").arg(wb).arg(slide).arg(n).arg(v) + show(map));
    }
    void pointerMapReceived(int wb, int slide, int n, bool v, const QVariantMap& map) override
    {
        add(QStringLiteral("pointer %1 %2 %3 %4 ").arg(wb).arg(slide).arg(n).arg(v) + show(map));
    }
    void currentSlideReceived(int wb, int slide, bool flag) override { add(QStringLiteral("current %1 %2 %3").arg(wb).arg(slide).arg(flag)); }
    void removeReceived(int wb, int slide) override { add(QStringLiteral("remove %1 %2").arg(wb).arg(slide)); }
    void undoIndexReceived(int wb, int slide, int index, bool clear) override
    {
        add(QStringLiteral("undo %1 %2 %3 %4").arg(wb).arg(slide).arg(index).arg(clear));
    }
    void imageDataReceived(int wb, int id, const QString& format, const QByteArray& data) override
    {
        add(QStringLiteral("image %1 %2 %3 %4").arg(wb).arg(id).arg(format, QString::fromLatin1(data.toHex())));
    }
    void slideMapReceived(int wb, int slide, const QVariantMap& map) override
    {
        add(QStringLiteral("slide %1 %2 ").arg(wb).arg(slide) + show(map));
    }
    void controlMapReceived(const QVariantMap& map) override { add(QStringLiteral("control ") + show(map)); }
    void imageLinkReceived(int wb, int slide, int id, bool linked) override
    {
        add(QStringLiteral("link %1 %2 %3 %4").arg(wb).arg(slide).arg(id).arg(linked));
    }
    void batchMarkerReceived(int wb, int slide, bool begin) override { add(QStringLiteral("batch %1 %2 %3").arg(wb).arg(slide).arg(begin)); }
    void setMessageSender(const QUuid& s) override { sender = s; }
};

// The session's roles as plain fields.
class FixedRoles : public KX::WbSessionRoles
{
public:
    QUuid presenter;
    QUuid moderator;
    bool isPresenter(const QUuid& p) const override { return !p.isNull() && p == presenter; }
    bool isModerator(const QUuid& p) const override { return !p.isNull() && p == moderator; }
};

// A whiteboard window with workbooks of plain slides in memory, recording what the receiver asks.
class FakeWindow : public KX::WhiteboardStreamHost
{
public:
    struct Book
    {
        FakeWorkbook workbook;
        QString name;
        std::map<int, std::unique_ptr<KX::Document>> slides;
        std::map<int, std::unique_ptr<KX::BpmnScene>> diagrams;
        QHash<int, QPair<QByteArray, QString>> images;
    };
    RecordingHost host;
    std::map<int, std::unique_ptr<Book>> books;
    QStringList events;
    QStringList log;
    bool loading = false, presenting = false, cloud = false, guestPointers = false;
    QPointF offset;
    QString participantId;
    // What the refusal boxes of the capability check would do (they run a nested event loop).
    std::function<void(const QVariantMap&)> onCapability;

    Book* book(int id)
    {
        auto it = books.find(id);
        return it == books.end() ? nullptr : it->second.get();
    }
    Book& makeBook(int id, const QString& name = QString())
    {
        auto b = std::make_unique<Book>();
        b->workbook.id = id;
        b->name = name;
        Book& ref = *b;
        books[id] = std::move(b);
        return ref;
    }
    KX::Document* makeSlide(int workbookId, int slideId)
    {
        Book* b = book(workbookId);
        if (!b)
            b = &makeBook(workbookId);
        auto doc = std::make_unique<KX::Document>(&host, &b->workbook, slideId);
        doc->setSceneRect(0, 0, 1024, 768);
        KX::Document* raw = doc.get();
        b->slides[slideId] = std::move(doc);
        return raw;
    }

    KX::Document* document(int wb, int slide) override
    {
        Book* b = book(wb);
        if (!b)
            return nullptr;
        auto it = b->slides.find(slide);
        return it == b->slides.end() ? nullptr : it->second.get();
    }
    KX::BpmnScene* makeDiagramSlide(int workbookId, int slideId)
    {
        Book* b = book(workbookId);
        if (!b)
            b = &makeBook(workbookId);
        auto scene = std::make_unique<KX::BpmnScene>(&host, &b->workbook, slideId, QRectF(0, 0, 1024, 768), nullptr);
        KX::BpmnScene* raw = scene.get();
        b->diagrams[slideId] = std::move(scene);
        return raw;
    }
    KX::GraphicsScene* scene(int wb, int slide) override
    {
        if (KX::Document* doc = document(wb, slide))
            return doc;
        Book* b = book(wb);
        if (!b)
            return nullptr;
        auto it = b->diagrams.find(slide);
        return it == b->diagrams.end() ? nullptr : it->second.get();
    }
    bool hasWorkbook(int wb) const override { return books.count(wb) != 0; }
    int newWorkbook(const QString& name) override
    {
        const int id = books.empty() ? 0 : books.rbegin()->first + 1;
        makeBook(id, name);
        events << QStringLiteral("newWorkbook %1 %2").arg(id).arg(name);
        return id;
    }
    KX::GraphicsScene* addSlide(int wb, int slide, int type) override
    {
        events << QStringLiteral("addSlide %1 %2 %3").arg(wb).arg(slide).arg(type);
        if (!book(wb))
            return nullptr;
        if (type == 1)
            return makeDiagramSlide(wb, slide);
        return makeSlide(wb, slide);
    }
    void showViewerWorkbook(int wb) override
    {
        events << QStringLiteral("showViewerWorkbook %1").arg(wb);
        if (!book(wb))
            makeBook(wb).workbook.viewer = true;
    }
    void removeSlide(int wb, int slide) override { events << QStringLiteral("removeSlide %1 %2").arg(wb).arg(slide); }
    void removeWorkbookById(int wb) override { events << QStringLiteral("removeWorkbook %1").arg(wb); }
    void removeViewerWorkbooks() override { events << QStringLiteral("removeViewerWorkbooks"); }
    void setCurrentDocument(int wb, int slide) override { events << QStringLiteral("current %1 %2").arg(wb).arg(slide); }
    void setHistoryVisibility(bool v) override { events << QStringLiteral("history %1").arg(v); }
    void setLastSlideMap(const QVariantMap&) override {}
    void setSharedSlideName(const QString& n) override { events << QStringLiteral("slideName ") + n; }
    void setSharedSlideWorkbookName(const QString& n) override { events << QStringLiteral("workbookName ") + n; }
    void requestPointerState() override {}
    void setImageData(int wb, int id, const QByteArray& data, const QString& format) override
    {
        if (Book* b = book(wb)) {
            b->images.insert(id, {data, format});
            b->workbook.images.insert(id, data);
        }
    }
    void linkImageToSlide(int wb, int id, int slide, bool send) override
    {
        events << QStringLiteral("linkImage %1 %2 %3 %4").arg(wb).arg(id).arg(slide).arg(send);
    }
    int addImageToCache(int wb, int, const QByteArray& bytes, const QString& format) override
    {
        Book* b = book(wb);
        if (!b)
            return -1;
        const int id = 100 + b->images.size();
        b->images.insert(id, {bytes, format});
        b->workbook.images.insert(id, bytes);
        return id;
    }
    QPixmap pixmapFromCache(int wb, int id) override
    {
        Book* b = book(wb);
        QPixmap p;
        if (b && b->images.contains(id))
            p.loadFromData(b->images.value(id).first);
        return p;
    }
    // As the workbook does: every image item of its slides takes its picture from the cache.
    void updateImagesFromCache(int wb) override
    {
        Book* b = book(wb);
        if (!b)
            return;
        for (auto& slide : b->slides)
            for (QGraphicsItem* g : slide.second->items())
                if (auto* image = dynamic_cast<KX::Image*>(slide.second->toItem(g)))
                    if (b->images.contains(image->imageId()))
                        image->setImageData(pixmapFromCache(wb, image->imageId()));
    }
    void requestLinkedImage(KX::GraphicsScene*, int itemId, const QString& url, const QString&) override
    {
        events << QStringLiteral("download %1 %2").arg(itemId).arg(url);
    }
    bool isLoading() const override { return loading; }
    bool isPresenting() const override { return presenting; }
    bool isCloudImageStorageUsed() const override { return cloud; }
    QPointF pasteOffset() const override { return offset; }
    QString localParticipantId() const override { return participantId; }
    QWidget* dialogParent() override { return nullptr; }
    void onCallStateChanged(bool c, bool m, bool h, bool p) override
    {
        events << QStringLiteral("callState %1 %2 %3 %4").arg(c).arg(m).arg(h).arg(p);
    }
    void checkClientCompatibility(const QVariantMap& map) override
    {
        events << QStringLiteral("capability");
        if (onCapability)
            onCapability(map);
    }
    void sendPointerSettings() override { events << QStringLiteral("pointerSettings"); }
    void refreshPointers(bool all) override { events << QStringLiteral("refreshPointers %1").arg(all); }
    void stopPointer() override {}
    void setPointersLocked(bool l) override { events << QStringLiteral("locked %1").arg(l); }
    void setPointerNamesShown(bool) override {}
    void setGuestPointersAllowed(bool allowed) override { events << QStringLiteral("guestPointers %1").arg(allowed); }
    bool guestPointersAllowed() const override { return guestPointers; }
    void setHandPointer(KX::Document*, const QPointF&) override {}
    void updatePointer(int wb, int slide, int n, const QPointF&, const QString&, bool, const QString&, bool) override
    {
        events << QStringLiteral("pointer %1 %2 %3").arg(wb).arg(slide).arg(n);
    }
    void applyRemoteText(int wb, int slide, int item, const QPointF&, const QString&, bool active, const QString&, bool,
                         const QRectF&, const QString& html, double) override
    {
        events << QStringLiteral("text %1 %2 %3 %4 ").arg(wb).arg(slide).arg(item).arg(active) + html;
    }
    void emitPresenterChanged(bool on) override { events << QStringLiteral("presenterChanged %1").arg(on); }
    void emitPresentationStarted(bool on) override { events << QStringLiteral("presentationStarted %1").arg(on); }
    void openUrlForEveryone(const QString& url, bool) override { events << QStringLiteral("open ") + url; }
    void setReceivedSlideCopy() override {}
    void copySharedSlideForGuest(int wb, int slide, const QString&, const QString&) override
    {
        events << QStringLiteral("copySlide %1 %2").arg(wb).arg(slide);
    }
    void copyCurrentSharedSlideForGuest(const QString&, const QString&) override { events << QStringLiteral("copyCurrent"); }
    void forceGrantPresentation() override { events << QStringLiteral("grant"); }
    void controlVideo(KX::GraphicsScene*, int, const QString&, qint64) override {}
    void logMessage(const QString& line) override { log << line; }
};

} // namespace KxTest
