#include "dialogs/files/dialogfilesguest.h"

#include "core/services/settingsstore.h"
#include "panels/kxprogressbar.h"
#include "ui_kxprogressbar.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "tests/dialogs/boxcollector.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/filedialoganswerer.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Upper limit for waits that depend on a server round trip. The QTRY macros go on as soon as their
// condition holds, so the full time is spent only when a test fails.
constexpr int kWaitMs = 10000;

// An empty name is allowed and matters: such a session stays in the dock but is not offered as an
// upload destination.
CPlannedSession Planned(quint64 id, const QString& name, const QString& code)
{
    CPlannedSession session;
    session.meetingId = id;
    session.name = name;
    session.accessCode = code;
    return session;
}

} // namespace

// QtTest runs every private slot as a test, apart from init, cleanup, initTestCase and the _data
// slots. The helpers are therefore plain private methods; as slots without arguments they would be
// run too.
class TestDialogFilesGuest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowsSplitByGuestWithSessionNames();
    void listRepliesReplaceTheRows();
    void destinationsSkipUnnamedSessions();
    void incompleteUploadIsRefused_data();
    void incompleteUploadIsRefused();
    void uploadGoesToTheChosenSessionAndIsSelected();
    void downloadNeedsASelectionAndSavesTheFile();
    void sizesReadWholeAndGrouped();
    void anUploadDuringADownloadShowsBothEnds();

private:
    QList<RecordedRequest> Commands(const QString& command) const;
    void Screenshot(const QString& name) const;
    QString WriteFile(const QString& name, const QByteArray& bytes) const;

    // Shared by all tests of the run, unlike the pointers below, which init rebuilds and cleanup
    // drops for each test.
    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<SessionListDockWidget> m_dock;
    std::unique_ptr<DialogFilesGuest> m_dialog;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDialogFilesGuest::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestDialogFilesGuest"));
}

void TestDialogFilesGuest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The upload test expects Browse to open in this folder, so the remembered paths must point to
    // it before a file dialog is opened.
    settingsSetOrRemoveString(QStringLiteral("pref_lastPathUpload"), m_dir->path());
    settingsSetOrRemoveString(QStringLiteral("pref_lastPathDownload"), m_dir->path());
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    // Has to be set before the dialog exists, because the dialog asks for its first list while
    // init is still running.
    m_bed->api.SetVariant(QStringLiteral("file.list"), QStringLiteral("guest"));
    // The planned-sessions dock as the main window builds it, holding the guest's sessions.
    m_dock = std::make_unique<SessionListDockWidget>();
    // The dock becomes the table's parent, so the table is deleted with the dock and needs no
    // owner here.
    auto* table = new SessionTableView(m_dock.get());
    m_dock->setWidget(table);
    table->SetOwner(m_dock.get());
    m_dock->SetTableView(table);
    // Session 22 has no name. The destination box therefore holds the placeholder at 0, Agenda
    // review (11) at 1 and Design sync (33) at 2; the tests below rely on these indexes.
    m_dock->SlotXpsGetSessions(true, {Planned(11, QStringLiteral("Agenda review"), QStringLiteral("111")),
                                      Planned(22, QString(), QStringLiteral("222")),
                                      Planned(33, QStringLiteral("Design sync"), QStringLiteral("333"))});
    m_dialog = std::make_unique<DialogFilesGuest>(m_dock.get());
    m_dialog->showDialog();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // The list arrives asynchronously. Waiting for the guest's single row lets the tests read rows
    // by index right away.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialog->mineModel()->rowCount(), 1, kWaitMs);
}

void TestDialogFilesGuest::cleanup()
{
    // Taken down in the reverse order of init: the dialog was given a pointer to the dock, so it
    // goes first, and the folder holding the transferred files goes last.
    m_dialog.reset();
    m_dock.reset();
    m_bed.reset();
    m_dir.reset();
}

// Filters the bed's recorded requests and keeps their order, so constFirst gives the earliest
// match. The result may be empty, and constFirst must not be called on it then.
QList<RecordedRequest> TestDialogFilesGuest::Commands(const QString& command) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : m_bed->Commands()) {
        if (StandInControlApi::Command(request) == command)
            found << request;
    }
    return found;
}

void TestDialogFilesGuest::Screenshot(const QString& name) const
{
    // Pictures are taken only when this variable names a folder. The folder has to exist, since
    // save does not create it, and a failed save does not fail the test.
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        m_dialog->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QString TestDialogFilesGuest::WriteFile(const QString& name, const QByteArray& bytes) const
{
    // Opening for writing truncates an earlier file of the same name. The file is closed when this
    // object goes out of scope, so the bytes are on disk before the dialog reads them.
    QFile file(m_dir->filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

void TestDialogFilesGuest::rowsSplitByGuestWithSessionNames()
{
    // The list goes out without criteria.
    for (const auto& parameter : StandInControlApi::Query(Commands(QStringLiteral("file.list")).constFirst())) {
        for (const char* criterion : {"t", "a", "df", "dt"})
            QVERIFY(parameter.first != QLatin1String(criterion));
    }
    QStandardItemModel* mine = m_dialog->mineModel();
    QStandardItemModel* other = m_dialog->otherModel();
    QCOMPARE(mine->rowCount(), 1);
    QCOMPARE(other->rowCount(), 2);
    // The session is the first access code the planned sessions know.
    QCOMPARE(mine->item(0, DialogFilesGuest::ColSession)->text(), QStringLiteral("Design sync"));
    QCOMPARE(mine->item(0, DialogFilesGuest::ColName)->text(), QStringLiteral("My slides"));
    // The uploader is shown only in the table of other people's files.
    QVERIFY(m_dialog->form().tableMine->isColumnHidden(DialogFilesGuest::ColUploadedBy));
    QVERIFY(!m_dialog->form().tableOther->isColumnHidden(DialogFilesGuest::ColUploadedBy));
    // Rows are looked up by the text in column 0 instead of a fixed row number, so the check does
    // not depend on the table's sorting.
    const QList<QStandardItem*> agenda = other->findItems(QStringLiteral("202"), Qt::MatchExactly, 0);
    QCOMPARE(agenda.size(), 1);
    QCOMPARE(other->item(agenda.constFirst()->row(), DialogFilesGuest::ColSession)->text(),
             QStringLiteral("Agenda review"));
    // A session nobody lists leaves the column empty.
    const QList<QStandardItem*> orphan = other->findItems(QStringLiteral("203"), Qt::MatchExactly, 0);
    QCOMPARE(other->item(orphan.constFirst()->row(), DialogFilesGuest::ColSession)->text(), QString());
    // A QStandardItem is editable by default, so the dialog has to clear this flag itself.
    QVERIFY(!(other->item(0, DialogFilesGuest::ColName)->flags() & Qt::ItemIsEditable));
    Screenshot(QStringLiteral("dialogfilesguest"));
}

void TestDialogFilesGuest::listRepliesReplaceTheRows()
{
    CArchive one;
    one.id = 7;
    one.gid = 0;
    one.n = QStringLiteral("Left");
    // The reply to a delete carries the files that remain, not the one removed. This list has a
    // single file with gid 0, which counts as somebody else's: the guest's table goes from 1 row
    // to 0, the other from 2 to 1.
    m_dialog->SlotXpsFileDelete(true, {one});
    QCOMPARE(m_dialog->mineModel()->rowCount(), 0);
    QCOMPARE(m_dialog->otherModel()->rowCount(), 1);
    // The last file deleted: the tables empty too.
    m_dialog->SlotXpsFileDelete(true, {});
    QCOMPARE(m_dialog->otherModel()->rowCount(), 0);
}

void TestDialogFilesGuest::destinationsSkipUnnamedSessions()
{
    QComboBox* sessions = m_dialog->form().cmbSession;
    QCOMPARE(sessions->count(), 3);
    QCOMPARE(sessions->itemText(0), QStringLiteral("Select..."));
    QCOMPARE(sessions->itemText(2), QStringLiteral("Design sync"));
    sessions->setCurrentIndex(2);
    // The id has to belong to the entry itself. Counting back into the dock's list would go wrong
    // because of the skipped session: index 2 less the placeholder is position 1, which is the
    // unnamed 22 and not 33.
    QCOMPARE(m_dialog->chosenSessionId(), quint64(33));
    // The dock's change reaches the list.
    m_dock->SlotXpsGetSessions(true, {Planned(44, QStringLiteral("Retro"), QStringLiteral("444"))});
    QCOMPARE(sessions->count(), 2);
    sessions->setCurrentIndex(1);
    QCOMPARE(m_dialog->chosenSessionId(), quint64(44));
}

void TestDialogFilesGuest::incompleteUploadIsRefused_data()
{
    // The session column is an index in the destination box, where 0 is the placeholder. Each row
    // leaves out just one thing, so the refusal can only come from that one.
    QTest::addColumn<int>("session");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("file");
    QTest::newRow("no destination") << 0 << "Slides" << true;
    // Blanks alone count as no name.
    QTest::newRow("no name") << 1 << "   " << true;
    QTest::newRow("no file") << 1 << "Slides" << false;
}

void TestDialogFilesGuest::incompleteUploadIsRefused()
{
    QFETCH(int, session);
    QFETCH(QString, name);
    QFETCH(bool, file);
    const DialogFilesGuest::Form& f = m_dialog->form();
    f.cmbSession->setCurrentIndex(session);
    f.editName->setText(name);
    f.editFilename->setText(file ? WriteFile(QStringLiteral("a.txt"), "bytes") : QStringLiteral("  "));
    // Must exist before the click, so that it is there when the message box opens.
    BoxCollector boxes;
    f.btnUpload->click();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.constFirst(), QStringLiteral("E0010201: Please complete all information first"));
    // The refusal comes before anything is sent, and the button stays usable for another try.
    QCOMPARE(Commands(QStringLiteral("file.upload")).size(), 0);
    QVERIFY(f.btnUpload->isEnabled());
}

void TestDialogFilesGuest::uploadGoesToTheChosenSessionAndIsSelected()
{
    const DialogFilesGuest::Form& f = m_dialog->form();
    const QString source = WriteFile(QStringLiteral("notes.txt"), "<kestrix><status>ok</status></kestrix>");
    {
        // The block limits the answerer to the Browse click.
        FileDialogAnswerer answers({source});
        f.btnBrowse->click();
        QCOMPARE(answers.folders, QStringList{m_dir->path()});
    }
    QCOMPARE(f.editFilename->text(), source);
    f.cmbSession->setCurrentIndex(2);
    // The blanks around the name are dropped on the way out: the request below carries Notes.
    f.editName->setText(QStringLiteral(" Notes "));
    f.editDescription->setText(QStringLiteral("for Friday"));
    m_bed->api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("g1"));
    f.btnUpload->click();
    // Checked before the event loop gets another turn: the click itself must disable the button,
    // or a quick second click could start the same upload again.
    QVERIFY(!f.btnUpload->isEnabled());
    // This request closes the upload, so file.upload has been recorded by the time constFirst
    // reads it below.
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.uploadSuccess")).size(), 1, kWaitMs);
    const RecordedRequest upload = Commands(QStringLiteral("file.upload")).constFirst();
    QCOMPARE(StandInControlApi::Value(upload, QStringLiteral("n")), QStringLiteral("Notes"));
    QCOMPARE(StandInControlApi::Value(upload, QStringLiteral("desc")), QStringLiteral("for Friday"));
    QCOMPARE(StandInControlApi::Value(upload, QStringLiteral("mid")), QStringLiteral("33"));
    // Reloaded, with the new file (handle g1) selected.
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.list")).size(), 2, kWaitMs);
    // The request is recorded before its reply has been handled, so the selection needs a wait of
    // its own.
    QTRY_COMPARE_WITH_TIMEOUT(f.tableMine->selectionModel()->selectedRows().size(), 1, kWaitMs);
    QVERIFY(f.btnUpload->isEnabled());

    // An empty file is refused by the server client; Upload comes back.
    f.editFilename->setText(WriteFile(QStringLiteral("empty.txt"), QByteArray()));
    BoxCollector boxes;
    f.btnUpload->click();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.constFirst().startsWith(QStringLiteral("E1010203: ")));
    QVERIFY(f.btnUpload->isEnabled());
}

void TestDialogFilesGuest::downloadNeedsASelectionAndSavesTheFile()
{
    const DialogFilesGuest::Form& f = m_dialog->form();
    {
        BoxCollector boxes;
        // Nothing is selected after init, so this click must end in the message and start no
        // download.
        f.btnDownloadOther->click();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.constFirst(), QStringLiteral("E0010011: No files currently selected."));
    }
    // A stored file to fetch back.
    m_bed->api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("/upload/o1"));
    // The key request checked at the end has to carry this plain o1, without the /upload/ part of
    // the handle above.
    m_bed->api.SetVariable(QStringLiteral("DL_HANDLE"), QStringLiteral("o1"));
    m_bed->api.SetVariable(QStringLiteral("DID"), QStringLiteral("202"));
    f.cmbSession->setCurrentIndex(1);
    f.editName->setText(QStringLiteral("Agenda"));
    f.editFilename->setText(WriteFile(QStringLiteral("agenda.txt"), "<kestrix><status>ok</status></kestrix>"));
    f.btnUpload->click();
    // An enabled button alone would also fit an upload that was refused; the count shows that one
    // has reached the server.
    QTRY_VERIFY_WITH_TIMEOUT(f.btnUpload->isEnabled() && m_bed->api.Uploads().size() == 1, kWaitMs);

    const QList<QStandardItem*> agenda = m_dialog->otherModel()->findItems(QStringLiteral("202"), Qt::MatchExactly, 0);
    QVERIFY(!agenda.isEmpty());
    f.tableOther->selectRow(agenda.constFirst()->row());
    const QString target = m_dir->filePath(QStringLiteral("saved.txt"));
    FileDialogAnswerer answers({target});
    f.btnDownloadOther->click();
    // The suggested name joins session, uploader, time and original file name. The time is written
    // with dots, 09.00.00, because Windows does not allow colons in file names.
    QCOMPARE(answers.offered,
             QStringList{QStringLiteral("Agenda review - User7 - 2026-12-01 09.00.00 - agenda.txt")});
    QVERIFY(!f.btnDownloadOther->isEnabled());
    // The buttons of both tables have to be usable again, not only the one clicked.
    QTRY_VERIFY_WITH_TIMEOUT(f.btnDownloadOther->isEnabled() && f.btnDownloadMine->isEnabled(), kWaitMs);
    QVERIFY(QFile::exists(target));
    QCOMPARE(StandInControlApi::Value(Commands(QStringLiteral("file.getDownloadKey")).constFirst(),
                                      QStringLiteral("h")),
             QStringLiteral("o1"));
}

// A size is the file's bytes, grouped in thousands, never cut by its column: a larger file listed
// later widens the column the first list sized.
void TestDialogFilesGuest::sizesReadWholeAndGrouped()
{
    CArchive big;
    big.id = 301;
    // With this gid the file lands in the guest's own table, which is read below.
    big.gid = 44;
    big.n = QStringLiteral("Recording");
    big.fn = QStringLiteral("recording.mp4");
    // Exactly 22 MiB (22 x 1024 x 1024). The middle group, 068, also shows that grouping keeps a
    // leading zero.
    big.s = 23068672;
    m_dialog->SlotXpsListMyFiles(true, {big});
    QStandardItem* size = m_dialog->mineModel()->item(0, DialogFilesGuest::ColSize);
    const QLocale locale;
    // The separator depends on the machine's locale, so the expected text is built from it instead
    // of being written out.
    const QString group = locale.groupSeparator();
    QCOMPARE(size->text(),
             QStringList({QStringLiteral("23"), QStringLiteral("068"), QStringLiteral("672")}).join(group));
    QCOMPARE(size->toolTip(), locale.formattedDataSize(big.s));
    QTableView* view = m_dialog->form().tableMine;
    const QModelIndex index = m_dialog->mineModel()->index(0, DialogFilesGuest::ColSize);
    // The rectangle stays invalid until the view has laid out the new row, so the width is read
    // only after that.
    QTRY_VERIFY(view->visualRect(index).isValid());
    const int room = view->columnWidth(DialogFilesGuest::ColSize);
    // The text needs 6 pixels more than its own width to count as uncut. On failure the message
    // gives the column's actual width.
    QVERIFY2(view->fontMetrics().horizontalAdvance(size->text()) + 6 <= room, qPrintable(QString::number(room)));
    view->scrollTo(index);
    Screenshot(QStringLiteral("dialogfilesguest-sizes"));
}

// The progress windows of an upload started while a download runs: each transfer's end shows in a
// window of its own, the download's is not taken over by the upload.
void TestDialogFilesGuest::anUploadDuringADownloadShowsBothEnds()
{
    const DialogFilesGuest::Form& f = m_dialog->form();
    const QList<QStandardItem*> agenda = m_dialog->otherModel()->findItems(QStringLiteral("202"), Qt::MatchExactly, 0);
    QVERIFY(!agenda.isEmpty());
    // The agenda on the file server, as an earlier upload left it.
    m_bed->api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("/upload/o1"));
    m_bed->api.SetVariable(QStringLiteral("DL_HANDLE"), QStringLiteral("o1"));
    m_bed->api.SetVariable(QStringLiteral("DID"), QStringLiteral("202"));
    f.cmbSession->setCurrentIndex(1);
    f.editName->setText(QStringLiteral("Agenda"));
    f.editFilename->setText(WriteFile(QStringLiteral("agenda.txt"), "<kestrix><status>ok</status></kestrix>"));
    f.btnUpload->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.btnUpload->isEnabled() && m_bed->api.Uploads().size() == 1, kWaitMs);
    // The first upload has left its progress window behind. Hiding it means that only the windows
    // of the two transfers below are counted as visible.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<KxProgressBar*>(window))
            window->hide();

    f.tableOther->selectRow(agenda.constFirst()->row());
    {
        FileDialogAnswerer answers({m_dir->filePath(QStringLiteral("saved.txt"))});
        f.btnDownloadOther->click();
    }
    f.editName->setText(QStringLiteral("Minutes"));
    f.editFilename->setText(WriteFile(QStringLiteral("minutes.txt"), "<kestrix><status>ok</status></kestrix>"));
    // No wait stands between the download's click and this one, so the upload starts before the
    // test has let the download finish.
    f.btnUpload->click();
    // Gives one line, label and title, for each visible progress window. Hidden ones are top-level
    // widgets too and must be filtered out, and sorting is needed because Qt promises no order for
    // them.
    const auto shown = [] {
        QStringList lines;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* bar = qobject_cast<KxProgressBar*>(window); bar && bar->isVisible())
                lines << bar->Form().lblInfo->text() + QStringLiteral(" | ") + bar->windowTitle();
        lines.sort();
        return lines;
    };
    // The lambda runs again on each try until both lines are there. If the upload took over the
    // download's window, the Downloading line would be missing and the wait would time out.
    QTRY_COMPARE_WITH_TIMEOUT(shown(),
                              QStringList({QStringLiteral("Downloading agenda.txt | 100% Downloaded"),
                                           QStringLiteral("Uploading %1 | 100% Uploaded")
                                               .arg(m_dir->filePath(QStringLiteral("minutes.txt")))}),
                              kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(f.btnDownloadOther->isEnabled() && f.btnUpload->isEnabled(), kWaitMs);
    // Both in sight: neither window covers the other.
    QList<QRect> frames;
    // The frame geometry includes title bar and borders, so an overlap of those counts as well.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<KxProgressBar*>(window) && window->isVisible())
            frames << window->frameGeometry();
    QCOMPARE(frames.size(), 2);
    QVERIFY(!frames.first().intersects(frames.last()));
    Screenshot(QStringLiteral("dialogfilesguest-two-transfers"));
}

// The test class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestDialogFilesGuest)
#include "tst_dialogfilesguest.moc"
