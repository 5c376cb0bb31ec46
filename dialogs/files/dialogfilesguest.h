#pragma once

#include "server/carchive.h"
#include "server/cplannedsession.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

class KxProgressBar;
class QComboBox;
class QCompleter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class SessionListDockWidget;
class UploadWatch;
class Xps;
struct CProgressInfo;

// "Guest File Manager": the files of a guest's planned sessions, those the guest uploaded apart from
// those offered for download, and the upload of a new file with a name and description into a
// chosen planned session. The planned sessions come from the planned-sessions dock.
class DialogFilesGuest : public QDialog
{
    Q_OBJECT

public:
    enum Column { ColId, ColDate, ColSession, ColName, ColDescription, ColUploadedBy, ColFileName, ColSize,
                  ColHandle, ColumnCount };

    struct Form
    {
        QGroupBox* grpUploaded = nullptr;
        QTableView* tableMine = nullptr;
        QPushButton* btnDownloadMine = nullptr;
        QGroupBox* grpUploadNewFile = nullptr;
        QLabel* lbl = nullptr;
        QComboBox* cmbSession = nullptr;
        QLabel* lblName = nullptr;
        QLineEdit* editName = nullptr;
        QLabel* lblDescription = nullptr;
        QLineEdit* editDescription = nullptr;
        QLabel* lblFile = nullptr;
        QLineEdit* editFilename = nullptr;
        QPushButton* btnBrowse = nullptr;
        QPushButton* btnUpload = nullptr;
        QGroupBox* grpFilesAvailable = nullptr;
        QTableView* tableOther = nullptr;
        QPushButton* btnDownloadOther = nullptr;
    };

    static constexpr int kNameMaxLength = 50;
    static constexpr int kDescriptionMaxLength = 255;

    explicit DialogFilesGuest(SessionListDockWidget* sessions, QWidget* parent = nullptr);
    ~DialogFilesGuest() override;

    void showDialog();
    void retranslateUi();

    const Form& form() const { return m_form; }
    QStandardItemModel* mineModel() const { return m_mineModel; }
    QStandardItemModel* otherModel() const { return m_otherModel; }
    KxProgressBar* progressWindow() const { return m_progress.get(); }
    KxProgressBar* uploadProgressWindow() const { return m_uploadProgress.get(); }
    // The planned sessions behind the destinations, in list order (the first destination is none).
    const QList<CPlannedSession>& plannedSessions() const { return m_plannedSessions; }
    // The id of the planned session chosen as the destination; 0 for none.
    quint64 chosenSessionId() const;

public slots:
    void SlotXpsFileVisibleTo(bool ok, const CArchiveList& files);
    void SlotXpsFileHiddenFrom(bool ok, const CArchiveList& files);
    void SlotXpsListMyFiles(bool ok, const CArchiveList& files);
    void SlotXpsFileDelete(bool ok, const CArchiveList& files);
    void SlotXpsFileArchive(bool ok, const CArchiveList& files);
    void SlotXpsUploadFileSuccess(bool ok, const CProgressInfo& info);
    void SlotXpsDownloadFile(bool ok, const CProgressInfo& info);
    void SlotLoadFiles();
    void SlotFileComplete(bool ok, const QString& remote, const QString& local, bool upload);

private slots:
    void SlotPressedFileUpload();
    void SlotPressedDownloadMine();
    void SlotPressedDownloadOther();
    void SlotUpdatePlannedSessions();
    void SlotPressedBrowse();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void setUpTable(QTableView* view, QStandardItemModel* model, bool mine);
    void setHeaders(QStandardItemModel* model);
    void fillTables(const CArchiveList& files);
    QString sessionNameOf(const CArchive& file) const;
    void startDownloads(QTableView* view, QStandardItemModel* model);
    void downloadNext();
    void endDownloads();
    void endUpload();

    Form m_form;
    SessionListDockWidget* m_sessions;
    Xps* m_xps;
    QStandardItemModel* m_mineModel;
    QStandardItemModel* m_otherModel;
    CArchiveList m_files;
    QList<CPlannedSession> m_plannedSessions;
    QCompleter* m_completer = nullptr;
    std::unique_ptr<KxProgressBar> m_progress;
    std::unique_ptr<KxProgressBar> m_uploadProgress;
    std::unique_ptr<UploadWatch> m_uploadWatch;
    QString m_lastUploadHandle;
    bool m_firstFill = true;
    // One download at a time, the next from the previous one's reply: rows as (id, handle, session).
    struct Download
    {
        CArchive file;
        QString sessionName;
    };
    QList<Download> m_downloads;
};
