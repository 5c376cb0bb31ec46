#pragma once

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

// A tool button split in two: its main part, and a small triangle in the lower right corner that
// opens a menu. With the menu part enabled a press never makes a click; it says which part it hit.
class MenuToolButton : public QToolButton
{
    Q_OBJECT

public:
    MenuToolButton(QWidget* parent, const QString& iconPath);

    void setMenuEnabled(bool enabled);
    bool isMenuEnabled() const { return m_menuEnabled; }

signals:
    // The global position of the press on the triangle.
    void signalMenuDropdownPressed(const QPoint& globalPos);
    void signalMenuButtonPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    QPixmap m_activePixmap;
    QPixmap m_disabledPixmap;
    int m_pixmapWidth = 20;
    int m_pixmapHeight = 20;
    int m_triangleX = 14;
    int m_triangleY = 16;
    bool m_menuEnabled = false;
};
