/*
 * Shows an update's progress and turns the user's clicks into signals; the transfer and the
 * installation happen elsewhere. One button serves two phases, and m_ready says which: it starts
 * the download while false and the installation once true. SlotNewUpdate resets the window,
 * SlotProgress records the byte counts, and SlotReadyToInstall judges the result by those counts,
 * so the final progress must be reported before it is called. Cancelling, closing the window and
 * answering an error or notice box all end in Cancel.
 */
#include "dialogs/updater/updater.h"

#include "core/desktop/pictures.h"

#include "dialogs/dialoglinks.h"
#include "dialogs/updater/kxupdater.h"

#include "core/services/dialoghelpers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kUpdaterWidth = 336;
constexpr int kUpdaterHeight = 91;
constexpr int kUpdaterSpacing = 6;
constexpr int kUpdaterMargin = 9;
constexpr int kUpdaterSpacerWidth = 40;
constexpr int kUpdaterSpacerHeight = 20;
constexpr int kUpdaterPercent = 100;

} // namespace

updater::updater(QWidget* parent) : QWidget(parent, Qt::WindowStaysOnTopHint)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("updaterClass"));
    resize(kUpdaterWidth, kUpdaterHeight);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kUpdaterSpacing);
    layout->setContentsMargins(kUpdaterMargin, kUpdaterMargin, kUpdaterMargin, kUpdaterMargin);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblNewClient"));
    layout->addWidget(m_label);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("barDownloadProgress"));
    m_bar->setOrientation(Qt::Horizontal);
    m_bar->setRange(0, kUpdaterPercent);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    auto* row = new QHBoxLayout;
    row->setSpacing(kUpdaterSpacing);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacerItem(new QSpacerItem(kUpdaterSpacerWidth, kUpdaterSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btnDownloadCancel"));
    row->addWidget(m_cancel);
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("btnDownloadStart"));
    row->addWidget(m_start);
    layout->addLayout(row);
    retranslateUi();
    // Binds the on_<object name>_clicked slots to the buttons by name, so it must follow the
    // setObjectName calls. Renaming a button or its slot alone breaks the link without a compile
    // error, and an extra connect() would run the slot twice.
    QMetaObject::connectSlotsByName(this);
}

updater::~updater() = default;

// These starting texts are looked up under the context "updaterClass", whereas the later ones use
// tr() and so the class's own context. A translation needs both.
void updater::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("updaterClass", "0% Downloaded"));
    m_label->setText(QCoreApplication::translate("updaterClass", "na"));
    m_cancel->setText(QCoreApplication::translate("updaterClass", "&Cancel Download"));
    m_start->setText(QCoreApplication::translate("updaterClass", "&Start Download"));
}

void updater::SlotNewUpdate(bool autoStart)
{
    // Clears the counts of an earlier download, so that they cannot be taken for this one's.
    SlotProgress(0, 0);
    // Changing the parent or the window flags hides a widget, which is why show() comes after
    // both.
    setParent(nullptr, windowFlags() | Qt::Window);
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    m_ready = false;
    const KxUpdater* owner = KxUpdater::Instance();
    const bool required = owner && owner->isRequired();
    m_label->setText(required ? tr("A required update must be installed before you can continue.")
                              : tr("A new version of the client software is available for download."));
    m_start->setText(tr("&Start Download"));
    // An optional update waits here for the user's click. A required one goes on to start by
    // itself, even when autoStart is false.
    if (!autoStart && !required) {
        m_start->setEnabled(true);
        m_cancel->setEnabled(false);
        return;
    }
    // Start is disabled from the moment a download begins until it completes or is cancelled, so a
    // repeated announcement does not begin a second one.
    if (m_start->isEnabled())
        on_btnDownloadStart_clicked();
}

void updater::SlotProgress(qint64 done, qint64 total)
{
    m_done = done;
    m_total = total;
    // Whole percents, rounded down: 999 of 1000 bytes gives 99. A total of 0, meaning no size is
    // known yet, gives 0 instead of a division by zero.
    m_percent = total != 0 ? int(done * kUpdaterPercent / total) : 0;
    m_bar->setValue(qBound(0, m_percent, kUpdaterPercent));
    setWindowTitle(tr("%1% Downloaded").arg(m_percent));
}

// Equal counts open the install phase, while too many or too few bytes end in an error. A short
// count stays silent when the owner reports a cancel, since the user then already knows why it
// stopped. Without an owner it is reported.
void updater::SlotReadyToInstall()
{
    if (m_done == m_total) {
        m_ready = true;
        m_start->setText(tr("&Start Install"));
        m_start->setEnabled(true);
        m_cancel->setEnabled(false);
    } else if (m_done > m_total) {
        SlotError(QStringLiteral("E3010708: ")
                  + tr("Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again")
                        .arg(m_total)
                        .arg(m_done));
    } else {
        const KxUpdater* owner = KxUpdater::Instance();
        if (!owner || !owner->isCancelled())
            SlotError(QStringLiteral("E3010707: ") + tr("Incomplete download.  Please try again"));
    }
}

// A download's end tells these: shown, not waited for, so the transfer's and the service's next
// events are not handled inside them. The window closes once the box is answered, as it did.
void updater::SlotError(const QString& text)
{
    // The window may be gone by the time the box is answered; the QPointer is then null and
    // nothing is called.
    openErrorDialog(text, this, Qt::PlainText, [self = QPointer<updater>(this)] {
        if (self)
            self->Cancel();
    });
}

void updater::SlotNotice(const QString& text)
{
    openInfoDialogDefaultTitle(text, this, Qt::PlainText, [self = QPointer<updater>(this)] {
        if (self)
            self->Cancel();
    });
}

void updater::on_btnDownloadStart_clicked()
{
    if (!m_ready) {
        // The buttons change before the signal, because directly connected slots run inside the
        // emit and may already report an end that sets them anew.
        m_start->setEnabled(false);
        m_cancel->setEnabled(true);
        emit SignalUpdateStarted();
        return;
    }
    m_cancel->setEnabled(false);
    // If the user declines, Start stays enabled and m_ready stays true, so the installation can be
    // tried again.
    if (DialogServices::confirmDisconnectAndClose()) {
        m_start->setEnabled(false);
        emit SignalInstallStarted();
    }
}

void updater::on_btnDownloadCancel_clicked()
{
    Cancel();
}

// Start is enabled again here because SlotNewUpdate starts by itself only when it finds the button
// enabled. m_closing covers the close() call, so that closeEvent does not announce the cancel a
// second time.
void updater::Cancel()
{
    emit SignalUpdateCancelled();
    m_start->setEnabled(true);
    m_closing = true;
    close();
    m_closing = false;
}

// A close that did not come from Cancel, such as the title bar's button, is turned into one here,
// so the owner hears of it too.
void updater::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_closing)
        Cancel();
}
