#pragma once

#include "core/result.h"
#include "panels/kxdockwidget.h"
#include "server/caccountinfo.h"
#include "server/cplannedsession.h"

class ISessionsHost;
class KxListModel;
class SessionTableView;
class Xps;

// "My Sessions": the account's planned sessions in a SessionTableView, kept in step with the
// server client's replies whoever asked for them. It runs the add, edit and delete flows (editor,
// question, request) and changes rows only when the server's answer arrives; while there is
// nothing to list it asks for the account setup or a first session instead.
class SessionListDockWidget : public KxDockWidget
{
    Q_OBJECT

public:
    using HRESULT = KX::HRESULT;

    explicit SessionListDockWidget(QWidget* parent = nullptr);
    ~SessionListDockWidget() override;

    void SetMainWindow(ISessionsHost* host) { m_host = host; }
    ISessionsHost* MainWindow() const { return m_host; }
    KxListModel* Model() const { return m_model; }
    SessionTableView* TableView() const { return m_table; }
    const CAccountInfo& Account() const { return m_account; }

    void SetTableView(SessionTableView* table);
    int SessionCount() const;
    HRESULT ClearTable();
    virtual HRESULT GetSessionAtRow(int row, CPlannedSession& session);
    virtual HRESULT GetSession(const QString& number, CPlannedSession& session);
    HRESULT GetSessionWithVoiceTexts(const QString& number, CPlannedSession& session);
    HRESULT AddSession(QWidget* parent);
    HRESULT EditSession(CPlannedSession& session, QWidget* parent);
    HRESULT SubmitSessionUpdate(CPlannedSession& session);
    HRESULT ConfirmDeleteSession(const CPlannedSession& session);

signals:
    void SignalUpdateSessions();

public slots:
    void SlotXpsAccountInfo(const CAccountInfo& account);
    void SlotXpsGetSessions(bool success, const CPlannedSessionVector& sessions);
    void SlotXpsAddSession(bool success, const CPlannedSession& session);
    void SlotXpsUpdateSession(bool success, const CPlannedSession& session);
    void SlotXpsRemoveSession(bool success, const CPlannedSession& session);
    void SlotDockFloat(bool floating);

private:
    void ShowAccountSetupOrNothing();
    void ShowCreateFirstSession();

    Xps* m_xps;
    CAccountInfo m_account;
    KxListModel* m_model;
    SessionTableView* m_table = nullptr;
    ISessionsHost* m_host = nullptr;
};
