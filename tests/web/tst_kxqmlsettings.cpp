// The QML settings object: the "qml_" prefix on writing, the read order (the key as spelled, then
// with the prefix), typed reads of the text values the native store keeps, and the list of
// recently dialled numbers.
#include "web/kxqmlsettings.h"

#include "tests/support/isolatedhome.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

using KX::KxQmlSettings;

class TestKxQmlSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writeAddsPrefix_data();
    void writeAddsPrefix();
    void readOrder();
    void typedReadsOfStoredText_data();
    void typedReadsOfStoredText();
    void instancesShareOneStore();
    void recentNumbers_data();
    void recentNumbers();

private:
    static QSettings Store()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"),
                         QStringLiteral("Panoptix"));
    }
};

void TestKxQmlSettings::init()
{
    QSettings store = Store();
    store.clear();
    store.sync();
}

void TestKxQmlSettings::writeAddsPrefix_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("short key") << QStringLiteral("recent_room_number") << QStringLiteral("qml_recent_room_number");
    QTest::newRow("prefixed") << QStringLiteral("qml_recent_room_name") << QStringLiteral("qml_recent_room_name");
    QTest::newRow("prefix in other case") << QStringLiteral("QML_x") << QStringLiteral("qml_QML_x");
}

void TestKxQmlSettings::writeAddsPrefix()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    KxQmlSettings settings;
    settings.writeSetting(key, QStringLiteral("1234567"));
    const QSettings store = Store();
    QCOMPARE(store.allKeys(), QStringList{stored});
    QCOMPARE(store.value(stored).toString(), QStringLiteral("1234567"));
    QCOMPARE(settings.readString(key), QStringLiteral("1234567"));
}

void TestKxQmlSettings::readOrder()
{
    KxQmlSettings settings;
    settings.writeSetting(QStringLiteral("WBOnly"), false);
    QCOMPARE(settings.readBool(QStringLiteral("WBOnly")), false);
    {
        QSettings store = Store();
        store.setValue(QStringLiteral("WBOnly"), true);
    }
    // The bare key, written outside the family, wins over the prefixed one.
    QCOMPARE(settings.readBool(QStringLiteral("WBOnly")), true);
    QCOMPARE(settings.readBool(QStringLiteral("qml_WBOnly")), false);
    QCOMPARE(settings.readString(QStringLiteral("absent")), QString());
    QCOMPARE(settings.readBool(QStringLiteral("absent")), false);
}

void TestKxQmlSettings::typedReadsOfStoredText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("readInt");
    QTest::addColumn<int>("readIntDefault510");
    QTest::addColumn<double>("readDouble");
    QTest::addColumn<bool>("readBool");

    QTest::newRow("absent") << QByteArray() << 0 << 510 << 0.0 << false;
    QTest::newRow("number") << QByteArray("qml_textChatPanelY=220") << 220 << 220 << 220.0 << true;
    QTest::newRow("negative") << QByteArray("qml_textChatPanelY=-30") << -30 << -30 << -30.0 << true;
    QTest::newRow("zero") << QByteArray("qml_textChatPanelY=0") << 0 << 0 << 0.0 << false;
    QTest::newRow("fraction") << QByteArray("qml_textChatPanelY=1.5") << 0 << 510 << 1.5 << true;
    QTest::newRow("not a number") << QByteArray("qml_textChatPanelY=abc") << 0 << 510 << 0.0 << true;
    QTest::newRow("bool text") << QByteArray("qml_textChatPanelY=true") << 0 << 510 << 0.0 << true;
    QTest::newRow("false text") << QByteArray("qml_textChatPanelY=false") << 0 << 510 << 0.0 << false;
    QTest::newRow("bare key") << QByteArray("textChatPanelY=44") << 44 << 44 << 44.0 << true;
}

// The native store on Linux is an INI file, whose values all come back as text.
void TestKxQmlSettings::typedReadsOfStoredText()
{
    QFETCH(QByteArray, line);
    QFETCH(int, readInt);
    QFETCH(int, readIntDefault510);
    QFETCH(double, readDouble);
    QFETCH(bool, readBool);

    const QString path = Store().fileName();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\n" + line + "\n");
    file.close();

    KxQmlSettings settings;
    const QString key = QStringLiteral("textChatPanelY");
    QCOMPARE(settings.readInt(key), readInt);
    QCOMPARE(settings.readInt(key, 510), readIntDefault510);
    QCOMPARE(settings.readDouble(key), readDouble);
    QCOMPARE(settings.readBool(key), readBool);
}

void TestKxQmlSettings::instancesShareOneStore()
{
    KxQmlSettings configuration;
    KxQmlSettings chatPanel;
    configuration.writeSetting(QStringLiteral("last_textchat_font_size"), 12);
    QCOMPARE(chatPanel.readInt(QStringLiteral("last_textchat_font_size"), 10), 12);
    chatPanel.writeSetting(QStringLiteral("last_textchat_font_size"), 14);
    QCOMPARE(configuration.readInt(QStringLiteral("last_textchat_font_size"), 10), 14);
}

void TestKxQmlSettings::recentNumbers_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("result");
    QTest::newRow("first") << QString() << QStringLiteral("123") << QStringLiteral("123");
    QTest::newRow("inside another entry") << QStringLiteral("91234,555") << QStringLiteral("123")
                                          << QStringLiteral("123,91234,555");
    QTest::newRow("moved to front") << QStringLiteral("91234,555,7") << QStringLiteral("555")
                                    << QStringLiteral("555,91234,7");
    QTest::newRow("already first") << QStringLiteral("555,7") << QStringLiteral("555") << QStringLiteral("555,7");
}

void TestKxQmlSettings::recentNumbers()
{
    QFETCH(QString, list);
    QFETCH(QString, number);
    QFETCH(QString, result);
    QCOMPARE(KxQmlSettings::withRecentNumber(list, number), result);

    KxQmlSettings settings;
    settings.writeSetting(QLatin1String(KxQmlSettings::kRecentDialedNumbersKey), list);
    settings.rememberDialedNumber(number);
    QCOMPARE(settings.readString(QLatin1String(KxQmlSettings::kRecentDialedNumbersKey)), result);
}

int main(int argc, char** argv)
{
    KxTest::isolateHome();
    QCoreApplication app(argc, argv);
    TestKxQmlSettings test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_kxqmlsettings.moc"
