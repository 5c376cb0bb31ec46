/*
 * Polls from the event loop for a visible modal login dialog, notes what its fields held, fills in
 * the given credentials and clicks OK or Cancel. The timer also fires inside a dialog's own nested
 * loop, so a test blocked in a modal call still gets its answer.
 */
#pragma once

#include "net/proxylogindialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace KxTest {

// Answers the proxy login dialog whenever it shows, and counts how often it did.
class ProxyLoginAnswerer : public QObject
{
public:
    ProxyLoginAnswerer(QString user, QString password, bool save)
        : m_user(std::move(user)), m_password(std::move(password)), m_save(save)
    {
        constexpr int kPollMs = 20;
        connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start(kPollMs);
    }
    int shown = 0;
    QString userFieldOnShow = QStringLiteral("<never shown>");

private:
    void Answer()
    {
        auto* dialog = qobject_cast<ProxyLoginDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++shown;
        auto* user = dialog->findChild<QLineEdit*>(QStringLiteral("editUserName"));
        auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("editPassword"));
        // Both fields joined, so a prefilled password shows here as well; the next showing
        // overwrites it.
        userFieldOnShow = user->text() + password->text();
        user->setText(m_user);
        password->setText(m_password);
        dialog->findChild<QPushButton*>(m_save ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))->click();
    }

    QTimer m_timer;
    QString m_user;
    QString m_password;
    bool m_save;
};

} // namespace KxTest
