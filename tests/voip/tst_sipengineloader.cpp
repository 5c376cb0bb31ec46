// Why the voice module did not load, in words that name each file tried and what was wrong.
#include "voip/sipengine.h"

#include "tests/support/unloadablemodule.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSipEngineLoader : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a kind of bad module and the pieces its message must contain.
    void namesTheFileAndTheCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("said");
        // The temporary folder's random name falls between the two pieces, so the sentence is
        // matched in parts.
        QTest::newRow("missing") << "missing" << QStringList{"no voice module at ", "/libkxsipengine.so"};
        QTest::newRow("damaged") << "damaged" << QStringList{"/libkxsipengine.so: ", "ELF"};
        QTest::newRow("another library") << "other" << QStringList{"not a voice module of this client"};
    }

    void namesTheFileAndTheCause()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, said);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = KxTest::UnloadableModule(kind, folder, QStringLiteral("libkxsipengine.so"),
                                                      QStringLiteral(KX_TEST_OTHER_LIBRARY));
        // Without this check an empty path would also fail to load, and the row would judge a
        // message about the wrong thing.
        QVERIFY(!path.isEmpty());
        QString why;
        QVERIFY(!SipEngineLoadFrom({path}, &why));
        for (const QString& part : said)
            QVERIFY2(why.contains(part), qPrintable(why));
        // The missing and damaged rows must also show the folder, so a bare file name is not
        // enough; the other row is judged by its phrase alone.
        if (kind != QLatin1String("other"))
            QVERIFY2(why.contains(folder.path()), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestSipEngineLoader)
#include "tst_sipengineloader.moc"
