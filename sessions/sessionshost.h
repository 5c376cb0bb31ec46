#pragma once

#include "core/result.h"

#include <QString>

struct CPlannedSession;
class QAbstractItemModel;
class QWidget;

// What the join dialogs, the planned-session lists, the host wizard and the recordings need of the
// main window. The main window implements it and hands itself to them; without one these calls are
// simply not made.
class ISessionsHost
{
public:
    virtual ~ISessionsHost() = default;

    // The parent of the lists' menus, the guest prompt, the recording info dialog and the recorder's
    // questions.
    virtual QWidget* MainWidget() = 0;

    // The one way into a meeting: its access code, with the meeting's voice conference and its data
    // session as asked; `remember` false keeps the number out of the last dialled one. A recording
    // joined on its own is dialled by its number this way.
    virtual void Dial(const QString& number, bool voice, bool data, bool remember) = 0;
    // false brings the main window back into view.
    virtual void SetHidden(bool hide) = 0;
    // Hands the crash reports waiting from earlier runs to their sender, once per run when asked.
    virtual void SendCrashReportsOnce(bool once) = 0;

    // The main window's actions the planned-sessions menus offer.
    virtual void ActionJoinSession() = 0;
    virtual void ActionHostSession() = 0;
    virtual void ActionInvite() = 0;
    virtual void ActionAddSession() = 0;
    virtual void NewInvitationWizard(const QString& accessCode, const QString& label) = 0;

    // The planned sessions as the host wizard reaches them through the main window: the dock's item
    // model (columns key, Name, Number), a listed session by access code (with its voice texts; S_OK
    // when found), and the dock's add and edit flows with a parent for the editor.
    virtual QAbstractItemModel* GetSessionDockModel() = 0;
    virtual KX::HRESULT GetPlannedSession(const QString& accessCode, CPlannedSession* record) = 0;
    virtual KX::HRESULT AddPlannedSession(QWidget* parent) = 0;
    virtual void EditPlannedSession(CPlannedSession& record, QWidget* parent) = 0;

    // Puts a number into the main window's number fields.
    virtual void SetDialNumberText(const QString& number) = 0;
};
