#include "dialogs/files/dialogfiles.h"
#include "dialogs/files/transferchoices.h"

#include "core/services/settingsstore.h"
#include "panels/kxprogressbar.h"
#include "tests/dialogs/boxcollector.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/filedialoganswerer.h"

#include "ui_kxprogressbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWaitMs = 10000;
// The form in which dates travel in the requests, used for the expected values.
const QString kDay = QStringLiteral("yyyy-MM-dd");

// Sets just the fields that the suggested names are made from. In the name tests an `oid` of 0
// together with empty `ou` and `of` stands for a file without a known uploader.
CArchive File(quint64 oid, const QString& ou, const QString& of, const QString& date, const QString& fn)
{
    CArchive file;
    file.oid = oid;
    file.ou = ou;
    file.of = of;
    file.date = date;
    file.fn = fn;
    return file;
}

} // namespace

class TestDialogFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void criteriaFollowTheLastSearch();
    void searchSendsTheCriteria_data();
    void searchSendsTheCriteria();
    void tablesShowTheReply();
    void editsSendOnlyRealChanges();
    void staleEditAfterRefillIsDropped();
    void deleteSendsIdsInSelectionOrder();
    void archiveAndRestore();
    void nothingSelectedSendsNothing();
    void uploadReloadsAndSelectsTheNewFile();
    void refusedUploadEndsTheBusyState();
    void downloadsUnderSuggestedNamesThenArchive_data();
    void downloadsUnderSuggestedNamesThenArchive();
    void cancelledLaterSaveEndsTheRun();
    void suggestedNames_data();
    void suggestedNames();
    void placeAndLocationAreRemembered();

private:
    QList<RecordedRequest> Commands(const QString& command) const;
    void Search(int location, bool useDates = true, const QString& variant = QStringLiteral("manager"));
    void SelectRows(QTableView* view, const QList<int>& rows);
    int RowOf(quint64 id) const;
    void Screenshot(const QString& name) const;
    // The criteria part of a request as the form stands now.
    QString Filter(int location) const;
    void StoreOnFileServer();

    TestCa m_ca;
    std::unique_ptr<XpsTestBed> m_bed;
    std::unique_ptr<DialogFiles> m_dialog;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDialogFiles::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestDialogFiles"));
}

void TestDialogFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Both remembered folders point into the temporary one, so the file dialogs open there and the
    // tests do not depend on what an earlier run stored.
    settingsSetOrRemoveString(QStringLiteral("pref_lastPathUpload"), m_dir->path());
    settingsSetOrRemoveString(QStringLiteral("pref_lastPathDownload"), m_dir->path());
    // A new dialog takes its location from this setting, so the value left by an earlier test has
    // to go before the dialog is built.
    settingsRemove(QStringLiteral("mem_dialogFilesShowArchived"));
    m_bed = std::make_unique<XpsTestBed>(m_ca);
    m_dialog = std::make_unique<DialogFiles>(nullptr);
    m_dialog->showForSession();
    // Several tests check isVisible, which is true for a widget only while its window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// The order is written out because the members' own destruction would take the folder first, while
// the dialog and the bed were still there.
void TestDialogFiles::cleanup()
{
    m_dialog.reset();
    m_bed.reset();
    m_dir.reset();
}

// Keeps the order of arrival, so constLast is the newest request of that name.
QList<RecordedRequest> TestDialogFiles::Commands(const QString& command) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : m_bed->Commands()) {
        if (StandInControlApi::Command(request) == command)
            found << request;
    }
    return found;
}

// Builds the text that the edit, delete or archive ids are expected to follow. With location 0 and
// a range from 1 to 2 May 2016 it is "&t=0&a=0&df=2016-05-01&dt=2016-05-02"; without a range, df
// and dt stay in place with empty values. It reads the form when called, so it matches the last
// search only while the criteria are unchanged.
QString TestDialogFiles::Filter(int location) const
{
    const DialogFiles::Form& f = m_dialog->form();
    const bool dates = f.chkUseDates->isChecked();
    return QStringLiteral("&t=0&a=%1&df=%2&dt=%3")
        .arg(location)
        .arg(dates ? f.editShowFrom->date().toString(kDay) : QString(),
             dates ? f.editShowTo->date().toString(kDay) : QString());
}

// Sets the criteria, presses Find and returns when the reply is in the tables, so callers can read
// the model at once.
void TestDialogFiles::Search(int location, bool useDates, const QString& variant)
{
    const DialogFiles::Form& f = m_dialog->form();
    m_bed->api.SetVariant(QStringLiteral("file.list"), variant);
    f.cmbShowArchived->setCurrentIndex(location);
    // A click runs the same signals as a user's, and it toggles, so it is made only when the box
    // is not yet in the wanted state.
    if (f.chkUseDates->isChecked() != useDates)
        f.chkUseDates->click();
    // Tests search more than once, so the wait below is for one request more than before and not
    // for a fixed number.
    const int before = Commands(QStringLiteral("file.list")).size();
    f.btnFind->click();
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.list")).size(), before + 1, kWaitMs);
    // The request is recorded before its reply has been handled. The group is enabled again at the
    // end of the exchange, which makes it the sign that the tables are filled.
    QTRY_VERIFY_WITH_TIMEOUT(f.groupHidden->isEnabled(), kWaitMs);
}

// Selects the rows one after the other in the given order, because delete, archive and download
// send the ids in the order of selection.
void TestDialogFiles::SelectRows(QTableView* view, const QList<int>& rows)
{
    view->clearSelection();
    for (int row : rows) {
        // Select without Clear adds to the rows already chosen, and Rows widens the single index
        // in column 0 to its whole row.
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Finds the row by the text in the hidden id column, or gives -1 when the id is not listed. The
// result holds until the next sort or refill.
int TestDialogFiles::RowOf(quint64 id) const
{
    const QList<QStandardItem*> found =
        m_dialog->resultsModel()->findItems(QString::number(id), Qt::MatchExactly, DialogFiles::ColId);
    return found.isEmpty() ? -1 : found.constFirst()->row();
}

// Uploads a file through the dialog for the downloads to fetch back, and waits for the list the
// upload reloads.
void TestDialogFiles::StoreOnFileServer()
{
    const DialogFiles::Form& f = m_dialog->form();
    // Both handles end in the same name, so what is uploaded here is what later downloads get
    // back.
    m_bed->api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("/upload/stored"));
    m_bed->api.SetVariable(QStringLiteral("DL_HANDLE"), QStringLiteral("stored"));
    m_bed->api.SetVariable(QStringLiteral("DID"), QStringLiteral("101"));
    QFile source(m_dir->filePath(QStringLiteral("stored.txt")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("<kestrix><status>ok</status></kestrix>");
    source.close();
    // In place before the click, since the upload button asks for the file straight away.
    FileDialogAnswerer answers({source.fileName()});
    f.btnUpload->click();
    // The counts here and below are absolute, not relative to an earlier value, so this helper has
    // to run before the first Search or upload of a test.
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.list")).size(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(f.btnUpload->isEnabled() && f.groupHidden->isEnabled(), kWaitMs);
    QCOMPARE(m_bed->api.Uploads().size(), 1);
}

void TestDialogFiles::Screenshot(const QString& name) const
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        m_dialog->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestDialogFiles::criteriaFollowTheLastSearch()
{
    const DialogFiles::Form& f = m_dialog->form();
    // The default range is yesterday to today, whatever year this is.
    QCOMPARE(f.editShowTo->date(), QDate::currentDate());
    QCOMPARE(f.editShowFrom->date(), QDate::currentDate().addDays(-1));
    QCOMPARE(f.editShowTo->maximumDate(), QDate::currentDate());
    QCOMPARE(f.editShowFrom->minimumDate(), QDate(2007, 1, 1));
    QVERIFY(f.chkUseDates->isChecked());
    // Before any search: nothing to act on, and no notice.
    QVERIFY(!f.grpResultList->isEnabled());
    QVERIFY(!f.btnRefresh->isEnabled());
    QVERIFY(f.lblOutOfSync->isHidden());
    Screenshot(QStringLiteral("dialogfiles-start"));

    Search(DialogFiles::CurrentFiles);
    QVERIFY(f.grpResultList->isEnabled());
    QVERIFY(f.btnRefresh->isEnabled());
    QVERIFY(f.lblOutOfSync->isHidden());

    // The tables still show the reply for current files, so acting on them under other criteria is
    // blocked until the next search.
    f.cmbShowArchived->setCurrentIndex(DialogFiles::ArchivedFiles);
    QVERIFY(!f.grpResultList->isEnabled());
    QVERIFY(!f.btnRefresh->isEnabled());
    QVERIFY(f.lblOutOfSync->isVisible());
    Screenshot(QStringLiteral("dialogfiles-out-of-step"));
    // Going back to the searched value clears the notice. The criteria are compared by value;
    // having been touched is not enough to put them out of step.
    f.cmbShowArchived->setCurrentIndex(DialogFiles::CurrentFiles);
    QVERIFY(f.lblOutOfSync->isHidden());
    QVERIFY(f.grpResultList->isEnabled());

    // The last search had a range: dropping it, or moving a date, puts the criteria out of step.
    f.chkUseDates->click();
    QVERIFY(f.lblOutOfSync->isVisible());
    QVERIFY(!f.editShowFrom->isEnabled());
    // The second click brings the range back with its dates unchanged, so the criteria match the
    // last search again.
    f.chkUseDates->click();
    QVERIFY(f.lblOutOfSync->isHidden());
    f.editShowFrom->setDate(f.editShowFrom->date().addDays(-1));
    QVERIFY(f.lblOutOfSync->isVisible());

    // A reversed range is refused before anything is sent.
    f.editShowFrom->setDate(QDate(2016, 5, 2));
    f.editShowTo->setDate(QDate(2016, 5, 1));
    // Taken just before the refused search, to show that the count does not move.
    const int sent = Commands(QStringLiteral("file.list")).size();
    BoxCollector boxes;
    f.btnFind->click();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.constFirst(), QStringLiteral("E0010200: 'From Date' must be before or same as 'To Date'"));
    QCOMPARE(Commands(QStringLiteral("file.list")).size(), sent);

    // Showing again empties the tables and keeps the criteria.
    m_dialog->hide();
    // The range checked afterwards is the one from 2016 and not the default, so showing again did
    // not reset it.
    m_dialog->showForSession();
    QCOMPARE(m_dialog->resultsModel()->rowCount(), 0);
    QCOMPARE(f.editShowTo->date(), QDate(2016, 5, 1));
}

// The locations are the indexes of the combo box and go out unchanged as `a`. Archived files turn
// the Archive button into Restore, and a list of all files leaves it disabled, while downloading
// is possible in each of the three cases.
void TestDialogFiles::searchSendsTheCriteria_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<bool>("useDates");
    QTest::addColumn<QString>("archiveText");
    QTest::addColumn<bool>("archiveEnabled");
    QTest::newRow("current files, today's range") << 0 << true << "Archive" << true;
    QTest::newRow("all files, no range") << 1 << false << "Archive" << false;
    QTest::newRow("archived files") << 2 << true << "Restore" << true;
}

void TestDialogFiles::searchSendsTheCriteria()
{
    QFETCH(int, location);
    QFETCH(bool, useDates);
    QFETCH(QString, archiveText);
    QFETCH(bool, archiveEnabled);
    Search(location, useDates);
    const RecordedRequest request = Commands(QStringLiteral("file.list")).constLast();
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("a")), QString::number(location));
    // Expected from the default range, as the test moves no date: yesterday to today, or empty
    // strings when no range is used.
    const QString from = useDates ? QDate::currentDate().addDays(-1).toString(kDay) : QString();
    const QString to = useDates ? QDate::currentDate().toString(kDay) : QString();
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("df")), from);
    QCOMPARE(StandInControlApi::Value(request, QStringLiteral("dt")), to);
    QCOMPARE(m_dialog->form().btnArchive->text(), archiveText);
    QCOMPARE(m_dialog->form().btnArchive->isEnabled(), archiveEnabled);
    QCOMPARE(m_dialog->resultsModel()->rowCount(), 3);
    QVERIFY(m_dialog->form().btnDownload->isEnabled());
}

void TestDialogFiles::tablesShowTheReply()
{
    CAccountInfo staff;
    staff.validated = true;
    staff.ge = true;
    // The account is handed in before the search, so the list is filled with its rights already
    // known.
    m_dialog->SlotXpsAccountInfo(staff);
    Search(DialogFiles::CurrentFiles);
    QStandardItemModel* model = m_dialog->resultsModel();
    QTableView* table = m_dialog->form().tableHidden;
    // The id and handle columns are hidden from the user but stay in the model, where RowOf looks
    // the rows up.
    QVERIFY(table->isColumnHidden(DialogFiles::ColId));
    QVERIFY(table->isColumnHidden(DialogFiles::ColHandle));
    // Newest first by date.
    QCOMPARE(model->item(0, DialogFiles::ColId)->text(), QStringLiteral("101"));
    QCOMPARE(model->item(2, DialogFiles::ColId)->text(), QStringLiteral("102"));
    // This file comes without a name for its uploader, so the cell falls back to the uploader's
    // number: 5 is shown as "ID:5".
    const int nameless = RowOf(102);
    QCOMPARE(model->item(nameless, DialogFiles::ColUploadedBy)->text(), QStringLiteral("ID:5"));
    QCOMPARE(model->item(RowOf(101), DialogFiles::ColUploadedBy)->text(), QStringLiteral("Ann Smith"));
    // A guest's file cannot be renamed here; the account's own can.
    QVERIFY(!(model->item(RowOf(103), DialogFiles::ColName)->flags() & Qt::ItemIsEditable));
    QVERIFY(model->item(RowOf(101), DialogFiles::ColDescription)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(model->item(RowOf(101), DialogFiles::ColDate)->flags() & Qt::ItemIsEditable));
    // The blank at the start is part of the expected text.
    QCOMPARE(model->item(RowOf(101), DialogFiles::ColName)->toolTip(),
             QStringLiteral(" [Owner:7 'Ann' FullName: 'Ann Smith' UserName: 'ann@example.com'] [Guest:0 Pins: 123456]"
                            " [File:101 'Plan' 100 bytes  2026-12-01 10:00:00 Remote: 'a1' Local: 'plan.pdf']"));

    // Sizes sort by value: 20, 100, 3000.
    table->sortByColumn(DialogFiles::ColSize, Qt::AscendingOrder);
    // Compared as text the order would be 100, 20, 3000, so 20 in the first row shows that the
    // sort goes by number.
    QCOMPARE(model->item(0, DialogFiles::ColSize)->text(), QStringLiteral("20"));
    QCOMPARE(model->item(1, DialogFiles::ColSize)->text(), QStringLiteral("100"));
    QCOMPARE(model->item(2, DialogFiles::ColSize)->text(), QStringLiteral("3000"));
    // The chosen order survives the next refill.
    QCoreApplication::processEvents();
    // The refill brings the same three files, and 20 must be in front again without another call
    // to sort.
    Search(DialogFiles::CurrentFiles);
    QCOMPARE(model->item(0, DialogFiles::ColSize)->text(), QStringLiteral("20"));
    Screenshot(QStringLiteral("dialogfiles-results"));

    // A reply without files empties the tables and leaves nothing to download.
    Search(DialogFiles::CurrentFiles, true, QStringLiteral("empty"));
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!m_dialog->form().btnDownload->isEnabled());
}

void TestDialogFiles::editsSendOnlyRealChanges()
{
    Search(DialogFiles::CurrentFiles);
    QStandardItemModel* model = m_dialog->resultsModel();
    const int row = RowOf(101);
    // Blanks around the same text are no change.
    model->item(row, DialogFiles::ColName)->setText(QStringLiteral("  Plan  "));
    // Edits are handled from the event queue. Two rounds let the first one be dealt with before
    // the second is made, so it cannot hide behind the request that the description causes.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The ampersand must not split the query, and the blanks around the text must not be sent: the
    // service gets "Q4 & final".
    model->item(row, DialogFiles::ColDescription)->setText(QStringLiteral(" Q4 & final "));
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.edit")).size(), 1, kWaitMs);
    // Although one cell changed, the request names the file by id and handle and carries both name
    // and description. The name is sent as "Plan", without the blanks typed around it.
    const auto query = StandInControlApi::Query(Commands(QStringLiteral("file.edit")).constFirst());
    const QList<QPair<QString, QString>> expected = {{QStringLiteral("did"), QStringLiteral("101")},
                                                     {QStringLiteral("h"), QStringLiteral("a1")},
                                                     {QStringLiteral("n"), QStringLiteral("Plan")},
                                                     {QStringLiteral("desc"), QStringLiteral("Q4 & final")}};
    // Looks each pair up on its own, so the order of the parameters is left open here, unlike in
    // the delete and archive tests.
    for (const auto& pair : expected)
        QVERIFY2(query.contains(pair), qPrintable(pair.first));
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->form().groupHidden->isEnabled(), kWaitMs);
    // The cell keeps the text as typed.
    QCOMPARE(model->item(row, DialogFiles::ColDescription)->text(), QStringLiteral(" Q4 & final "));
    // Counted again after the reply, so that a late request for the blank-only edit would show up.
    QCOMPARE(Commands(QStringLiteral("file.edit")).size(), 1);
}

void TestDialogFiles::staleEditAfterRefillIsDropped()
{
    Search(DialogFiles::CurrentFiles);
    // The edit's notice is queued; a refill with fewer rows comes first.
    m_dialog->resultsModel()->item(RowOf(102), DialogFiles::ColName)->setText(QStringLiteral("Renamed"));
    // A list of one file that did not change, to take the place of the three from the search.
    CArchive only;
    only.id = 101;
    only.h = QStringLiteral("a1");
    only.n = QStringLiteral("Plan");
    // Called directly, so the refill happens before control returns to the event loop and the
    // queued notice finds a different list. With the newest file first, 102 was in row 2, which a
    // list of one row no longer has.
    m_dialog->SlotXpsListMyFiles(true, {only});
    // Gives the queued notice its turn; without this the check for no request would pass before
    // the edit had been looked at.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(m_dialog->resultsModel()->rowCount(), 1);
    QCOMPARE(Commands(QStringLiteral("file.edit")).size(), 0);
    // The remaining file keeps its own name, so the stale text was not applied to another row
    // either.
    QCOMPARE(m_dialog->files().constFirst().n, QStringLiteral("Plan"));
}

void TestDialogFiles::deleteSendsIdsInSelectionOrder()
{
    const DialogFiles::Form& f = m_dialog->form();
    Search(DialogFiles::CurrentFiles);
    QVERIFY(!f.btnDelete->isEnabled());
    // Delete stays locked until this box is clicked.
    f.chkDisableDelete->click();
    QVERIFY(f.btnDelete->isEnabled());
    // The order 103, 101, 102 is neither the order of the rows nor that of the ids, so the request
    // can match only if the order of selection is kept.
    SelectRows(f.tableHidden, {RowOf(103), RowOf(101), RowOf(102)});
    {
        // The block ends this collector before the second one with the answer No takes over.
        BoxCollector boxes(QMessageBox::Yes);
        f.btnDelete->click();
        QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.delete")).size(), 1, kWaitMs);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("DELETE 3 Selected File(s)?")});
    }
    // The golden request: the criteria of the last search, then the ids as selected.
    const QByteArray target = Commands(QStringLiteral("file.delete")).constFirst().target;
    // The comparison covers the whole end of the request, so an id too many, a missing one or a
    // changed order fails it.
    QVERIFY2(target.endsWith((Filter(0) + QStringLiteral("&did=103&did=101&did=102")).toUtf8()), target.constData());
    // The reply's list is the new content.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialog->resultsModel()->rowCount(), 1, kWaitMs);
    QVERIFY(f.groupHidden->isEnabled());

    // Answered No: nothing goes out.
    BoxCollector no(QMessageBox::No);
    // The reply left a single file, so row 0 is the one row there is.
    SelectRows(f.tableHidden, {0});
    f.btnDelete->click();
    QTRY_COMPARE(no.texts.size(), 1);
    QCOMPARE(Commands(QStringLiteral("file.delete")).size(), 1);
}

void TestDialogFiles::archiveAndRestore()
{
    const DialogFiles::Form& f = m_dialog->form();
    BoxCollector boxes(QMessageBox::Yes);
    Search(DialogFiles::CurrentFiles);
    SelectRows(f.tableHidden, {RowOf(101)});
    f.btnArchive->click();
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.archive")).size(), 1, kWaitMs);
    QCOMPARE(boxes.texts.constLast(), QStringLiteral("Archive 1 selected files?"));
    // The button sends b=0 to archive and, further down, b=1 to restore, each time after the
    // criteria of the last search.
    QVERIFY(Commands(QStringLiteral("file.archive")).constLast().target.endsWith(
        (Filter(0) + QStringLiteral("&b=0&did=101")).toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(m_dialog->resultsModel()->rowCount(), 1, kWaitMs);

    // The archive reply cut the list to one row; this search brings the three files back, so that
    // 101 and 102 can both be selected.
    Search(DialogFiles::ArchivedFiles);
    // Selected with the higher id first, and the request has to keep that order: did=102, then
    // did=101.
    SelectRows(f.tableHidden, {RowOf(102), RowOf(101)});
    f.btnArchive->click();
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.archive")).size(), 2, kWaitMs);
    QCOMPARE(boxes.texts.constLast(), QStringLiteral("Restore 2 selected files?"));
    QVERIFY(Commands(QStringLiteral("file.archive")).constLast().target.endsWith(
        (Filter(2) + QStringLiteral("&b=1&did=102&did=101")).toUtf8()));
}

void TestDialogFiles::nothingSelectedSendsNothing()
{
    const DialogFiles::Form& f = m_dialog->form();
    Search(DialogFiles::CurrentFiles);
    // A click on a disabled button does nothing, so without this Delete would raise no box and the
    // first wait below would fail.
    f.chkDisableDelete->click();
    BoxCollector boxes;
    for (QPushButton* button : {f.btnDelete, f.btnArchive, f.btnDownload}) {
        // One collector serves all three buttons, so each round waits for one box more than
        // before.
        const int before = boxes.texts.size();
        button->click();
        QTRY_COMPARE(boxes.texts.size(), before + 1);
        QCOMPARE(boxes.texts.constLast(), QStringLiteral("E0010011: No files currently selected."));
    }
    // The one command is the search, so none of the three buttons sent anything.
    QCOMPARE(m_bed->Commands().size(), 1);
    QVERIFY(f.btnDownload->isEnabled());
}

void TestDialogFiles::uploadReloadsAndSelectsTheNewFile()
{
    const DialogFiles::Form& f = m_dialog->form();
    Search(DialogFiles::CurrentFiles);
    QFile file(m_dir->filePath(QStringLiteral("report.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<kestrix><status>ok</status></kestrix>");
    file.close();
    // Chosen through a link: the target's bytes and name go.
    const QString link = m_dir->filePath(QStringLiteral("link-to-report"));
    QVERIFY(QFile::link(file.fileName(), link));
    m_bed->api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("/upload/report"));
    // Set after the first search, so that file 104 first appears in the list that the upload
    // reloads.
    m_bed->api.SetVariant(QStringLiteral("file.list"), QStringLiteral("uploaded"));
    {
        // The block limits this answerer to the first upload; the second one further down brings
        // its own.
        FileDialogAnswerer answers({link});
        f.btnUpload->click();
        QCOMPARE(answers.folders, QStringList{m_dir->path()});
    }
    // An upload takes two commands: file.upload announces name and size, and file.uploadSuccess
    // confirms the transfer. The list is reloaded after that.
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.uploadSuccess")).size(), 1, kWaitMs);
    const RecordedRequest upload = Commands(QStringLiteral("file.upload")).constFirst();
    QCOMPARE(StandInControlApi::Value(upload, QStringLiteral("fn")), QStringLiteral("report.txt"));
    // The 38 bytes are the length of the text written above; the size belongs to the link's
    // target, just as the name does.
    QCOMPARE(StandInControlApi::Value(upload, QStringLiteral("s")), QStringLiteral("38"));
    // One from the search and one from the reload.
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.list")).size(), 2, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(104) >= 0, kWaitMs);
    QVERIFY(f.btnUpload->isEnabled());
    // The transfer ran through the progress window to its confirmed end.
    QVERIFY(m_dialog->uploadProgressWindow()->IsComplete());
    QCOMPARE(m_dialog->uploadProgressWindow()->Form().barProgress->value(), 100);
    // The new file is the whole selection, so a delete or archive right after the upload acts on
    // it alone.
    const QModelIndexList selected = f.tableHidden->selectionModel()->selectedRows(DialogFiles::ColId);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.constFirst().data().toString(), QStringLiteral("104"));
    QCOMPARE(settingsGetString(QStringLiteral("pref_lastPathUpload"), QString(), false), m_dir->path());

    // After a search of archived files the list is not reloaded, and the dialog is usable again.
    Search(DialogFiles::ArchivedFiles);
    FileDialogAnswerer again({file.fileName()});
    f.btnUpload->click();
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.uploadSuccess")).size(), 2, kWaitMs);
    // No reload marks the end of this upload, so the button's return is what shows that the busy
    // state is over.
    QTRY_VERIFY_WITH_TIMEOUT(f.btnUpload->isEnabled(), kWaitMs);
    QVERIFY(f.groupHidden->isEnabled());
    // Made up of the first search, the reload after the first upload and the search of archived
    // files; a reload after the second upload would make it four.
    QCOMPARE(Commands(QStringLiteral("file.list")).size(), 3);
}

// An empty file is turned down before anything is sent, and that early way out must also bring the
// buttons back and leave no progress window open.
void TestDialogFiles::refusedUploadEndsTheBusyState()
{
    const DialogFiles::Form& f = m_dialog->form();
    Search(DialogFiles::CurrentFiles);
    QFile empty(m_dir->filePath(QStringLiteral("empty.txt")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    FileDialogAnswerer answers({empty.fileName()});
    BoxCollector boxes;
    f.btnUpload->click();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.constFirst(), QStringLiteral("E1010203: Invalid or empty file cannot be uploaded: 'empty.txt'"));
    QVERIFY(f.btnUpload->isEnabled());
    QVERIFY(f.groupHidden->isEnabled());
    QVERIFY(m_dialog->uploadProgressWindow()->isHidden());
    QCOMPARE(Commands(QStringLiteral("file.upload")).size(), 0);
}

// Files downloaded from the current list are archived afterwards; those from the archived list are
// already there, so no request may follow.
void TestDialogFiles::downloadsUnderSuggestedNamesThenArchive_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<bool>("archived");
    QTest::newRow("current files: one archive request after the run") << 0 << true;
    QTest::newRow("archived files: none") << 2 << false;
}

void TestDialogFiles::downloadsUnderSuggestedNamesThenArchive()
{
    QFETCH(int, location);
    QFETCH(bool, archived);
    const DialogFiles::Form& f = m_dialog->form();
    // Both downloads fetch the same stored bytes.
    StoreOnFileServer();
    Search(location);
    const QString first = m_dir->filePath(QStringLiteral("one.pdf"));
    const QString second = m_dir->filePath(QStringLiteral("two.txt"));
    // The answers are used up in order, so 101 is saved as one.pdf and 102 as two.txt.
    FileDialogAnswerer answers({first, second});
    SelectRows(f.tableHidden, {RowOf(101), RowOf(102)});
    f.btnDownload->click();
    // The first save dialog is answered within the click, and the second comes once the first
    // download is through, so this count is exact and needs no wait.
    QCOMPARE(answers.answered(), 1);
    QVERIFY(!f.btnDownload->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(answers.answered(), 2, kWaitMs);
    // The button stays disabled over the whole run and not just for one file, which makes it the
    // sign that both downloads are done.
    QTRY_VERIFY_WITH_TIMEOUT(f.btnDownload->isEnabled(), kWaitMs);
    // The first name has the uploader's user name in front; the second file has no names, so its
    // uploader 5 becomes "User5". Colons in the time turn into dots.
    QCOMPARE(answers.offered, (QStringList{QStringLiteral("ann@example.com - 2026-12-01 10.00.00 - plan.pdf"),
                                           QStringLiteral("User5 - 2016-10-02 14.30.00 - notes.txt")}));
    QVERIFY(QFile::exists(first));
    QVERIFY(QFile::exists(second));
    const auto keys = Commands(QStringLiteral("file.getDownloadKey"));
    // One key is asked for each file, and the next two checks tie their order to the selection.
    QCOMPARE(keys.size(), 2);
    QCOMPARE(StandInControlApi::Value(keys.at(0), QStringLiteral("did")), QStringLiteral("101"));
    QCOMPARE(StandInControlApi::Value(keys.at(1), QStringLiteral("did")), QStringLiteral("102"));
    if (archived) {
        QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.archive")).size(), 1, kWaitMs);
        // One request carries both ids after the last download, so the list is not refilled while
        // files are still coming down.
        QVERIFY(Commands(QStringLiteral("file.archive")).constFirst().target.endsWith(
            (Filter(location) + QStringLiteral("&b=0&did=101&did=102")).toUtf8()));
        QTRY_VERIFY_WITH_TIMEOUT(f.groupHidden->isEnabled(), kWaitMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(f.groupHidden->isEnabled(), kWaitMs);
        // A queued archive request would go out now, which gives the check for none something to
        // catch.
        QCoreApplication::processEvents();
        QCOMPARE(Commands(QStringLiteral("file.archive")).size(), 0);
    }
    QCOMPARE(settingsGetString(QStringLiteral("pref_lastPathDownload"), QString(), false), m_dir->path());
}

void TestDialogFiles::cancelledLaterSaveEndsTheRun()
{
    const DialogFiles::Form& f = m_dialog->form();
    StoreOnFileServer();
    Search(DialogFiles::CurrentFiles);
    // The empty second answer stands for a save dialog that was cancelled.
    FileDialogAnswerer answers({m_dir->filePath(QStringLiteral("one.pdf")), QString()});
    SelectRows(f.tableHidden, {RowOf(101), RowOf(102)});
    f.btnDownload->click();
    QTRY_COMPARE_WITH_TIMEOUT(answers.answered(), 2, kWaitMs);
    // Download comes back, and the one file that came down is archived.
    QTRY_VERIFY_WITH_TIMEOUT(f.btnDownload->isEnabled(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Commands(QStringLiteral("file.archive")).size(), 1, kWaitMs);
    // The archive request covers what was really downloaded: 102 was selected too, but it must not
    // be archived without a copy saved.
    QVERIFY(Commands(QStringLiteral("file.archive")).constFirst().target.endsWith("&b=0&did=101"));
    QTRY_VERIFY_WITH_TIMEOUT(f.groupHidden->isEnabled(), kWaitMs);
    // The save dialog comes before the key is requested, so the cancelled file causes no command
    // at all.
    QCOMPARE(Commands(QStringLiteral("file.getDownloadKey")).size(), 1);
}

void TestDialogFiles::suggestedNames_data()
{
    QTest::addColumn<CArchive>("file");
    QTest::addColumn<bool>("staff");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("name");
    const QString date = QStringLiteral("2016-10-02 14:30:00");
    // The general form joins session, uploader, date and file name with " - ", and leaves out each
    // part that is empty.
    QTest::newRow("owner id only") << File(5, {}, {}, date, QStringLiteral("notes.txt")) << false << QString()
                                   << "User5 - 2016-10-02 14.30.00 - notes.txt";
    // For staff a recording keeps its own name, and the uploader is put in before the first dot:
    // pz4-rec.2016.mp4 becomes pz4-rec_User5.2016.mp4. The date is not added.
    QTest::newRow("staff recording") << File(5, {}, {}, date, QStringLiteral("pz4-rec.2016.mp4")) << true
                                     << QString() << "pz4-rec_User5.2016.mp4";
    // With no uploader there is nothing to put in, so the name stays as it is, capitals included.
    QTest::newRow("staff recording, no uploader") << File(0, {}, {}, date, QStringLiteral("PZ4-rec.mp4")) << true
                                                  << QString() << "PZ4-rec.mp4";
    QTest::newRow("recording, not staff") << File(5, {}, {}, date, QStringLiteral("pz4-rec.2016.mp4")) << false
                                          << QString() << "User5 - 2016-10-02 14.30.00 - pz4-rec.2016.mp4";
    QTest::newRow("user name before full name")
        << File(5, QStringLiteral("ann@example.com"), QStringLiteral("Ann Smith"), {}, QStringLiteral("a.txt"))
        << false << QString() << "ann@example.com - a.txt";
    QTest::newRow("nothing to add") << File(0, {}, {}, {}, QStringLiteral("a.txt")) << false << QString() << "a.txt";
    QTest::newRow("session first") << File(0, {}, QStringLiteral("Ann"), {}, QStringLiteral("a.txt")) << false
                                   << "Weekly" << "Weekly - Ann - a.txt";
    // Names come from other users and must not lead out of the chosen folder. Slashes turn into
    // underscores, which gives ".._.._.ssh", and the dots in front are removed, which leaves
    // "_.._.ssh".
    QTest::newRow("owner climbing out") << File(1, QStringLiteral("../../.ssh"), {}, {}, QStringLiteral("keys"))
                                        << false << QString() << "_.._.ssh - keys";
    QTest::newRow("owner with a slash") << File(1, {}, QStringLiteral("a/b\\c"), date, QStringLiteral("x.txt"))
                                        << false << QString() << "a_b_c - 2016-10-02 14.30.00 - x.txt";
    // The file name gets the same treatment as the uploader, since it comes first when nothing
    // else is known.
    QTest::newRow("file name alone climbing out") << File(0, {}, {}, {}, QStringLiteral("../../etc/passwd"))
                                                  << false << QString() << "_.._etc_passwd";
    QTest::newRow("control characters") << File(0, {}, QStringLiteral("a\nb\tc"), {}, QStringLiteral("x"))
                                        << false << QString() << "a_b_c - x";
    // Removing the dots leaves nothing here, and a fixed name takes the place of the empty one.
    QTest::newRow("only dots") << File(0, {}, {}, {}, QStringLiteral("..")) << false << QString() << "download";
    QTest::newRow("blank before dots") << File(0, {}, {}, {}, QStringLiteral(" ..")) << false << QString() << "download";
    QTest::newRow("blank before a hidden name")
        << File(0, {}, {}, {}, QStringLiteral(" .bashrc")) << false << QString() << "bashrc";
    // Blanks and dots in front are removed together until another character comes. Taking off the
    // dots once and then the blanks would still leave a hidden file.
    QTest::newRow("dots and blanks mixed")
        << File(0, {}, {}, {}, QStringLiteral(". . .profile")) << false << QString() << "profile";
    // The result has 200 characters: the cut falls in the long uploader part, 196 of its letters
    // remain, and the 4 of ".pdf" follow.
    QTest::newRow("long name keeps its extension")
        << File(0, QString(300, QLatin1Char('u')), {}, {}, QStringLiteral("x.pdf")) << false << QString()
        << QString(196, QLatin1Char('u')) + QStringLiteral(".pdf");
}

void TestDialogFiles::suggestedNames()
{
    QFETCH(CArchive, file);
    QFETCH(bool, staff);
    QFETCH(QString, session);
    QFETCH(QString, name);
    QCOMPARE(TransferChoices::suggestedDownloadName(file, staff, session), name);
}

void TestDialogFiles::placeAndLocationAreRemembered()
{
    // Measured from the present size, so that it surely differs from what the dialog opens with.
    const QSize size = m_dialog->size() + QSize(50, 30);
    m_dialog->resize(size);
    QTRY_COMPARE(m_dialog->size(), size);
    m_dialog->form().cmbShowArchived->setCurrentIndex(DialogFiles::ArchivedFiles);
    m_dialog->form().btnClose->click();
    QVERIFY(m_dialog->isHidden());
    // Done while the dialog is hidden: the size to come back is the one it was closed with, not
    // this later one.
    m_dialog->resize(300, 300);
    m_dialog->showForSession();
    // The window system may apply a size with a delay, so it is polled.
    QTRY_COMPARE(m_dialog->size(), size);
    // The location outlives the dialog.
    m_dialog.reset();
    // The old dialog is gone before the new one is built, so the location can have come only from
    // the stored setting. It is there without a call to showForSession.
    m_dialog = std::make_unique<DialogFiles>(nullptr);
    QCOMPARE(m_dialog->form().cmbShowArchived->currentIndex(), int(DialogFiles::ArchivedFiles));
}

QTEST_MAIN(TestDialogFiles)
#include "tst_dialogfiles.moc"
