/*
 * Edits the text key by key on request and reports double clicks and the down arrow as signals.
 */
#include "panels/kxlineedit.h"

#include <QKeyEvent>

KxLineEdit::KxLineEdit(QWidget* parent) : QLineEdit(parent) {}

void KxLineEdit::HandleKey(char key, bool atEnd)
{
    if (!atEnd) {
        insert(QString(QLatin1Char(key)));
        return;
    }
    QString value = text();
    // On an empty text chop leaves it empty.
    if (key == kBackspace)
        value.chop(1);
    else
        value += QLatin1Char(key);
    setText(value);
}

void KxLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class is not called, so no word gets selected.
    event->accept();
    emit SignalDoubleClick();
}

void KxLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down)
        emit SignalDownArrow();
    QLineEdit::keyPressEvent(event);
}
