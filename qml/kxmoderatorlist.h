#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

class CParticipant;
class ParticipantListDockWidget;

namespace KX {

// "KxModeratorListModel": the session's moderators for the moderator box, in the order they became
// known, narrowed by a search of name and role. In editing mode the host stars and unstars
// participants; the changes wait as pending grants and revokes until editing ends. Rows belong to
// participant records, so callers without a call id never share one; the chat channels never show.
class KxModeratorList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, RoleTextRole, TimeRole, GuidRole, IsModeratorRole, IsHostRole };

    explicit KxModeratorList(QObject* parent = nullptr);
    ~KxModeratorList() override;

    // Follows the host's participant registry and its end of call; once, after the registry exists.
    void initialize();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void findParticipants(const QString& searchStr);
    void stopFindingParticipants();
    void selectItems(int startIndex, int endIndex);
    void clearSelection();
    void grantSelectedItemsModeratorRights(bool b);
    void addTempModerator(const QString& callGuid);
    void removeTempModerator(const QString& callGuid);
    void applyModeratorRights();
    void clearModeratorList();
    bool isTempModerator(const QString& callGuid);

private slots:
    void SlotParticipantAdded(CParticipant* p);
    void SlotParticipantRemoved(CParticipant* p);
    void SlotParticipantUpdated(CParticipant* p);
    void SlotClearList(bool connected);

private:
    struct Entry
    {
        const CParticipant* participant; // identity only: never read after the participant left
        QString callGuid;
        QString clientGuid;
        QString name;
        QString role;
        QString time;
        bool isHost;
    };

    static bool Listable(const CParticipant* p);
    static Entry MakeEntry(const CParticipant* p);
    bool Matches(const Entry& entry) const;
    int EntryOf(const CParticipant* p) const;
    int RowOf(const CParticipant* p) const;
    // Shows, refreshes or hides the entry's row as the search now judges it.
    void Refresh(int entry);
    bool IsLocalHost() const;
    QString ClientGuidOf(const QString& callGuid) const;

    QPointer<ParticipantListDockWidget> m_participants;
    QVector<Entry> m_entries;
    // The shown rows: entries' participants, in the entries' order.
    QVector<const CParticipant*> m_rows;
    QSet<const CParticipant*> m_selected;
    QStringList m_pendingGrants;
    QStringList m_pendingRevokes;
    QString m_search;
};

} // namespace KX
