/*
 * Lets capture code grab from a picture in memory. The test and the grabber share one FakeScreen
 * through a shared_ptr, so the test can paint or switch on failures while grabbing goes on.
 * Painting and grabbing take the same mutex, so a grab sees each paint call completely or not at
 * all.
 */
#pragma once

#include "platform/screengrabber.h"

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

#include <memory>

// A screen in memory: tests paint it from their own thread while the capture thread grabs it.
struct FakeScreen
{
    QMutex mutex;
    QImage image;
    bool openFails = false;
    bool grabFails = false;
    int grabs = 0;

    explicit FakeScreen(QSize size, QColor colour = Qt::white) : image(size, QImage::Format_RGB32)
    {
        // QImage leaves new pixels uninitialised, so the fill gives a defined start.
        image.fill(colour);
    }
    void Fill(const QRect& rect, QColor colour)
    {
        QMutexLocker lock(&mutex);
        // The temporary painter ends with this statement, before the lock is released.
        QPainter(&image).fillRect(rect, colour);
    }
    void Draw(const QImage& picture, QPoint at)
    {
        QMutexLocker lock(&mutex);
        QPainter(&image).drawImage(at, picture);
    }
};

class FakeGrabber : public Platform::ScreenGrabber
{
public:
    explicit FakeGrabber(std::shared_ptr<FakeScreen> screen) : m_screen(std::move(screen)) {}
    bool open(QString* error) override
    {
        if (m_screen->openFails) {
            if (error)
                *error = QStringLiteral("no display here");
            return false;
        }
        m_open = true;
        return true;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    QRect rootGeometry() const override
    {
        QMutexLocker lock(&m_screen->mutex);
        return m_screen->image.rect();
    }
    bool usesSharedMemory() const override { return false; }
    bool grab(const QRect& area, Platform::ScreenImage* out, QString* error) override
    {
        QMutexLocker lock(&m_screen->mutex);
        // Refused grabs count too.
        ++m_screen->grabs;
        if (m_screen->grabFails) {
            if (error)
                *error = QStringLiteral("grab refused");
            return false;
        }
        // Clipping keeps the result on the screen: on 100 x 100, a 40 x 40 area at (80, 80) gives
        // 20 x 20.
        m_copy = m_screen->image.copy(area.intersected(m_screen->image.rect()));
        // The pointer refers to m_copy, so it is valid only until the next grab or the grabber's
        // end.
        out->pixels = m_copy.constBits();
        out->width = m_copy.width();
        out->height = m_copy.height();
        out->stride = int(m_copy.bytesPerLine());
        return true;
    }

private:
    std::shared_ptr<FakeScreen> m_screen;
    QImage m_copy;
    bool m_open = false;
};
