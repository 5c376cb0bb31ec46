#include "core/services/windowgeometry.h"

#include <QDataStream>
#include <QWidget>

namespace {

// QWidget::saveGeometry()'s own header, then the frame and the client area it was saved with.
constexpr quint32 kGeometryMagic = 0x1D9D0CB;

bool savedRects(const QByteArray& saved, QRect* frame, QRect* client)
{
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor >> *frame >> *client;
    return stream.status() == QDataStream::Ok && magic == kGeometryMagic && frame->isValid() && client->isValid();
}

} // namespace

QRect restoreWindowGeometry(QWidget* window, const QByteArray& saved, Qt::WindowFlags flags)
{
    window->setWindowFlags(flags);
    if (saved.isEmpty() || !window->restoreGeometry(saved))
        return QRect();
    QRect frame;
    QRect client;
    if (!savedRects(saved, &frame, &client) || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return window->frameGeometry();
    // restoreGeometry() placed the client area (on a screen, if its own was gone); the frame goes
    // where the saved frame stood around it.
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    const QRect placed = window->geometry().marginsAdded(margins);
    window->move(placed.topLeft());
    return placed;
}
