#pragma once

#include "server/xps.h"
#include "server/xpslinks.h"

#include "core/services/settingsstore.h"
#include "net/kxconnection.h"
#include "net/kxproxylist.h"
#include "tests/support/standincontrolapi.h"
#include "tests/support/standinwebserver.h"
#include "tests/support/testca.h"

#include <QtTest>

#include <memory>

// Receives every reply signal a requester can be bound to, and counts them.
class XpsReceiver : public QObject
{
    Q_OBJECT

public:
    int answers = 0;
    QStringList calls;
    int httpStatus = 0;
    int serverStatus = 0;
    CAccountInfo account;
    QString context;
    bool success = false;
    QString text;
    CProgressInfo info;
    bool keep = false;

public slots:
    void SlotXpsValidateAccount(int http, int server, const CAccountInfo& info, const QString& data)
    {
        Note(QStringLiteral("validate"));
        httpStatus = http;
        serverStatus = server;
        account = info;
        context = data;
    }
    void SlotXpsSetMyInfo(bool ok)
    {
        Note(QStringLiteral("setMyInfo"));
        success = ok;
    }
    void SlotXpsGet(bool ok, const QString& reply)
    {
        Note(QStringLiteral("get"));
        success = ok;
        text = reply;
    }
    void SlotXpsTestNetwork(bool passed, const QString& error, const QString& data, bool& keepIt)
    {
        Note(QStringLiteral("test"));
        success = passed;
        text = error;
        context = data;
        keepIt = keep;
    }
    void SlotXpsUploadFileSuccess(bool ok, const CProgressInfo& progress)
    {
        Note(QStringLiteral("uploadSuccess"));
        success = ok;
        info = progress;
    }

private:
    void Note(const QString& name)
    {
        ++answers;
        calls.append(name);
    }
};

// A client against the stand-in command API: the web server over TLS (or plain), a plain file
// server, both answering from tests/data/control.
class XpsTestBed
{
public:
    static constexpr int kWaitMs = 10000;
    // How long a silent peer is waited for once the request is out (connecting keeps kWaitMs).
    static constexpr int kSilenceMs = 400;

    // Once per test program: the CA every client trusts and a settings store of its own.
    static void InitOnce(const TestCa& ca, const QString& application)
    {
        QVERIFY2(ca.IsValid(), qPrintable(ca.Error()));
        ca.TrustOnlyThisCa();
        QCOMPARE(settingsOpenApplication(application), KX::S_OK);
    }

    explicit XpsTestBed(const TestCa& ca, bool tls = true)
    {
        KxProxyList::Reset();
        KxConnection::SetTimeouts(0, 0);
        web.SetHandler(api.Handler());
        files.SetHandler(api.Handler());
        const QSslConfiguration configuration = ca.ServerConfiguration();
        web.Start(tls ? &configuration : nullptr);
        files.Start();
        api.SetVariable(QStringLiteral("FS_PORT"), QString::number(files.Port()));
        api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("/upload/h 1"));
        api.SetVariable(QStringLiteral("AUTH_URL"), QString());
        xps = std::make_unique<Xps>();
        xps->SetWebServerQUrl(Url(tls, web.Port()));
        xps->SetLocationKey(QStringLiteral("LK-1"));
    }

    ~XpsTestBed()
    {
        xps.reset();
        KxConnection::DestroyAll();
        KxConnection::PurgeFinished();
    }

    static QUrl Url(bool tls, quint16 port, const QString& host = QStringLiteral("127.0.0.1"))
    {
        return QUrl(QStringLiteral("%1://%2:%3").arg(tls ? QStringLiteral("https") : QStringLiteral("http"), host).arg(port));
    }

    // The commands the web server received.
    QList<RecordedRequest> Commands() const
    {
        QList<RecordedRequest> commands;
        for (const RecordedRequest& request : web.Requests()) {
            if (StandInControlApi::IsCommand(request))
                commands.append(request);
        }
        return commands;
    }

    bool WaitForCommands(int count) const
    {
        return QTest::qWaitFor([&] { return Commands().size() >= count; }, kWaitMs);
    }

    void SignIn(const QString& user = QStringLiteral("ann@example.com"))
    {
        XpsReceiver receiver;
        QVERIFY(KX::Succeeded(xps->ValidateLogin(user, QStringLiteral("s3cret"), &receiver, QString())));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, kWaitMs);
        QCOMPARE(receiver.serverStatus, 0);
    }

    StandInControlApi api;
    StandInWebServer web;
    StandInWebServer files;
    std::unique_ptr<Xps> xps;
};
