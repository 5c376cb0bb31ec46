#pragma once

#include "qml/kxparticipantrows.h"

namespace KX {

// "KxVipParticipantListModel": the suggested participants for choosing a presenter or a
// controller: moderators, the presenter, the local participant while it presents, and raised or
// accepted hands. A search shows every held participant it matches, suggested or not. A
// participant stays held from its arrival until it leaves; a change only decides its row.
class KxVipParticipantList : public KxParticipantRows
{
    Q_OBJECT

public:
    explicit KxVipParticipantList(QObject* parent = nullptr);
    ~KxVipParticipantList() override;

    QHash<int, QByteArray> roleNames() const override;

protected:
    bool Shown(const KxParticipantItem& item) const override;

protected slots:
    void SlotParticipantAdded(CParticipant* p) override;
    void SlotParticipantRemoved(CParticipant* p) override;
    void SlotParticipantUpdated(CParticipant* p) override;
};

} // namespace KX
