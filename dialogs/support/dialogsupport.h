#pragma once

#include "server/caccountinfo.h"

#include <QDialog>
#include <QHash>
#include <QPixmap>

#include <memory>

class KxProgressBar;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class UploadWatch;
class Xps;

// The support request form: the kind of request, an e-mail address, a subject and details, and
// optionally the client log and a screenshot of the main display, uploaded as support files before
// the request goes out with their remote names. One per run, made hidden by the main window.
class DialogSupport : public QDialog
{
    Q_OBJECT

public:
    static constexpr double kPreviewScale = 0.3;
    static constexpr int kRetakeDelayMs = 1500;

    explicit DialogSupport(QWidget* parent = nullptr);
    ~DialogSupport() override;

    void showDialog(QWidget* mainWindow);
    void updateAccountDetails();
    static bool isValidEmail(const QString& text);
    void submitWhenReady();

    QPixmap screenshot() const { return m_screenshot; }
    QWidget* previewWindow() const { return m_preview; }
    KxProgressBar* logProgress() const { return m_logProgress; }
    KxProgressBar* screenshotProgress() const { return m_screenshotProgress; }

signals:
    void SignalOpenPacketCapture();

public slots:
    void SlotXpsAccountInfo(const CAccountInfo& account);

private slots:
    void SlotSubmit();
    void SlotXpsSupportRequest(bool success, const QString& text);
    void SlotEmailTextChanged(const QString& text);
    void SlotLogsUploadComplete(bool ok, const QString& remote, const QString& local, bool upload);
    void SlotScreenShotUploadComplete(bool ok, const QString& remote, const QString& local, bool upload);
    void SlotUploadLogsToggled(bool on);
    void SlotUploadScreenShotToggled(bool on);
    void SlotPreviewScreenShot();
    void SlotRetakeScreenShot();
    void SlotGrabScreenShot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    void TakeScreenShot();
    bool AsksForEmail() const;
    void UploadCompleted(QString* remoteName, bool* pending, const QString& remote, const QString& local,
                         bool upload);

    Xps* m_xps;
    CAccountInfo m_account;
    QHash<int, QString> m_options;
    KxProgressBar* m_logProgress = nullptr;
    KxProgressBar* m_screenshotProgress = nullptr;
    std::unique_ptr<UploadWatch> m_logWatch;
    std::unique_ptr<UploadWatch> m_screenshotWatch;
    QPixmap m_screenshot;
    QPushButton* m_btnPreview = nullptr;
    QPushButton* m_btnRetake = nullptr;
    QWidget* m_preview = nullptr;
    QLabel* m_previewLabel = nullptr;
    QString m_logName;
    QString m_screenshotName;
    // Uploads of the running submission whose end has not been heard yet.
    bool m_logPending = false;
    bool m_screenshotPending = false;
    bool m_submitting = false;
    bool m_awaitingReply = false;

    // The form.
    QLabel* lblLogo = nullptr;
    QLabel* lblVersion = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLabel* lblAccountType = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QLineEdit* textSubject = nullptr;
    QLabel* label_2 = nullptr;
    QPlainTextEdit* textDetails = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* m_typeLabel = nullptr;
    QLineEdit* textEmail = nullptr;
    QComboBox* actionType = nullptr;
    QWidget* widgetUploadLogs = nullptr;
    QCheckBox* chkUploadLogs = nullptr;
    QWidget* widgetUploadScreenShot = nullptr;
    QCheckBox* chkUploadScreenShot = nullptr;
    QPushButton* buttonSubmit = nullptr;
    QLabel* lblUrl = nullptr;
    QLabel* lblCopyRight = nullptr;
    QPushButton* btnCaptureDialog = nullptr;
    QPushButton* btnOk = nullptr;
};
