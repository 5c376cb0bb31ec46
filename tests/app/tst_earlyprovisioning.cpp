// Start-up provisions before the application object exists: the protected account values, the
// edition table and the provisioning file are all read then. Nothing on that road may wait for
// events that no one delivers yet, so main() runs it first and the suite checks what it left.
#include "app/launchname.h"
#include "app/moduleini.h"

#include "prefs/skin.h"

#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace KX;

namespace {

struct EarlyRun
{
    bool withoutApplication = false;
    HRESULT stored = E_FAIL;
    QString userReadBack;
    QString skinInForce;
    bool goOn = false;
    QString webServer;
    QString fileSkin;
};

EarlyRun g_run;

void provisionBeforeTheApplication()
{
    g_run.withoutApplication = QCoreApplication::instance() == nullptr;
    settingsOpenApplication(QStringLiteral("PanoptixTestEarly"));
    g_run.stored = settingsSetEncoded(QStringLiteral("pref_acctUsername"), QStringLiteral("ann@example.com"));
    settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("early-pw"));
    settingsSetValue(QStringLiteral("pref_acctServer"), QStringLiteral("account.example"));
    g_run.userReadBack = settingsGetEncoded(QStringLiteral("pref_acctUsername"), QString());

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Panoptix.app/Contents/MacOS"));
    QDir(dir.path()).mkpath(QStringLiteral("Panoptix.app/Contents/Resources"));
    QFile ini(dir.filePath(QStringLiteral("Panoptix.app/Contents/Resources/mod.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("_module=pz4\n_skin=marlo\n_xps=portal.example\n");
    ini.close();

    // The edition in force is the stored account's, which the constructor reads protected.
    Skin skin;
    g_run.goOn = ReadModuleIni({dir.filePath(QStringLiteral("Panoptix.app/Contents/MacOS/Panoptix"))});
    g_run.skinInForce = skin.CurrentKey();
    g_run.webServer = settingsGetString(QStringLiteral("custom_webserver_url"), QString(), false);
    g_run.fileSkin = settingsGetString(QStringLiteral("file__skin"), QString(), false);
}

} // namespace

class TestEarlyProvisioning : public QObject
{
    Q_OBJECT

private slots:
    void protectedValuesWorkBeforeTheApplication()
    {
        QVERIFY(g_run.withoutApplication);
        QCOMPARE(g_run.stored, S_OK);
        QCOMPARE(g_run.userReadBack, QStringLiteral("ann@example.com"));
    }

    void provisioningSawTheStoredAccount()
    {
        QVERIFY(g_run.goOn);
        // With an account stored, "_xps" points at the account's server and "_skin" is only kept.
        QCOMPARE(g_run.webServer, QStringLiteral("account.example"));
        QCOMPARE(g_run.fileSkin, QStringLiteral("marlo"));
        QCOMPARE(g_run.skinInForce, QStringLiteral("pz"));
    }

    void theStoreStillAnswersWithTheApplication()
    {
        QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString()), QStringLiteral("early-pw"));
    }
};

int main(int argc, char** argv)
{
    KxTest::isolateHome();
    provisionBeforeTheApplication();
    QApplication app(argc, argv);
    TestEarlyProvisioning tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_earlyprovisioning.moc"
