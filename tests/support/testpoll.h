#pragma once

#include <QByteArray>
#include <QCoreApplication>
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

} // namespace KxTest
