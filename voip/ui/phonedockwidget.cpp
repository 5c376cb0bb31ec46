#include "voip/ui/phonedockwidget.h"

#include "voip/iphonehost.h"

#include <QKeyEvent>

PhoneDockWidget::PhoneDockWidget(QWidget* parent)
    : KxDockWidget(parent, QStringLiteral("phone"))
{
}

void PhoneDockWidget::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const QString text = event->text();
    const bool key = (!text.isEmpty() && text >= QLatin1String("0") && text <= QLatin1String("9"))
                     || text == QLatin1String("#") || text == QLatin1String("*");
    if (key) {
        if (IPhoneHost* host = phoneHost())
            host->KeypadPressed(text.at(0).toLatin1(), true);
        return;
    }
    // Not ours: the plain handling ignores it, so it goes on to the parent.
    QWidget::keyPressEvent(event);
}
