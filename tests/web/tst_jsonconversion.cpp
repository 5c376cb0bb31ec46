// Variant maps to JSON texts and back through the script engine: member order, the types that
// have no script form, number forms, escapes, nesting and texts that are no JSON object.
#include "web/jsonconversion.h"

#include <QScriptEngine>
#include <QtTest>

class TestJsonConversion : public QObject
{
    Q_OBJECT

private slots:
    void mapToJson_data();
    void mapToJson();
    void jsonToMapTypes();
    void jsonToMapNesting();
    void notAnObject_data();
    void notAnObject();
    void roundTrip();
    void scriptValueOfEngine();
};

void TestJsonConversion::mapToJson_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QString>("json");

    QTest::newRow("empty") << QVariantMap() << QStringLiteral("{}");
    QTest::newRow("dropped types") << QVariantMap{{QStringLiteral("l"), qlonglong(1) << 40},
                                                  {QStringLiteral("u"), 7u},
                                                  {QStringLiteral("s"), QStringList{QStringLiteral("a")}},
                                                  {QStringLiteral("b"), QByteArray("x")},
                                                  {QStringLiteral("d"), QDate(2026, 1, 2)},
                                                  {QStringLiteral("n"), QVariant()}}
                                   << QStringLiteral("{}");
    QTest::newRow("key order")
        << QVariantMap{{QStringLiteral("success"), true},
                       {QStringLiteral("action"), QStringLiteral("listFiles")},
                       {QStringLiteral("result"), QStringLiteral("ok")},
                       {QStringLiteral("id"), 4}}
        << QStringLiteral("{\"action\":\"listFiles\",\"id\":4,\"result\":\"ok\",\"success\":true}");
    QTest::newRow("numbers") << QVariantMap{{QStringLiteral("a"), 5},
                                            {QStringLiteral("b"), 5.0},
                                            {QStringLiteral("c"), 0.5},
                                            {QStringLiteral("d"), QStringLiteral("5")},
                                            {QStringLiteral("e"), -2147483647 - 1}}
                             << QStringLiteral("{\"a\":5,\"b\":5,\"c\":0.5,\"d\":\"5\",\"e\":-2147483648}");
    QTest::newRow("escapes") << QVariantMap{{QStringLiteral("t"), QStringLiteral("say \"hi\"\\\nü")}}
                             << QStringLiteral("{\"t\":\"say \\\"hi\\\"\\\\\\nü\"}");
    QTest::newRow("nesting")
        << QVariantMap{{QStringLiteral("files"),
                        QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("a.txt")},
                                                 {QStringLiteral("size"), 12}},
                                     QVariantList{1, QStringLiteral("x")}, QStringList{QStringLiteral("s")},
                                     qlonglong(3)}}}
        << QStringLiteral("{\"files\":[{\"name\":\"a.txt\",\"size\":12},[1,\"x\"],[\"s\"],3]}");
}

void TestJsonConversion::mapToJson()
{
    QFETCH(QVariantMap, map);
    QFETCH(QString, json);
    QCOMPARE(variantMapToJson(map), json);
}

void TestJsonConversion::jsonToMapTypes()
{
    const QVariantMap map = jsonToVariantMap(
        QStringLiteral("{\"n\":3,\"b\":true,\"z\":null,\"s\":\"x\",\"f\":0.25,\"length\":2,\"e\":\"\\u00e9\\n\"}"));
    QCOMPARE(map.value(QStringLiteral("n")).type(), QVariant::Double);
    QCOMPARE(map.value(QStringLiteral("n")).toInt(), 3);
    QCOMPARE(map.value(QStringLiteral("b")), QVariant(true));
    QVERIFY(map.contains(QStringLiteral("z")));
    QVERIFY(!map.value(QStringLiteral("z")).isValid());
    QCOMPARE(map.value(QStringLiteral("s")), QVariant(QStringLiteral("x")));
    QCOMPARE(map.value(QStringLiteral("f")).toDouble(), 0.25);
    QCOMPARE(map.value(QStringLiteral("length")).toInt(), 2);
    QCOMPARE(map.value(QStringLiteral("e")).toString(), QStringLiteral("é\n"));
    QCOMPARE(map.size(), 7);
}

void TestJsonConversion::jsonToMapNesting()
{
    const QVariantMap map = jsonToVariantMap(QStringLiteral("{\"a\":[1,\"x\",[2],{\"k\":false},null]}"));
    const QVariantList list = map.value(QStringLiteral("a")).toList();
    QCOMPARE(list.size(), 5);
    QCOMPARE(list.at(0).type(), QVariant::Double);
    QCOMPARE(list.at(1), QVariant(QStringLiteral("x")));
    QCOMPARE(list.at(2).toList(), QVariantList{2.0});
    QCOMPARE(list.at(3).toMap(), (QVariantMap{{QStringLiteral("k"), false}}));
    QVERIFY(!list.at(4).isValid());
}

void TestJsonConversion::notAnObject_data()
{
    QTest::addColumn<QString>("text");
    for (const char* text : {"", "not json", "{\"a\":", "5", "\"s\"", "true", "null", "[1,2]", "{'a':1}"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestJsonConversion::notAnObject()
{
    QFETCH(QString, text);
    QCOMPARE(jsonToVariantMap(text), QVariantMap());
}

// What a page answer carries comes back as the page would read it.
void TestJsonConversion::roundTrip()
{
    const QVariantMap map{{QStringLiteral("action"), QStringLiteral("promiseResult")},
                          {QStringLiteral("id"), QStringLiteral("7")},
                          {QStringLiteral("nested"), QVariantMap{{QStringLiteral("ok"), true}}}};
    QCOMPARE(jsonToVariantMap(variantMapToJson(map)), map);
}

void TestJsonConversion::scriptValueOfEngine()
{
    QScriptEngine engine;
    const QScriptValue object = variantMapToScriptValue(
        {{QStringLiteral("x"), 1.5}, {QStringLiteral("list"), QVariantList{QStringLiteral("a"), 2}}}, &engine);
    QCOMPARE(object.engine(), &engine);
    QCOMPARE(object.property(QStringLiteral("x")).toNumber(), 1.5);
    QVERIFY(object.property(QStringLiteral("list")).isArray());
    QCOMPARE(scriptValueToVariantList(object.property(QStringLiteral("list"))),
             (QVariantList{QStringLiteral("a"), 2.0}));
    QCOMPARE(scriptValueToVariantMap(QScriptValue(3)), QVariantMap());
}

QTEST_GUILESS_MAIN(TestJsonConversion)
#include "tst_jsonconversion.moc"
