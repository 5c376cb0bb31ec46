// Chat lines as HTML: the golden lines of names, kinds, escaping, emoticons, links and line ends;
// what the markup of a replayed recording is reduced to; and the pictures the chat view loads.
#include "panels/chatdockwidget.h"
#include "panels/chatemoticons.h"
#include "panels/chatformatter.h"
#include "panels/chatmarkupsanitizer.h"
#include "panels/cparticipant.h"
#include "panels/kxtextbrowser.h"

#include "tests/support/isolatedhome.h"

#include <QtTest>

namespace {

using Kind = ChatDockWidget::ChatLineKind;

QString Img(const QString& image, const QString& alt, const QString& title)
{
    return QStringLiteral("<img src=\":/Images/Resources/%1.png\" alt=\"%2\" title=\"%3\" />").arg(image, alt, title);
}

QString Anchor(const QString& link)
{
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(link);
}

QString Line(const QString& name, const QString& message, const QString& colour = QStringLiteral("000000"))
{
    return QStringLiteral("<font color=\"#%1\"><strong>%2</strong>: %3</font>").arg(colour, name, message);
}

QString ItalicLine(const QString& name, const QString& message)
{
    return QStringLiteral("<font color=\"#FF6666\"><i><strong>%1</strong></i>: %2</font>").arg(name, message);
}

} // namespace

class TestChatFormat : public QObject
{
    Q_OBJECT

private slots:
    void goldenLines_data();
    void goldenLines();
    void lineEnds_data();
    void lineEnds();
    void noRecordGivesTheNotice();
    void linksAreLoggedWithoutSecrets_data();
    void linksAreLoggedWithoutSecrets();
    void replayedMarkup_data();
    void replayedMarkup();
    void ownLinesPassTheSanitizer();
    void viewLoadsOnlyEmoticons();
};

void TestChatFormat::goldenLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("emoticons");
    QTest::addColumn<QString>("line");

    const QString smile = Img("regular_smile", ":-)", "Smile");
    QTest::newRow("plain") << "Ann" << int(Kind::Plain) << "hello" << true << Line("Ann", "hello");
    QTest::newRow("markup characters shown as typed")
        << "Ann" << int(Kind::Plain) << "a<b> & \"c\"" << true << Line("Ann", "a&lt;b&gt; &amp; &quot;c&quot;");
    QTest::newRow("a typed entity stays text") << "Ann" << int(Kind::Plain) << "&lt;" << true << Line("Ann", "&amp;lt;");
    QTest::newRow("no wink inside an escaped >") << "Ann" << int(Kind::Plain) << "5 >) 6" << true
                                                 << Line("Ann", "5 &gt;) 6");
    QTest::newRow("both shortcuts of a row") << "Ann" << int(Kind::Plain) << ":-) and :)" << true
                                             << Line("Ann", smile + " and " + Img("regular_smile", ":)", "Smile"));
    QTest::newRow("party, not surprised") << "Ann" << int(Kind::Plain) << "<:o)" << true
                                          << Line("Ann", Img("74_74", "&lt;:o)", "Party"));
    QTest::newRow("dog face with its ampersand") << "Ann" << int(Kind::Plain) << "(&)" << true
                                                 << Line("Ann", Img("dog", "(&amp;)", "Dog face"));
    QTest::newRow("emoticons off") << "Ann" << int(Kind::Plain) << ":-) (Y)" << false << Line("Ann", ":-) (Y)");
    QTest::newRow("link with a query") << "Ann" << int(Kind::Plain) << "see http://x.org/a?b=1&c=2 now" << true
                                       << Line("Ann", "see " + Anchor("http://x.org/a?b=1&amp;c=2") + " now");
    QTest::newRow("http, then ftp") << "Ann" << int(Kind::Plain) << "http://a.org/1 ftp://b.org/2" << true
                                    << Line("Ann", Anchor("http://a.org/1") + " " + Anchor("ftp://b.org/2"));
    QTest::newRow("a link twice") << "Ann" << int(Kind::Plain) << "https://a.org and https://a.org" << true
                                  << Line("Ann", Anchor("https://a.org") + " and " + Anchor("https://a.org"));
    QTest::newRow("a link that starts with an earlier one")
        << "Ann" << int(Kind::Plain) << "http://a.org http://a.org/b" << true
        << Line("Ann", Anchor("http://a.org") + " " + Anchor("http://a.org/b"));
    QTest::newRow("link ends at <, keeps >") << "Ann" << int(Kind::Plain) << "http://a.org<b http://c.org>d" << true
                                             << Line("Ann", Anchor("http://a.org") + "&lt;b " + Anchor("http://c.org&gt;d"));
    QTest::newRow("no emoticon inside a link") << "Ann" << int(Kind::Plain) << "http://a.org/(y):-)" << true
                                               << Line("Ann", Anchor("http://a.org/(y):-)"));
    QTest::newRow("a scheme alone is no link") << "Ann" << int(Kind::Plain) << "http:// x" << true
                                               << Line("Ann", "http:// x");
    QTest::newRow("markers in a name stay") << "Bob %4 %5 %1" << int(Kind::Plain) << "100% %2" << true
                                            << Line("Bob %4 %5 %1", "100% %2");
    QTest::newRow("markup in a name is text") << "<b>Eve</b>" << int(Kind::Plain) << "hi" << true
                                              << Line("&lt;b&gt;Eve&lt;/b&gt;", "hi");
    QTest::newRow("a name with a shortcut") << "Joy :)" << int(Kind::Plain) << "hi" << true
                                            << Line("Joy " + Img("regular_smile", ":)", "Smile"), "hi");
    QTest::newRow("private") << "Ann" << int(Kind::Private) << "psst" << true << ItalicLine("Ann", "psst");
    QTest::newRow("privately to") << "Bob" << int(Kind::PrivateTo) << "psst" << true
                                  << ItalicLine("Privately to Bob", "psst");
    QTest::newRow("publicly") << "Bob" << int(Kind::Publicly) << "all" << true << Line("Bob (publicly)", "all");
}

void TestChatFormat::goldenLines()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, emoticons);
    QFETCH(QString, line);
    ChatDockWidget dock;
    if (!emoticons)
        dock.SetEmoticons(false);
    CParticipant p(false, name, name);
    QString formatted;
    QCOMPARE(dock.FormatChatLine(formatted, &p, Kind(kind), message, false), KX::S_OK);
    QCOMPARE(formatted, line);
}

void TestChatFormat::lineEnds_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("markup");
    QTest::addColumn<int>("breaks");
    for (int ends = 1; ends <= 8; ++ends)
        QTest::addRow("%d LF", ends) << "a" + QString(ends, '\n') + "b" << false << 1;
    QTest::newRow("CR LF, CR and LF together") << "a\r\n\r\r\nb" << false << 1;
    QTest::newRow("two runs") << "a\n\nb\nc" << false << 2;
    QTest::newRow("markup breaks and line ends") << "a<br/>\r\n<br />b" << true << 1;
}

// Every run of line ends is one break: a line never grows empty lines, however it was typed.
void TestChatFormat::lineEnds()
{
    QFETCH(QString, message);
    QFETCH(bool, markup);
    QFETCH(int, breaks);
    ChatDockWidget dock;
    CParticipant p(false, QStringLiteral("Ann"), QStringLiteral("Ann"));
    QString line;
    dock.FormatChatLine(line, &p, Kind::Plain, message, markup);
    QCOMPARE(line.count(QStringLiteral("<br />\r\n")), breaks);
    QString rest = line;
    rest.remove(QStringLiteral("<br />\r\n"));
    QVERIFY(!rest.contains(QLatin1Char('\r')) && !rest.contains(QLatin1Char('\n')) && !rest.contains(QLatin1String("<br")));
}

void TestChatFormat::noRecordGivesTheNotice()
{
    ChatDockWidget dock;
    QString line;
    QCOMPARE(dock.FormatChatLine(line, nullptr, Kind::Plain, QStringLiteral("x"), false), KX::S_FALSE);
    QCOMPARE(line, QStringLiteral("Chat from unknown removed"));
}

void TestChatFormat::linksAreLoggedWithoutSecrets_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("logged");
    QTest::newRow("query and fragment") << "https://a.org/p?token=abc#top" << "https://a.org/p";
    QTest::newRow("user and password") << "http://ann:s3cret@a.org/x" << "http://a.org/x";
    QTest::newRow("nothing to hide") << "ftp://a.org/f.txt" << "ftp://a.org/f.txt";
}

void TestChatFormat::linksAreLoggedWithoutSecrets()
{
    QFETCH(QString, link);
    QFETCH(QString, logged);
    QCOMPARE(ChatFormatter::LinkForLog(link), logged);
}

void TestChatFormat::replayedMarkup_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("kept");
    const QString smile = Img("regular_smile", ":-)", "Smile");
    QTest::newRow("a recorded line") << ItalicLine("Ann", "hi " + smile + " " + Anchor("https://a.org/?x=1&amp;y"))
                                     << ItalicLine("Ann", "hi " + smile + " " + Anchor("https://a.org/?x=1&amp;y"));
    QTest::newRow("a notice") << "<font color=red>[Hand Raised]</font>" << "<font color=\"red\">[Hand Raised]</font>";
    QTest::newRow("image from a file") << "<img src=\"file:///etc/passwd\">x" << "x";
    QTest::newRow("image from the net") << "<IMG SRC='http://evil.example/p.png' alt=x>" << "";
    QTest::newRow("link to a file") << "<a href=\"file:///etc/passwd\">open</a>" << "open";
    QTest::newRow("script link") << "<a href=javascript:alert(1)>j</a>" << "j";
    QTest::newRow("web link") << "<a href=\"https://a.org/\" target=_blank>o</a>" << "<a href=\"https://a.org/\">o</a>";
    QTest::newRow("link in a link") << "<a href=\"http://a.org\">x<a href=\"http://b.org\">y</a>z</a>"
                                    << "<a href=\"http://a.org\">xy</a>z";
    QTest::newRow("script and style go with their content") << "<script>alert(1)</script><style>p{}</style>after"
                                                            << "after";
    QTest::newRow("attributes but the colour go") << "<font color=\"#ABCDEF\" face=x onmouseover=\"y\">t</font>"
                                                  << "<font color=\"#ABCDEF\">t</font>";
    QTest::newRow("a colour that is no colour") << "<font color=\"red;background:url(x)\">t</font>" << "<font>t</font>";
    QTest::newRow("tags are balanced") << "<b>bold</i><i>it</b>more" << "<b>bold<i>it</i></b>more";
    QTest::newRow("other tags go, their text stays") << "<div><table background=\"file:///x\">a</table></div>" << "a";
    QTest::newRow("escaped text stays text") << "&lt;img src=x&gt; a < b & c" << "&lt;img src=x&gt; a &lt; b &amp; c";
    QTest::newRow("comments go") << "<!-- <img src=x> -->y" << "y";
    QTest::newRow("numeric entities") << "&#60;&#x3e;&#0;" << "&lt;&gt;\uFFFD";
    QTest::newRow("an unterminated tag is text") << "a <b" << "a &lt;b";
    QTest::newRow("unfinished tags before a finished one") << "<a <a x='1 <i>y" << "&lt;a &lt;a x='1 <i>y</i>";
}

void TestChatFormat::replayedMarkup()
{
    QFETCH(QString, markup);
    QFETCH(QString, kept);
    QCOMPARE(ChatMarkupSanitizer::Sanitize(markup), kept);
}

// Whatever a peer types, the chat's own line is markup the sanitizer leaves as it is: it holds
// only the chat's tags, balanced and escaped.
void TestChatFormat::ownLinesPassTheSanitizer()
{
    const QStringList messages{"<:o) (&) :-) http://a.org/?q=1&r=<2> \"x\"", "&amp; &#60; <br/> %1 %5",
                               "ftp://f.org/a\nb\r\n\r\nc (bah)(||)", "<script>x</script><img src=file:///>"};
    for (const QString& message : messages) {
        for (bool emoticons : {true, false}) {
            const QString html = ChatFormatter::FormatMessageText(message, emoticons);
            const QString line = ChatFormatter::NormalizeLineBreaks(ChatFormatter::Line("FF6666", true, html, html));
            QCOMPARE(ChatMarkupSanitizer::Sanitize(line), line);
        }
    }
}

// The view shows the emoticons (drawn while the resources hold no pictures) and loads nothing
// else: no file, no page.
void TestChatFormat::viewLoadsOnlyEmoticons()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("secret.png"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(file));
    KxTextBrowser view;
    const auto image = [&view](const QString& source) {
        return view.loadResource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
    };
    QCOMPARE(image(ChatEmoticons::ResourcePath("regular_smile")).size(),
             QSize(ChatEmoticons::kImageSide, ChatEmoticons::kImageSide));
    QCOMPARE(image("qrc:/Images/Resources/teeth_smile.png").size(),
             QSize(ChatEmoticons::kImageSide, ChatEmoticons::kImageSide));
    // A refusal is an empty pixel, so the document does not read the file on its own.
    const auto refused = [](const QImage& picture) { return picture.size() == QSize(1, 1) && qAlpha(picture.pixel(0, 0)) == 0; };
    for (const QString& source : {QUrl::fromLocalFile(file).toString(), file, QStringLiteral("http://127.0.0.1:1/x.png"),
                                  QStringLiteral(":/Images/Resources/other.png")})
        QVERIFY2(refused(image(source)), qPrintable(source));
    view.setHtml(QStringLiteral("<img src=\"%1\"><img src=\"file://%1\">").arg(file));
    for (const QUrl& url : {QUrl(file), QUrl::fromLocalFile(file)})
        QVERIFY(refused(view.document()->resource(QTextDocument::ImageResource, url).value<QImage>()));
    QVERIFY(view.document()->resource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(file)).toString().isEmpty());
    // Every row has a picture that is not empty.
    for (const ChatEmoticons::Shortcut& s : ChatEmoticons::All()) {
        const QImage picture = ChatEmoticons::Picture(ChatEmoticons::ResourcePath(s.image));
        QVERIFY2(!picture.isNull(), qPrintable(s.image));
        int painted = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                painted += qAlpha(picture.pixel(x, y)) > 0;
        QVERIFY2(painted > 20, qPrintable(s.image));
    }
}

KX_TEST_MAIN_ISOLATED(TestChatFormat)
#include "tst_chatformat.moc"
