#pragma once

#include "localservice/dataserver.h"
#include "localservice/localservice.h"
#include "tests/journeys/journeyclient.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// What every journey row stands on: a local service of its own in a fresh folder, the clients the
// row starts, and at the row's end a clean quit of each (status 0, no sanitizer report).
class JourneyFixture : public QObject
{
    Q_OBJECT

public:
    // Under a full parallel test run a sanitized client has taken over a minute to start and join.
    static constexpr int kJoinMs = 120000;
    static constexpr int kQuitMs = 60000;

private slots:
    void init();
    void cleanup();

protected:
    JourneyClient& AddClient(const QString& name);
    // The participants of the meeting the service holds, by name; empty while nobody is in.
    QList<MeetingRoom::Member> Members() const;
    QStringList InRoom() const;
    bool WaitInRoom(const QStringList& names, int timeoutMs) const;
    MeetingRoom::Member Member(const QString& name) const;
    QString Link() const { return QStringLiteral("panoptix:") + m_welcome.accessCode; }
    // What the access code field of the client's start window holds, copied as a user would
    // (the start window at its Join page, the client's largest window).
    static QString StartWindowCode(const JourneyClient& client);
    // The client's start window (the only one of its windows this wide); 0 while it shows none.
    static quint64 StartWindow(const JourneyClient& client);
    // File > Go Online in the client's main window, which brings its start window: that window, or
    // 0 when none came (`why` says what the client showed).
    static quint64 GoOnline(const JourneyClient& client, QString* why);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalService> m_service;
    QString m_serviceFolder;
    LocalService::Welcome m_welcome;
    std::vector<std::unique_ptr<JourneyClient>> m_clients;
    // The clients whose meeting window has shown once they were seated.
    mutable QSet<const JourneyClient*> m_meetingShown;
    QElapsedTimer m_clock;

protected:
    // The room of the meeting the service holds; null before anyone joined it.
    const MeetingRoom* Room() const;
};
