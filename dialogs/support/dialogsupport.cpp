#include "dialogs/support/dialogsupport.h"

#include "dialogs/support/supporttexts.h"
#include "dialogs/uploadwatch.h"

#include "core/desktop/screengrab.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "panels/kxprogressbar.h"
#include "prefs/skin.h"
#include "server/xps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kPreviewGap = 15;
const QString kGrayBorder = QStringLiteral("QLineEdit {border: 1px solid gray;} ");
const QString kRedBorder = QStringLiteral("QLineEdit {border: 1px solid red;} ");

} // namespace

DialogSupport::DialogSupport(QWidget* parent)
    : QDialog(parent)
    , m_xps(Xps::Instance())
{
    if (m_xps)
        m_account = m_xps->GetAccount();
    m_logProgress = new KxProgressBar(this);
    m_screenshotProgress = new KxProgressBar(this);
    m_logWatch = std::make_unique<UploadWatch>(m_logProgress, [this] {
        QMetaObject::invokeMethod(this, [this] { SlotLogsUploadComplete(false, QString(), QString(), true); },
                                  Qt::QueuedConnection);
    });
    m_screenshotWatch = std::make_unique<UploadWatch>(m_screenshotProgress, [this] {
        QMetaObject::invokeMethod(this, [this] { SlotScreenShotUploadComplete(false, QString(), QString(), true); },
                                  Qt::QueuedConnection);
    });
    BuildForm();
    updateAccountDetails();

    if (m_xps) {
        connect(m_xps, &Xps::SignalXpsAccountInfo, this, &DialogSupport::SlotXpsAccountInfo, Qt::QueuedConnection);
        connect(m_xps, &Xps::SignalXpsSupportRequest, this, &DialogSupport::SlotXpsSupportRequest,
                Qt::QueuedConnection);
    }
    connect(btnCaptureDialog, &QPushButton::clicked, this, &DialogSupport::SignalOpenPacketCapture,
            Qt::QueuedConnection);
    connect(buttonSubmit, &QPushButton::clicked, this, &DialogSupport::SlotSubmit, Qt::QueuedConnection);
    connect(textEmail, &QLineEdit::textChanged, this, &DialogSupport::SlotEmailTextChanged);
    connect(actionType, &QComboBox::currentTextChanged, this, &DialogSupport::SlotEmailTextChanged);
    connect(m_logProgress, &KxProgressBar::SignalFileComplete, this, &DialogSupport::SlotLogsUploadComplete,
            Qt::QueuedConnection);
    connect(m_screenshotProgress, &KxProgressBar::SignalFileComplete, this,
            &DialogSupport::SlotScreenShotUploadComplete, Qt::QueuedConnection);
    connect(m_btnPreview, &QPushButton::clicked, this, &DialogSupport::SlotPreviewScreenShot);
    connect(m_btnRetake, &QPushButton::clicked, this, &DialogSupport::SlotRetakeScreenShot);
    connect(chkUploadLogs, &QCheckBox::toggled, this, &DialogSupport::SlotUploadLogsToggled);
    connect(chkUploadScreenShot, &QCheckBox::toggled, this, &DialogSupport::SlotUploadScreenShotToggled);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    m_btnPreview->installEventFilter(this);
    m_logProgress->setEnabled(false);
    m_screenshotProgress->setEnabled(false);

    m_preview = new QWidget(this, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                      | Qt::CustomizeWindowHint);
    m_preview->setWindowTitle(tr("Screen Shot Preview"));
    auto* previewLayout = new QHBoxLayout(m_preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_previewLabel = new QLabel(m_preview);
    previewLayout->addWidget(m_previewLabel);
    m_preview->installEventFilter(this);

    if (Skin::AccountSkinKey() == QLatin1String("wrf"))
        groupBox_2->hide();
    hide();
}

DialogSupport::~DialogSupport() = default;

void DialogSupport::showDialog(QWidget* mainWindow)
{
    Q_UNUSED(mainWindow)
    TakeScreenShot();
    logRefreshInfo();
    m_logProgress->setEnabled(chkUploadLogs->isChecked());
    m_screenshotProgress->setEnabled(chkUploadScreenShot->isChecked());
    if (m_options.isEmpty() && m_xps) {
        m_options = m_xps->GetSupportOptions();
        QList<int> ids = m_options.keys();
        std::sort(ids.begin(), ids.end());
        for (const int id : qAsConst(ids))
            actionType->addItem(m_options.value(id), id);
    }
    setWindowFlags((windowFlags() | Qt::BypassGraphicsProxyWidget | Qt::WindowStaysOnTopHint)
                   & ~Qt::WindowContextHelpButtonHint);
    setModal(false);
    show();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    SlotEmailTextChanged(QString());
    raise();
}

void DialogSupport::TakeScreenShot()
{
    grabMainDisplay(&m_screenshot);
    const QSize size(int(m_screenshot.width() * kPreviewScale), int(m_screenshot.height() * kPreviewScale));
    m_preview->setFixedSize(size);
    m_previewLabel->setPixmap(m_screenshot.isNull() ? QPixmap()
                                                    : m_screenshot.scaled(size, Qt::IgnoreAspectRatio,
                                                                          Qt::FastTransformation));
}

void DialogSupport::SlotGrabScreenShot()
{
    TakeScreenShot();
    show();
}

void DialogSupport::SlotRetakeScreenShot()
{
    hide();
    QTimer::singleShot(kRetakeDelayMs, this, &DialogSupport::SlotGrabScreenShot);
}

void DialogSupport::SlotPreviewScreenShot()
{
    if (m_preview->isVisible())
        return;
    const QPoint cursor = QCursor::pos();
    m_preview->move(cursor.x() - m_preview->width() - kPreviewGap, cursor.y() - m_preview->height() / 2);
    m_preview->show();
}

bool DialogSupport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_preview) {
        if ((event->type() == QEvent::ActivationChange && !m_preview->isActiveWindow())
            || event->type() == QEvent::MouseButtonPress)
            m_preview->hide();
    } else if (watched == m_btnPreview && event->type() == QEvent::HoverLeave) {
        m_preview->hide();
    }
    return QDialog::eventFilter(watched, event);
}

void DialogSupport::SlotUploadLogsToggled(bool on)
{
    m_logProgress->setEnabled(on);
}

void DialogSupport::SlotUploadScreenShotToggled(bool on)
{
    m_screenshotProgress->setEnabled(on);
}

bool DialogSupport::isValidEmail(const QString& text)
{
    if (text.isEmpty())
        return false;
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return address.match(text).hasMatch();
}

bool DialogSupport::AsksForEmail() const
{
    return actionType->currentText().contains(QLatin1String("email"), Qt::CaseInsensitive);
}

void DialogSupport::SlotEmailTextChanged(const QString& text)
{
    Q_UNUSED(text)
    const bool bad = AsksForEmail() && !isValidEmail(textEmail->text());
    textEmail->setStyleSheet(bad ? kRedBorder : kGrayBorder);
}

void DialogSupport::SlotSubmit()
{
    if (m_submitting)
        return;
    if (AsksForEmail() && !isValidEmail(textEmail->text())) {
        QMessageBox* box = showMessageBoxWithLogo(tr("Invalid Email Address"),
                                                  tr("Please enter a valid email address before submitting the "
                                                     "support request."),
                                                  this, false, QMessageBox::Warning, QMessageBox::Ok, true);
        box->exec();
        dialogParentRemove(box);
        return;
    }
    // Nothing said is nothing to answer: thanking for it would tell the user it went somewhere.
    if (textSubject->text().trimmed().isEmpty() && textDetails->toPlainText().trimmed().isEmpty()) {
        QMessageBox* box = showMessageBoxWithLogo(tr("Empty Request"),
                                                  tr("Please give a subject or details of your request before "
                                                     "submitting it."),
                                                  this, false, QMessageBox::Warning, QMessageBox::Ok, true);
        box->exec();
        dialogParentRemove(box);
        return;
    }
    m_logName.clear();
    m_screenshotName.clear();
    buttonSubmit->setEnabled(false);
    m_submitting = true;
    const QString description = QStringLiteral("Support Request: ") + textSubject->text().trimmed();
    m_logPending = chkUploadLogs->isChecked();
    m_screenshotPending = chkUploadScreenShot->isChecked();
    if (m_logPending) {
        LogWindow* log = LogWindow::Instance();
        if (!log || KX::Failed(log->UploadLogs(QStringLiteral("Support"), QStringLiteral("logs.txt"), description,
                                               m_logWatch.get())))
            m_logPending = false;
    }
    if (m_screenshotPending) {
        m_screenshotWatch->StartTransfer(tr("Uploading screen shot"), QString(), true, nullptr);
        if (!m_xps || KX::Failed(m_xps->SupportUpload(QStringLiteral("screenshot.png"), QStringLiteral("ScreenShot"),
                                                      description, m_screenshot, m_screenshotWatch.get())))
            m_screenshotPending = false;
    }
    submitWhenReady();
}

void DialogSupport::UploadCompleted(QString* remoteName, bool* pending, const QString& remote, const QString& local,
                                    bool upload)
{
    // Only an upload of the running submission counts, and only once.
    if (!m_submitting || !*pending)
        return;
    *remoteName = remote;
    *pending = false;
    if (upload) {
        if (!local.isEmpty() && QFile::exists(local))
            QFile::remove(local);
        submitWhenReady();
    }
    SlotEmailTextChanged(QString());
}

void DialogSupport::SlotLogsUploadComplete(bool ok, const QString& remote, const QString& local, bool upload)
{
    Q_UNUSED(ok)
    UploadCompleted(&m_logName, &m_logPending, remote, local, upload);
}

void DialogSupport::SlotScreenShotUploadComplete(bool ok, const QString& remote, const QString& local, bool upload)
{
    Q_UNUSED(ok)
    UploadCompleted(&m_screenshotName, &m_screenshotPending, remote, local, upload);
}

void DialogSupport::submitWhenReady()
{
    // Every upload this submission started has ended, in whichever order, before the one request.
    if (!m_submitting || m_logPending || m_screenshotPending)
        return;
    m_submitting = false;
    m_awaitingReply = true;
    if (m_xps) {
        m_xps->SupportRequest(actionType->currentData().toInt(), textEmail->text(), textSubject->text(),
                              textDetails->toPlainText(), chkUploadLogs->isChecked(),
                              chkUploadScreenShot->isChecked(), m_logName, m_screenshotName);
    }
    hide();
    textSubject->clear();
    textDetails->clear();
    m_logProgress->SetValue(0);
    m_screenshotProgress->SetValue(0);
    chkUploadLogs->setChecked(false);
    chkUploadScreenShot->setChecked(false);
}

void DialogSupport::SlotXpsSupportRequest(bool success, const QString& text)
{
    Q_UNUSED(text)
    if (!m_awaitingReply)
        return;
    m_awaitingReply = false;
    buttonSubmit->setEnabled(true);
    if (success) {
        openInfoDialog(QStringLiteral("PZ5"),
                       AsksForEmail() ? tr("Thank you for your support request.")
                                      : tr("Thank you. We appreciate your feedback!"),
                       nullptr);
    } else {
        openErrorDialog(QStringLiteral("E2010500: ") + tr("Error submitting request. Please try again"), nullptr);
    }
}

void DialogSupport::SlotXpsAccountInfo(const CAccountInfo& account)
{
    m_account = account;
    const QString description = m_account.validated ? accountTypeText(m_account) : QString();
    updateAccountDetails();
    lblAccountType->setText(description);
    lblAccountType->setToolTip(description);
    textEmail->setText(m_account.eMail);
}

void DialogSupport::updateAccountDetails()
{
    RetranslateForm();
    // The account line is told in the language in force.
    if (m_account.validated) {
        lblAccountType->setText(accountTypeText(m_account));
        lblAccountType->setToolTip(lblAccountType->text());
    }
    lblUrl->setText(supportLinkText());
    lblVersion->setText(versionLineText());
}
