#pragma once

#include "sessions/sessionshost.h"

#include "server/cplannedsession.h"
#include "tests/support/boxanswerer.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace SessionsTest {

// The main window as the join dialogs, the planned-session lists and the host wizard see it: every
// call is written down, and the planned sessions come from the dock a test gives it.
class RecordingHost : public ISessionsHost
{
public:
    QStringList calls;
    QWidget* mainWidget = nullptr;
    QAbstractItemModel* dockModel = nullptr;
    std::function<KX::HRESULT(const QString&, CPlannedSession*)> lookUp;
    std::function<KX::HRESULT(QWidget*)> add;
    std::function<void(CPlannedSession&, QWidget*)> edit;
    // Runs after each call is written down, as the main window's slot would.
    std::function<void(const QString&)> onCall;

    QWidget* MainWidget() override { return mainWidget; }
    void Dial(const QString& number, bool voice, bool data, bool remember) override
    {
        calls << QStringLiteral("Dial(%1,%2,%3,%4)").arg(number).arg(voice).arg(data).arg(remember);
    }
    void SetHidden(bool hide) override { calls << QStringLiteral("SetHidden(%1)").arg(hide); }
    void SendCrashReportsOnce(bool once) override { calls << QStringLiteral("SendCrashReportsOnce(%1)").arg(once); }
    void SetDialNumberText(const QString& number) override { calls << QStringLiteral("SetDialNumberText(%1)").arg(number); }
    void ActionJoinSession() override { Note(QStringLiteral("ActionJoinSession")); }
    void ActionHostSession() override { Note(QStringLiteral("ActionHostSession")); }
    void ActionInvite() override { Note(QStringLiteral("ActionInvite")); }
    void ActionAddSession() override { Note(QStringLiteral("ActionAddSession")); }
    void NewInvitationWizard(const QString& accessCode, const QString& label) override
    {
        calls << QStringLiteral("NewInvitationWizard(%1,%2)").arg(accessCode, label);
    }
    void Note(const QString& call)
    {
        calls << call;
        if (onCall)
            onCall(call);
    }

    QAbstractItemModel* GetSessionDockModel() override { return dockModel; }
    KX::HRESULT GetPlannedSession(const QString& accessCode, CPlannedSession* record) override
    {
        return lookUp ? lookUp(accessCode, record) : KX::E_FAIL;
    }
    KX::HRESULT AddPlannedSession(QWidget* parent) override
    {
        calls << QStringLiteral("AddPlannedSession");
        return add ? add(parent) : KX::E_FAIL;
    }
    void EditPlannedSession(CPlannedSession& record, QWidget* parent) override
    {
        calls << QStringLiteral("EditPlannedSession(%1)").arg(record.accessCode);
        if (edit)
            edit(record, parent);
    }
};

// Modal windows and menus run nested event loops: these wait for the first visible top-level
// widget of type T (the open popup for a menu) and act on it once.
template <typename T>
void whenShown(std::function<void(T*)> act)
{
    KxTest::pollWhileTestRuns([act] {
        T* found = qobject_cast<T*>(QApplication::activePopupWidget());
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!found && widget->isVisible())
                found = qobject_cast<T*>(widget);
        }
        if (!found || !found->isVisible())
            return false;
        act(found);
        return true;
    });
}

// A menu's entries as "text" or "text (off)" for disabled ones; separators as "-".
inline QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    return texts;
}

// Chooses the entry that starts with `text` the way a user does, or closes the menu when it is empty.
inline void choose(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (!text.isEmpty() && action->text().startsWith(text)) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    menu->close();
}

inline void screenshot(QWidget* widget, const QString& name)
{
    if (!qEnvironmentVariableIsSet("KX_SCREENSHOT_DIR"))
        return;
    QVERIFY(widget->grab().save(qEnvironmentVariable("KX_SCREENSHOT_DIR") + QLatin1Char('/') + name));
}

} // namespace SessionsTest
