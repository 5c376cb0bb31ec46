// The web engine module: the program maps the engine only once a web surface is asked for, finds
// the module its build made, and says why a module did not load, naming each file and the cause.
#include "web/webengine.h"

#include "tests/support/unloadablemodule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

bool MapsWebKit()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt5WebKit");
}

} // namespace

class TestWebEngine : public QObject
{
    Q_OBJECT

private slots:
    // First, while nothing has asked for a surface yet.
    void engineIsMappedWithTheFirstSurface()
    {
        QVERIFY(!KX::WebEngineLoaded());
        QVERIFY(!MapsWebKit());
        QString why;
        std::unique_ptr<KX::WebSurface> surface(KX::CreateWebSurface(nullptr, &why));
        QVERIFY2(surface, qPrintable(why));
        QVERIFY(why.isEmpty());
        QVERIFY(KX::WebEngineLoaded());
        QVERIFY(MapsWebKit());
        QVERIFY(surface->widget()->inherits("QWebView"));
        // The module stays; a second surface comes from it.
        std::unique_ptr<KX::WebSurface> second(KX::CreateWebSurface(nullptr, &why));
        QVERIFY(second);
    }

    void namesTheFileAndTheCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("missing") << "missing" << QStringList{"no web engine module at ", "/libweb_engine.so"};
        QTest::newRow("damaged") << "damaged" << QStringList{"/libweb_engine.so: ", "ELF"};
        QTest::newRow("another library") << "other" << QStringList{"not a web engine module of this client"};
    }

    void namesTheFileAndTheCause()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, said);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = KxTest::UnloadableModule(kind, folder, QStringLiteral("libweb_engine.so"),
                                                      QStringLiteral(KX_TEST_OTHER_LIBRARY));
        QVERIFY(!path.isEmpty());
        QString why;
        QVERIFY(!KX::WebEngineLoadFrom({path}, &why));
        for (const QString& part : said)
            QVERIFY2(why.contains(part), qPrintable(why));
        if (kind != QLatin1String("other"))
            QVERIFY2(why.contains(folder.path()), qPrintable(why));
        // What a window shows in place of its page says it too.
        std::unique_ptr<QWidget> notice(KX::WebEngineMissingNotice(why, nullptr));
        QVERIFY(notice->property("text").toString().contains(why));
    }

    // A file that is missing is passed over for the next one.
    void firstModuleThatLoads()
    {
        QString why;
        QVERIFY(KX::WebEngineLoadFrom({QStringLiteral("/nonexistent/libweb_engine.so"), QStringLiteral(KX_TEST_WEB_ENGINE)},
                                      &why));
    }
};

QTEST_MAIN(TestWebEngine)
#include "tst_webengine.moc"
