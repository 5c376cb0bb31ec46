#pragma once

#include "platform/screengrabber.h"

#include <QVector>

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

namespace Platform {

// Grabs the root window on a Display of its own, so the capture thread never shares Qt's
// connection.
class X11ScreenGrabber : public ScreenGrabber
{
public:
    X11ScreenGrabber(const QByteArray& displayName, bool allowSharedMemory);
    ~X11ScreenGrabber() override;

    bool open(QString* error) override;
    void close() override;
    bool isOpen() const override { return m_display != nullptr; }
    QRect rootGeometry() const override;
    bool usesSharedMemory() const override { return m_shm; }
    bool grab(const QRect& area, ScreenImage* out, QString* error) override;
    bool windowRect(quint32 window, QRect* out) override;

private:
    bool makeSharedImage(int width, int height);
    void dropImage();
    bool readImage(const QRect& area, QString* error);
    bool toBgrx(ScreenImage* out);

    QByteArray m_displayName;
    bool m_allowShm;
    Display* m_display = nullptr;
    Window m_root = 0;
    Visual* m_visual = nullptr;
    int m_depth = 0;
    bool m_shm = false;
    XImage* m_image = nullptr;
    bool m_imageShared = false;
    XShmSegmentInfo m_segment{};
    QVector<unsigned char> m_converted;
};

} // namespace Platform
