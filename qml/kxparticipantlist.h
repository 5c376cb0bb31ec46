#pragma once

#include "qml/kxmoderatoreditrows.h"

namespace KX {

// "KxParticipantListModel": everybody in the session for the QML views, in order of arrival,
// narrowed by a search of name and role. It carries what the views do with participants: marking
// moderator grants and removals that are sent in one go, choosing and stopping the presenter and
// the controller, the local participant's role and the join and leave notifications.
class KxParticipantList : public KxModeratorEditRows
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY participantCountChanged)
    Q_PROPERTY(QString currentPresenter READ currentPresenter NOTIFY presenterChanged)

public:
    explicit KxParticipantList(QObject* parent = nullptr);
    ~KxParticipantList() override;

    QHash<int, QByteArray> roleNames() const override;
    QString currentPresenter() const { return m_currentPresenter; }

signals:
    void presenterChanged();
    void participantCountChanged();
    void localParticipantRoleChanged();

public slots:
    QString presenterCallGuid();
    int makePresenter(const QString& strCallGuid, bool bGrant);
    int makeController(const QString& strCallGuid, bool bGrant);
    void stopCurrentPresenter();
    void stopCurrentController();
    bool isTempModerator(const QString& callGuid);
    int count() const { return m_items.size(); }
    QString localParticipantRole();

protected:
    // A host, or a moderator without limits.
    bool MayModerate() const override;

protected slots:
    void SlotParticipantAdded(CParticipant* p) override;
    void SlotParticipantRemoved(CParticipant* p) override;
    void SlotParticipantUpdated(CParticipant* p) override;

private:
    void Add(const CParticipant* p);
    void Log(const QString& text) const;
    // How a log line names a participant: by name in the school edition, by client id otherwise.
    QString Named(const KxParticipantItem& item, const QString& byName, const QString& byGuid) const;

    QString m_currentPresenter;
};

} // namespace KX
