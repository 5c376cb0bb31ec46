// The user-interface catalogues: complete for today's sources, true to what the program fills in,
// and built into the program under the names the language menu loads.
#include "tests/support/catalogue.h"

#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

using Message = KxTest::CatalogueEntry;

QString key(const Message& m)
{
    return m.context + QLatin1Char('\x1f') + m.source + QLatin1Char('\x1f') + m.comment;
}

QList<Message> readCatalogue(const QString& path, QString* language)
{
    return KxTest::ReadCatalogue(path, language);
}

// The plural forms Qt's translator uses for the catalogue's language.
int pluralForms(const QString& language)
{
    if (language.startsWith(QLatin1String("pl")))
        return 3;
    if (language.startsWith(QLatin1String("zh")) || language.startsWith(QLatin1String("ko")))
        return 1;
    return 2;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// What a translation must keep of its source: the program fills in the placeholders, reads the
// mnemonic, shows the markup, and the error code is the same in every language.
QStringList problemsOf(const QString& source, const QString& translation)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n)"));
    static const QRegularExpression mnemonic(QStringLiteral("&(?![a-zA-Z]+;|#|&|\\s)"));
    static const QRegularExpression tag(QStringLiteral("</?([a-zA-Z]+)"));
    static const QRegularExpression errorCode(QStringLiteral("E\\d{7}"));
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    auto all = [](const QRegularExpression& re, const QString& text, int group) {
        QStringList found;
        auto it = re.globalMatch(text);
        while (it.hasNext())
            found << it.next().captured(group).toLower();
        return sorted(found);
    };
    QStringList problems;
    if (translation.isEmpty())
        problems << QStringLiteral("empty");
    if (source.contains(QLatin1String("%n"))) {
        if (!translation.contains(QLatin1String("%n")))
            problems << QStringLiteral("%n");
    } else if (all(placeholder, source, 0) != all(placeholder, translation, 0)) {
        problems << QStringLiteral("placeholders");
    }
    QString plainSource = source, plainTranslation = translation;
    plainSource.remove(QLatin1String("&&"));
    plainTranslation.remove(QLatin1String("&&"));
    const int sourceMarks = all(mnemonic, plainSource, 0).size();
    const int marks = all(mnemonic, plainTranslation, 0).size();
    if ((sourceMarks > 0) != (marks > 0) || marks > 1)
        problems << QStringLiteral("mnemonic");
    if (all(tag, source, 1) != all(tag, translation, 1))
        problems << QStringLiteral("markup");
    if (all(errorCode, source, 0) != all(errorCode, translation, 0))
        problems << QStringLiteral("error code");
    if (leading.match(source).captured() != leading.match(translation).captured()
        || trailing.match(source).captured() != trailing.match(translation).captured())
        problems << QStringLiteral("blanks at the ends");
    return problems;
}

// A translation that is its source word for word, where the language has words of its own: a
// text nobody translated.
bool copied(const QString& language, const QString& source, const QString& translation)
{
    return translation == source && !KxTest::StaysAsItIs(language, source);
}

QString shown(const Message& m)
{
    QString source = m.source;
    return QStringLiteral("[%1] \"%2\"").arg(m.context, source.replace(QLatin1Char('\n'), QLatin1String("\\n")));
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void faithful_data();
    void faithful();
    void translated_data();
    void translated();
    void copiesAreFound();
    void resources_data();
    void resources();

private:
    void catalogueRows();

    QTemporaryDir m_dir;
    QStringList m_catalogues;
    QHash<QString, QString> m_updated; // catalogue path -> the copy lupdate brought up to date
};

void TestCatalogues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_catalogues = QStringLiteral(KX_CATALOGUES).split(QLatin1Char('|'));
    QStringList options = QStringLiteral(KX_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    // One lupdate run over the sources brings a copy of every catalogue up to date, as the
    // update target would: what it adds is missing from the catalogue, what it drops is stale.
    QStringList copies;
    for (const QString& catalogue : qAsConst(m_catalogues)) {
        const QString copy = m_dir.filePath(QFileInfo(catalogue).fileName());
        QVERIFY2(QFile::copy(catalogue, copy), qPrintable(catalogue));
        m_updated.insert(catalogue, copy);
        copies << copy;
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(KX_LUPDATE),
                  QStringList{QStringLiteral("-silent")} + options
                      + QStringList{QLatin1Char('@') + QStringLiteral(KX_LUPDATE_SOURCES), QStringLiteral("-ts")}
                      + copies);
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());
}

void TestCatalogues::catalogueRows()
{
    QTest::addColumn<QString>("catalogue");
    for (const QString& catalogue : qAsConst(m_catalogues))
        QTest::newRow(qPrintable(QFileInfo(catalogue).baseName())) << catalogue;
}

void TestCatalogues::complete_data()
{
    catalogueRows();
}

// Every text the sources translate has a finished entry, and no entry is left of a text gone.
void TestCatalogues::complete()
{
    QFETCH(QString, catalogue);
    QString language, updatedLanguage;
    const QList<Message> held = readCatalogue(catalogue, &language);
    const QList<Message> wanted = readCatalogue(m_updated.value(catalogue), &updatedLanguage);
    QVERIFY2(!held.isEmpty(), qPrintable(catalogue));
    QVERIFY(!language.isEmpty());

    QSet<QString> heldKeys, wantedKeys;
    for (const Message& m : held)
        heldKeys.insert(key(m));
    for (const Message& m : wanted)
        wantedKeys.insert(key(m));

    QStringList faults;
    for (const Message& m : wanted) {
        if (!heldKeys.contains(key(m)))
            faults << QStringLiteral("not in the catalogue: ") + shown(m);
        else if (!m.type.isEmpty())
            faults << QStringLiteral("%1: ").arg(m.type) + shown(m);
        else if (m.numerus && m.translations.size() != pluralForms(language))
            faults << QStringLiteral("%1 plural forms, %2 wanted: ")
                          .arg(m.translations.size())
                          .arg(pluralForms(language))
                   + shown(m);
        else if (m.translations.contains(QString()))
            faults << QStringLiteral("empty: ") + shown(m);
    }
    for (const Message& m : held)
        if (!wantedKeys.contains(key(m)))
            faults << QStringLiteral("no longer in the sources: ") + shown(m);
    for (const QString& fault : qAsConst(faults))
        qWarning().noquote() << QFileInfo(catalogue).fileName() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 entries to mend in %2 (update the catalogues with the "
                                                         "translations_update target, then translate)")
                                              .arg(faults.size())
                                              .arg(catalogue)));
}

void TestCatalogues::faithful_data()
{
    catalogueRows();
}

void TestCatalogues::faithful()
{
    QFETCH(QString, catalogue);
    QString language;
    QStringList faults;
    for (const Message& m : readCatalogue(catalogue, &language)) {
        if (!m.type.isEmpty())
            continue; // reported by complete()
        for (const QString& translation : m.translations) {
            const QStringList problems = problemsOf(m.source, translation);
            if (!problems.isEmpty())
                faults << QStringLiteral("%1: %2 -> \"%3\"").arg(problems.join(QLatin1String(", ")), shown(m), translation);
        }
    }
    for (const QString& fault : qAsConst(faults))
        qWarning().noquote() << QFileInfo(catalogue).fileName() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 translations differ from their source in what the "
                                                         "program reads")
                                              .arg(faults.size())));
}

void TestCatalogues::translated_data()
{
    catalogueRows();
}

// No entry is its English source marked finished, but for the few texts that stay as they are.
void TestCatalogues::translated()
{
    QFETCH(QString, catalogue);
    QString language;
    QStringList faults;
    for (const Message& m : readCatalogue(catalogue, &language)) {
        if (!m.type.isEmpty())
            continue; // reported by complete()
        for (const QString& translation : m.translations)
            if (copied(language, m.source, translation))
                faults << QStringLiteral("the source, not a translation: ") + shown(m);
    }
    for (const QString& fault : qAsConst(faults))
        qWarning().noquote() << QFileInfo(catalogue).fileName() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 entries of %2 are still in English")
                                              .arg(faults.size())
                                              .arg(catalogue)));
}

// A catalogue whose entries are their sources, marked finished, is told; the texts that stay are not.
void TestCatalogues::copiesAreFound()
{
    QVERIFY(copied(QStringLiteral("pl_PL"), QStringLiteral("Share Screen Settings"), QStringLiteral("Share Screen Settings")));
    QVERIFY(copied(QStringLiteral("zh_CN"), QStringLiteral("Duration: %1 (%2)"), QStringLiteral("Duration: %1 (%2)")));
    QVERIFY(copied(QStringLiteral("zh_CN"), QStringLiteral("OK"), QStringLiteral("OK")));
    QVERIFY(!copied(QStringLiteral("pl_PL"), QStringLiteral("OK"), QStringLiteral("OK")));
    QVERIFY(!copied(QStringLiteral("pl_PL"), QStringLiteral("Share"), QStringLiteral("Udostępnij")));
    QVERIFY(!copied(QStringLiteral("ko_KR"), QStringLiteral("Ctrl+Shift+R"), QStringLiteral("Ctrl+Shift+R")));
    QVERIFY(!copied(QStringLiteral("ko_KR"), QStringLiteral("%1 / %2"), QStringLiteral("%1 / %2")));
    QVERIFY(!copied(QStringLiteral("pt_PT"), QStringLiteral("中文"), QStringLiteral("中文")));

    // Every entry of a real catalogue copied from its source fails the check.
    QString language;
    const QList<Message> entries = readCatalogue(m_catalogues.value(0), &language);
    QVERIFY(!entries.isEmpty());
    int caught = 0;
    for (const Message& m : entries)
        caught += copied(QStringLiteral("pt_PT"), m.source, m.source);
    QVERIFY2(caught > entries.size() * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(caught).arg(entries.size())));
}

void TestCatalogues::resources_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("many");
    QTest::addColumn<QString>("oneDay");
    QTest::addColumn<QString>("twoDays");
    // The codes File > Select Language gives, and "zh" for the Chinese catalogue too.
    QTest::newRow("pt") << ":/lang_pt.qm" << "&Ficheiro" << "Faltam-lhe 5 imagens." << "1 dia" << "2 dias";
    QTest::newRow("pl") << ":/lang_pl.qm" << "&Plik" << "Brakuje w nim 5 obrazów." << QStringLiteral("1 dzień") << "2 dni";
    QTest::newRow("cn") << ":/lang_cn.qm" << QStringLiteral("文件(&F)") << QStringLiteral("其中缺少 5 张图片。")
                        << QStringLiteral("1 天") << QStringLiteral("2 天");
    QTest::newRow("zh") << ":/lang_zh.qm" << QStringLiteral("文件(&F)") << QStringLiteral("其中缺少 5 张图片。")
                        << QStringLiteral("1 天") << QStringLiteral("2 天");
    QTest::newRow("ko") << ":/lang_ko.qm" << QStringLiteral("파일(&F)") << QStringLiteral("그림 5개가 없습니다.")
                        << QStringLiteral("1일") << QStringLiteral("2일");
}

// The compiled catalogue answers in the contexts the code looks texts up in, with the plural
// form of the count.
void TestCatalogues::resources()
{
    QFETCH(QString, resource);
    QFETCH(QString, file);
    QFETCH(QString, many);
    Q_INIT_RESOURCE(translations);
    QTranslator translator;
    QVERIFY2(translator.load(resource), qPrintable(resource));
    QCOMPARE(translator.translate("pz4Class", "&File"), file);
    QString plural = translator.translate("KX::SharedWhiteBoard", "%n picture(s) are missing from it.", nullptr, 5);
    QCOMPARE(plural.replace(QLatin1String("%n"), QLatin1String("5")), many);
    // A count of one in its own form: "1 dia", never "1 dias".
    QFETCH(QString, oneDay);
    QFETCH(QString, twoDays);
    for (const auto& [count, wanted] : {std::pair{1, oneDay}, std::pair{2, twoDays}}) {
        QString days = translator.translate("Kx", "%n days %1", nullptr, count);
        days.replace(QLatin1String("%n"), QString::number(count));
        QCOMPARE(days, wanted + QStringLiteral(" %1"));
    }
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
