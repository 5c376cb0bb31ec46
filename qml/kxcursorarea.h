#pragma once

#include <QCursor>
#include <QQuickItem>

namespace KX {

// "KxCursorArea": shows a cursor shape or picture while the pointer is over the item, as the
// application's override cursor. Each area pops only the cursor it pushed, so nested areas and an
// area hidden under the pointer leave the cursor stack as it was.
class KxCursorArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(Qt::CursorShape shape READ shape WRITE setShape)
    Q_PROPERTY(QString imageShape READ imageShape WRITE setImageShape)
    Q_PROPERTY(int hotX READ hotX WRITE setHotX)
    Q_PROPERTY(int hotY READ hotY WRITE setHotY)

public:
    explicit KxCursorArea(QQuickItem* parent = nullptr);
    ~KxCursorArea() override;

    Qt::CursorShape shape() const { return m_shape; }
    void setShape(Qt::CursorShape shape);
    QString imageShape() const { return m_imageShape; }
    // A picture file, or a resource path written from the root ("/images/x.png" for ":/images/x.png");
    // a picture that loads neither way changes nothing.
    void setImageShape(const QString& path);
    int hotX() const { return m_cursor.hotSpot().x(); }
    void setHotX(int x);
    int hotY() const { return m_cursor.hotSpot().y(); }
    void setHotY(int y);

    QCursor areaCursor() const { return m_cursor; }
    bool hasPushed() const { return m_pushed; }

public slots:
    void restoreOverrideCursor();

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool showsOurs(const QCursor& shown) const;

    Qt::CursorShape m_shape = Qt::ArrowCursor;
    QString m_imageShape;
    QCursor m_cursor;
    bool m_pushed = false;
};

} // namespace KX
