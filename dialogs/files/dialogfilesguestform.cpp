#include "dialogs/files/dialogfilesguest.h"

#include "core/desktop/pictures.h"

#include "dialogs/formwidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kGuestFormWidth = 831;
constexpr int kGuestFormHeight = 509;
constexpr int kGuestFormSpacing = 6;
constexpr int kGuestFormMargin = 11;

template <typename L>
L* Spaced(L* layout, bool margins = true)
{
    layout->setSpacing(kGuestFormSpacing);
    if (margins)
        layout->setContentsMargins(kGuestFormMargin, kGuestFormMargin, kGuestFormMargin, kGuestFormMargin);
    else
        layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

void DialogFilesGuest::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogFilesGuestClass"));
    resize(kGuestFormWidth, kGuestFormHeight);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    Form& f = m_form;
    auto* layout = Spaced(new QVBoxLayout(this));
    auto* columns = Spaced(new QHBoxLayout, false);
    auto* left = Spaced(new QVBoxLayout, false);

    f.grpUploaded = Named(new QGroupBox(this), "grpUploaded");
    auto* uploaded = Spaced(new QVBoxLayout(f.grpUploaded));
    f.tableMine = Named(new QTableView(f.grpUploaded), "tableMine");
    f.btnDownloadMine = Named(new QPushButton(f.grpUploaded), "btnDownloadMine");
    f.grpUploadNewFile = Named(new QGroupBox(f.grpUploaded), "grpUploadNewFile");
    uploaded->addWidget(f.tableMine);
    uploaded->addWidget(f.btnDownloadMine);
    uploaded->addWidget(f.grpUploadNewFile);

    auto* upload = Spaced(new QVBoxLayout(f.grpUploadNewFile));
    auto* grid = Spaced(new QGridLayout, false);
    f.lbl = Named(new QLabel(f.grpUploadNewFile), "lbl");
    f.cmbSession = Named(new QComboBox(f.grpUploadNewFile), "cmbSession");
    f.lblName = Named(new QLabel(f.grpUploadNewFile), "lblName");
    f.editName = Named(new QLineEdit(f.grpUploadNewFile), "editName");
    f.editName->setMaxLength(kNameMaxLength);
    f.lblDescription = Named(new QLabel(f.grpUploadNewFile), "lblDescription");
    f.editDescription = Named(new QLineEdit(f.grpUploadNewFile), "editDescription");
    f.editDescription->setMaxLength(kDescriptionMaxLength);
    f.lblFile = Named(new QLabel(f.grpUploadNewFile), "lblFile");
    f.editFilename = Named(new QLineEdit(f.grpUploadNewFile), "editFilename");
    f.btnBrowse = Named(new QPushButton(f.grpUploadNewFile), "btnBrowse");
    f.btnBrowse->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* fileRow = Spaced(new QHBoxLayout, false);
    fileRow->addWidget(f.editFilename);
    fileRow->addWidget(f.btnBrowse);
    grid->addWidget(f.lbl, 0, 0);
    grid->addWidget(f.cmbSession, 0, 1);
    grid->addWidget(f.lblName, 1, 0);
    grid->addWidget(f.editName, 1, 1);
    grid->addWidget(f.lblDescription, 2, 0);
    grid->addWidget(f.editDescription, 2, 1);
    grid->addWidget(f.lblFile, 3, 0);
    grid->addLayout(fileRow, 3, 1);
    upload->addLayout(grid);
    f.btnUpload = Named(new QPushButton(f.grpUploadNewFile), "btnUpload");
    upload->addWidget(f.btnUpload);
    left->addWidget(f.grpUploaded);

    f.grpFilesAvailable = Named(new QGroupBox(this), "grpFilesAvailable");
    auto* available = Spaced(new QVBoxLayout(f.grpFilesAvailable));
    f.tableOther = Named(new QTableView(f.grpFilesAvailable), "tableOther");
    f.btnDownloadOther = Named(new QPushButton(f.grpFilesAvailable), "btnDownloadOther");
    available->addWidget(f.tableOther);
    available->addWidget(f.btnDownloadOther);

    columns->addLayout(left);
    columns->addWidget(f.grpFilesAvailable);
    layout->addLayout(columns);
    for (QPushButton* button : {f.btnDownloadMine, f.btnBrowse, f.btnUpload, f.btnDownloadOther})
        button->setAutoDefault(false);
}

void DialogFilesGuest::retranslateUi()
{
    Form& f = m_form;
    setWindowTitle(tr("Guest File Manager"));
    f.grpUploaded->setTitle(tr("    Files That I Uploaded    "));
    f.btnDownloadMine->setText(tr("Download My Selected Document"));
    f.grpUploadNewFile->setTitle(tr("    Upload New File    "));
    f.lbl->setText(tr("Destination"));
    f.lblName->setText(tr("Name"));
    f.lblDescription->setText(tr("Description"));
    f.lblFile->setText(tr("File"));
    f.btnBrowse->setText(tr("&Browse..."));
    f.btnUpload->setText(tr("Upload File Now"));
    f.grpFilesAvailable->setTitle(tr("    Files Available for Download    "));
    f.btnDownloadOther->setText(tr("Download Selected File"));
    setHeaders(m_mineModel);
    setHeaders(m_otherModel);
    if (f.cmbSession->count() > 0)
        f.cmbSession->setItemText(0, tr("Select..."));
}

void DialogFilesGuest::setHeaders(QStandardItemModel* model)
{
    model->setHorizontalHeaderLabels({QStringLiteral("id"), tr("Date"), tr("Session"), tr("Name"), tr("Description"),
                                      tr("Uploaded By"), tr("Filename"), tr("File Size"), QStringLiteral("Handle")});
}

void DialogFilesGuest::setUpTable(QTableView* view, QStandardItemModel* model, bool mine)
{
    model->setColumnCount(ColumnCount);
    setHeaders(model);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setWordWrap(false);
    view->setColumnHidden(ColId, true);
    view->setColumnHidden(ColHandle, true);
    // The user's own files need no uploader.
    view->setColumnHidden(ColUploadedBy, mine);
}
