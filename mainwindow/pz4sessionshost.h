#pragma once

#include "sessions/sessionshost.h"

class pz4;

// The main window as the join dialogs, the planned-session lists, the host wizard and the
// recordings reach it. Handed to them once the form exists, taken back at teardown. A call whose
// window member a later part of the client adds is made by name and joins then.
class pz4SessionsHost : public ISessionsHost
{
public:
    explicit pz4SessionsHost(pz4* window);

    QWidget* MainWidget() override;
    void Dial(const QString& number, bool voice, bool data, bool remember) override;
    void SetHidden(bool hide) override;
    void SendCrashReportsOnce(bool once) override;
    void ActionJoinSession() override;
    void ActionHostSession() override;
    void ActionInvite() override;
    void ActionAddSession() override;
    void NewInvitationWizard(const QString& accessCode, const QString& label) override;
    QAbstractItemModel* GetSessionDockModel() override;
    KX::HRESULT GetPlannedSession(const QString& accessCode, CPlannedSession* record) override;
    KX::HRESULT AddPlannedSession(QWidget* parent) override;
    void EditPlannedSession(CPlannedSession& record, QWidget* parent) override;
    void SetDialNumberText(const QString& number) override;

private:
    pz4* m_window;
};
