// The state rules of the participant registry: each (flags before, kind, value) gives one result,
// the flags after, the signals in order and the table cells written.
#include "panelsfixture.h"

#include "tests/support/isolatedhome.h"

#include <QTranslator>

using namespace PanelsTest;

namespace {

// The flags of a fresh client record: muted, and it may be offered presenting, moderation, control.
const QString kFresh = QStringLiteral("0010000000100110");

// Gives the record these flags and its row what they show, as if it had got them one by one.
void SetFlags(ParticipantListDockWidget& dock, CParticipant* p, const QString& flags)
{
    using D = ParticipantListDockWidget;
    // The string is indexed by kind, so it needs a character for each of the
    // kParticipantStateCount kinds. SetFlag() goes round the rules of UpdateParticipantState(), so
    // a row can start from a mix such as a presenter who cannot present.
    for (int kind = 0; kind < kParticipantStateCount; ++kind)
        p->SetFlag(EParticipantState(kind), flags.at(kind) == QLatin1Char('1'));
    QModelIndex name;
    QVERIFY(dock.FindParticipantRow(p, D::ColumnName, &name));
    QStandardItemModel* m = dock.Model();
    const auto cell = [m, &name](int column) { return m->index(name.row(), column); };
    // Each cell gets what the dock's own helpers give for the new flags. QStandardItemModel emits
    // dataChanged only when a stored value differs, so a cell left stale here could turn up in
    // rules() as a write that has nothing to do with the flag under test.
    m->setData(cell(D::ColumnState), D::StateIconPath(p), ParticipantListView::kIconPathRole);
    m->setData(cell(D::ColumnState), QIcon(D::StateIconPath(p)), Qt::DecorationRole);
    m->setData(cell(D::ColumnState), D::PresenceColour(p), Qt::ForegroundRole);
    m->setData(cell(D::ColumnName), D::NameFont(p), Qt::FontRole);
    // With no role given, setData() uses Qt::EditRole, which a QStandardItem keeps as
    // Qt::DisplayRole; that is why CellName() looks for Qt::DisplayRole on these two columns.
    m->setData(cell(D::ColumnRole), D::RoleText(p));
    m->setData(cell(D::ColumnRank), D::RoleRank(p));
}

// Turns a changed column and role into the word used in the cells lists. Other pairs give a null
// string, which the listener in rules() skips; Qt::DecorationRole is one of them, as the icon's
// path already tells which icon is shown.
QString CellName(int column, int role)
{
    using D = ParticipantListDockWidget;
    if (column == D::ColumnState && role == ParticipantListView::kIconPathRole)
        return QStringLiteral("icon");
    if (column == D::ColumnState && role == Qt::ForegroundRole)
        return QStringLiteral("colour");
    if (column == D::ColumnName && role == Qt::FontRole)
        return QStringLiteral("font");
    if (column == D::ColumnRole && role == Qt::DisplayRole)
        return QStringLiteral("role");
    if (column == D::ColumnRank && role == Qt::DisplayRole)
        return QStringLiteral("rank");
    return QString();
}

} // namespace

// Qt Test pairs rules() with rules_data() by name and calls init() and cleanup() around each data
// row as well as each test, so no row sees flags, counts or a remembered presenter from the row
// before.
class TestParticipantStates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rules_data();
    void rules();
    void localChangesAreSentOnce();
    void stateByCall();
    void rowsFollowTheLanguage();

private:
    std::unique_ptr<RegistryBed> m_bed;
};

void TestParticipantStates::init()
{
    m_bed = std::make_unique<RegistryBed>();
    // Both enter as clients and start with the flags in kFresh. Two are needed because the
    // presenter and controller roles pass from one participant to the other.
    m_bed->dock->SlotParticipantEnter(Id("A1"), Id("C1"), TerminalType::Client, QStringLiteral("Ann"));
    m_bed->dock->SlotParticipantEnter(Id("B2"), Id("C2"), TerminalType::Client, QStringLiteral("Bob"));
    // Take() returns what the host has recorded and empties it, so messages from the two entries
    // stay out of a test's first comparison.
    m_bed->host.Take();
}

void TestParticipantStates::cleanup()
{
    // Without this, the assignment in init() would build the next bed while the old one was still
    // alive.
    m_bed.reset();
}

void TestParticipantStates::rules_data()
{
    QTest::addColumn<QString>("before");
    // Steps run through the real rules before listening starts, as "name kind value" separated by
    // "; ". "Bob 3 1; Bob 3 0" makes Bob presenter and then takes the role away.
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("value");
    // 0 when a flag changed, even if only a dependent one; 1 when nothing did; KX::E_FAIL for an
    // unknown kind.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("bobAfter");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("cells");
    // The end of the dock's title: participants listed, those in the data session, those on the
    // bridge.
    QTest::addColumn<QString>("counts");

    const QStringList none;
    const QStringList changed{"update Ann", "actions"};
    // flags: voice data muted presenter moderator controller host raised accepted support-granted
    //        canPresent recorder playback canModerate canControl support
    QTest::newRow("same value") << kFresh << "" << 4 << false << 1 << kFresh << kFresh << none << none << "2/0/0";
    // Kinds count characters from zero, so kind 4 turns 00100... into 00101.... Icon and colour do
    // not depend on this flag and must stay unwritten.
    QTest::newRow("moderator") << kFresh << "" << 4 << true << 0 << "0010100000100110" << kFresh << changed
                               << QStringList{"Ann font", "Ann role", "Ann rank"} << "2/0/0";
    QTest::newRow("joins the bridge") << kFresh << "" << 0 << true << 0 << "1010000000100110" << kFresh << changed
                                      << QStringList{"Ann icon", "Ann colour"} << "2/0/1";
    QTest::newRow("in the data session") << kFresh << "" << 1 << true << 0 << "0110000000100110" << kFresh << changed
                                         << QStringList{"Ann colour"} << "2/1/0";
    // Only kind 0 is asked for, yet character 2 changes too: 100... becomes 001..., because
    // leaving the bridge sets muted.
    QTest::newRow("leaves the bridge unmuted: muted") << "1000000000100110" << "" << 0 << false << 0 << kFresh << kFresh
                                                      << changed << QStringList{"Ann icon", "Ann colour"} << "2/0/-1";
    // The rule of kind 0 runs on a value already stored, and what it changes is announced.
    QTest::newRow("off the bridge and unmuted: muted") << "0000000000100110" << "" << 0 << false << 0 << kFresh
                                                       << kFresh << changed << none << "2/0/0";
    // Character 7 (raised) goes to 0 as character 8 (accepted) goes to 1, and the pair is
    // announced as one update, not two.
    QTest::newRow("hand accepted lowers the hand") << "1000000100100110" << "" << 8 << true << 0 << "1000000010100110"
                                                   << kFresh << changed << QStringList{"Ann icon"} << "2/0/0";
    QTest::newRow("presenting ends, support ends") << "0011000001100110" << "" << 3 << false << 0 << kFresh << kFresh
                                                   << changed << QStringList{"Ann font", "Ann role", "Ann rank"} << "2/0/0";
    // Presenter is already off, so the stored value equals the new one, but the rule still clears
    // character 9. The result is therefore 0 and not 1, and only the role text changes.
    QTest::newRow("support cleared on a stored presenter off") << "0010000001100110" << "" << 3 << false << 0 << kFresh
                                                                << kFresh << changed << QStringList{"Ann role"}
                                                                << "2/0/0";
    // Taking away the permission, character 10, cascades to characters 3 and 9, so three flags
    // change under a single update.
    QTest::newRow("cannot present: presenter and support end") << "0011000001100110" << "" << 10 << false << 0
                                                               << "0010000000000110" << kFresh << changed
                                                               << QStringList{"Ann font", "Ann role", "Ann rank"} << "2/0/0";
    QTest::newRow("already cannot present: presenter still ends") << "0011000000000110" << "" << 10 << false << 0
                                                                  << "0010000000000110" << kFresh << changed
                                                                  << QStringList{"Ann font", "Ann role", "Ann rank"}
                                                                  << "2/0/0";
    QTest::newRow("cannot moderate: moderator ends") << "0010100000100110" << "" << 13 << false << 0 << "0010000000100010"
                                                     << kFresh << changed << QStringList{"Ann font", "Ann role", "Ann rank"}
                                                     << "2/0/0";
    // Character 14 is 0 from the start; the call still clears character 5. The font is not in the
    // list because it does not depend on the controller flag.
    QTest::newRow("already cannot control: controller ends") << "0010010000100100" << "" << 14 << false << 0
                                                             << "0010000000100100" << kFresh << changed
                                                             << QStringList{"Ann role", "Ann rank"} << "2/0/0";
    // Bob gets the role by a prepare step and not by SetFlags(), since the registry has to know
    // him as presenter to take it from him. Ann's update comes first, then Bob's, and only then
    // one "actions" for each.
    QTest::newRow("one presenter") << kFresh << "Bob 3 1" << 3 << true << 0 << "0011000000100110" << kFresh
                                   << QStringList{"update Ann", "update Bob", "actions", "actions"}
                                   << QStringList{"Ann font", "Ann role", "Ann rank", "Bob font", "Bob role", "Bob rank"}
                                   << "2/0/0";
    QTest::newRow("presenter again") << kFresh << "Ann 3 1" << 3 << true << 1 << "0011000000100110" << kFresh << none
                                     << none << "2/0/0";
    QTest::newRow("one controller") << kFresh << "Bob 5 1" << 5 << true << 0 << "0010010000100110" << kFresh
                                    << QStringList{"update Ann", "update Bob", "actions", "actions"}
                                    << QStringList{"Ann role", "Ann rank", "Bob role", "Bob rank"}
                                    << "2/0/0";
    // The old presenter is remembered after losing the role; granting again only clears its support.
    QTest::newRow("old presenter already gone") << kFresh << "Bob 3 1; Bob 3 0; Bob 9 1" << 3 << true << 0
                                                << "0011000000100110" << kFresh
                                                << QStringList{"update Ann", "update Bob", "actions", "actions"}
                                                << QStringList{"Ann font", "Ann role", "Ann rank", "Bob role"}
                                                << "2/0/0";
    // The flags strings cover kinds 0 to 15, so 16 is the first value past the end; it must be
    // refused before any flag, cell or signal is touched.
    QTest::newRow("no such kind") << kFresh << "" << 16 << true << int(KX::E_FAIL) << kFresh << kFresh << none << none
                                  << "2/0/0";
}

void TestParticipantStates::rules()
{
    QFETCH(QString, before);
    QFETCH(QString, prepare);
    QFETCH(int, kind);
    QFETCH(bool, value);
    QFETCH(int, result);
    QFETCH(QString, after);
    QFETCH(QString, bobAfter);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, cells);
    QFETCH(QString, counts);

    CParticipant* ann = nullptr;
    CParticipant* bob = nullptr;
    QCOMPARE(m_bed->dock->FindParticipantByName(QStringLiteral("Ann"), &ann), KX::S_OK);
    QCOMPARE(m_bed->dock->FindParticipantByName(QStringLiteral("Bob"), &bob), KX::S_OK);
    // This comes before the prepare steps, as it overwrites all of Ann's flags and would undo a
    // step such as "Ann 3 1".
    SetFlags(*m_bed->dock, ann, before);
    for (const QString& step : prepare.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        const QStringList w = step.split(' ');
        m_bed->dock->UpdateParticipantState(w[0] == "Ann" ? ann : bob, EParticipantState(w[1].toInt()), w[2] == "1");
    }
    // Listening starts only here, after the flags and the prepare steps, so that both lists hold
    // nothing but the effects of the one call under test.
    SignalLog log(m_bed->dock.get());
    QStringList written;
    // The log is the context object, so the connection ends with it at the end of the row and the
    // lambda does not outlive the locals it refers to.
    connect(m_bed->dock->Model(), &QAbstractItemModel::dataChanged, &log,
            [&](const QModelIndex& index, const QModelIndex&, const QVector<int>& roles) {
                const QString name = m_bed->dock->Model()->index(index.row(), ParticipantListDockWidget::ColumnName).data().toString();
                for (int role : roles) {
                    const QString cell = CellName(index.column(), role);
                    // A cell written twice is listed once, at the place of its first write; the
                    // order of the first writes is part of what is compared.
                    if (!cell.isEmpty() && !written.contains(name + ' ' + cell))
                        written << name + ' ' + cell;
                }
            });

    QCOMPARE(m_bed->dock->UpdateParticipantState(ann, EParticipantState(kind), value), result);
    QCOMPARE(Flags(ann), after);
    // When a step has changed Bob, his side is checked through the heard and cells lists instead.
    if (!prepare.startsWith("Bob"))
        QCOMPARE(Flags(bob), bobAfter);
    // Joined into one string, a mismatch prints both lists whole, and order counts as well as
    // content.
    QCOMPARE(log.lines.join(", "), heard.join(", "));
    QCOMPARE(written.join(", "), cells.join(", "));
    // Flags set by the fixture were never counted: leaving the bridge then counts below zero.
    QVERIFY2(m_bed->dock->windowTitle().endsWith(' ' + counts), qPrintable(m_bed->dock->windowTitle()));
    // Only the local participant's changes go out as a status text.
    QCOMPARE(m_bed->host.Take(), QStringList());
}

void TestParticipantStates::localChangesAreSentOnce()
{
    m_bed->session.rights.moderator = true;
    // The right is granted before joining, and the second status already has character 4 set. Each
    // status carries the full flags, so the list shows them growing one by one.
    QCOMPARE(m_bed->dock->AddLocalParticipant(Id("E5"), Id("C5"), QStringLiteral("Me")), KX::S_OK);
    // Joining: data connected, moderator, can present, can moderate, can control; each sent once.
    QCOMPARE(m_bed->host.Take(), (QStringList{"status '' 0110000000000000", "status '' 0110100000000000",
                                         "status '' 0110100000100000", "status '' 0110100000100100",
                                         "status '' 0110100000100110", "wb local Me E5"}));
    CParticipant* me = m_bed->dock->LocalParticipant();
    QVERIFY(me);
    m_bed->dock->UpdateParticipantState(me, EParticipantState::handRaised, true);
    // The repeat stores the same value and must send nothing, hence a single status below, with
    // character 7 set.
    m_bed->dock->UpdateParticipantState(me, EParticipantState::handRaised, true);
    QCOMPARE(m_bed->host.Take(), QStringList{"status '' 0110100100100110"});
}

void TestParticipantStates::stateByCall()
{
    // An empty call and an unknown one fail with different codes. The lower-case form of a known
    // call must still find its participant.
    QCOMPARE(m_bed->dock->SetParticipantState(QString(), EParticipantState::muted, false), KX::E_UNEXPECTED);
    QCOMPARE(m_bed->dock->SetParticipantState(Id("F6"), EParticipantState::muted, false), KX::E_FAIL);
    QCOMPARE(m_bed->dock->SetParticipantState(Id("A1").toLower(), EParticipantState::muted, false), KX::S_OK);
    CParticipant* ann = nullptr;
    m_bed->dock->FindParticipantByCall(Id("A1"), &ann);
    // A fresh record is muted, so a cleared flag shows that the lower-case call reached Ann.
    QVERIFY(!ann->muted);
}

// Rows listed before a language switch show the new language's role words, as new rows do, and
// the list's title is in it too.
void TestParticipantStates::rowsFollowTheLanguage()
{
    using D = ParticipantListDockWidget;
    CParticipant* ann = m_bed->Named(QStringLiteral("Ann"));
    QVERIFY(ann);
    m_bed->dock->UpdateParticipantState(ann, EParticipantState::moderator, true);
    QModelIndex name;
    QVERIFY(m_bed->dock->FindParticipantRow(ann, D::ColumnName, &name));
    // Reads the cell anew at each call, so the same lambda gives the text before, during and after
    // the switch.
    const auto role = [&] { return m_bed->dock->Model()->index(name.row(), D::ColumnRole).data().toString(); };
    const QString english = role();
    QVERIFY2(english.contains(QLatin1String("Moderator")), qPrintable(english));
    QVERIFY(m_bed->dock->windowTitle().startsWith(QLatin1String("Participant List")));

    class Polish : public QTranslator
    {
    public:
        // A QTranslator with nothing loaded reports itself empty, and installTranslator() then
        // sends no LanguageChange event; the dock would not hear of the switch.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // A null string makes Qt go on to the next translator or the source text, so only the
            // title is translated here. The role words come through setParticipantRoleWords().
            return qstrcmp(context, "ParticipantListDockWidget") == 0 && qstrcmp(source, "Participant List") == 0
                       ? QStringLiteral("Lista uczestników")
                       : QString();
        }
    } polish;
    // As the main window does: the words first, then the change reaches the docks.
    ParticipantRoleWords words;
    words.host = QStringLiteral("Gospodarz");
    words.guest = QStringLiteral("Gość");
    words.moderator = QStringLiteral("Moderator (pl)");
    setParticipantRoleWords(words);
    QCoreApplication::installTranslator(&polish);
    // QApplication posts the language change to its top-level widgets, so the title changes only
    // once the event loop runs, which QTRY_VERIFY sees to.
    QTRY_VERIFY(m_bed->dock->windowTitle().startsWith(QStringLiteral("Lista uczestników")));
    QCOMPARE(role(), D::RoleText(ann));
    QVERIFY2(role().contains(QLatin1String("Moderator (pl)")), qPrintable(role()));
    QCoreApplication::removeTranslator(&polish);
    // The words outlive this test's locals, so they are put back by hand. The posted event is
    // handled in the wait below, by which time the default words are in place.
    setParticipantRoleWords(ParticipantRoleWords());
    QTRY_VERIFY(m_bed->dock->windowTitle().startsWith(QLatin1String("Participant List")));
    QCOMPARE(role(), english);
}

KX_TEST_MAIN_ISOLATED(TestParticipantStates)
#include "tst_participantstates.moc"
