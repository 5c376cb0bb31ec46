/*
 * Checks how protected settings behave when no Secret Service can be reached: storing one fails
 * with a message instead of falling back to the settings file, and an entry already in the file in
 * the old encoded form can still be read. The store is opened once before the tests and closed
 * after them, and each test uses its own key.
 */
#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QApplication>
#include <QFile>

using namespace KX;

// Runs with a session bus address that leads nowhere: no Secret Service answers.
class TestSettingsNoSecretService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(settingsOpen(), S_OK); }
    void nothingIsStoredInTheClear();
    void legacyValueStaysReadable();
    void cleanupTestCase() { settingsClose(); }
};

void TestSettingsNoSecretService::nothingIsStoredInTheClear()
{
    QString error;
    QCOMPARE(settingsSetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("clear-text-secret"), &error),
             E_FAIL);
    QVERIFY(!error.isEmpty());
    QFile file(settingsFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    QVERIFY(!ini.contains("clear-text-secret"));
    // The encoded form can be turned back into the text, so it must be missing from the file just
    // as the plain text is.
    QVERIFY(!ini.contains(settingsEncodeText(QStringLiteral("clear-text-secret")).toUtf8()));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("none")), QStringLiteral("none"));
}

void TestSettingsNoSecretService::legacyValueStaysReadable()
{
    // Without a place to move it to, the old entry is kept, not lost.
    settingsSetValue(QStringLiteral("pref_voipPassword"), settingsEncodeText(QStringLiteral("legacy")));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_voipPassword"), QString()), QStringLiteral("legacy"));
    QVERIFY(settingsGetValue(QStringLiteral("pref_voipPassword"), QVariant(), false).isValid());
    // A failed write must leave the old entry alone, so the read below still gives "legacy" and
    // not "new".
    QCOMPARE(settingsSetEncoded(QStringLiteral("pref_voipPassword"), QStringLiteral("new")), E_FAIL);
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_voipPassword"), QString()), QStringLiteral("legacy"));
}

KX_TEST_MAIN_ISOLATED(TestSettingsNoSecretService)
#include "tst_settingsnosecretservice.moc"
