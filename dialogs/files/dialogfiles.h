#pragma once

#include "server/caccountinfo.h"
#include "server/carchive.h"
#include "server/cplannedsession.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>

#include <memory>

class KxProgressBar;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class UploadWatch;
class Xps;
struct CProgressInfo;

// "File Manager": the files the service keeps for the signed-in account. The user searches them by
// location (current, archived or all) and an optional date range, edits names and descriptions in
// place, and deletes, archives, restores, uploads and downloads them. Modeless; the main window makes
// one and keeps it. Every reply reaches it because its requests name it as the requester.
class DialogFiles : public QDialog
{
    Q_OBJECT

public:
    // Locations of "File Location", in list order; the server takes the index as "&a=".
    enum Location { CurrentFiles = 0, AllFiles = 1, ArchivedFiles = 2 };
    enum Column { ColId, ColDate, ColName, ColDescription, ColUploadedBy, ColEmail, ColFileName, ColSize, ColHandle,
                  ColumnCount };

    struct Form
    {
        QGroupBox* grpSearch = nullptr;
        QLabel* lblShowArchived = nullptr;
        QComboBox* cmbShowArchived = nullptr;
        QLabel* lblFromDate = nullptr;
        QDateEdit* editShowFrom = nullptr;
        QLabel* lblToDate = nullptr;
        QDateEdit* editShowTo = nullptr;
        QPushButton* btnFind = nullptr;
        QCheckBox* chkUseDates = nullptr;
        QWidget* grpResultList = nullptr;
        QLabel* lblSession = nullptr;
        QComboBox* cmbSession = nullptr;
        QGroupBox* groupHidden = nullptr;
        QTableView* tableHidden = nullptr;
        QPushButton* btnToVisible = nullptr;
        QPushButton* btnToHidden = nullptr;
        QGroupBox* groupVisible = nullptr;
        QTableView* tableVisible = nullptr;
        QCheckBox* chkArchiveDownload = nullptr;
        QCheckBox* chkDisableDelete = nullptr;
        QLabel* lblOutOfSync = nullptr;
        QPushButton* btnDownload = nullptr;
        QPushButton* btnArchive = nullptr;
        QPushButton* btnDelete = nullptr;
        QPushButton* btnUpload = nullptr;
        QPushButton* btnRefresh = nullptr;
        QPushButton* btnClose = nullptr;
    };

    // The earliest date the service keeps files from.
    static const QDate kFirstDate;

    // `sessions` is the planned-sessions dock; its SignalUpdateSessions() refreshes the session row.
    explicit DialogFiles(QObject* sessions, QWidget* parent = nullptr);
    ~DialogFiles() override;

    void showForSession();
    void retranslateUi();

    const Form& form() const { return m_form; }
    QStandardItemModel* resultsModel() const { return m_resultsModel; }
    QStandardItemModel* sessionModel() const { return m_sessionModel; }
    KxProgressBar* progressWindow() const { return m_progress.get(); }
    KxProgressBar* uploadProgressWindow() const { return m_uploadProgress.get(); }
    const CArchiveList& files() const { return m_files; }
    bool IsDownloadIndexValid() const;

public slots:
    void SlotXpsAccountInfo(const CAccountInfo& account);
    void SlotXpsListMyFiles(bool ok, const CArchiveList& files);
    void SlotXpsFileEditInfo(bool ok, const CArchive& file);
    void SlotXpsFileDelete(bool ok, const CArchiveList& files);
    void SlotXpsFileArchive(bool ok, const CArchiveList& files);
    void SlotXpsDownloadFile(bool ok, const CProgressInfo& info);
    void SlotFileComplete(bool ok, const QString& remote, const QString& local, bool upload);
    void SlotLoadFiles();

private slots:
    void SlotSyncGuiState();
    void SlotPressedRefresh();
    void SlotPressedClose();
    void SlotUpdatePlannedSessions();
    void SlotSelectedMeeting(int index);
    void SlotItemEdited(const QPersistentModelIndex& index);
    void SlotVisibleSortIndicatorChanged(int column, Qt::SortOrder order);
    void SlotHiddenSortIndicatorChanged(int column, Qt::SortOrder order);
    void SlotPressedFileUpload();
    void SlotPressedFileArchive();
    void SlotPressedFileDelete();
    void SlotPressedDownloadFile();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void setUpTable(QTableView* view, QStandardItemModel* model);
    void setHeaders(QStandardItemModel* model);
    void updateArchiveButtonText();
    void setBusy(bool busy);
    void applyFileListReply(bool ok, const CArchiveList& files);
    void fillTables(const CArchiveList& files);
    void addFileRow(int& row, const CArchive& file, QStandardItemModel* model);
    void updateGroupTitles(int index);
    void connectEdits(bool on);
    void saveGeometryAndHide();
    QStringList selectedFileIds(QStandardItemModel* model, QTableView* view) const;
    QStringList selectedFiles();
    QString selectedSessionAccessCode() const;
    qint64 selectedSessionId() const;
    CArchive findFileById(quint64 id) const;
    void downloadNext();
    void finishDownloadRun();
    void endUpload();
    QString fileDetailsText(const CArchive& file) const;

    Form m_form;
    Xps* m_xps;
    QObject* m_sessions;
    CAccountInfo m_account;
    QStandardItemModel* m_resultsModel;
    QStandardItemModel* m_sessionModel;
    int m_sessionSortColumn = ColDate;
    Qt::SortOrder m_sessionSortOrder = Qt::DescendingOrder;
    int m_resultsSortColumn = ColDate;
    Qt::SortOrder m_resultsSortOrder = Qt::DescendingOrder;
    CArchiveList m_files;
    QList<CPlannedSession> m_plannedSessions;
    std::unique_ptr<KxProgressBar> m_progress;
    std::unique_ptr<KxProgressBar> m_uploadProgress;
    std::unique_ptr<UploadWatch> m_uploadWatch;
    QString m_lastUploadHandle;
    quint64 m_downloadFileId = 0;
    int m_lastLocation = -1;
    QDate m_lastFrom;
    QDate m_lastTo;
    bool m_lastUsedDates = false;
    bool m_searched = false;
    bool m_useDates = false;
    bool m_autoArchive = false;
    bool m_disableDelete = false;
    bool m_firstFill = true;
    bool m_filling = false;
    QStringList m_autoArchiveList;
    QStringList m_downloadQueue;
    int m_downloadIndex = -1;
};
