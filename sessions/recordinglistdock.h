#pragma once

#include "sessions/irecordedsessionlist.h"
#include "sessions/recordedtableview.h"

#include "panels/kxdockwidget.h"
#include "server/caccountinfo.h"
#include "server/crecordedsession.h"

#include "core/result.h"

#include <QPointer>

class ISessionsHost;
class KxListModel;
class Xps;

// What the recordings dock and the how-to videos dock share: a dock panel with a recordings table
// that follows the server client's replies for its whole life, whoever asked. Every account reply
// and list reply empties the table; a successful list reply fills it, a rename reply refreshes a
// row and a delete reply drops one. While the account is not set up, a help panel asks for it.
// Rows change only when the server's reply arrives. GUI thread only.
class RecordingListDock : public KxDockWidget, public IRecordedSessionList
{
    Q_OBJECT
    Q_INTERFACES(IRecordedSessionList)

public:
    using HRESULT = KX::HRESULT;

    ~RecordingListDock() override;

    // The main window, handed on to the table for its menus.
    void SetMainWindow(ISessionsHost* host);
    // Once, with the table of the dock's content.
    void SetTableView(RecordedTableView* table);
    RecordedTableView* TableView() const { return m_table; }
    KxListModel* Model() const { return m_model; }
    const CAccountInfo& Account() const { return m_account; }

    // Renaming is the recorder's: the dock changes nothing.
    HRESULT EditSession(const CRecordedSession& record) override;
    // Asks first; 1 when the user declines, and then nothing is sent.
    HRESULT RemoveSession(const CRecordedSession& record) override;

public slots:
    void SlotXpsAccountInfo(const CAccountInfo& account);
    void SlotXpsUpdateRecording(bool success, const CRecordedSession& record);
    void SlotXpsUpdateRecordingDurations(bool success, bool all);
    void SlotXpsDeleteRecording(bool success, const CRecordedSession& record);
    void SlotDockFloat(bool floating);

protected:
    RecordingListDock(QWidget* parent, const QString& name);

    Xps* Server() const;
    void ListReplied(bool success, const CRecordedSessionVector& list);

    // The differences of the two docks, in their own translation contexts.
    virtual QString AccountSetupPrompt() const = 0;
    virtual QString DeleteQuestion(const QString& label) const = 0;
    virtual void TableAttached(RecordedTableView*) {}
    virtual void AccountValidated() {}

private:
    QPointer<Xps> m_xps;
    ISessionsHost* m_mainWindow = nullptr;
    CAccountInfo m_account;
    KxListModel* m_model;
    QPointer<RecordedTableView> m_table;
};
