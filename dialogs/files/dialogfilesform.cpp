#include "dialogs/files/dialogfiles.h"

#include "core/desktop/pictures.h"

#include "dialogs/formwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kFilesFormWidth = 577;
constexpr int kFilesFormHeight = 529;
constexpr int kLocationMaxWidth = 300;
constexpr int kDateMaxWidth = 110;
constexpr int kMoveButtonMaxWidth = 50;
constexpr int kFilesSpacerWidth = 40;
constexpr int kFilesSpacerHeight = 20;
const QColor kNoticeColour(255, 0, 0);
const QColor kNoticeDisabledColour(106, 104, 100);

QSpacerItem* Spacer(QSizePolicy::Policy horizontal = QSizePolicy::Expanding)
{
    return new QSpacerItem(kFilesSpacerWidth, kFilesSpacerHeight, horizontal, QSizePolicy::Minimum);
}

QDateEdit* DateEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QDateEdit(parent), name);
    edit->setCalendarPopup(true);
    edit->setAccelerated(true);
    // A short numeric form fits the narrow field in every language.
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setMaximumWidth(kDateMaxWidth);
    return edit;
}

QTableView* Table(QWidget* parent, const char* name)
{
    auto* table = Named(new QTableView(parent), name);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    return table;
}

} // namespace

void DialogFiles::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogFilesClass"));
    resize(kFilesFormWidth, kFilesFormHeight);
    setSizeGripEnabled(true);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    Form& f = m_form;
    auto* layout = new QVBoxLayout(this);

    f.grpSearch = Named(new QGroupBox(this), "grpSearch");
    auto* search = new QHBoxLayout(f.grpSearch);
    f.lblShowArchived = Named(new QLabel(f.grpSearch), "lblShowArchived");
    f.cmbShowArchived = Named(new QComboBox(f.grpSearch), "cmbShowArchived");
    f.cmbShowArchived->setMaximumWidth(kLocationMaxWidth);
    f.lblShowArchived->setBuddy(f.cmbShowArchived);
    search->addWidget(f.lblShowArchived);
    search->addWidget(f.cmbShowArchived);
    search->addItem(Spacer());
    auto* dates = new QGridLayout;
    f.lblFromDate = Named(new QLabel(f.grpSearch), "lblFromDate");
    f.editShowFrom = DateEdit(f.grpSearch, "editShowFrom");
    f.chkUseDates = Named(new QCheckBox(f.grpSearch), "chkUseDates");
    f.lblToDate = Named(new QLabel(f.grpSearch), "lblToDate");
    f.editShowTo = DateEdit(f.grpSearch, "editShowTo");
    f.btnFind = Named(new QPushButton(f.grpSearch), "btnFind");
    f.lblFromDate->setBuddy(f.editShowFrom);
    f.lblToDate->setBuddy(f.editShowTo);
    dates->addWidget(f.lblFromDate, 0, 0);
    dates->addWidget(f.editShowFrom, 0, 1);
    dates->addWidget(f.chkUseDates, 0, 2);
    dates->addWidget(f.lblToDate, 1, 0);
    dates->addWidget(f.editShowTo, 1, 1);
    dates->addWidget(f.btnFind, 1, 2);
    search->addLayout(dates);
    layout->addWidget(f.grpSearch);

    f.grpResultList = Named(new QWidget(this), "grpResultList");
    auto* results = new QVBoxLayout(f.grpResultList);
    results->setContentsMargins(0, 0, 0, 0);
    auto* sessionRow = new QHBoxLayout;
    f.lblSession = Named(new QLabel(f.grpResultList), "lblSession");
    f.cmbSession = Named(new QComboBox(f.grpResultList), "cmbSession");
    f.lblSession->setBuddy(f.cmbSession);
    sessionRow->addWidget(f.lblSession);
    sessionRow->addWidget(f.cmbSession);
    sessionRow->addItem(Spacer());
    results->addLayout(sessionRow);
    auto* tables = new QHBoxLayout;
    f.groupHidden = Named(new QGroupBox(f.grpResultList), "groupHidden");
    f.tableHidden = Table(f.groupHidden, "tableHidden");
    (new QVBoxLayout(f.groupHidden))->addWidget(f.tableHidden);
    auto* moves = new QVBoxLayout;
    f.btnToVisible = Named(new QPushButton(f.grpResultList), "btnToVisible");
    f.btnToHidden = Named(new QPushButton(f.grpResultList), "btnToHidden");
    f.btnToVisible->setMaximumWidth(kMoveButtonMaxWidth);
    f.btnToHidden->setMaximumWidth(kMoveButtonMaxWidth);
    moves->addWidget(f.btnToVisible);
    moves->addWidget(f.btnToHidden);
    f.groupVisible = Named(new QGroupBox(f.grpResultList), "groupVisible");
    f.tableVisible = Table(f.groupVisible, "tableVisible");
    (new QVBoxLayout(f.groupVisible))->addWidget(f.tableVisible);
    tables->addWidget(f.groupHidden);
    tables->addLayout(moves);
    tables->addWidget(f.groupVisible);
    results->addLayout(tables);
    layout->addWidget(f.grpResultList, 1);

    auto* options = new QHBoxLayout;
    f.chkArchiveDownload = Named(new QCheckBox(this), "chkArchiveDownload");
    f.chkArchiveDownload->setChecked(true);
    f.chkDisableDelete = Named(new QCheckBox(this), "chkDisableDelete");
    f.chkDisableDelete->setChecked(true);
    f.lblOutOfSync = Named(new QLabel(this), "lblOutOfSync");
    QPalette notice = f.lblOutOfSync->palette();
    notice.setColor(QPalette::Active, QPalette::WindowText, kNoticeColour);
    notice.setColor(QPalette::Inactive, QPalette::WindowText, kNoticeColour);
    notice.setColor(QPalette::Disabled, QPalette::WindowText, kNoticeDisabledColour);
    f.lblOutOfSync->setPalette(notice);
    options->addWidget(f.chkArchiveDownload);
    options->addWidget(f.chkDisableDelete);
    options->addItem(Spacer());
    options->addWidget(f.lblOutOfSync);
    layout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    f.btnDownload = Named(new QPushButton(this), "btnDownload");
    f.btnArchive = Named(new QPushButton(this), "btnArchive");
    f.btnDelete = Named(new QPushButton(this), "btnDelete");
    f.btnUpload = Named(new QPushButton(this), "btnUpload");
    f.btnRefresh = Named(new QPushButton(this), "btnRefresh");
    f.btnClose = Named(new QPushButton(this), "btnClose");
    buttons->addWidget(f.btnDownload);
    buttons->addWidget(f.btnArchive);
    buttons->addWidget(f.btnDelete);
    buttons->addItem(Spacer());
    buttons->addWidget(f.btnUpload);
    buttons->addItem(Spacer());
    buttons->addWidget(f.btnRefresh);
    buttons->addWidget(f.btnClose);
    layout->addLayout(buttons);

    for (QPushButton* button : {f.btnDownload, f.btnArchive, f.btnDelete, f.btnUpload, f.btnRefresh, f.btnClose,
                                f.btnFind, f.btnToVisible, f.btnToHidden})
        button->setAutoDefault(false);
    const QList<QWidget*> tabOrder = {f.cmbShowArchived, f.editShowFrom, f.editShowTo, f.chkUseDates, f.btnFind,
                                      f.cmbSession, f.tableHidden, f.btnToVisible, f.tableVisible, f.btnToHidden,
                                      f.btnDownload, f.btnArchive, f.btnDelete, f.btnUpload};
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

void DialogFiles::retranslateUi()
{
    Form& f = m_form;
    setWindowTitle(tr("File Manager"));
    f.grpSearch->setTitle(tr("    Search Criteria    "));
    f.lblShowArchived->setText(tr("File Location"));
    // Refilling the list returns it to "Current Files"; its signals put the criteria out of step.
    f.cmbShowArchived->clear();
    f.cmbShowArchived->addItems(
        {tr("Current Files"), tr("All Files (Current and Archived Files)"), tr("Archived Files")});
    f.lblFromDate->setText(tr("From Date"));
    f.lblToDate->setText(tr("To Date"));
    f.btnFind->setText(tr("Search Now"));
    f.chkUseDates->setText(tr("Use Date Range"));
    f.lblSession->setText(tr("View For"));
    f.cmbSession->clear();
    // Never shown (the box stays hidden): the first entry stands before the sessions' indexes.
    f.cmbSession->addItem(QStringLiteral("-"));
    f.groupHidden->setTitle(tr("File Search Results"));
    f.btnToVisible->setText(QStringLiteral(">>"));
    f.btnToHidden->setText(QStringLiteral("<<"));
    f.groupVisible->setTitle(tr("Files Available for Download in 'Session'"));
    f.chkArchiveDownload->setText(tr("Auto Archive on Download"));
    f.chkDisableDelete->setText(tr("Disable Delete"));
    f.lblOutOfSync->setText(tr("Search Criteria Changed. Click \"Search Now\""));
    f.btnDownload->setText(tr("Download"));
    f.btnDownload->setToolTip(tr("Download Selected Files"));
    f.btnDelete->setText(tr("Delete"));
    f.btnDelete->setToolTip(tr("Delete Selected Files"));
    f.btnUpload->setText(tr("Upload..."));
    f.btnUpload->setToolTip(tr("Select File to Upload..."));
    f.btnRefresh->setText(tr("Refresh"));
    f.btnClose->setText(tr("Close"));
    updateArchiveButtonText();
    setHeaders(m_resultsModel);
    setHeaders(m_sessionModel);
}

void DialogFiles::setHeaders(QStandardItemModel* model)
{
    model->setHorizontalHeaderLabels({QStringLiteral("id"), tr("Date"), tr("Name"), tr("Description"),
                                      tr("Uploaded By"), tr("EMail"), tr("Filename"), tr("File Size"),
                                      QStringLiteral("Handle")});
}

void DialogFiles::updateArchiveButtonText()
{
    // After a search of archived files the button brings them back.
    const bool restore = m_lastLocation == ArchivedFiles;
    m_form.btnArchive->setText(restore ? tr("Restore") : tr("Archive"));
    m_form.btnArchive->setToolTip(restore ? tr("Restore Selected Files from Archive") : tr("Archive Selected Files"));
}
