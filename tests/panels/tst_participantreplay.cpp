// Golden replays: small scripts of session events run through the registry; the signals, the
// main window's calls, the table rows and the four indexes they produce are compared with
// tests/data/panels/<script>.golden. KX_UPDATE_GOLDEN=1 writes the fixtures anew.
#include "panelsfixture.h"

#include "tests/support/isolatedhome.h"

using namespace PanelsTest;

class TestParticipantReplay : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

namespace {

QString Call(const QString& word)
{
    if (word == QLatin1String("public"))
        return kPublicChatChannel;
    if (word == QLatin1String("moderators"))
        return kModeratorsChatChannel;
    return word == QLatin1String("-") ? QString() : Id(word);
}

// The words after the first `count`, joined: a name may hold blanks.
QString Rest(const QStringList& words, int count)
{
    return words.mid(count).join(' ');
}

CFour11 Details(const QString& fields)
{
    CFour11 d;
    for (const QString& field : fields.split(';', Qt::SkipEmptyParts)) {
        const QString key = field.section('=', 0, 0);
        const QString value = field.section('=', 1);
        QString* target = key == "cnam" ? &d.cnam : key == "number" ? &d.number : key == "company" ? &d.company
                          : key == "fname" ? &d.firstName : key == "lname" ? &d.lastName : key == "country" ? &d.country
                          : key == "id" ? &d.id : key == "city" ? &d.city : nullptr;
        if (target)
            *target = value;
    }
    return d;
}

} // namespace

void TestParticipantReplay::replay_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("arrivals") << "arrivals";
    QTest::newRow("voice") << "voice";
    QTest::newRow("call change") << "callchange";
}

void TestParticipantReplay::replay()
{
    QFETCH(QString, script);
    const QString folder = qEnvironmentVariable("KX_TEST_DATA") + QStringLiteral("/panels/");
    QFile in(folder + script + QStringLiteral(".script"));
    QVERIFY2(in.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(in.fileName()));

    RegistryBed bed;
    bed.session.rights.moderator = true;
    ParticipantListDockWidget& dock = *bed.dock;
    RecordingHost& host = bed.host;
    SignalLog log(&dock);

    QStringList out;
    const auto flush = [&] {
        for (const QString& line : log.Take())
            out << QStringLiteral("  signal ") + line;
        for (const QString& line : host.Take())
            out << QStringLiteral("  host ") + line;
    };
    for (const QString& raw : QString::fromUtf8(in.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList w = line.split(' ');
        const QString& c = w[0];
        QString result;
        const auto hr = [&result](KX::HRESULT code) { result = QStringLiteral(" -> %1").arg(quint32(code), 0, 16); };
        if (c == "local") {
            hr(dock.AddLocalParticipant(Call(w[1]), Call(w[2]), Rest(w, 3)));
        } else if (c == "enter") {
            hr(dock.SlotParticipantEnter(Call(w[1]), Call(w[2]), ETerminalType(w[3].toInt()), Rest(w, 4)));
        } else if (c == "voice" || c == "voiceleft") {
            CVoiceParticipant v;
            v.channel = w[1] == "-" ? QString() : w[1];
            v.guid = QUuid(Call(w[2]));
            v.muted = w.value(3) == "1";
            v.callerId = Rest(w, 4);
            hr(c == "voice" ? dock.AddOrUpdateVoiceParticipant(v) : dock.VoiceParticipantLeft(v));
        } else if (c == "four11") {
            hr(dock.SlotXpsFour11(true, w[1].toUpper(), Details(Rest(w, 2))));
        } else if (c == "status") {
            hr(dock.SetParticipantStatus(Call(w[1]), w[2]));
        } else if (c == "state") {
            hr(dock.SetParticipantState(Call(w[1]), EParticipantState(w[2].toInt()), w[3] == "1"));
        } else if (c == "leave") {
            hr(dock.SlotParticipantLeave(Call(w[1])));
        } else if (c == "connected") {
            dock.SlotConnectedCall(w[1] == "1");
        } else if (c == "player" || c == "recorder") {
            hr(c == "player" ? dock.AddPlayer(Call(w[1])) : dock.AddRecorder(Call(w[1])));
        } else if (c == "unplayer" || c == "unrecorder") {
            hr(c == "unplayer" ? dock.RemovePlayer(Call(w[1])) : dock.RemoveRecorder(Call(w[1])));
        } else if (c == "reannounce") {
            dock.ReannounceParticipants();
        } else if (c != "show") {
            QFAIL(qPrintable("unknown step: " + line));
        }
        out << QStringLiteral("> ") + line + result;
        flush();
        if (c == "show") {
            out << QStringLiteral("  title ") + dock.windowTitle();
            for (const QString& row : Rows(dock))
                out << QStringLiteral("  row ") + row;
            for (const QString& entry : dock.IndexReport()) {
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
