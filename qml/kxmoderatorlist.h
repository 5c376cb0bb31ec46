#pragma once

#include "qml/kxmoderatoreditrows.h"

namespace KX {

// "KxModeratorListModel": the session's moderators for the moderator box, in the order they became
// known, narrowed by a search of name and role. In editing mode the host stars and unstars
// participants; the changes wait as pending grants and revokes until editing ends. Rows belong to
// participant records, so callers without a call id never share one; the chat channels never show.
class KxModeratorList : public KxModeratorEditRows
{
    Q_OBJECT

public:
    explicit KxModeratorList(QObject* parent = nullptr);
    ~KxModeratorList() override;

    QHash<int, QByteArray> roleNames() const override;

public slots:
    bool isTempModerator(const QString& callGuid);

protected:
    // Only the host edits the moderators.
    bool MayModerate() const override;

protected slots:
    void SlotParticipantAdded(CParticipant* p) override;
    void SlotParticipantRemoved(CParticipant* p) override;
    void SlotParticipantUpdated(CParticipant* p) override;

private:
    static bool Listable(const CParticipant* p);
};

} // namespace KX
