#include "panels/kxtextedit.h"

#include <QKeyEvent>

namespace {

bool EndsInput(const QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enter && !(event->modifiers() & Qt::ShiftModifier);
}

} // namespace

KxTextEdit::KxTextEdit(QWidget* parent) : QTextEdit(parent) {}

void KxTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDoubleClick();
    QTextEdit::mouseDoubleClickEvent(event);
}

void KxTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (EndsInput(event)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void KxTextEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (EndsInput(event)) {
        event->accept();
        emit SignalEnterPressed();
        return;
    }
    QTextEdit::keyReleaseEvent(event);
}
