// The local test shortcuts, built into a test-only variant of the session layer: the fixed test
// data session and the one-character test session id.
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"
#include "tests/session/scriptedengine.h"

#include "core/services/settingsstore.h"

#include <QtTest>

#include <memory>

namespace {

// Engine double that logs each configuring call as one text line in call order and answers S_OK,
// so a single list comparison checks both the arguments and their order.
class ConfiguredEngine : public ScriptedEngine
{
public:
    QStringList config;
    // The comma expression appends first and then yields S_OK as the return value; the other
    // overrides work the same way.
    HRESULT SetHost(const QString& host) override { return config.append("Host " + host), KX::S_OK; }
    HRESULT SetPort(quint16 port) override { return config.append(QStringLiteral("Port %1").arg(port)), KX::S_OK; }
    HRESULT SetClientId(const QUuid& id) override
    {
        return config.append("Client " + PanoptixClient::CallIdText(id)), KX::S_OK;
    }
    HRESULT SetSessionId(const QUuid& id) override
    {
        return config.append("Session " + PanoptixClient::CallIdText(id)), KX::S_OK;
    }
    HRESULT Connect() override { return config.append("Connect"), KX::S_OK; }
};

} // namespace

class TestSessionShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSessionShortcuts")), KX::S_OK);
        // Each engine the factory makes replaces m_engine, so a test reads the engine of the
        // client it has just built.
        PanoptixClient::SetEngineFactory([this](QWidget*, IPanoptix** out, IPanoptixEvents* sink) {
            m_engine = new ConfiguredEngine;
            *out = m_engine;
            // Readiness is reported inside the factory call, after the out pointer is set, so the
            // tests compare right after dialling without waiting for events.
            sink->ViewerInitialized(nullptr);
            return KX::S_OK;
        });
    }

    void localTestDial()
    {
        QCOMPARE(settingsSetValue(QStringLiteral("custom_dataIp"), QStringLiteral("127.0.0.1")), KX::S_OK);
        PanoptixClient client(nullptr);
        QCOMPARE(client.DialLocalTest(), KX::S_OK);
        // The whole list is compared, so Connect must come last, after host, port and both ids are
        // set.
        QCOMPARE(m_engine->config,
                 (QStringList{"Host 127.0.0.1", "Port 3699", "Client {22000000-0000-0000-0000-000000000002}",
                              "Session {00000000-0000-0000-0000-000000000002}", "Connect"}));
        QVERIFY(client.Host());
        QVERIFY(client.Moderator());
    }

    void oneCharacterSessionId_data()
    {
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("session");
        // "5" replaces the last digit of the session id, while "55" leaves the id ending in 2 that
        // localTestDial expects.
        QTest::newRow("one character") << "5" << "{00000000-0000-0000-0000-000000000005}";
        QTest::newRow("two characters ignored") << "55" << "{00000000-0000-0000-0000-000000000002}";
    }

    void oneCharacterSessionId()
    {
        QFETCH(QString, custom);
        QFETCH(QString, session);
        QCOMPARE(settingsSetValue(QStringLiteral("custom_dataGuid"), custom), KX::S_OK);
        PanoptixClient client(nullptr);
        QCOMPARE(client.DialLocalTest(), KX::S_OK);
        // Only the ids matter here; the client id must stay the same for both rows.
        QVERIFY(m_engine->config.contains("Session " + session));
        QVERIFY(m_engine->config.contains("Client {22000000-0000-0000-0000-000000000002}"));
    }

private:
    ConfiguredEngine* m_engine = nullptr;
};

QTEST_MAIN(TestSessionShortcuts)
#include "tst_sessionshortcuts.moc"
