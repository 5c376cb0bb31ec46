#pragma once

#include "core/services/dialoghelpers.h"
#include "tests/support/testpoll.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace KxTest {

// Message boxes run in nested event loops. These wait for the newest box in the registry of open
// dialogs to be on screen and then act on it, once.
inline void whenBoxShown(std::function<void(QMessageBox*)> act)
{
    pollWhileTestRuns([act] {
        const auto entries = dialogParentEntries();
        auto* box = entries.isEmpty() ? nullptr : qobject_cast<QMessageBox*>(entries.last().object.data());
        if (!box || !box->isVisible())
            return false;
        act(box);
        return true;
    });
}

inline void answerWith(QMessageBox::StandardButton button)
{
    whenBoxShown([button](QMessageBox* box) { box->button(button)->click(); });
}

// A window without a service to reach fails its start-up connectivity test; the error box comes
// when the test gives up, which under load is in the middle of some later step, and its nested
// event loop would hold that step for ever. For the whole run, each such box is closed as it shows.
inline void closeStartupConnectivityBoxes()
{
    constexpr int kPollMs = 50;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        for (const DialogParentEntry& entry : dialogParentEntries()) {
            auto* box = qobject_cast<QMessageBox*>(entry.object.data());
            if (box && box->isVisible() && box->text().startsWith(QLatin1String("E2010503")))
                box->done(QMessageBox::Ok);
        }
    });
    timer->start(kPollMs);
}

} // namespace KxTest
