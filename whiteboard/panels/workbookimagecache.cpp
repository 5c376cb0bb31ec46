#include "whiteboard/panels/workbookimagecache.h"

#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookhost.h"
#include "whiteboard/stream/wbnetworkimpl.h"

#include <QBuffer>
#include <QRandomGenerator>

namespace KX {

WorkbookImageCache::WorkbookImageCache(int workbookId, Workbook* workbook)
    : m_workbookId(workbookId), m_workbook(workbook)
{
}

int WorkbookImageCache::findImage(const QByteArray& data, const QString& format) const
{
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it) {
        if (it->format == format && it->data == data)
            return it.key();
    }
    return -1;
}

int WorkbookImageCache::drawFreeId() const
{
    // An id in use would hand another picture's record over to this one: draw again.
    for (;;) {
        const int id = m_idSource ? m_idSource() : int(QRandomGenerator::global()->bounded(kImageIdCount));
        if (id >= 0 && id < kImageIdCount && !m_images.contains(id))
            return id;
    }
}

bool WorkbookImageCache::fits(int replacedId, qint64 size) const
{
    if (size <= 0 || size > kMaxImageBytes)
        return false;
    const qint64 freed = m_images.value(replacedId).data.size();
    return m_totalBytes - freed + size <= kMaxWorkbookBytes;
}

void WorkbookImageCache::store(const WorkbookImage& record)
{
    m_totalBytes -= m_images.value(record.id).data.size();
    m_totalBytes += record.data.size();
    m_images.insert(record.id, record);
}

int WorkbookImageCache::addImage(WorkbookHost* window, int slideId, const QByteArray& data, const QString& format)
{
    int id = findImage(data, format);
    if (id < 0) {
        if (m_images.size() >= kImageIdCount || !fits(-1, data.size()))
            return -1;
        id = drawFreeId();
        store(WorkbookImage(id, format, data));
        sendImage(window, id);
    }
    linkImageToSlide(window, id, slideId, true);
    return id;
}

int WorkbookImageCache::addPixmap(WorkbookHost* window, int slideId, const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return -1;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "png");
    return addImage(window, slideId, bytes, QStringLiteral("png"));
}

void WorkbookImageCache::linkImageToSlide(WorkbookHost* window, int imageId, int slideId, bool link)
{
    QList<int>& slides = m_imageSlides[imageId];
    if (link) {
        if (slides.contains(slideId))
            return;
        slides.append(slideId);
    } else {
        if (!slides.contains(slideId))
            return;
        slides.removeAll(slideId);
    }
    if (window)
        window->sendImageLink(m_workbookId, slideId, imageId, link);
}

void WorkbookImageCache::sendImage(WorkbookHost* window, int imageId)
{
    auto it = m_images.find(imageId);
    if (it == m_images.end() || !window)
        return;
    if (window->sendImageData(m_workbookId, imageId, it->format, it->data))
        it->sent = true;
}

void WorkbookImageCache::sendSlideImages(WorkbookHost* window, int slideId)
{
    for (auto it = m_images.begin(); it != m_images.end(); ++it) {
        if (it->sent || !isImageLinkedToSlide(it.key(), slideId))
            continue;
        sendImage(window, it.key());
    }
}

void WorkbookImageCache::unlinkUnusedImages(WorkbookHost* window)
{
    QMap<int, QList<int>> unused = imageLinks();
    if (m_workbook) {
        const QMultiMap<int, int> inUse = m_workbook->imageSlideMap();
        for (auto it = inUse.cbegin(); it != inUse.cend(); ++it) {
            auto links = unused.find(it.key());
            if (links != unused.end())
                links->removeOne(it.value());
        }
    }
    for (auto it = unused.cbegin(); it != unused.cend(); ++it) {
        for (int slideId : it.value())
            linkImageToSlide(window, it.key(), slideId, false);
    }
}

void WorkbookImageCache::saveWithWorkbook(WorkbookHost* window, WbNetworkImpl* sink)
{
    unlinkUnusedImages(window);
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it) {
        if (isImageLinked(it.key()))
            sink->sendImageData(0, it.key(), it->format, it->data);
    }
}

void WorkbookImageCache::copySlideImages(WbNetworkImpl* sink, int workbookId, int sourceSlideId, int newSlideId)
{
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it) {
        if (!isImageLinkedToSlide(it.key(), sourceSlideId))
            continue;
        sink->sendImageData(workbookId, it.key(), it->format, it->data);
        sink->sendImageLink(workbookId, newSlideId, it.key(), true);
    }
}

bool WorkbookImageCache::setImageData(int imageId, const QByteArray& data, const QString& format)
{
    if (imageId < 0 || !fits(imageId, data.size()))
        return false;
    store(WorkbookImage(imageId, format, data));
    return true;
}

void WorkbookImageCache::removeImage(int imageId)
{
    m_totalBytes -= m_images.value(imageId).data.size();
    m_images.remove(imageId);
    m_imageSlides.remove(imageId);
}

void WorkbookImageCache::resetSentFlags()
{
    for (auto& record : m_images)
        record.sent = false;
}

void WorkbookImageCache::clear()
{
    m_images.clear();
    m_imageSlides.clear();
    m_totalBytes = 0;
}

} // namespace KX
