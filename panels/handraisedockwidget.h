#pragma once

#include "panels/iparticipantlist.h"
#include "panels/kxdockwidget.h"

#include "core/result.h"

#include <QPointer>

class CParticipant;
class KxListModel;
class ParticipantListDockWidget;
class ParticipantListView;
class QAbstractButton;

// The queue of raised hands: one row per participant, in the order the hands went up, and the
// "Auto Accept" switch that opens the voice channel of every participant in the queue. A row is
// kept by the participant's key (its call, or a phone caller's bridge channel), so it follows
// renames and never resolves to somebody else of the same name. GUI thread only.
class HandRaiseDockWidget : public KxDockWidget, public IParticipantList
{
    Q_OBJECT

public:
    using HRESULT = KX::HRESULT;

    enum Column { ColumnIcon = 0, ColumnName = 1, ColumnCount = 2 };
    static constexpr int kRowHeight = 14;
    static constexpr int kIconColumnWidth = 20;
    static constexpr int kNameColumnMargin = 30;
    static constexpr int kIconSide = 12;
    // A row's participant key (CParticipant::Key) is kept under this role of its name cell.
    static constexpr int kKeyRole = Qt::UserRole + 3;
    static constexpr const char* kHandIcon = ":/Images/Resources/hand_stop.png";
    static constexpr const char* kAutoAcceptKey = "mem_handRaise_autoAccept";

    explicit HandRaiseDockWidget(QWidget* parent = nullptr);
    ~HandRaiseDockWidget() override;

    // Follows the registry's renames and departures.
    void SetParticipantList(ParticipantListDockWidget* participants);
    void AttachWidgets(ParticipantListView* table, QAbstractButton* checkBox);
    KxListModel* Model() const { return m_model; }

    bool IsAutoAccept() const;
    void SetAutoAcceptChecked(bool checked);
    void SetAutoAcceptEnabled(bool enabled);

    // A second raise of a raised hand changes nothing (1).
    HRESULT AddHand(CParticipant* p);
    HRESULT RemoveHand(CParticipant* p);
    // Whether the list shows `p`'s hand.
    bool HasHand(const CParticipant* p) const { return p && RowOf(p) >= 0; }

    HRESULT GetCount(int* count) override;
    HRESULT GetParticipant(int row, CParticipant** out) override;

signals:
    void SignalParticipantAdded(CParticipant* p);
    void SignalParticipantRemoved(CParticipant* p);

public slots:
    void SlotDockFloat(bool floating);
    void SlotConnectedCall(bool connected);

private slots:
    void SlotAutoAcceptStateChange(int state);
    void SlotParticipantUpdate(CParticipant* p);
    void SlotParticipantLeave(CParticipant* p);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The name column follows the table's own resizes too (its layout may resize it later).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int RowOf(const CParticipant* p) const;
    QString RowText(const CParticipant* p) const;
    void ApplyColumnWidths();

    QPointer<ParticipantListDockWidget> m_participants;
    QPointer<QAbstractButton> m_checkBox;
    KxListModel* m_model;
    QPointer<ParticipantListView> m_view;
    bool m_autoAccept = false;
};
