#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CParticipant;
class HandRaiseDockWidget;

namespace KX {

class KxQmlHost;

// "KxHandRaiseListModel": the queue of raised hands for the QML views, oldest hand first, following
// the hand-raise dock. A row belongs to the participant record that raised the hand, so a lowered hand
// leaves even when the participant's role or name changed meanwhile.
class KxHandRaiseList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, RoleTextRole, TimeRole };

    explicit KxHandRaiseList(QObject* parent = nullptr);
    ~KxHandRaiseList() override;

    // Follows the host's hand-raise dock and its end of call; once, after the dock exists.
    void initialize();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private slots:
    void SlotHandRaiseItemAdded(CParticipant* p);
    void SlotHandRaiseItemRemoved(CParticipant* p);
    void SlotClearList(bool connected);

private:
    struct Item
    {
        const CParticipant* participant; // identity only: never read after the hand is lowered
        QString name;
        QString role;
        QString time;
    };

    QPointer<KxQmlHost> m_host;
    QVector<Item> m_items;
    QPointer<HandRaiseDockWidget> m_source;
};

} // namespace KX
