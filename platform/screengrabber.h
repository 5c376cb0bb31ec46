#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <memory>

namespace Platform {

// One grabbed image: 32 bits a pixel, bytes blue, green, red, unused; rows `stride` bytes apart.
struct ScreenImage {
    const unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Reads the pixels of the screen. Not thread-safe: open, grab and close on one thread (the
// connection to the display belongs to that thread).
class ScreenGrabber
{
public:
    virtual ~ScreenGrabber() = default;

    // False (with the reason) when the display cannot be reached.
    virtual bool open(QString* error) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The whole screen area in the display's own coordinates.
    virtual QRect rootGeometry() const = 0;
    // Whether grabs go through memory shared with the display server.
    virtual bool usesSharedMemory() const = 0;
    // Grabs `area` clipped to the screen; the image stays valid until the next grab or close.
    virtual bool grab(const QRect& area, ScreenImage* out, QString* error) = 0;
    // Where a window shows on the screen, in the display's coordinates, with the frame a window
    // manager drew around it; false for an unknown window or one not on the screen (unmapped,
    // minimised). A grabber that cannot tell answers false.
    virtual bool windowRect(quint32 window, QRect* out)
    {
        Q_UNUSED(window);
        Q_UNUSED(out);
        return false;
    }

    // The X11 implementation: MIT-SHM where the server offers it, plain image reads otherwise.
    // An empty display name means $DISPLAY.
    static std::unique_ptr<ScreenGrabber> create(const QByteArray& displayName = QByteArray(),
                                                 bool allowSharedMemory = true);
};

} // namespace Platform
