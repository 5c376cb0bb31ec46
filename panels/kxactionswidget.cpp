/*
 * Stacks its children in one tight column and leaves the preferred size to the owner.
 */
#include "panels/kxactionswidget.h"

#include <QVBoxLayout>

KxActionsWidget::KxActionsWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setMaximumSize(kMaxWidth, kMaxHeight);
}

void KxActionsWidget::SetSizeHint(const QSize& size)
{
    m_sizeHint = size;
    // Makes the parent layout ask for sizeHint() again.
    updateGeometry();
}
