#pragma once

#include "server/cplannedsession.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QTimer>
#include <QVector>

class SessionTableView;

namespace KX {

// One room of the account as the session list shows it.
struct KxSessionItem
{
    QString name;
    QString accessCode;
    int seatCount = 0;
    bool isRecording = false;
    int moderatorCount = 0;
    bool isOpen = false;
    bool isVisible = false;
    bool isConnected = false;
    bool hasVoip = false;
};

// "KxSessionListModel": the account's rooms, loaded from the server's planned-session list and kept
// in step with the planned-session table, and the current room. The current index follows its room
// through removals and reloads, so starting to share never lands in another room.
class KxSessionList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        AccessCodeRole,
        SeatCountRole,
        IsRecordingRole,
        ModeratorCountRole,
        IsVisibleRole,
        IsOpenRole,
        IsConnectedRole,
        HasVoipRole, // answered, but unnamed for QML
    };
    // A list request the server never answers stops holding back the next one after this long.
    static constexpr int kRequestTimeoutMs = 30000;
    static constexpr const char* kLastSessionKey = "qml_last_session_on_startup";

    explicit KxSessionList(QObject* parent = nullptr);
    ~KxSessionList() override;

    // Follows the host's planned-session table, account validation and every planned-session list reply.
    void initialize();
    void setRequestTimeout(int ms) { m_requestTimer.setInterval(ms); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const KxSessionItem* currentItem() const;
    int indexOfAccessCode(const QString& accessCode) const;
    // The current row's code, or the stored code while no row is current.
    QString currentRoomAccessCode() const;
    bool isRequestPending() const { return m_requestTimer.isActive(); }

signals:
    void listLoaded();

public slots:
    void clearSessionList();
    void setCurrentIndex(int i);
    void updateSessionList();
    void setCurrentRoomAccessCode(const QString& accessCode);
    int getCurrentIndex() const { return m_currentIndex; }
    QString getCurrentAccessCode() const { return m_currentAccessCode; }
    bool isPZAccount() const;
    bool hideList();
    void setIsVisible(int index, bool isVisible);
    QString getAccessCode(int index) const;
    void checkConnectedSession();

    void SlotSessionAdded(const QString& name, const QString& accessCode, int seatCount, bool isRecording,
                          int moderatorCount, bool bOpen, bool bHasVoip);
    void SlotSessionRemoved(const QString& accessCode);
    void SlotSessionUpdated(const QString& name, const QString& accessCode, int seatCount, bool isRecording,
                            int moderatorCount, bool bOpen, bool bHasVoip);
    void SlotClearList();
    void SlotListLoaded();
    void SlotGetSessions(bool bSuccess, const CPlannedSessionVector& rSessions);

private:
    bool InRange(int row) const { return row >= 0 && row < m_items.size(); }
    void Add(const KxSessionItem& item);
    void NotifySessionOptions(const char* signal);

    QVector<KxSessionItem> m_items;
    QPointer<SessionTableView> m_table;
    int m_currentIndex = -1;
    CPlannedSessionVector m_lastList;
    QTimer m_requestTimer;
    QString m_currentAccessCode;
};

} // namespace KX
