#pragma once

#include "core/services/dialoghelpers.h"

#include "tests/support/shownmarkup.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Answers every message box of the registry as it appears, with OK (else Yes, else its default
// button), and keeps the texts, for as long as it lives.
class BoxCollector : public QObject
{
public:
    static constexpr int kPollMs = 10;

    explicit BoxCollector(QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, answer] {
            const auto entries = dialogParentEntries();
            auto* box = entries.isEmpty() ? nullptr : qobject_cast<QMessageBox*>(entries.last().object.data());
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            // A long run without a blank carries invisible break chances (zero-width spaces): the
            // text as read has none.
            texts << QString(box->text()).remove(QChar(0x200B));
            shown << KxTest::shownText(box).remove(QChar(0x200B));
            icons << int(box->icon());
            QAbstractButton* button = answer != QMessageBox::NoButton ? box->button(answer) : nullptr;
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (!button)
                button = box->button(QMessageBox::Yes);
            if (!button)
                button = box->defaultButton();
            // A question without any of these (Retry/Ignore) takes its first button.
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
        });
        m_timer.start(kPollMs);
    }

    QStringList texts;
    // Each text as its box showed it.
    QStringList shown;
    QList<int> icons;

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};
