#pragma once

#include <QByteArray>

namespace KX {

// What a slide needs of the workbook that holds it; the workbook (a layer up) implements it.
class SlideWorkbook
{
public:
    virtual ~SlideWorkbook() = default;

    virtual int workbookId() const = 0;
    // The encoded bytes of a cached picture; empty when the cache has none with that id.
    virtual QByteArray cachedImageBytes(int imageId) const = 0;
    virtual void setModified(bool modified) = 0;
    virtual bool isViewer() const = 0;
    virtual void renameSlide(int slideId, const QString& name, bool markModified) = 0;
};

} // namespace KX
