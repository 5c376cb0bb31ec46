#pragma once

#include "dialogs/kxmessageboxdelayedaccept.h"

#include "tests/support/boxanswerer.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace KxTest {

// What a delayed-accept notice showed as it came up.
struct DelayedNotice
{
    QString text;
    QString title;
    QString button;
    bool okAtFirst = true;
    bool plainText = false;
    QWidget* parent = nullptr;
};

// Waits for the newest open dialog to be a shown delayed-accept notice, reads it into `seen` and
// closes it (as its OK button would once the countdown ends).
inline void whenNoticeShown(DelayedNotice& seen)
{
    pollWhileTestRuns([&seen] {
        const auto entries = dialogParentEntries();
        auto* box = entries.isEmpty() ? nullptr
                                      : qobject_cast<KxMessageBoxDelayedAccept*>(entries.last().object.data());
        if (!box || !box->isVisible())
            return false;
        seen.text = box->messageLabel()->text();
        seen.plainText = box->messageLabel()->textFormat() == Qt::PlainText;
        seen.title = box->windowTitle();
        seen.button = box->okButton()->text();
        seen.okAtFirst = box->okButton()->isEnabled();
        seen.parent = box->parentWidget();
        if (qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
            box->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QStringLiteral("/delayed-notice.png"));
        box->accept();
        return true;
    });
}

} // namespace KxTest
