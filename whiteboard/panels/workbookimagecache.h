#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <functional>

namespace KX {

class WbNetworkImpl;
class Workbook;
class WorkbookHost;

// One picture of a workbook: its encoded bytes, kept once however many slides show it.
struct WorkbookImage
{
    WorkbookImage() = default;
    WorkbookImage(int imageId, const QString& imageFormat, const QByteArray& bytes)
        : id(imageId), format(imageFormat), data(bytes)
    {
    }

    int id = -1;
    QString format;
    QByteArray data;
    bool sent = false;
};

// The pictures of one workbook by image id, and which slides link each of them. Links and unlinks
// are announced to peers; the bytes go out through the window's image sender.
class WorkbookImageCache
{
public:
    // Ids this client draws, and what every id in a message fits: 0 .. kImageIdCount - 1.
    static constexpr int kImageIdCount = 30000;
    // Encoded bytes one picture, and all pictures of a workbook, may take: received pictures
    // cannot fill the memory.
    static constexpr qint64 kMaxImageBytes = qint64(64) * 1024 * 1024;
    static constexpr qint64 kMaxWorkbookBytes = qint64(512) * 1024 * 1024;

    WorkbookImageCache(int workbookId, Workbook* workbook);

    // The id of the stored (or identical cached) picture, linked to the slide; -1 when the bytes
    // are empty or over the limits.
    int addImage(WorkbookHost* window, int slideId, const QByteArray& data, const QString& format);
    int addPixmap(WorkbookHost* window, int slideId, const QPixmap& pixmap);
    // Without a window only the cache changes.
    void linkImageToSlide(WorkbookHost* window, int imageId, int slideId, bool link);
    void sendImage(WorkbookHost* window, int imageId);
    void sendSlideImages(WorkbookHost* window, int slideId);
    void unlinkUnusedImages(WorkbookHost* window);
    void saveWithWorkbook(WorkbookHost* window, WbNetworkImpl* sink);
    void copySlideImages(WbNetworkImpl* sink, int workbookId, int sourceSlideId, int newSlideId);
    // A picture received from a peer or a file; false (and nothing stored) over the limits.
    bool setImageData(int imageId, const QByteArray& data, const QString& format);
    void removeImage(int imageId);

    WorkbookImage image(int imageId) const { return m_images.value(imageId); }
    bool hasImage(int imageId) const { return m_images.contains(imageId); }
    bool isImageLinkedToSlide(int imageId, int slideId) const { return m_imageSlides.value(imageId).contains(slideId); }
    bool isImageLinked(int imageId) const { return !m_imageSlides.value(imageId).isEmpty(); }
    int findImage(const QByteArray& data, const QString& format) const;
    QMap<int, QList<int>> imageLinks() const { return m_imageSlides; }
    QList<int> imageIds() const { return m_images.keys(); }
    void resetSentFlags();
    void clear();
    qint64 totalBytes() const { return m_totalBytes; }

    // Where new ids come from; a random draw unless a test sets another source.
    void setIdSource(std::function<int()> source) { m_idSource = std::move(source); }

private:
    int drawFreeId() const;
    bool fits(int replacedId, qint64 size) const;
    void store(const WorkbookImage& record);

    QMap<int, WorkbookImage> m_images;
    QMap<int, QList<int>> m_imageSlides;
    int m_workbookId;
    Workbook* m_workbook;
    qint64 m_totalBytes = 0;
    std::function<int()> m_idSource;
};

} // namespace KX
