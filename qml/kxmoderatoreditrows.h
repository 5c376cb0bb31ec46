#pragma once

#include "qml/kxparticipantrows.h"

#include <QStringList>

namespace KX {

// The participant models in which the host edits moderator rights: rows marked for a bulk grant,
// and stars set and cleared while editing, kept as pending grants and removals by client id until
// they are sent in one go. A caller without a client id is never named: an empty id would name the
// local user's own client to the server.
class KxModeratorEditRows : public KxParticipantRows
{
    Q_OBJECT

public:
    ~KxModeratorEditRows() override;

public slots:
    void selectItems(int startIndex, int endIndex);
    void clearSelection();
    void grantSelectedItemsModeratorRights(bool b);
    void addTempModerator(const QString& callGuid);
    void removeTempModerator(const QString& callGuid);
    void applyModeratorRights();
    void clearModeratorList();

protected:
    using KxParticipantRows::KxParticipantRows;

    // Whether the local user may change moderator rights here.
    virtual bool MayModerate() const = 0;
    // The client id of the participant on that call; empty for a caller without one, a chat
    // channel or a call nobody is on.
    QString ClientOfCall(const QString& callGuid) const;
    const CParticipant* Local() const;

    QStringList m_pendingGrants;
    QStringList m_pendingRevokes;
};

} // namespace KX
