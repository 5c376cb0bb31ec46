#pragma once

#include "core/services/dialoghelpers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace KxTest {

// Runs `step` every few milliseconds until it returns true. A poll belongs to the test function
// and data row that started it: when that test ends first (it failed before what it waited for
// came), the poll ends with it, so it neither acts on a later test's window nor outlives the
// application.
inline void pollWhileTestRuns(std::function<bool()> step)
{
    constexpr int kPollMs = 10;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(kPollMs);
    const QByteArray function = QTest::currentTestFunction();
    const QByteArray row = QTest::currentDataTag();
    QObject::connect(timer, &QTimer::timeout, [timer, step, function, row] {
        const bool sameTest = function == QTest::currentTestFunction() && row == QTest::currentDataTag();
        if (sameTest && !step())
            return;
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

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
