#include "dialogs/files/dialogfilesguest.h"

#include "dialogs/files/numberitem.h"
#include "dialogs/files/transferchoices.h"
#include "dialogs/uploadwatch.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"
#include "net/cprogressinfo.h"
#include "panels/kxprogressbar.h"
#include "server/xps.h"
#include "sessions/sessionlistdockwidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kGeometryKey = QStringLiteral("mem_geometry_file_guest");
const QString kErrorIncomplete = QStringLiteral("E0010201: ");
const QString kGuestErrorNothingSelected = QStringLiteral("E0010011: ");
constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

QStandardItem* ReadOnly(QStandardItem* item)
{
    item->setFlags(kReadOnly);
    return item;
}

QStandardItem* Text(const QString& text)
{
    return ReadOnly(new QStandardItem(text));
}

// Bytes, grouped as the user's language writes numbers, so 23 068 672 reads at a glance; the tip
// gives it in units. It sorts by its value.
QStandardItem* SizeItem(qint64 bytes)
{
    auto* item = new NumberItem(bytes);
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    item->setText(locale.toString(bytes));
    item->setToolTip(locale.formattedDataSize(bytes));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return ReadOnly(item);
}

} // namespace

DialogFilesGuest::DialogFilesGuest(SessionListDockWidget* sessions, QWidget* parent)
    : QDialog(parent)
    , m_sessions(sessions)
    , m_xps(Xps::Instance())
    , m_mineModel(new QStandardItemModel(0, ColumnCount, this))
    , m_otherModel(new QStandardItemModel(0, ColumnCount, this))
    , m_progress(std::make_unique<KxProgressBar>(nullptr))
    , m_uploadProgress(std::make_unique<KxProgressBar>(nullptr))
{
    m_uploadWatch = std::make_unique<UploadWatch>(m_uploadProgress.get(), [this] {
        m_uploadProgress->hide();
        endUpload();
    });
    buildForm();
    auto* files = new QFileSystemModel(this);
    files->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    files->setRootPath(QString());
    m_completer = new QCompleter(files, this);
    m_form.editFilename->setCompleter(m_completer);
    // An upload and a download may run at once: each has a window of its own that shows its end.
    for (KxProgressBar* window : {m_progress.get(), m_uploadProgress.get()})
        connect(window, &KxProgressBar::SignalFileComplete, this, &DialogFilesGuest::SlotFileComplete);
    if (m_sessions)
        connect(m_sessions, &SessionListDockWidget::SignalUpdateSessions, this,
                &DialogFilesGuest::SlotUpdatePlannedSessions);
    connect(m_form.btnUpload, &QPushButton::clicked, this, &DialogFilesGuest::SlotPressedFileUpload);
    connect(m_form.btnDownloadMine, &QPushButton::clicked, this, &DialogFilesGuest::SlotPressedDownloadMine);
    connect(m_form.btnDownloadOther, &QPushButton::clicked, this, &DialogFilesGuest::SlotPressedDownloadOther);
    connect(m_form.btnBrowse, &QPushButton::clicked, this, &DialogFilesGuest::SlotPressedBrowse);
    setUpTable(m_form.tableMine, m_mineModel, true);
    setUpTable(m_form.tableOther, m_otherModel, false);
    retranslateUi();
    hide();
}

DialogFilesGuest::~DialogFilesGuest() = default;

void DialogFilesGuest::showDialog()
{
    SlotUpdatePlannedSessions();
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setVisible(true);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    const QByteArray geometry = settingsGetValue(kGeometryKey, QByteArray(), false).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    SlotLoadFiles();
}

void DialogFilesGuest::SlotUpdatePlannedSessions()
{
    m_form.cmbSession->clear();
    m_form.cmbSession->addItem(tr("Select..."));
    m_plannedSessions.clear();
    if (!m_sessions || !m_sessions->TableView())
        return;
    // Unnamed sessions are left out of both, so destination i stands for the i-th listed session.
    for (int row = 0; row < m_sessions->SessionCount(); ++row) {
        CPlannedSession session;
        if (KX::Failed(m_sessions->GetSessionAtRow(row, session)) || session.name.isEmpty())
            continue;
        m_plannedSessions << session;
        m_form.cmbSession->addItem(session.name);
    }
}

quint64 DialogFilesGuest::chosenSessionId() const
{
    const int index = m_form.cmbSession->currentIndex();
    if (index <= 0 || index > m_plannedSessions.size() || !m_sessions)
        return 0;
    CPlannedSession session;
    if (KX::Failed(m_sessions->GetSession(m_plannedSessions.at(index - 1).accessCode, session)))
        return 0;
    return session.meetingId;
}

void DialogFilesGuest::SlotLoadFiles()
{
    if (m_xps)
        m_xps->GuestFileList(this);
}

void DialogFilesGuest::SlotXpsFileVisibleTo(bool, const CArchiveList& files)
{
    fillTables(files);
}

void DialogFilesGuest::SlotXpsFileHiddenFrom(bool, const CArchiveList& files)
{
    fillTables(files);
}

void DialogFilesGuest::SlotXpsListMyFiles(bool, const CArchiveList& files)
{
    fillTables(files);
}

void DialogFilesGuest::SlotXpsFileDelete(bool, const CArchiveList& files)
{
    fillTables(files);
}

void DialogFilesGuest::SlotXpsFileArchive(bool, const CArchiveList& files)
{
    fillTables(files);
}

void DialogFilesGuest::SlotXpsUploadFileSuccess(bool ok, const CProgressInfo&)
{
    if (ok)
        SlotLoadFiles();
}

QString DialogFilesGuest::sessionNameOf(const CArchive& file) const
{
    if (!m_sessions)
        return QString();
    for (const QString& accessCode : file.ms) {
        CPlannedSession session;
        if (KX::Succeeded(m_sessions->GetSession(accessCode, session)))
            return session.name;
    }
    return QString();
}

void DialogFilesGuest::fillTables(const CArchiveList& files)
{
    // An empty list is a list too: the last file deleted must leave the tables.
    m_files = files;
    m_mineModel->setRowCount(0);
    m_otherModel->setRowCount(0);
    QTableView* selectIn = nullptr;
    int selectRow = -1;
    for (const CArchive& file : m_files) {
        const bool mine = file.gid != 0;
        QStandardItemModel* model = mine ? m_mineModel : m_otherModel;
        const int row = model->rowCount();
        model->appendRow({ReadOnly(new NumberItem(file.id)), Text(file.date), Text(sessionNameOf(file)), Text(file.n),
                          Text(file.desc), Text(file.on), Text(file.fn), SizeItem(file.s),
                          Text(file.h)});
        if (!m_lastUploadHandle.isEmpty() && file.h == m_lastUploadHandle) {
            selectIn = mine ? m_form.tableMine : m_form.tableOther;
            selectRow = row;
        }
    }
    for (QTableView* view : {m_form.tableMine, m_form.tableOther}) {
        if (m_firstFill && !files.isEmpty())
            view->resizeColumnsToContents();
        // A size is no text to cut: a later, larger one widens its column.
        else if (view->columnWidth(ColSize) < static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(ColSize))
            view->resizeColumnToContents(ColSize);
        view->resizeRowsToContents();
    }
    if (!files.isEmpty())
        m_firstFill = false;
    if (selectIn) {
        // The views sort: find the row by what it shows, not where it was added.
        auto* model = static_cast<QStandardItemModel*>(selectIn->model());
        const QString id = model->item(selectRow, ColId)->text();
        const QList<QStandardItem*> found = model->findItems(id, Qt::MatchExactly, ColId);
        if (!found.isEmpty())
            selectIn->selectRow(found.constFirst()->row());
    }
}

void DialogFilesGuest::SlotPressedBrowse()
{
    const QString path = TransferChoices::chooseUploadFile(this);
    if (!path.isEmpty())
        m_form.editFilename->setText(path);
}

void DialogFilesGuest::SlotPressedFileUpload()
{
    const QString path = m_form.editFilename->text().trimmed();
    const QString name = m_form.editName->text().trimmed();
    const QString description = m_form.editDescription->text().trimmed();
    const quint64 session = chosenSessionId();
    if (session == 0 || path.isEmpty() || name.isEmpty()) {
        showErrorDialog(kErrorIncomplete + tr("Please complete all information first"), this);
        return;
    }
    const QString source = TransferChoices::uploadSource(path);
    m_form.btnUpload->setEnabled(false);
    m_uploadWatch->StartTransfer(tr("Uploading %1").arg(source), source, true, nullptr);
    if (!m_xps ||
        KX::Failed(m_xps->FileUpload(name, description, {QString::number(session)}, source, m_uploadWatch.get()))) {
        m_uploadProgress->hide();
        endUpload();
    }
}

void DialogFilesGuest::endUpload()
{
    m_form.btnUpload->setEnabled(true);
}

void DialogFilesGuest::SlotFileComplete(bool ok, const QString& remote, const QString& local, bool upload)
{
    Q_UNUSED(ok)
    Q_UNUSED(local)
    if (!upload) {
        // A failed download ends the run; its reply follows and finds nothing queued.
        if (!ok)
            m_downloads.clear();
        if (m_downloads.isEmpty())
            endDownloads();
        return;
    }
    endUpload();
    m_lastUploadHandle = remote;
    SlotLoadFiles();
}

void DialogFilesGuest::SlotPressedDownloadMine()
{
    startDownloads(m_form.tableMine, m_mineModel);
}

void DialogFilesGuest::SlotPressedDownloadOther()
{
    startDownloads(m_form.tableOther, m_otherModel);
}

void DialogFilesGuest::startDownloads(QTableView* view, QStandardItemModel* model)
{
    const QModelIndexList rows = view->selectionModel()->selectedRows(ColId);
    if (rows.isEmpty()) {
        showErrorDialog(kGuestErrorNothingSelected + tr("No files currently selected."), this);
        return;
    }
    m_downloads.clear();
    for (const QModelIndex& row : rows) {
        const quint64 id = model->item(row.row(), ColId)->text().toULongLong();
        for (const CArchive& file : m_files) {
            if (file.id == id) {
                m_downloads << Download{file, model->item(row.row(), ColSession)->text()};
                break;
            }
        }
    }
    downloadNext();
}

void DialogFilesGuest::downloadNext()
{
    if (m_downloads.isEmpty()) {
        endDownloads();
        return;
    }
    const Download next = m_downloads.takeFirst();
    const QString suggested =
        TransferChoices::suggestedDownloadName(next.file, Xps::CurrentAccount().ge, next.sessionName);
    const QString target = TransferChoices::chooseDownloadTarget(this, suggested, next.file.fn);
    if (target.isEmpty()) {
        m_downloads.clear();
        endDownloads();
        return;
    }
    m_form.btnDownloadMine->setEnabled(false);
    m_form.btnDownloadOther->setEnabled(false);
    m_progress->StartTransfer(tr("Downloading %1").arg(next.file.fn), target, false, nullptr);
    if (!m_xps || KX::Failed(m_xps->FileGetDownloadKey(next.file.id, next.file.h, target, m_progress.get(), this))) {
        m_progress->hide();
        m_downloads.clear();
        endDownloads();
    }
}

void DialogFilesGuest::SlotXpsDownloadFile(bool ok, const CProgressInfo&)
{
    if (!ok)
        m_downloads.clear();
    downloadNext();
}

void DialogFilesGuest::endDownloads()
{
    m_form.btnDownloadMine->setEnabled(true);
    m_form.btnDownloadOther->setEnabled(true);
}

void DialogFilesGuest::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        settingsSetValue(kGeometryKey, saveGeometry());
    hide();
    QDialog::closeEvent(event);
}
