#include "net/kxproxyinfo.h"
#include "net/kxproxylist.h"

#include "core/services/settingsstore.h"
#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QSignalSpy>

using namespace KX;

namespace {

void StoreRecord(const QString& group, int type, const QString& address, int port, bool https)
{
    settingsSetValue(QStringLiteral("proxyType") + group, type);
    settingsSetValue(QStringLiteral("proxyAddress") + group, address);
    if (port >= 0)
        settingsSetValue(QStringLiteral("proxyPort") + group, port);
    else
        settingsRemove(QStringLiteral("proxyPort") + group);
    settingsSetValue(QStringLiteral("proxyIsHttps") + group, https);
}

QString Describe(bool https, KX::HRESULT (*pick)(bool, KxProxyInfo**))
{
    KxProxyInfo* record = nullptr;
    if (Failed(pick(https, &record)) || !record)
        return QStringLiteral("<failed>");
    return record->GetDescription();
}

} // namespace

class UpdateReceiver : public QObject
{
    Q_OBJECT

public:
    int updates = 0;

public slots:
    void SlotNetworkProxyUpdated() { ++updates; }
};

class TestKxProxyList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void descriptions_data();
    void descriptions();
    void rotationPerScheme();
    void autoDiscoverWithoutRecordsGoesDirect();
    void fixedPairProposalAndAccept();
    void rejectedProposalRestoresMode();
    void saveBeforeFixedPairFails();
    void saveAndLoad();
    void findProxy();
    void updatedSignal();
};

void TestKxProxyList::initTestCase()
{
    // A name of its own: the Secret Service is shared by every test of the session.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestKxProxyList")), S_OK);
}

void TestKxProxyList::cleanup()
{
    KxProxyList::Reset();
    settingsSetValue(QStringLiteral("proxy_count"), 0);
}

void TestKxProxyList::descriptions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("https");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("description");
    QTest::newRow("direct http") << 0 << "ignored" << 80 << false << "u" << "DIRECT for http";
    QTest::newRow("direct https") << 0 << "" << 0 << true << "" << "DIRECT for https";
    QTest::newRow("http proxy") << 2 << "p.example" << 3128 << false << "" << "Http Proxy p.example:3128 for http";
    QTest::newRow("no port") << 2 << "p.example" << 0 << true << "" << "Http Proxy p.example for https";
    QTest::newRow("user") << 2 << "p.example" << 8080 << true << "bob"
                          << "Http Proxy p.example:8080 for https bob";
    QTest::newRow("socks") << 1 << "s.example" << 1080 << false << "" << "Socks5 Proxy s.example:1080 for http";
    QTest::newRow("invalid") << -1 << "x" << 1 << false << "" << "<invalid> for http";
    QTest::newRow("unknown") << 7 << "x" << 1 << false << "" << "<unknown> x:1 for http";
}

void TestKxProxyList::descriptions()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(bool, https);
    QFETCH(QString, user);
    QFETCH(QString, description);
    KxProxyInfo record(type, address, quint16(port), https, user, QStringLiteral("secret"));
    QCOMPARE(record.GetDescription(), description);
    QVERIFY(!record.GetDescription().contains(QStringLiteral("secret")));
}

void TestKxProxyList::rotationPerScheme()
{
    StoreRecord(QStringLiteral("0"), 2, QStringLiteral("h1"), 1, false);
    StoreRecord(QStringLiteral("1"), 2, QStringLiteral("h2"), 2, false);
    StoreRecord(QStringLiteral("2"), 2, QStringLiteral("s1"), 3, true);
    settingsSetValue(QStringLiteral("proxy_count"), 3);
    KxProxyList::Load(KxProxyList::AutoDiscover);

    QStringList http;
    for (int i = 0; i < 3; ++i)
        http << Describe(false, &KxProxyList::NextProxy);
    QCOMPARE(http, QStringList({"Http Proxy h1:1 for http", "Http Proxy h2:2 for http", "Http Proxy h1:1 for http"}));
    QCOMPARE(Describe(true, &KxProxyList::NextProxy), QStringLiteral("Http Proxy s1:3 for https"));
    QCOMPARE(Describe(true, &KxProxyList::NextProxy), QStringLiteral("Http Proxy s1:3 for https"));
    QCOMPARE(Describe(false, &KxProxyList::NextProxy), QStringLiteral("Http Proxy h2:2 for http"));
    QCOMPARE(Describe(false, &KxProxyList::CurrentProxy), QStringLiteral("Http Proxy h2:2 for http"));
    QCOMPARE(Describe(false, &KxProxyList::SelectProxy), QStringLiteral("Http Proxy h2:2 for http"));
    QCOMPARE(Describe(false, &KxProxyList::AdvanceProxy), QStringLiteral("Http Proxy h1:1 for http"));
}

void TestKxProxyList::autoDiscoverWithoutRecordsGoesDirect()
{
    KxProxyList::Load(KxProxyList::AutoDiscover);
    QCOMPARE(Describe(true, &KxProxyList::SelectProxy), QStringLiteral("DIRECT for http"));
    StoreRecord(QStringLiteral("0"), 2, QStringLiteral("h1"), 1, false);
    settingsSetValue(QStringLiteral("proxy_count"), 1);
    KxProxyList::Reset();
    KxProxyList::Load(KxProxyList::AutoDiscover);
    // Records of the other scheme only.
    QCOMPARE(Describe(true, &KxProxyList::NextProxy), QStringLiteral("DIRECT for http"));
}

void TestKxProxyList::fixedPairProposalAndAccept()
{
    QCOMPARE(KxProxyList::SetFixedPair(KxProxyList::SpecifyWebProxies, QString(), 0, QStringLiteral("p.example"), 8080),
             S_OK);
    // In force before it is accepted.
    QCOMPARE(Describe(false, &KxProxyList::SelectProxy), QStringLiteral("DIRECT for http"));
    QCOMPARE(Describe(true, &KxProxyList::SelectProxy), QStringLiteral("Http Proxy p.example:8080 for http"));
    QCOMPARE(KxProxyList::Accept(true), S_OK);
    QCOMPARE(Describe(true, &KxProxyList::SelectProxy), QStringLiteral("Http Proxy p.example:8080 for http"));
    int mode = -1;
    KxProxyList::GetProxyMode(&mode);
    QCOMPARE(mode, int(KxProxyList::SpecifyWebProxies));
}

void TestKxProxyList::rejectedProposalRestoresMode()
{
    KxProxyList::SetFixedPair(KxProxyList::SpecifyWebProxies, QStringLiteral("a"), 1, QStringLiteral("b"), 2);
    KxProxyList::Accept(false);
    int mode = -1;
    KxProxyList::GetProxyMode(&mode);
    QCOMPARE(mode, int(KxProxyList::NoProxies));
    KxProxyInfo* fixed = nullptr;
    KxProxyList::GetFixedProxy(false, &fixed);
    QCOMPARE(fixed->GetAddress(), QString());
    QCOMPARE(fixed->GetType(), int(KxProxyInfo::Http));
}

void TestKxProxyList::saveBeforeFixedPairFails()
{
    settingsSetValue(QStringLiteral("proxy_count"), 5);
    QCOMPARE(KxProxyList::Save(), E_FAIL);
    QCOMPARE(settingsGetInt(QStringLiteral("proxy_count"), 0, false), 5);
    KxProxyInfo* none = nullptr;
    QCOMPARE(KxProxyList::SaveEntry(QStringLiteral("x"), none), E_POINTER);
}

void TestKxProxyList::saveAndLoad()
{
    StoreRecord(QStringLiteral("0"), 2, QStringLiteral("listed"), -1, true);
    settingsSetValue(QStringLiteral("proxy_count"), 1);
    KxProxyList::Load(KxProxyList::AutoDiscover);
    // A record without a stored port reads 65535.
    QCOMPARE(Describe(true, &KxProxyList::SelectProxy), QStringLiteral("Http Proxy listed:65535 for https"));

    KxProxyList::SetFixedPair(KxProxyList::SpecifyWebProxies, QStringLiteral("h.example"), 3128,
                              QStringLiteral("s.example"), 3129);
    KxProxyList::Accept(true);
    KxProxyList::SetCredentials(QStringLiteral("s.example"), 3129, QStringLiteral("sam"), QStringLiteral("pw!"), nullptr);
    QCOMPARE(KxProxyList::Save(), S_OK);
    QCOMPARE(settingsGetString(QStringLiteral("proxyAddressHttps"), QString(), false), QStringLiteral("s.example"));
    QCOMPARE(settingsGetInt(QStringLiteral("proxyPortHttp"), 0, false), 3128);
    QCOMPARE(settingsGetEncoded(QStringLiteral("proxyPasswordHttps"), QString()), QStringLiteral("pw!"));
    QVERIFY(!settingsGetValue(QStringLiteral("proxyPasswordHttps"), QVariant(), false).isValid());

    KxProxyList::Reset();
    KxProxyInfo::ForgetRemembered();
    KxProxyList::Load(KxProxyList::SpecifyWebProxies);
    KxProxyInfo* https = nullptr;
    KxProxyList::GetFixedProxy(true, &https);
    QCOMPARE(https->GetDescription(), QStringLiteral("Http Proxy s.example:3129 for http sam"));
    QCOMPARE(https->GetPassword(), QStringLiteral("pw!"));
}

void TestKxProxyList::findProxy()
{
    KxProxyInfo* found = nullptr;
    QCOMPARE(KxProxyList::FindProxy(QString(), &found), E_FAIL);
    QCOMPARE(KxProxyList::FindProxy(QStringLiteral("DIRECT for http"), &found), S_OK);
    KxProxyInfo* direct = nullptr;
    KxProxyList::GetDirectProxy(&direct);
    QCOMPARE(found, direct);
    QCOMPARE(KxProxyList::ReleaseProxy(direct), S_FALSE);
    QVERIFY(direct);
    QCOMPARE(KxProxyList::FindProxy(QStringLiteral("nothing like it"), &found), E_FAIL);
}

void TestKxProxyList::updatedSignal()
{
    QCOMPARE(KxProxyList::ConnectUpdated(nullptr), E_INVALIDARG);
    KxProxyList list;
    QSignalSpy spy(&list, &KxProxyList::SignalNetworkProxyUpdated);
    QObject withoutSlot;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such slot")));
    QCOMPARE(KxProxyList::ConnectUpdated(&withoutSlot), E_INVALIDARG);
    UpdateReceiver receiver;
    QCOMPARE(KxProxyList::ConnectUpdated(&receiver), S_OK);
    QCOMPARE(spy.count(), 1);
    QTRY_COMPARE(receiver.updates, 1);
    KxProxyList::SetFixedPair(KxProxyList::SpecifyWebProxies, QStringLiteral("a"), 1, QStringLiteral("b"), 2);
    KxProxyList::Accept(true);
    QCOMPARE(spy.count(), 2);
}

KX_TEST_MAIN_ISOLATED(TestKxProxyList)
#include "tst_kxproxylist.moc"
