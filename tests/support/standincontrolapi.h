#pragma once

#include "tests/support/standinwebserver.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>

// The service's command API ("/Control") and its file server, for the tests. Each command word is
// answered from KX_TEST_DATA/control/<word>/<variant>.xml (variant "ok" unless set), with
// "${NAME}" in a fixture replaced by the variable of that name. Per command it can delay, fail
// with an HTTP status, stay silent (the client times out), cut the reply short or redirect.
// Any other POST is an upload to the file server: the file part is kept under its path and
// answered "<status>ok</status>"; "GET /file/<handle>?…" serves it back.
class StandInControlApi
{
public:
    struct Behaviour
    {
        QString variant = QStringLiteral("ok");
        int delayMs = 0;
        int failStatus = 0;  // an HTTP error page instead of the fixture
        bool silent = false; // never answer
        bool hangUp = false; // close without answering
        int cutAt = -1;      // the body ends after this many bytes, without a length
        QByteArray redirectTo; // 302 to this location
    };

    // Install on a StandInWebServer (the web server, the file server or both).
    StandInWebServer::Handler Handler();

    void Set(const QString& command, const Behaviour& behaviour) { m_behaviours.insert(command, behaviour); }
    void SetVariant(const QString& command, const QString& variant);
    // Only for the requests of `command` whose `parameter` has `value`; wins over Set().
    void SetFor(const QString& command, const QString& parameter, const QString& value, const Behaviour& behaviour)
    {
        m_selected.insert(command + QLatin1Char('&') + parameter + QLatin1Char('=') + value, behaviour);
    }
    void SetVariable(const QString& name, const QString& value) { m_variables.insert(name, value); }
    void Reset()
    {
        m_behaviours.clear();
        m_selected.clear();
    }

    // How the file server answers uploads and downloads: `silent` stalls, `failStatus` refuses,
    // `cutAt` ends the body after that many bytes while announcing all of it.
    void SetFileServer(const Behaviour& behaviour) { m_fileServer = behaviour; }

    // The uploads the file server kept, by request path.
    QMap<QByteArray, QByteArray> Uploads() const { return m_uploads; }

    static bool IsCommand(const RecordedRequest& request);
    // The "command=" value of a request; empty for anything else.
    static QString Command(const RecordedRequest& request);
    // The query's parameters in order, names and values decoded.
    static QList<QPair<QString, QString>> Query(const RecordedRequest& request);
    static QString Value(const RecordedRequest& request, const QString& name);
    static QByteArray FixtureBytes(const QString& command, const QString& variant);

private:
    StandInReply Answer(const RecordedRequest& request);
    StandInReply FileServerAnswer(const RecordedRequest& request, const QByteArray& path);

    QHash<QString, Behaviour> m_behaviours;
    QHash<QString, Behaviour> m_selected;
    QHash<QString, QString> m_variables;
    QMap<QByteArray, QByteArray> m_uploads;
    Behaviour m_fileServer;
};
