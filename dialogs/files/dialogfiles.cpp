#include "dialogs/files/dialogfiles.h"

#include "dialogs/files/numberitem.h"
#include "dialogs/uploadwatch.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"
#include "panels/kxprogressbar.h"
#include "prefs/pref.h"
#include "server/xps.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString kLocationKey = QStringLiteral("mem_dialogFilesShowArchived");
const QString kGeometryKey = QStringLiteral("mem_geometry_file_host");
const QString kErrorDateRange = QStringLiteral("E0010200: ");
constexpr int kFileListType = 0;
constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
// Columns sized to their contents on the first fill that holds files, in this order.
constexpr int kSizedColumns[] = {DialogFiles::ColName, DialogFiles::ColUploadedBy, DialogFiles::ColEmail,
                                 DialogFiles::ColDate, DialogFiles::ColSize};

QStandardItem* ReadOnly(QStandardItem* item)
{
    item->setFlags(kReadOnly);
    return item;
}

QStandardItem* Text(const QString& text, bool editable = false)
{
    auto* item = new QStandardItem(text);
    return editable ? item : ReadOnly(item);
}

} // namespace

const QDate DialogFiles::kFirstDate(2007, 1, 1);

DialogFiles::DialogFiles(QObject* sessions, QWidget* parent)
    : QDialog(parent)
    , m_xps(Xps::Instance())
    , m_sessions(sessions)
    , m_account(Xps::CurrentAccount())
    , m_resultsModel(new QStandardItemModel(this))
    , m_sessionModel(new QStandardItemModel(this))
    , m_progress(std::make_unique<KxProgressBar>(nullptr))
    , m_uploadProgress(std::make_unique<KxProgressBar>(nullptr))
{
    // An upload the server client refuses before it starts never reaches the progress window's end.
    m_uploadWatch = std::make_unique<UploadWatch>(m_uploadProgress.get(), [this] {
        m_uploadProgress->hide();
        endUpload();
    });
    buildForm();
    retranslateUi();
    const Form& f = m_form;
    connect(f.btnUpload, &QPushButton::clicked, this, &DialogFiles::SlotPressedFileUpload);
    connect(f.btnDownload, &QPushButton::clicked, this, &DialogFiles::SlotPressedDownloadFile);
    connect(f.btnDelete, &QPushButton::clicked, this, &DialogFiles::SlotPressedFileDelete);
    connect(f.btnArchive, &QPushButton::clicked, this, &DialogFiles::SlotPressedFileArchive);
    connect(f.btnRefresh, &QPushButton::clicked, this, &DialogFiles::SlotPressedRefresh);
    connect(f.btnFind, &QPushButton::clicked, this, &DialogFiles::SlotLoadFiles);
    connect(f.btnClose, &QPushButton::clicked, this, &DialogFiles::SlotPressedClose);
    // An upload and a download may run at once: each has a window of its own that shows its end.
    for (KxProgressBar* window : {m_progress.get(), m_uploadProgress.get()})
        connect(window, &KxProgressBar::SignalFileComplete, this, &DialogFiles::SlotFileComplete);
    if (m_xps)
        connect(m_xps, &Xps::SignalXpsAccountInfo, this, &DialogFiles::SlotXpsAccountInfo, Qt::QueuedConnection);
    if (m_sessions)
        connect(m_sessions, SIGNAL(SignalUpdateSessions()), this, SLOT(SlotUpdatePlannedSessions()));
    connect(f.cmbSession, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialogFiles::SlotSelectedMeeting);
    for (QCheckBox* check : {f.chkUseDates, f.chkArchiveDownload, f.chkDisableDelete})
        connect(check, &QCheckBox::clicked, this, &DialogFiles::SlotSyncGuiState);
    connect(f.cmbShowArchived, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialogFiles::SlotSyncGuiState);
    connect(f.editShowFrom, &QDateEdit::dateChanged, this, &DialogFiles::SlotSyncGuiState);
    connect(f.editShowTo, &QDateEdit::dateChanged, this, &DialogFiles::SlotSyncGuiState);
    connect(f.tableHidden->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &DialogFiles::SlotHiddenSortIndicatorChanged, Qt::QueuedConnection);
    connect(f.tableVisible->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &DialogFiles::SlotVisibleSortIndicatorChanged, Qt::QueuedConnection);
    // An edit is taken up once the editor has committed; by then a refill may have removed its row,
    // which the persistent index then tells.
    for (QStandardItemModel* model : {m_resultsModel, m_sessionModel}) {
        connect(model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
            if (m_filling)
                return;
            const QPersistentModelIndex index(item->index());
            QMetaObject::invokeMethod(this, [this, index] { SlotItemEdited(index); }, Qt::QueuedConnection);
        });
    }

    // The upper bound follows the calendar: files of today must be reachable.
    const QDate today = QDate::currentDate();
    for (QDateEdit* edit : {f.editShowFrom, f.editShowTo})
        edit->setDateRange(kFirstDate, today);
    f.editShowFrom->setDate(today.addDays(-1));
    f.editShowTo->setDate(today);
    f.chkUseDates->setChecked(true);
    Pref::BindWidget(f.cmbShowArchived, kLocationKey, 0);

    setUpTable(f.tableHidden, m_resultsModel);
    setUpTable(f.tableVisible, m_sessionModel);
    SlotSyncGuiState();
    hide();
}

DialogFiles::~DialogFiles()
{
    Pref::UnbindWidget(m_form.cmbShowArchived);
}

void DialogFiles::setUpTable(QTableView* view, QStandardItemModel* model)
{
    model->clear();
    model->setColumnCount(ColumnCount);
    setHeaders(model);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSortIndicatorShown(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setColumnHidden(ColId, true);
    view->setColumnHidden(ColHandle, true);
    view->setWordWrap(false);
}

void DialogFiles::showForSession()
{
    SlotUpdatePlannedSessions();
    fillTables(CArchiveList());
    m_form.editShowFrom->setMaximumDate(QDate::currentDate());
    m_form.editShowTo->setMaximumDate(QDate::currentDate());
    const QByteArray geometry = settingsGetValue(kGeometryKey, QByteArray(), false).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    setVisible(true);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void DialogFiles::SlotUpdatePlannedSessions()
{
    // The planned-session view is not offered here: every file goes to the results table.
    m_form.lblSession->hide();
    m_form.cmbSession->hide();
    m_form.cmbSession->setEnabled(false);
}

QString DialogFiles::selectedSessionAccessCode() const
{
    const int index = m_form.cmbSession->currentIndex() - 1;
    return index >= 0 && index < m_plannedSessions.size() ? m_plannedSessions.at(index).accessCode : QString();
}

qint64 DialogFiles::selectedSessionId() const
{
    const int index = m_form.cmbSession->currentIndex() - 1;
    return index >= 0 && index < m_plannedSessions.size() ? qint64(m_plannedSessions.at(index).meetingId) : 0;
}

void DialogFiles::updateGroupTitles(int index)
{
    if (index < 0)
        return;
    m_form.groupHidden->show();
    m_form.groupHidden->setTitle(QStringLiteral("      %1      ").arg(tr("Search Results")));
    m_form.groupVisible->hide();
    m_form.btnToVisible->hide();
    m_form.btnToHidden->hide();
}

void DialogFiles::SlotSelectedMeeting(int index)
{
    if (index >= 0 && !m_files.isEmpty()) {
        fillTables(m_files);
        updateGroupTitles(index);
    }
}

void DialogFiles::SlotSyncGuiState()
{
    Form& f = m_form;
    m_useDates = f.chkUseDates->isChecked();
    m_autoArchive = f.chkArchiveDownload->isChecked();
    m_disableDelete = f.chkDisableDelete->isChecked();
    f.editShowFrom->setEnabled(m_useDates);
    f.editShowTo->setEnabled(m_useDates);
    f.btnDelete->setEnabled(!m_disableDelete);
    f.chkDisableDelete->setEnabled(true);
    const bool datesMatch = m_useDates
                                ? f.editShowFrom->date() == m_lastFrom && f.editShowTo->date() == m_lastTo
                                : m_lastFrom.isNull() && m_lastTo.isNull();
    const bool inStep =
        m_lastLocation == f.cmbShowArchived->currentIndex() && datesMatch && m_lastUsedDates == m_useDates;
    f.grpResultList->setEnabled(inStep);
    f.btnRefresh->setEnabled(inStep);
    f.lblOutOfSync->setVisible(!inStep && m_searched);
}

void DialogFiles::setBusy(bool busy)
{
    Form& f = m_form;
    for (QWidget* widget : {static_cast<QWidget*>(f.groupHidden), static_cast<QWidget*>(f.groupVisible),
                            static_cast<QWidget*>(f.btnToHidden), static_cast<QWidget*>(f.btnToVisible)})
        widget->setEnabled(!busy);
    if (busy) {
        m_useDates = m_lastUsedDates = f.chkUseDates->isChecked();
        m_lastLocation = f.cmbShowArchived->currentIndex();
        m_lastFrom = m_useDates ? f.editShowFrom->date() : QDate();
        m_lastTo = m_useDates ? f.editShowTo->date() : QDate();
        m_searched = true;
        SlotSyncGuiState();
        return;
    }
    f.btnArchive->setEnabled(m_lastLocation != AllFiles);
    updateArchiveButtonText();
}

void DialogFiles::SlotLoadFiles()
{
    if (m_form.chkUseDates->isChecked() && m_form.editShowTo->date() < m_form.editShowFrom->date()) {
        showErrorDialog(kErrorDateRange + tr("'From Date' must be before or same as 'To Date'"), this);
        return;
    }
    setBusy(true);
    if (m_xps)
        m_xps->FileList(kFileListType, m_lastLocation, m_lastFrom, m_lastTo, this);
}

void DialogFiles::SlotPressedRefresh()
{
    SlotLoadFiles();
}

QStringList DialogFiles::selectedFileIds(QStandardItemModel* model, QTableView* view) const
{
    QStringList ids;
    if (!view->selectionModel())
        return ids;
    for (const QModelIndex& row : view->selectionModel()->selectedRows(ColId))
        ids << model->item(row.row(), ColId)->text();
    return ids;
}

void DialogFiles::SlotXpsListMyFiles(bool ok, const CArchiveList& files)
{
    setBusy(false);
    applyFileListReply(ok, files);
}

void DialogFiles::applyFileListReply(bool ok, const CArchiveList& files)
{
    fillTables(files);
    m_form.btnDownload->setEnabled(ok && !files.isEmpty());
}

void DialogFiles::fillTables(const CArchiveList& files)
{
    m_files = files;
    if (files.isEmpty()) {
        m_resultsModel->setRowCount(0);
        m_sessionModel->setRowCount(0);
        updateGroupTitles(0);
        return;
    }
    const QString accessCode = selectedSessionAccessCode();
    const QList<QTableView*> views = {m_form.tableHidden, m_form.tableVisible};
    for (QTableView* view : views) {
        view->setUpdatesEnabled(false);
        view->setSortingEnabled(false);
    }
    m_filling = true;
    m_resultsModel->setRowCount(0);
    m_sessionModel->setRowCount(0);
    int resultsRow = 0;
    int sessionRow = 0;
    const CArchive* uploaded = nullptr;
    for (const CArchive& file : m_files) {
        const bool inSession = !accessCode.isEmpty() && file.ms.contains(accessCode);
        if (inSession)
            addFileRow(sessionRow, file, m_sessionModel);
        else
            addFileRow(resultsRow, file, m_resultsModel);
        if (!m_lastUploadHandle.isEmpty() && file.h.compare(m_lastUploadHandle, Qt::CaseInsensitive) == 0)
            uploaded = &file;
    }
    m_filling = false;
    m_form.tableHidden->setUpdatesEnabled(true);
    m_form.tableHidden->setSortingEnabled(true);
    m_form.tableHidden->sortByColumn(m_resultsSortColumn, m_resultsSortOrder);
    m_form.tableVisible->setUpdatesEnabled(true);
    m_form.tableVisible->setSortingEnabled(true);
    m_form.tableVisible->sortByColumn(m_sessionSortColumn, m_sessionSortOrder);
    if (m_firstFill) {
        m_firstFill = false;
        for (QTableView* view : views) {
            for (int column : kSizedColumns)
                view->resizeColumnToContents(column);
        }
    }
    for (QTableView* view : views)
        view->resizeRowsToContents();
    if (!uploaded)
        return;
    const QString id = QString::number(uploaded->id);
    for (QTableView* view : views) {
        auto* model = static_cast<QStandardItemModel*>(view->model());
        const QList<QStandardItem*> found = model->findItems(id, Qt::MatchExactly, ColId);
        if (!found.isEmpty()) {
            view->selectRow(found.constFirst()->row());
            break;
        }
    }
}

void DialogFiles::addFileRow(int& row, const CArchive& file, QStandardItemModel* model)
{
    const bool editable = file.gid == 0;
    QString uploadedBy = file.of.isEmpty() ? file.on : file.of;
    if (uploadedBy.isEmpty())
        uploadedBy = QStringLiteral("ID:%1").arg(file.oid);
    QStandardItem* name = Text(file.n, editable);
    if (m_account.ge)
        name->setToolTip(fileDetailsText(file));
    const QList<QStandardItem*> cells = {ReadOnly(new NumberItem(file.id)), Text(file.date), name,
                                         Text(file.desc, editable), Text(uploadedBy), Text(file.ou), Text(file.fn),
                                         ReadOnly(new NumberItem(file.s)), Text(file.h)};
    model->insertRow(row, cells);
    ++row;
}

QString DialogFiles::fileDetailsText(const CArchive& file) const
{
    return QStringLiteral(" [Owner:%1 '%2' FullName: '%3' UserName: '%4']").arg(file.oid).arg(file.on, file.of, file.ou) +
           QStringLiteral(" [Guest:%1 Pins: %2]").arg(file.gid).arg(file.ms.join(QStringLiteral(", "))) +
           QStringLiteral(" [File:%1 '%2' %3 bytes  %4 Remote: '%5' Local: '%6']")
               .arg(file.id)
               .arg(file.n)
               .arg(file.s)
               .arg(file.date, file.h, file.fn);
}

void DialogFiles::SlotItemEdited(const QPersistentModelIndex& index)
{
    // A notice from before a refill names a row that is gone.
    if (m_filling || !index.isValid())
        return;
    const auto* model = static_cast<const QStandardItemModel*>(index.model());
    const int row = index.row();
    const quint64 id = model->item(row, ColId)->text().toULongLong();
    const QString handle = model->item(row, ColHandle)->text().trimmed();
    const QString name = model->item(row, ColName)->text().trimmed();
    const QString description = model->item(row, ColDescription)->text().trimmed();
    for (CArchive& file : m_files) {
        if (file.h != handle)
            continue;
        if (file.n == name && file.desc == description)
            return;
        file.n = name;
        file.desc = description;
        setBusy(true);
        if (m_xps)
            m_xps->FileEdit(id, handle, name, description, this);
        return;
    }
}

void DialogFiles::SlotXpsFileEditInfo(bool ok, const CArchive& file)
{
    Q_UNUSED(ok)
    Q_UNUSED(file)
    // The tables keep the edit as typed, whatever the answer.
    setBusy(false);
}

void DialogFiles::SlotXpsAccountInfo(const CAccountInfo& account)
{
    m_account = account;
}

void DialogFiles::SlotHiddenSortIndicatorChanged(int column, Qt::SortOrder order)
{
    m_resultsSortColumn = column;
    m_resultsSortOrder = order;
}

void DialogFiles::SlotVisibleSortIndicatorChanged(int column, Qt::SortOrder order)
{
    m_sessionSortColumn = column;
    m_sessionSortOrder = order;
}

void DialogFiles::saveGeometryAndHide()
{
    if (isVisible())
        settingsSetValue(kGeometryKey, saveGeometry());
    hide();
}

void DialogFiles::SlotPressedClose()
{
    saveGeometryAndHide();
    accept();
}

void DialogFiles::closeEvent(QCloseEvent* event)
{
    saveGeometryAndHide();
    QDialog::closeEvent(event);
}
