#pragma once

#include "engine/viewer/customframe.h"
#include "engine/viewer/kxviewer.h"
#include "tests/engine-viewer/viewerhost.h"

#include <QPaintEvent>
#include <QRegion>
#include <QtTest>

#include <memory>

// Notes the areas a widget repaints.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

// A shown viewer in its frame, the viewer area `size` big, with a recording host.
struct ViewerFixture
{
    ViewerHost host;
    std::unique_ptr<KX::KxViewer> viewer;

    explicit ViewerFixture(const QSize& size = QSize(640, 480), bool sink = true)
    {
        viewer = std::make_unique<KX::KxViewer>(&host, &host, 0);
        if (sink)
            viewer->SetEventSink(&host);
        viewer->setFixedSize(size);
        viewer->Frame()->show();
    }
    bool Exposed() { return QTest::qWaitForWindowExposed(viewer->Frame()); }

    // A remote desktop of `size` announced with 32 x 32 tiles of the capture side's grid.
    KX::HRESULT Announce(const QSize& size)
    {
        const int tw = (size.width() + 31) / 32, th = (size.height() + 31) / 32;
        return viewer->EventRemoteDisplay(size, 24, 32, 32, tw, th, size.width() - 31 * tw, size.height() - 31 * th);
    }
    static QImage Solid(const QSize& size, QRgb colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};
