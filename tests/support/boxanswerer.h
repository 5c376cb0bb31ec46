#pragma once

#include "core/services/dialoghelpers.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace KxTest {

// Message boxes run in nested event loops. These wait for the newest box in the registry of open
// dialogs to be on screen and then act on it, once.
inline void whenBoxShown(std::function<void(QMessageBox*)> act)
{
    constexpr int kPollMs = 10;
    auto* timer = new QTimer;
    timer->setInterval(kPollMs);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        const auto entries = dialogParentEntries();
        auto* box = entries.isEmpty() ? nullptr : qobject_cast<QMessageBox*>(entries.last().object.data());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(box);
    });
    timer->start();
}

inline void answerWith(QMessageBox::StandardButton button)
{
    whenBoxShown([button](QMessageBox* box) { box->button(button)->click(); });
}

} // namespace KxTest
