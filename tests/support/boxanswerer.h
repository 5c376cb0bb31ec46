#pragma once

#include "core/services/dialoghelpers.h"
#include "tests/support/testpoll.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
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

// What a handler of a peer's or the service's event left on screen.
struct OpenedDialog
{
    // The dialog it opened and left open for the user, answerable; empty when it opened none.
    QPointer<QDialog> dialog;
    // It opened one and waited for it inside the handler (a nested event loop): that one was
    // closed unanswered so the handler could return, and the next event would have run inside it.
    bool waitedInside = false;
};

// Runs `handler` as the event loop would run an event's handler, and tells which dialog it left
// open once it returned. A dialog that shows while the handler is still running is a wait inside
// it; it is closed unanswered, so a handler that waits returns too and the test can say so.
inline OpenedDialog dialogOpenedBy(const std::function<void()>& handler)
{
    auto shownBefore = [] {
        QSet<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(widget) && widget->isVisible())
                shown.insert(widget);
        }
        return shown;
    };
    const QSet<QWidget*> before = shownBefore();
    auto newest = [&before]() -> QDialog* {
        QDialog* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog && dialog->isVisible() && !before.contains(dialog))
                found = dialog;
        }
        return found;
    };
    OpenedDialog opened;
    constexpr int kLookMs = 20;
    QTimer inside;
    QObject::connect(&inside, &QTimer::timeout, [&opened, &newest] {
        if (QDialog* dialog = newest()) {
            opened.waitedInside = true;
            dialog->done(QDialog::Rejected);
        }
    });
    inside.start(kLookMs);
    handler();
    inside.stop();
    opened.dialog = newest();
    return opened;
}

} // namespace KxTest
