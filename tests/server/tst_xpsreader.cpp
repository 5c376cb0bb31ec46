#include "server/xps.h"
#include "server/xpsfields.h"
#include "server/xpsxml.h"

#include <QtTest>

// The readers every reply branch uses, on the forms the web server writes and on broken ones.
class TestXpsReader : public QObject
{
    Q_OBJECT

private slots:
    void readers_data();
    void readers();
    void takeTagWalksEntries();
    void takeTagEndsOnBrokenText();
    void entriesReadAsTheirOwnText_data();
    void entriesReadAsTheirOwnText();
    void numbersAndFlags_data();
    void numbersAndFlags();
    void documentReader();
    void completeness_data();
    void completeness();
    void boundsHold();
    void mapServerStatus_data();
    void mapServerStatus();
};

void TestXpsReader::readers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("raw");

    QTest::newRow("flat") << "<kestrix><a> x </a><b>y</b></kestrix>" << "a" << "x" << "x";
    QTest::newRow("character reference") << "<k><m>caf&#233; &#x263A;</m></k>" << "m" << "café ☺" << "caf&#233; &#x263A;";
    QTest::newRow("html name") << "<k><m>Caf&eacute;&nbsp;M&uuml;ller</m></k>" << "m"
                               << QStringLiteral("Café\u00a0Müller") << "Caf&eacute;&nbsp;M&uuml;ller";
    QTest::newRow("escaped markup is text") << "<k><m>a &lt;b&gt;bold&lt;/b&gt;</m></k>" << "m" << "a <b>bold</b>"
                                            << "a &lt;b&gt;bold&lt;/b&gt;";
    QTest::newRow("markup dropped, blanks collapse") << "<k><m>one <i>two</i>\n\t three<br/>four</m></k>" << "m"
                                                     << "one two three\nfour" << "one <i>two</i>\n\t three<br/>four";
    QTest::newRow("missing") << "<k><a>1</a></k>" << "b" << "-" << "-";
    QTest::newRow("empty element") << "<k><a/></k>" << "a" << "" << "";
    QTest::newRow("top level wins over nested") << "<k><ips><ip>192.0.2.1</ip></ips><ip>10.0.0.1</ip></k>" << "ip"
                                                << "10.0.0.1" << "10.0.0.1";
    QTest::newRow("no root, several elements") << "<a>1</a><b>2</b>" << "b" << "2" << "2";
    QTest::newRow("declaration first") << "<?xml version=\"1.0\"?>\n<k><a>1</a></k>" << "a" << "1" << "1";
    QTest::newRow("cut short after the element") << "<k><a>1</a><b>2" << "a" << "1" << "1";
    QTest::newRow("cut short inside the element") << "<k><a>1</a><b>2" << "b" << "-" << "-";
    QTest::newRow("case matters") << "<k><Error>x</Error></k>" << "error" << "-" << "-";
    QTest::newRow("not xml") << "HTTP error 500 <html><body>oops" << "error" << "-" << "-";
    QTest::newRow("unknown reference kept") << "<k><m>a &bogus; b</m></k>" << "m" << "a &bogus; b" << "a &bogus; b";
}

void TestXpsReader::readers()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(QString, decoded);
    QFETCH(QString, raw);
    QCOMPARE(Xps::ReadTagText(tag, text, QStringLiteral("-")), decoded);
    QCOMPARE(Xps::ReadTag(tag, text, QStringLiteral("-")), raw);
}

void TestXpsReader::takeTagWalksEntries()
{
    QString text = QStringLiteral("<r> first </r><r><n>2</n></r>");
    QCOMPARE(Xps::TakeTag(QStringLiteral("r"), text), QStringLiteral("first"));
    QCOMPARE(text, QStringLiteral("<r><n>2</n></r>"));
    QCOMPARE(Xps::TakeTag(QStringLiteral("r"), text), QStringLiteral("<n>2</n>"));
    QCOMPARE(text, QString());
    QCOMPARE(Xps::TakeTag(QStringLiteral("r"), text), QString());

    // Nested entries of the same name: the outer one comes first, whole.
    QString nested = QStringLiteral("<r>a<r>b</r></r><r>c</r>");
    QCOMPARE(Xps::TakeTag(QStringLiteral("r"), nested), QStringLiteral("a<r>b</r>"));
    QCOMPARE(Xps::TakeTag(QStringLiteral("r"), nested), QStringLiteral("c"));
}

void TestXpsReader::takeTagEndsOnBrokenText()
{
    for (QString text : {QStringLiteral("<r>1</r></x><r>2</r>"), QStringLiteral("</r><r>1"), QStringLiteral("<r><r></r>"),
                         QStringLiteral("<r>1</q>")}) {
        int takes = 0;
        while (!Xps::TakeTag(QStringLiteral("r"), text).isNull() && takes < 10) {
            ++takes;
            if (text.isEmpty())
                break;
        }
        QVERIFY2(takes < 10, qPrintable(text));
    }
}

void TestXpsReader::entriesReadAsTheirOwnText_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("entries");
    QTest::newRow("flat") << "<r><n>one</n><v>1</v></r><r><n>two</n><v>true</v><o>0</o></r>" << 2;
    QTest::newRow("the shallowest field wins") << "<r><x><n>deep</n></x><n>top</n></r><r><x><n>only deep</n></x></r>" << 2;
    QTest::newRow("nested entries") << "<r><n>a</n><r><n>b</n></r></r><r>c</r>" << 2;
    QTest::newRow("an empty entry ends the list") << "<r><n>1</n></r><r> </r><r><n>3</n></r>" << 1;
    QTest::newRow("references and markup") << "<r><n>Caf&eacute; <b>x</b> &lt;y&gt;</n><d/></r>" << 1;
    QTest::newRow("other elements between") << "<q><n>no</n></q><r><n>yes</n></r><n>outside</n>" << 1;
    QTest::newRow("cut short") << "<r><n>1</n></r><r><n>2</n>" << 1;
    QTest::newRow("broken inside") << "<r><n>1</n></r><r><n>2</q></r>" << 1;
}

// Every field of every entry reads as it would from the entry's own text.
void TestXpsReader::entriesReadAsTheirOwnText()
{
    QFETCH(QString, list);
    QFETCH(int, entries);
    const QStringList texts = Xps::TakeAll(QStringLiteral("r"), list);
    const QVector<XpsFields> fields = XpsFields::Entries(list, QStringLiteral("r"));
    QCOMPARE(texts.size(), entries);
    QCOMPARE(fields.size(), entries);
    for (int i = 0; i < entries; ++i) {
        for (const QString tag : {"n", "v", "o", "d", "x", "r", "b", "missing"}) {
            QCOMPARE(fields[i].Text(tag, QStringLiteral("-")), Xps::ReadTagText(tag, texts[i], QStringLiteral("-")));
            QCOMPARE(fields[i].Int(tag, -7), Xps::ReadTagInt(tag, texts[i], -7));
            QCOMPARE(fields[i].Bool(tag, true), Xps::ReadTagBool(tag, texts[i], true));
        }
    }
}

void TestXpsReader::numbersAndFlags_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");
    QTest::newRow("TRUE") << "TRUE" << 1 << true;
    QTest::newRow("False") << "False" << 0 << false;
    QTest::newRow("1") << "1" << 1 << true;
    QTest::newRow("0") << "0" << 0 << false;
    QTest::newRow("42") << "42" << 42 << false;
    QTest::newRow("-3") << "-3" << -3 << false;
    QTest::newRow("text") << "yes" << -7 << false;
    QTest::newRow("overflow") << "99999999999" << -7 << false;
    QTest::newRow("empty") << "" << -7 << true;
}

void TestXpsReader::numbersAndFlags()
{
    QFETCH(QString, value);
    QFETCH(int, number);
    QFETCH(bool, flag);
    const QString text = QStringLiteral("<k><v>%1</v></k>").arg(value);
    QCOMPARE(Xps::ReadTagInt(QStringLiteral("v"), text, -7), number);
    QCOMPARE(Xps::ReadTagBool(QStringLiteral("v"), text, true), flag);
    QCOMPARE(Xps::ReadTagInt(QStringLiteral("missing"), text, -7), -7);
}

void TestXpsReader::documentReader()
{
    const QString text = QStringLiteral("<k><x><u>deep</u></x><u> a&amp;b </u></k>");
    QCOMPARE(Xps::ReadTagDom(QStringLiteral("u"), text), QStringLiteral(" a&b "));
    QCOMPARE(Xps::ReadTagDom(QStringLiteral("v"), text, QStringLiteral("d")), QStringLiteral("d"));
    QCOMPARE(Xps::ReadTagDom(QStringLiteral("u"), QStringLiteral("<k><u>cut"), QStringLiteral("d")), QStringLiteral("d"));
}

void TestXpsReader::completeness_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complete");
    QTest::newRow("reply") << "<?xml version=\"1.0\"?><kestrix><status>ok</status></kestrix>" << true;
    QTest::newRow("html entities") << "<kestrix><m>&nbsp;</m></kestrix>" << true;
    QTest::newRow("cut") << "<kestrix><status>ok</status><serv" << false;
    QTest::newRow("unclosed root") << "<kestrix><status>ok</status>" << false;
    QTest::newRow("html page") << "<html><body><p>oops<br></body></html>" << false;
    QTest::newRow("no element") << "just text" << false;
}

void TestXpsReader::completeness()
{
    QFETCH(QString, text);
    QFETCH(bool, complete);
    QCOMPARE(XpsXml::IsComplete(text), complete);
}

void TestXpsReader::boundsHold()
{
    // Nesting past the bound and texts past the size bound read as nothing.
    QString deep;
    for (int i = 0; i < XpsXml::kMaxDepth + 8; ++i)
        deep += QStringLiteral("<d>");
    deep += QStringLiteral("<v>1</v>");
    for (int i = 0; i < XpsXml::kMaxDepth + 8; ++i)
        deep += QStringLiteral("</d>");
    QCOMPARE(Xps::ReadTagText(QStringLiteral("v"), deep, QStringLiteral("-")), QStringLiteral("-"));
    QVERIFY(!XpsXml::IsComplete(deep));

    const QString huge = QStringLiteral("<k><v>1</v>") + QString(XpsXml::kMaxChars, QLatin1Char(' ')) + QStringLiteral("</k>");
    QCOMPARE(Xps::ReadTagText(QStringLiteral("v"), huge, QStringLiteral("-")), QStringLiteral("-"));

    // An entity that expands without end is refused by the parser's own limit.
    const QString bomb = QStringLiteral("<!DOCTYPE k [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                                        "<k><v>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</v></k>");
    QVERIFY(!XpsXml::IsComplete(bomb));
}

void TestXpsReader::mapServerStatus_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mapped");
    const QList<QPair<int, int>> table = {{0, 0},     {-1, 700},  {100, 701}, {101, 702}, {102, 703}, {103, 704},
                                          {403, 705}, {410, 706}, {411, 707}, {412, 708}, {413, 709}, {414, 802},
                                          {415, 711}, {416, 712}, {417, 713}, {404, 900}, {99, 900}};
    for (const auto& row : table)
        QTest::addRow("%d", row.first) << row.first << row.second;
}

void TestXpsReader::mapServerStatus()
{
    QFETCH(int, code);
    QFETCH(int, mapped);
    QCOMPARE(Xps::MapServerStatus(code), mapped);
}

QTEST_GUILESS_MAIN(TestXpsReader)
#include "tst_xpsreader.moc"
