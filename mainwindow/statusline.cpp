#include "mainwindow/statusline.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// The room a plain status bar leaves at its ends for the message.
constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent)
{
}

QString StatusLine::ShownMessage() const
{
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, MessageRect().width());
}

QRect StatusLine::MessageRect() const
{
    return QRect(kLeftMargin, 0, qMax(0, width() - kLeftMargin - kRightMargin), height());
}

// The bar holds no widgets of its own: its panel and its message are all it draws.
void StatusLine::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    if (currentMessage().isEmpty())
        return;
    painter.setPen(palette().windowText().color());
    painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, ShownMessage());
}
