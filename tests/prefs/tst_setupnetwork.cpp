// The network test against the stand-in web server and a loopback connectivity-test server: the
// data-server box, the marker exchange, its failures and contexts, and the user's details.
#include "setupnetworkbed.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace KX;
using KxTest::onDisk;
using Mode = KxTest::ConnectivityTestServer::Mode;

// Each test gets a new network bed and a reset fixture. A test is usually started through the
// dialog, its message boxes are answered by Boxes(), and the outcome is then read from the dialog,
// the settings on disk and the commands and connections the servers counted.
class TestSetupNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void testFillsTheDataServersAndPasses();
    void hvUrl_data();
    void hvUrl();
    void closedUnansweredIsOneError();
    void failedStartupPersistsNothingUntilItsRetryPasses_data();
    void failedStartupPersistsNothingUntilItsRetryPasses();
    void resultDuringAnOpenBoxIsToldAtOnce();
    void oneTestAtATime();
    void detailsAndUploadSpeed();
    void dataServerChoice();

private:
    template <class T>
    T* child(const char* name) const
    {
        return m_fixture.setup->findChild<T*>(QLatin1String(name));
    }
    QStringList Boxes(int count);
    void RunTest(Setup* setup);

    // Declared before the bed, which is built from it, so it is also destroyed after the bed.
    TestCa m_ca;
    std::unique_ptr<KxTest::SetupNetworkBed> m_net;
    KxTest::SetupFixture m_fixture;
};

void TestSetupNetwork::initTestCase()
{
    // Done once for the whole run; the servers themselves are made anew for each test in init().
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestSetupNetwork"));
}

void TestSetupNetwork::init()
{
    m_fixture.Reset();
    m_net = std::make_unique<KxTest::SetupNetworkBed>(m_ca);
}

void TestSetupNetwork::cleanup()
{
    // The fixture is reset while the servers and the Xps object still exist, and only then is the
    // bed taken down.
    m_fixture.Reset();
    m_net.reset();
}

// Answers the next `count` message boxes with OK and gives their texts (fewer when they do not come).
QStringList TestSetupNetwork::Boxes(int count)
{
    // Shared with the answerer, which may outlive this call when a box never comes.
    auto texts = std::make_shared<QStringList>();
    // The function is held through a pointer so that it can pass itself on to the next box. It
    // captures itself weakly: a strong reference would form a cycle and keep it alive for good.
    auto answer = std::make_shared<std::function<void(QMessageBox*)>>();
    *answer = [texts, count, weak = std::weak_ptr<std::function<void(QMessageBox*)>>(answer)](QMessageBox* box) {
        // The text is read before the click, because the click closes the box.
        texts->append(box->text());
        box->button(QMessageBox::Ok)->click();
        // Another answerer is set only while boxes are still wanted. With a count of 1 the second
        // box would stay open, which lets a test notice it.
        if (texts->size() < count) {
            if (auto next = weak.lock())
                KxTest::whenBoxShown(*next);
        }
    };
    KxTest::whenBoxShown(*answer);
    // On a timeout this only warns and returns the shorter list; the caller's comparison of the
    // texts then fails and shows what did come.
    if (!QTest::qWaitFor([texts, count] { return texts->size() >= count; }, XpsTestBed::kWaitMs))
        qWarning("fewer message boxes than expected");
    return *texts;
}

// Starts a test as the user would and checks that it is under way, with the button locked until it
// ends. A failed check leaves only this helper: it marks the test as failed, but the caller goes
// on.
void TestSetupNetwork::RunTest(Setup* setup)
{
    setup->SlotTestNetwork();
    QVERIFY(setup->IsNetworkTestRunning());
    QVERIFY(!child<QPushButton>("btnTestNetwork")->isEnabled());
}

void TestSetupNetwork::testFillsTheDataServersAndPasses()
{
    // The ampersand is written as an entity and the height comes before the width, so the signal
    // checked below proves both that the text was decoded and that the sizes are found by name.
    m_net->bed.api.SetVariable(QStringLiteral("HV_URL"), QStringLiteral("https://hv.example/page?h=480&amp;w=640"));
    Setup* setup = m_fixture.Create();
    // Connected before the test starts, so that a signal sent on the way is not missed.
    QSignalSpy hv(setup, &Setup::SignalGotHVUrl);
    RunTest(setup);
    QCOMPARE(Boxes(1), QStringList{QStringLiteral("Your connection was successful")});
    QVERIFY(setup->LastTestResult());
    QVERIFY(child<QPushButton>("btnTestNetwork")->isEnabled());
    QCOMPARE(m_net->testServer.connections, 1);

    QComboBox* box = setup->DataServerBox();
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    // The service's test server goes last; of two, the later one.
    QCOMPARE(shown, (QStringList{"Automatic", "Europe (West)", "US East", "Test Frankfurt"}));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(hv.count(), 1);
    QCOMPARE(hv.first(), (QVariantList{QStringLiteral("https://hv.example/page"), 640, 480}));

    // A language switch with the page built: its own first entry follows, the service's names stay.
    class Korean : public QTranslator
    {
    public:
        // A translator without a loaded file calls itself empty, and Qt announces no language
        // change for an empty one.
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* source, const char*, int) const override
        {
            // A null string means "no translation here", so all other texts keep their source
            // wording.
            return qstrcmp(source, "Automatic") == 0 ? QStringLiteral("자동") : QString();
        }
    } korean;
    QCoreApplication::installTranslator(&korean);
    setup->Retranslate();
    QCOMPARE(box->itemText(0), QStringLiteral("자동"));
    QCOMPARE(box->itemText(1), QStringLiteral("Europe (West)"));
    // Taking the translator out and translating again must bring the first entry back. The count
    // of 4 afterwards shows that the entry was renamed in place and not added a second time.
    QCoreApplication::removeTranslator(&korean);
    setup->Retranslate();
    QCOMPARE(box->itemText(0), QStringLiteral("Automatic"));
    QCOMPARE(box->count(), 4);
}

// The size parameters are cut off together with the whole query, as in the first row, where x=1
// goes too. A query with neither w nor h belongs to the address and stays.
void TestSetupNetwork::hvUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("w, h, more") << "https://a.example/p?w=640&h=480&x=1" << "https://a.example/p" << 640 << 480;
    QTest::newRow("h last") << "https://a.example/p?w=640&h=480" << "https://a.example/p" << 640 << 480;
    QTest::newRow("h first") << "https://a.example/p?h=480&w=640" << "https://a.example/p" << 640 << 480;
    // A missing size is reported as 0, and the one that is present still counts.
    QTest::newRow("w only") << "https://a.example/p?w=640" << "https://a.example/p" << 640 << 0;
    QTest::newRow("no size") << "https://a.example/p?x=1" << "https://a.example/p?x=1" << 0 << 0;
    QTest::newRow("no query") << "https://a.example/p" << "https://a.example/p" << 0 << 0;
    // Sizes that are no positive numbers become 0, but their names are recognised, so the query is
    // dropped all the same.
    QTest::newRow("not numbers") << "https://a.example/p?w=wide&h=-3" << "https://a.example/p" << 0 << 0;
    QTest::newRow("empty") << "" << "" << 0 << 0;
}

void TestSetupNetwork::hvUrl()
{
    QFETCH(QString, text);
    QString address;
    // Starting at -1 shows that the parser writes both sizes; had they started at 0, an output
    // left untouched would pass in the rows that expect 0.
    int width = -1;
    int height = -1;
    Setup::ParseHvUrl(text, &address, &width, &height);
    QTEST(address, "address");
    QTEST(width, "width");
    QTEST(height, "height");
}

// The test server accepts the connection and closes it without a reply. Closing and missing answer
// are two signs of one failure, and the user must see one box for them.
void TestSetupNetwork::closedUnansweredIsOneError()
{
    m_net->testServer.mode = KxTest::ConnectivityTestServer::CloseUnanswered;
    Setup* setup = m_fixture.Create();
    // Shown so that the dialog itself is the one entry expected in dialogParentEntries() further
    // down.
    setup->ShowDialog(nullptr);
    // Tells apart the two ways to fail: the server lookup has to succeed, so that the error comes
    // from the connectivity test and not from the lookup.
    QSignalSpy nearest(m_net->bed.xps.get(), &Xps::SignalXpsGetClosestServers);
    RunTest(setup);
    const QStringList boxes = Boxes(1);
    // Only a server list that arrived names the test server; without it the stored one is tried.
    QCOMPARE(nearest.count(), 1);
    QVERIFY2(nearest.first().at(0).toBool(), qPrintable(nearest.first().at(3).toString()));
    QCOMPARE(boxes, QStringList{QStringLiteral("E2010503: Failed Initial Connectivity Test to Server 127.0.0.1.")});
    // Boxes(1) stops after the first box and would not see another, so a second one gets 300 ms to
    // appear before the open dialogs are counted.
    QTest::qWait(300);
    QVERIFY(dialogParentEntries().size() == 1); // the dialog alone: no second box
    QVERIFY(!setup->LastTestResult());
    QVERIFY(child<QPushButton>("btnTestNetwork")->isEnabled());
}

void TestSetupNetwork::failedStartupPersistsNothingUntilItsRetryPasses_data()
{
    QTest::addColumn<bool>("retryPasses");
    QTest::newRow("retry passes") << true;
    QTest::newRow("retry fails") << false;
}

// Starts with no proxies stored and lets the first test fail. The retry uses automatic discovery,
// which appears on the page at once but may reach the store only if the retry passes; otherwise
// page, store and mode in force return to no proxies.
void TestSetupNetwork::failedStartupPersistsNothingUntilItsRetryPasses()
{
    QFETCH(bool, retryPasses);
    settingsSetValue(QStringLiteral("pref_proxyConfig"), int(KxProxyList::NoProxies));
    // One entry for each connection in turn: the first is closed, the second decides the row.
    m_net->testServer.script = {Mode::CloseUnanswered, retryPasses ? Mode::Echo : Mode::CloseUnanswered};
    Setup* setup = m_fixture.Create();
    auto* mode = child<QComboBox>("cmbProxyType");
    QSignalSpy nearest(m_net->bed.xps.get(), &Xps::SignalXpsGetClosestServers);

    // What the retry's page and store hold while its test is still running.
    int shownDuringRetry = -1;
    int storedDuringRetry = -1;
    // The values are sampled inside the signal, at a moment when the retry has its servers but no
    // result. Once the wait below returns, the retry may already have ended and changed them.
    connect(m_net->bed.xps.get(), &Xps::SignalXpsGetClosestServers, this,
            [&](bool, const CServerList&, const QString& context) {
                // The silent first test sends the same signal with the context "startup", which
                // must not be sampled.
                if (context != QLatin1String("gui"))
                    return;
                shownDuringRetry = mode->currentIndex();
                storedDuringRetry = onDisk(QStringLiteral("pref_proxyConfig")).toInt();
            });

    QString reported;
    // The failing retry ends in a box, so its answerer is set ahead of the start.
    if (!retryPasses) {
        KxTest::whenBoxShown([&reported](QMessageBox* box) {
            reported = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }
    setup->NetworkStartup();
    // The silent test fails and is tried again, visibly, through the discovered proxies.
    QTRY_COMPARE_WITH_TIMEOUT(nearest.count(), 2, XpsTestBed::kWaitMs);
    QCOMPARE(nearest.at(0).at(2).toString(), QStringLiteral("startup"));
    QCOMPARE(nearest.at(1).at(2).toString(), QStringLiteral("gui"));
    QCOMPARE(shownDuringRetry, int(KxProxyList::AutoDiscover));
    QCOMPARE(storedDuringRetry, int(KxProxyList::NoProxies));
    if (retryPasses) {
        // Both conditions are needed: the result has to be good and the test has to be over before
        // the store is read.
        QTRY_VERIFY_WITH_TIMEOUT(setup->LastTestResult() && !setup->IsNetworkTestRunning(), XpsTestBed::kWaitMs);
        QCOMPARE(onDisk(QStringLiteral("pref_proxyConfig")).toInt(), int(KxProxyList::AutoDiscover));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!setup->IsNetworkTestRunning() && !reported.isEmpty(), XpsTestBed::kWaitMs);
        // The ten characters are the error code, the colon and the space; the wording after them
        // is left open.
        QCOMPARE(reported.left(10), QStringLiteral("E2010503: "));
        QVERIFY(!setup->LastTestResult());
        QCOMPARE(onDisk(QStringLiteral("pref_proxyConfig")).toInt(), int(KxProxyList::NoProxies));
        QCOMPARE(mode->currentIndex(), int(KxProxyList::NoProxies));
    }
    int inForce = -1;
    // The mode in force is a third place beside the page and the store, and has to agree with them
    // after either outcome.
    KxProxyList::GetProxyMode(&inForce);
    QCOMPARE(inForce, retryPasses ? int(KxProxyList::AutoDiscover) : int(KxProxyList::NoProxies));
    // One connection for the silent test and one for the retry: a failed retry is not tried again.
    QCOMPARE(m_net->testServer.connections, 2);
}

// A result is told without waiting for the user: the next result is handled, and told, while the
// first one's box is still open, and each box is answered on its own.
void TestSetupNetwork::resultDuringAnOpenBoxIsToldAtOnce()
{
    // The results are fed straight to the slot, so no network is involved and both can arrive at
    // exactly chosen moments.
    Setup* setup = m_fixture.Create();
    setup->ShowDialog(nullptr);
    // Passed by reference and set to true beforehand, so the check below shows that the handler
    // clears it and wants no further try.
    bool retry = true;
    const KxTest::OpenedDialog first = KxTest::dialogOpenedBy(
        [&] { setup->SlotXpsTestNetwork(false, QStringLiteral("first"), QStringLiteral("gui"), retry); });
    QVERIFY2(!first.waitedInside, "the result's handler waited for its box");
    QVERIFY(!retry);
    // The test counts as finished when its result arrives, not when the user has answered, so a
    // new one can be started behind the open box.
    QVERIFY(child<QPushButton>("btnTestNetwork")->isEnabled());
    auto* firstBox = qobject_cast<QMessageBox*>(first.dialog.data());
    QVERIFY(firstBox);
    QCOMPARE(firstBox->text(), QStringLiteral("E2010503: first"));

    // The next result meanwhile is told at once, over the first box.
    const KxTest::OpenedDialog second = KxTest::dialogOpenedBy(
        [&] { setup->SlotXpsTestNetwork(false, QStringLiteral("second"), QStringLiteral("gui"), retry); });
    QVERIFY(!second.waitedInside);
    auto* secondBox = qobject_cast<QMessageBox*>(second.dialog.data());
    QVERIFY(secondBox);
    QCOMPARE(secondBox->text(), QStringLiteral("E2010503: second"));
    QVERIFY(firstBox->isVisible());

    // Answered in reverse order, so that closing the later box is seen to leave the earlier one
    // open.
    secondBox->button(QMessageBox::Ok)->click();
    // The pointer turns null only when the box is destroyed, so this checks that an answered box
    // is deleted and not merely hidden.
    QTRY_VERIFY(!second.dialog);
    QVERIFY(firstBox->isVisible());
    firstBox->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!first.dialog);
    QVERIFY(!setup->LastTestResult());
    QVERIFY(setup->isVisible());
}

void TestSetupNetwork::oneTestAtATime()
{
    StandInControlApi::Behaviour slow;
    slow.variant = QStringLiteral("preferences");
    // The delayed reply keeps the first test running long enough for the second start to fall
    // within it.
    slow.delayMs = 300;
    m_net->bed.api.Set(QStringLiteral("getNearestServer"), slow);
    Setup* setup = m_fixture.Create();
    QCOMPARE(setup->NetworkStartup(), 1); // the request waits for its connection
    QCOMPARE(setup->StartNetworkTest(QStringLiteral("test"), true), E_FAIL);
    // Unlike a test started by the user, the silent one at startup does not lock the button.
    QVERIFY(child<QPushButton>("btnTestNetwork")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!setup->IsNetworkTestRunning(), XpsTestBed::kWaitMs);
    // The refused start must leave no trace on the wire: a single lookup arrived.
    QCOMPARE(m_net->CommandNames(), QStringList{QStringLiteral("getNearestServer")});
}

void TestSetupNetwork::detailsAndUploadSpeed()
{
    m_net->bed.SignIn();
    // Both markup characters are dropped and nothing else: the spaces on either side of the
    // ampersand remain, hence the two spaces in "Ann  Co". The cleaned name is sent and also
    // written back to the settings.
    settingsSetEncoded(QStringLiteral("pref_acctAlias"), QStringLiteral("<Ann & Co"));
    Setup* setup = m_fixture.Create();
    QVERIFY(Succeeded(setup->SendMyInfo()));
    QVERIFY(m_net->bed.WaitForCommands(2));
    QCOMPARE(StandInControlApi::Value(m_net->bed.Commands().last(), QStringLiteral("a")), QStringLiteral("Ann  Co"));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctAlias"), QString()), QStringLiteral("Ann  Co"));

    m_fixture.calls.clear();
    // The same speed is reported twice, but the quality is handed over once. The stored value is
    // 16384 and the getter gives 16384 * 8 / 1024 = 128.
    setup->SlotUploadSpeed(16384);
    setup->SlotUploadSpeed(16384);
    QCOMPARE(onDisk(QStringLiteral("pref_networkUploadSpeed")).toLongLong(), 16384);
    QCOMPARE(setup->GetUploadSpeedKbps(), 128);
    QCOMPARE(m_fixture.Calls(QStringLiteral("setPreferredQuality")), QStringList{QStringLiteral("2")});
    settingsRemoveEncoded(QStringLiteral("pref_acctAlias"));
}

void TestSetupNetwork::dataServerChoice()
{
    // With stored credentials a passed test goes on to validate the account; without them the
    // account's own server would not come into play.
    settingsSetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("ann@example.com"));
    settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("s3cret"));
    Setup* setup = m_fixture.Create();
    RunTest(setup);
    // Closes the success box; its text is checked elsewhere.
    Boxes(1);
    // The passed test validates the account, whose own server (7) the box then shows.
    QTRY_VERIFY_WITH_TIMEOUT(setup->HeldAccount().validated, XpsTestBed::kWaitMs);
    QCOMPARE(setup->DataServerBox()->currentText(), QStringLiteral("Europe (West)"));
    // Marks the end of the commands sent so far, so that the checks below see only what the choice
    // itself causes.
    const int before = m_net->bed.Commands().size();
    QComboBox* box = setup->DataServerBox();
    // Looked up by its text, since the order of the entries is not what is tested here. The choice
    // reaches the preferences, the Xps object and, as a single setMyInfo, the service.
    box->setCurrentIndex(box->findText(QStringLiteral("US East")));
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_locationId")), 8);
    QCOMPARE(Pref::GetString(QStringLiteral("pref_locationDesc")), QStringLiteral("US East"));
    QCOMPARE(m_net->bed.xps->GetDataServer().name, QStringLiteral("us-east"));
    QTRY_COMPARE(m_net->CommandNames().mid(before), QStringList{QStringLiteral("setMyInfo")});
    QCOMPARE(StandInControlApi::Value(m_net->bed.Commands().last(), QStringLiteral("OS_ID")), QStringLiteral("8"));

    // A server already in force (the account's own, say): the location preferences follow,
    // no details are sent.
    m_net->bed.xps->SetDataServer(CServer{7, QStringLiteral("eu west"), QStringLiteral("Europe (West)")});
    box->setCurrentIndex(box->findText(QStringLiteral("Europe (West)")));
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_locationId")), 7);
    QCOMPARE(Pref::GetString(QStringLiteral("pref_location")), QStringLiteral("eu west"));
    // Gives an unwanted command time to arrive. The count stays at 1, which is the command from
    // the first choice.
    QTest::qWait(200);
    QCOMPARE(m_net->CommandNames().mid(before).count(QStringLiteral("setMyInfo")), 1);
    settingsRemoveEncoded(QStringLiteral("pref_acctUsername"));
    settingsRemoveEncoded(QStringLiteral("pref_acctPassword"));
}

KX_TEST_MAIN_ISOLATED(TestSetupNetwork)
#include "tst_setupnetwork.moc"
