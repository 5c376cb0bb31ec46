#include "panels/kxtextedit.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QtMath>

namespace {

bool EndsInput(const QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enter && !(event->modifiers() & Qt::ShiftModifier);
}

} // namespace

KxTextEdit::KxTextEdit(QWidget* parent) : QTextEdit(parent) {}

void KxTextEdit::SetHint(const QString& hint)
{
    m_hint = hint;
    FitHint();
}

void KxTextEdit::FitHint()
{
    const int room = viewport()->width() - 2 * qCeil(document()->documentMargin());
    setPlaceholderText(fontMetrics().elidedText(m_hint, Qt::ElideRight, qMax(0, room)));
}

void KxTextEdit::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    FitHint();
}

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
