#include "panels/kxprogressbar.h"

#include "ui_kxprogressbar.h"

#include "core/desktop/fileutils.h"
#include "core/services/dialoghelpers.h"
#include "core/services/servicelinks.h"
#include "server/xps.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

using namespace KX;

namespace {

constexpr int kPercent = 100;
// The caption's share of the screen: the bar and the buttons keep the rest.
constexpr int kCaptionScreenPercent = 40;
// Transfer windows stacked one below the other at most (the owners run two at once).
constexpr int kMaxStacked = 8;

} // namespace

KxProgressBar::KxProgressBar(QDialog* owner)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_form(std::make_unique<Ui::KxProgressBarClass>())
    , m_owner(owner)
{
    m_form->setupUi(this);
    m_form->barProgress->setRange(0, kPercent);
    if (m_owner) {
        m_form->btnOK->hide();
        m_form->btnOpen->hide();
        m_form->lblInfo->hide();
        m_form->barProgress->setValue(0);
    } else {
        hide();
    }
    m_form->btnOpen->hide();
}

KxProgressBar::~KxProgressBar() = default;

// The buttons follow a language switch; the information and the title are the transfer's own.
void KxProgressBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->btnCancel->setText(QCoreApplication::translate("KxProgressBarClass", "Stop"));
        m_form->btnOpen->setText(QCoreApplication::translate("KxProgressBarClass", "Open File"));
        m_form->btnOK->setText(QCoreApplication::translate("KxProgressBarClass", "OK"));
    }
    QWidget::changeEvent(event);
}

void KxProgressBar::InstallAsProgressWindow()
{
    updateServiceLinks([](ServiceLinks& links) {
        links.newProgressWindow = []() -> IProgressWindow* { return new KxProgressBar(nullptr); };
    });
}

void KxProgressBar::StartTransfer(const QString& info, const QString& localPath, bool upload, QWidget* parent)
{
    m_localPath = localPath;
    m_upload = upload;
    SetCaption(info);
    m_expectedSize = m_transferred = m_reportedSize = 0;
    m_percent = 0;
    m_cancelled = m_complete = m_ended = m_awaitingConfirmation = false;
    m_remoteName.clear();
    m_replyText.clear();
    ProgressUpdate(0);
    m_form->btnCancel->setEnabled(true);
    m_form->btnOpen->setEnabled(false);
    m_form->btnOpen->setVisible(!upload);
    m_form->btnOK->setEnabled(false);
    ShowOver(parent);
}

QRect KxProgressBar::AvailableArea() const
{
    QScreen* screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A file's name can be any length: the caption shows as much of it as fits (its middle elided, so
// the extension stays) and tells the whole name as its tip. The window takes the size of this
// caption, not of the longest one it ever showed.
void KxProgressBar::SetCaption(const QString& info)
{
    const QRect area = AvailableArea();
    const int room = area.isValid() ? area.width() * kCaptionScreenPercent / kPercent
                                    : m_form->lblInfo->fontMetrics().averageCharWidth() * 60;
    const QString shown = m_form->lblInfo->fontMetrics().elidedText(info, Qt::ElideMiddle, room);
    m_form->lblInfo->setText(shown);
    m_form->lblInfo->setToolTip(shown == info ? QString() : info);
    if (!m_owner)
        adjustSize();
}

// Transfers can run side by side, each in a window of its own: a window that would cover another
// one showing goes below it, so both ends stay in sight.
void KxProgressBar::KeepApart()
{
    if (!isWindow())
        return;
    for (int moves = 0; moves < kMaxStacked; ++moves) {
        const KxProgressBar* covered = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* other = qobject_cast<KxProgressBar*>(widget);
            if (other && other != this && other->isVisible() && other->frameGeometry().intersects(frameGeometry()))
                covered = other;
        }
        if (!covered)
            return;
        move(x(), y() + covered->frameGeometry().bottom() + 1 - frameGeometry().top());
    }
}

void KxProgressBar::KeepOnScreen()
{
    const QRect area = AvailableArea();
    if (!area.isValid() || !isWindow())
        return;
    QRect frame = frameGeometry();
    if (area.contains(frame))
        return;
    if (frame.width() > area.width())
        resize(qMax(minimumWidth(), width() - (frame.width() - area.width())), height());
    frame = frameGeometry();
    const int x = qBound(area.left(), frame.left(), qMax(area.left(), area.right() + 1 - frame.width()));
    const int y = qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() + 1 - frame.height()));
    move(x, y);
}

void KxProgressBar::ShowOver(QWidget* parent)
{
    if (parent && parent != parentWidget()) {
        Qt::WindowFlags flags = windowFlags();
        if (windowModality() == Qt::ApplicationModal)
            flags |= Qt::WindowStaysOnTopHint;
        setParent(parent, flags);
    }
    show();
    KeepApart();
    KeepOnScreen();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void KxProgressBar::SetValue(int value)
{
    m_form->barProgress->setValue(value);
}

bool KxProgressBar::IsRunning() const
{
    const int value = m_form->barProgress->value();
    return value >= 1 && value < kPercent;
}

QString KxProgressBar::DoneWord() const
{
    return m_upload ? tr("Uploaded") : tr("Downloaded");
}

void KxProgressBar::ProgressStart(qint64 size, const QString&, const QString& remoteName)
{
    m_expectedSize = size;
    m_remoteName = remoteName;
}

void KxProgressBar::ProgressSize(qint64 size)
{
    m_reportedSize = size;
    ProgressUpdate(0);
}

void KxProgressBar::ProgressMessage(const QString& text)
{
    m_replyText = text;
    ProgressUpdate(0);
}

// Progress shows once a size is known: the file's for an upload, the reply's for a download. A
// transfer completes with all its bytes, or more, and the server's "ok".
bool KxProgressBar::ProgressUpdate(qint64 bytes)
{
    if (m_cancelled)
        return false;
    m_transferred += bytes;
    if (m_reportedSize <= 0 && m_expectedSize <= 0 && m_transferred != 0)
        return true;
    if (m_expectedSize > 0) {
        m_percent = int(qMin<qint64>(kPercent, m_transferred * kPercent / m_expectedSize));
        if (m_transferred >= m_expectedSize) {
            if (!m_replyText.contains(QLatin1String(kOkReply)))
                return true;
            if (!m_ended) {
                m_form->btnCancel->setEnabled(false);
                m_form->btnOpen->setEnabled(true);
                m_form->btnOK->setEnabled(true);
                FinishTransfer(true);
            }
        }
    }
    m_form->barProgress->setValue(m_percent);
    setWindowTitle(QStringLiteral("%1% %2").arg(m_percent).arg(DoneWord()));
    return true;
}

// Once per transfer. A successful upload waits for the server to take its confirmation; a failed
// one is told to the server and the owner at once, so a later answer cannot turn it into success.
void KxProgressBar::FinishTransfer(bool ok)
{
    if (m_ended)
        return;
    m_ended = true;
    if (!m_upload) {
        m_complete = ok;
        emit SignalFileComplete(ok, m_remoteName, m_localPath, false);
        return;
    }
    Xps* xps = Xps::Instance();
    const bool sent = !m_remoteName.isEmpty() && xps && Succeeded(xps->FileUploadSuccess(m_remoteName, ok, this));
    if (ok && sent) {
        m_awaitingConfirmation = true;
        return;
    }
    emit SignalFileComplete(false, m_remoteName, m_localPath, true);
}

void KxProgressBar::SlotXpsUploadFileSuccess(bool ok, const CProgressInfo& info)
{
    if (!m_awaitingConfirmation || info.handle != m_remoteName)
        return;
    m_awaitingConfirmation = false;
    m_complete = ok;
    emit SignalFileComplete(ok, m_remoteName, m_localPath, true);
}

void KxProgressBar::ProgressFinished(int result)
{
    if (result <= 0) {
        close();
        return;
    }
    if (m_ended)
        return;
    on_btnCancel_clicked();
    const QString title = m_upload ? tr("Upload Failed") : tr("Download Failed");
    setWindowTitle(title);
    // A reason in words (the service refusing the file before it was sent) is told with it; a
    // file server's reply is markup and says nothing more.
    const QString reason = m_replyText.trimmed();
    const bool told = !reason.isEmpty() && !reason.startsWith(QLatin1Char('<'));
    // Shown, not waited for: the transfer ended on a network event, and the next one goes on.
    openErrorDialog(QStringLiteral("E3010706: ") + title + (told ? QStringLiteral(": ") + reason : QString()), this);
}

void KxProgressBar::on_btnCancel_clicked()
{
    if (m_complete || m_ended)
        return;
    m_form->btnCancel->setEnabled(false);
    m_form->btnOK->setEnabled(true);
    m_cancelled = true;
    FinishTransfer(false);
    m_stopping = true;
    close();
    m_stopping = false;
}

void KxProgressBar::on_btnOpen_clicked()
{
    shellOpen(m_localPath);
    close();
}

void KxProgressBar::on_btnOK_clicked()
{
    close();
}

// Closing a running transfer stops it; closing one whose end is reported changes nothing.
void KxProgressBar::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_complete && !m_ended && !m_stopping)
        on_btnCancel_clicked();
}
