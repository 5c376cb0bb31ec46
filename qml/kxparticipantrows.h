#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QVector>

class CParticipant;
class ParticipantListDockWidget;

namespace KX {

class KxQmlHost;

// A participant as the QML participant models show it, copied from its record when the record
// entered or changed. The flags behind the role text stay beside it, so no caller reads them back
// out of the translated text.
struct KxParticipantItem
{
    const CParticipant* participant = nullptr; // identity only: never read after the participant left
    QString callGuid;
    QString clientGuid; // empty for a caller without a client: no request may name it
    QString name;
    QString role;
    QString time;
    bool isModerator = false;
    bool isHandRaised = false;
    bool isHost = false;
    bool isLocal = false;
    bool presenter = false;
    bool controller = false;
    bool suggested = false;

    static KxParticipantItem From(const CParticipant* p);
};

// What the participant models share: one item per participant record in order of arrival, the
// rows a search or the model's own rule shows, in the same order, and the wiring to the
// participant dock. Rows belong to records, so two phone callers without a call id are two rows;
// the chat channels, told by their kind, are never participants here.
class KxParticipantRows : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        RoleTextRole,
        TimeRole,
        GuidRole,
        IsModeratorRole,
        IsHandRaisedRole,
        IsSelectedRole,
        IsHostRole,
    };

    ~KxParticipantRows() override;

    // Follows the host's participant dock and its end of call; once, after the dock exists.
    void initialize();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

public slots:
    void findParticipants(const QString& searchStr);
    void stopFindingParticipants();

protected:
    explicit KxParticipantRows(QObject* parent);

    // Whether the item has a row: the search decides while one runs, the model's rule otherwise.
    virtual bool Shown(const KxParticipantItem& item) const;
    bool Searching() const { return !m_search.isEmpty(); }
    bool Matches(const KxParticipantItem& item) const;

    // The record's item, or -1.
    int ItemOf(const CParticipant* p) const;
    int RowOf(const CParticipant* p) const { return m_rows.indexOf(p); }
    const KxParticipantItem& ItemAtRow(int row) const { return m_items.at(ItemOf(m_rows.at(row))); }
    // Appends the item, with a row when it is shown.
    void Append(const KxParticipantItem& item);
    // Stores the changed item and shows, refreshes or hides its row as it now stands.
    void Replace(int at, const KxParticipantItem& item);
    // Takes the item and its row out.
    void Take(int at);

    QPointer<KxQmlHost> m_host;
    QPointer<ParticipantListDockWidget> m_participants;
    QVector<KxParticipantItem> m_items;
    QVector<const CParticipant*> m_rows;
    QSet<const CParticipant*> m_selected;

protected slots:
    virtual void SlotParticipantAdded(CParticipant* p) = 0;
    virtual void SlotParticipantRemoved(CParticipant* p) = 0;
    virtual void SlotParticipantUpdated(CParticipant* p) = 0;
    void SlotClearList(bool connected);

private:
    void Refresh(int at);

    QString m_search;
    // The roles this model names; the others it does not answer.
    mutable QHash<int, QByteArray> m_roleNames;
};

} // namespace KX
