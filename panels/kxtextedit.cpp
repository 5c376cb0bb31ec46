#include "panels/kxtextedit.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QtMath>

#include <limits>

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

// The hint is drawn word-wrapped over the input: it takes the lines the input has, and only what
// runs past the last of them is cut, with an ellipsis (a reason cut at the first line's end, as a
// narrow sidebar had it, told half of it).
void KxTextEdit::FitHint()
{
    // The frame's inside, not the viewport: during a resize the viewport may still have its old size.
    const int margin = qCeil(document()->documentMargin());
    const QRect room = QRect(QPoint(0, 0), contentsRect().size()).adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics = fontMetrics();
    const auto fits = [&](const QString& text) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2),
                                                  Qt::AlignTop | Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    const int hintHeight =
        m_hint.isEmpty() || metrics.horizontalAdvance(m_hint) <= room.width()
            ? 0
            : metrics.boundingRect(QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2),
                                   Qt::AlignTop | Qt::TextWordWrap, m_hint).height()
                  + height() - room.height();
    if (hintHeight != m_hintHeight) {
        m_hintHeight = hintHeight;
        emit SignalHintHeightChanged();
    }
    if (m_hint.isEmpty() || fits(m_hint)) {
        setPlaceholderText(m_hint);
        return;
    }
    const QChar ellipsis(0x2026);
    int shown = 0;
    for (int low = 1, high = m_hint.size() - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (fits(m_hint.left(middle).trimmed() + ellipsis)) {
            shown = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    setPlaceholderText(shown > 0 ? m_hint.left(shown).trimmed() + ellipsis
                                 : metrics.elidedText(m_hint, Qt::ElideRight, qMax(0, room.width())));
}

void KxTextEdit::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    FitHint();
    // A holder that follows HintHeight resizes the input again from within this resize.
    QMetaObject::invokeMethod(this, &KxTextEdit::FitHint, Qt::QueuedConnection);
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
