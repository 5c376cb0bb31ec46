// Golden replays: small scripts of session events run through the registry; the signals, the
// main window's calls, the table rows and the four indexes they produce are compared with
// tests/data/panels/<script>.golden. KX_UPDATE_GOLDEN=1 writes the fixtures anew.
#include "participantscript.h"

#include "tests/support/isolatedhome.h"

using namespace PanelsTest;

// Each data row names one script, and a single test body plays it against a fresh registry,
// turning every step and its effects into text. The whole transcript is compared, so signals in a
// different order fail just as a changed value does.
class TestParticipantReplay : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void TestParticipantReplay::replay_data()
{
    QTest::addColumn<QString>("script");
    // The tag only labels the test's output. The column value picks both the script and its
    // golden, so "call change" reads callchange.
    QTest::newRow("arrivals") << "arrivals";
    QTest::newRow("voice") << "voice";
    QTest::newRow("call change") << "callchange";
}

void TestParticipantReplay::replay()
{
    QFETCH(QString, script);
    const QString folder = qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/panels/");
    const QStringList lines = ScriptLines(script);
    // Without this stop a script with no lines would run no step and, when fixtures are being
    // written, replace its golden with a lone newline.
    QVERIFY2(!lines.isEmpty(), qPrintable(script));

    RegistryBed bed;
    bed.session.rights.moderator = true;
    ParticipantListDockWidget& dock = *bed.dock;
    RecordingHost& host = bed.host;
    SignalLog log(&dock);

    QStringList out;
    // Signals are written before host calls, whichever came first, so a golden fixes the order
    // within each group but not between the two.
    const auto flush = [&] {
        for (const QString& line : log.Take())
            out << QStringLiteral("  signal ") + line;
        for (const QString& line : host.Take())
            out << QStringLiteral("  host ") + line;
    };
    for (const QString& line : lines) {
        QString result;
        if (!RunScriptStep(dock, line, &result))
            QFAIL(qPrintable("unknown step: " + line));
        out << QStringLiteral("> ") + line + result;
        flush();
        if (line == QLatin1String("show")) {
            out << QStringLiteral("  title ") + dock.windowTitle();
            for (const QString& row : Rows(dock))
                out << QStringLiteral("  row ") + row;
            for (const QString& entry : dock.IndexReport()) {
                // The key is cut at the first blank only, so it may hold blanks itself: "name Ann
                // (1) = x" gives the kind "name", the key "Ann (1)" and the value "x".
                const QString key = entry.section(" = ", 0, 0).section(' ', 1);
                out << QStringLiteral("  index %1 %2 = %3")
                           .arg(entry.section(' ', 0, 0), entry.startsWith("call") || entry.startsWith("client") ? Tag(key) : key,
                                entry.section(" = ", 1));
            }
            QStringList flags;
            for (int row = 0; row < dock.Model()->rowCount(); ++row) {
                CParticipant* p = nullptr;
                dock.GetParticipant(row, &p);
                flags << QStringLiteral("%1=%2").arg(p->displayName, Flags(p));
            }
            out << QStringLiteral("  flags ") + flags.join(' ');
        }
    }
    const QString actual = out.join('\n') + '\n';
    QFile golden(folder + script + QStringLiteral(".golden"));
    if (qEnvironmentVariableIntValue("KX_UPDATE_GOLDEN")) {
        QVERIFY(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(actual.toUtf8());
        return;
    }
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n');
    const QStringList got = actual.split('\n');
    for (int i = 0; i < qMax(expected.size(), got.size()); ++i)
        QVERIFY2(expected.value(i) == got.value(i),
                 qPrintable(QStringLiteral("line %1\n expected: %2\n actual:   %3").arg(i + 1).arg(expected.value(i), got.value(i))));
}

KX_TEST_MAIN_ISOLATED(TestParticipantReplay)
#include "tst_participantreplay.moc"
