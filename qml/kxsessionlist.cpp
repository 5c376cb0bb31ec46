#include "qml/kxsessionlist.h"

#include "prefs/skin.h"
#include "qml/kxqmlhost.h"
#include "server/xps.h"
#include "sessions/sessiontableview.h"

#include <QSettings>

namespace KX {

namespace {

KxSessionItem MakeItem(const QString& name, const QString& accessCode, int seatCount, bool isRecording,
                       int moderatorCount, bool open, bool hasVoip)
{
    KxSessionItem item;
    item.name = name;
    item.accessCode = accessCode;
    item.seatCount = seatCount;
    item.isRecording = isRecording;
    item.moderatorCount = moderatorCount;
    item.isOpen = open;
    item.hasVoip = hasVoip;
    return item;
}

KxSessionItem MakeItem(const CPlannedSession& s)
{
    // The record holds the count as text; anything but a number counts none.
    return MakeItem(s.name, s.accessCode, s.seatCount, s.isRecording, s.moderatorCount.toInt(), s.isOpen, s.voip);
}

} // namespace

KxSessionList::KxSessionList(QObject* parent)
    : QAbstractListModel(parent)
{
    m_requestTimer.setSingleShot(true);
    m_requestTimer.setInterval(kRequestTimeoutMs);
}

KxSessionList::~KxSessionList() = default;

void KxSessionList::initialize()
{
    if (KxQmlHost* host = KxQmlHost::Instance()) {
        connect(host, &KxQmlHost::SignalValidateFail, this, &KxSessionList::SlotClearList);
        connect(host, &KxQmlHost::SignalValidateSuccess, this, &KxSessionList::SlotClearList);
        m_table = host->SessionTable();
    }
    if (m_table) {
        connect(m_table, &SessionTableView::SignalSessionAdded, this, &KxSessionList::SlotSessionAdded);
        connect(m_table, &SessionTableView::SignalSessionRemoved, this, &KxSessionList::SlotSessionRemoved);
        connect(m_table, &SessionTableView::SignalSessionUpdated, this, &KxSessionList::SlotSessionUpdated);
        connect(m_table, &SessionTableView::SignalListLoadingFinished, this, &KxSessionList::SlotListLoaded);
    }
    // Every planned-session list reply reaches the model, whoever asked for it.
    if (Xps* xps = Xps::Instance())
        connect(xps, &Xps::SignalXpsGetSessions, this, &KxSessionList::SlotGetSessions);
}

int KxSessionList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant KxSessionList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const KxSessionItem& item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return item.name;
    case AccessCodeRole:
        return item.accessCode;
    case SeatCountRole:
        return item.seatCount;
    case IsRecordingRole:
        return item.isRecording;
    case ModeratorCountRole:
        return item.moderatorCount;
    case IsVisibleRole:
        return item.isVisible;
    case IsOpenRole:
        return item.isOpen;
    case IsConnectedRole:
        return item.isConnected;
    case HasVoipRole:
        return item.hasVoip;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> KxSessionList::roleNames() const
{
    return {{NameRole, "name"},
            {AccessCodeRole, "accessCode"},
            {SeatCountRole, "seatCount"},
            {IsRecordingRole, "isRecording"},
            {ModeratorCountRole, "moderatorCount"},
            {IsOpenRole, "isOpen"},
            {IsVisibleRole, "isVisible"},
            {IsConnectedRole, "isConnected"}};
}

const KxSessionItem* KxSessionList::currentItem() const
{
    return InRange(m_currentIndex) ? &m_items.at(m_currentIndex) : nullptr;
}

int KxSessionList::indexOfAccessCode(const QString& accessCode) const
{
    for (int row = 0; row < m_items.size(); ++row)
        if (m_items.at(row).accessCode == accessCode)
            return row;
    return -1;
}

QString KxSessionList::currentRoomAccessCode() const
{
    const KxSessionItem* item = currentItem();
    return item ? item->accessCode : m_currentAccessCode;
}

void KxSessionList::clearSessionList()
{
    SlotClearList();
}

void KxSessionList::setCurrentIndex(int i)
{
    m_currentIndex = i;
    if (InRange(i))
        m_currentAccessCode = m_items.at(i).accessCode;
}

void KxSessionList::updateSessionList()
{
    Xps* xps = Xps::Instance();
    if (isRequestPending() || !xps || !xps->GetAccount().validated)
        return;
    if (Succeeded(xps->GetMeetings(nullptr)))
        m_requestTimer.start();
}

void KxSessionList::setCurrentRoomAccessCode(const QString& accessCode)
{
    m_currentAccessCode = accessCode;
    const int row = indexOfAccessCode(accessCode);
    if (row >= 0)
        m_currentIndex = row;
}

bool KxSessionList::isPZAccount() const
{
    return Skin::AccountSkinKey() == QLatin1String("pz");
}

bool KxSessionList::hideList()
{
    KxQmlHost* host = KxQmlHost::Instance();
    return host && host->ScheduleInitialDial();
}

void KxSessionList::setIsVisible(int index, bool isVisible)
{
    if (!InRange(index))
        return;
    m_items[index].isVisible = isVisible;
    emit dataChanged(this->index(index), this->index(index));
}

QString KxSessionList::getAccessCode(int index) const
{
    return InRange(index) ? m_items.at(index).accessCode : QString();
}

void KxSessionList::checkConnectedSession()
{
    KxQmlHost* host = KxQmlHost::Instance();
    const QString number = host ? host->CurrentCallNumber() : QString();
    QObject* options = host ? host->SessionOptions() : nullptr;
    const bool inProgress = options && options->property("isSessionInProgress").toBool();
    for (int row = 0; row < m_items.size(); ++row) {
        m_items[row].isConnected = inProgress && m_items.at(row).accessCode == number;
        emit dataChanged(index(row), index(row));
    }
}

void KxSessionList::Add(const KxSessionItem& item)
{
    if (indexOfAccessCode(item.accessCode) >= 0)
        return;
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void KxSessionList::SlotSessionAdded(const QString& name, const QString& accessCode, int seatCount, bool isRecording,
                                     int moderatorCount, bool bOpen, bool bHasVoip)
{
    Add(MakeItem(name, accessCode, seatCount, isRecording, moderatorCount, bOpen, bHasVoip));
}

void KxSessionList::SlotSessionRemoved(const QString& accessCode)
{
    const int row = indexOfAccessCode(accessCode);
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_items.remove(row);
        endRemoveRows();
        // The current room stays current under its new row; a removed current room is current no more.
        if (m_currentIndex == row)
            m_currentIndex = -1;
        else if (m_currentIndex > row)
            --m_currentIndex;
    }
    NotifySessionOptions("sessionRemoved");
}

void KxSessionList::SlotSessionUpdated(const QString& name, const QString& accessCode, int seatCount,
                                       bool isRecording, int moderatorCount, bool bOpen, bool bHasVoip)
{
    const int row = indexOfAccessCode(accessCode);
    if (row < 0)
        return;
    m_items[row] = MakeItem(name, accessCode, seatCount, isRecording, moderatorCount, bOpen, bHasVoip);
    emit dataChanged(index(row), index(row));
}

// The stored code keeps the current room; its row comes back with the next list.
void KxSessionList::SlotClearList()
{
    m_requestTimer.stop();
    beginResetModel();
    m_items.clear();
    m_currentIndex = -1;
    endResetModel();
}

void KxSessionList::SlotListLoaded()
{
    emit listLoaded();
}

void KxSessionList::SlotGetSessions(bool bSuccess, const CPlannedSessionVector& rSessions)
{
    const QString current = currentRoomAccessCode();
    SlotClearList();
    if (!bSuccess)
        return;
    m_lastList = rSessions;
    Xps* xps = Xps::Instance();
    QString created;
    for (const CPlannedSession& s : qAsConst(m_lastList)) {
        Add(MakeItem(s));
        if (created.isEmpty() && xps && !xps->GetNewMeetingName().isEmpty() && s.name == xps->GetNewMeetingName()) {
            xps->SetNewMeetingName(QString());
            created = s.accessCode;
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"),
                            QStringLiteral("Panoptix"));
            store.setValue(QLatin1String(kLastSessionKey), 1);
        }
    }
    // The room that was current is current again wherever the new list puts it.
    m_currentIndex = indexOfAccessCode(current);
    emit listLoaded();
    if (!created.isEmpty()) {
        setCurrentRoomAccessCode(created);
        const QModelIndex row = index(indexOfAccessCode(created));
        emit dataChanged(row, row);
        NotifySessionOptions("sessionAdded");
    }
}

void KxSessionList::NotifySessionOptions(const char* signal)
{
    KxQmlHost* host = KxQmlHost::Instance();
    if (QObject* options = host ? host->SessionOptions() : nullptr)
        QMetaObject::invokeMethod(options, signal);
}

} // namespace KX
