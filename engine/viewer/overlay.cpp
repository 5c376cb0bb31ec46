#include "engine/viewer/overlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace KX {

namespace {
// Screen numbers from this on name screen (number - kScreenBase).
constexpr int kScreenBase = 10;
} // namespace

Overlay::Overlay(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

Overlay::~Overlay() = default;

int Overlay::MoveToScreen(QWidget* widget, int screen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* target = nullptr;
    if (screen < 0)
        target = widget->screen();
    else {
        const int index = screen >= kScreenBase ? screen - kScreenBase : screen;
        target = index < screens.size() ? screens.at(index) : nullptr;
    }
    // QDesktopWidget answered the primary screen for a number it did not know.
    if (!target)
        target = QGuiApplication::primaryScreen();
    if (target)
        widget->setGeometry(target->geometry());
    return 0;
}

void Overlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    painter.setPen(QPen(QBrush(Qt::blue, Qt::SolidPattern), kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}

} // namespace KX
