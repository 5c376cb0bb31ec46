#pragma once

#include <QGraphicsView>

namespace KX {

class GraphicsScene;
class SlideWorkbook;
class WhiteboardHost;

// Shows one slide as a tab of its workbook. A view the user may not edit lets through only what the
// local pointer needs; holding Space turns the view into a hand that pans the slide.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    GraphicsView(WhiteboardHost* window, SlideWorkbook* workbook, QGraphicsScene* scene, const QString& name);

    GraphicsScene* graphicsScene() const;

    WhiteboardHost* window;
    SlideWorkbook* workbook;
    QString name;
    bool editable = true;
    bool panning = false;
    int position = -1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool localPointerOn() const;
};

} // namespace KX
