#include "dialogs/support/dialogabout.h"

#include "core/services/appversion.h"
#include "core/services/dialoghelpers.h"
#include "core/services/logwindow.h"
#include "net/kxsocket.h"
#include "net/packetcapture.h"
#include "panels/kxprogressbar.h"
#include "server/xps.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// A DNS name of letters, digits and hyphens in dot-separated labels, or an IP address: nothing
// that could change what the capture filter says or make the library refuse it.
bool IsHostName(const QString& name)
{
    if (!QHostAddress(name).isNull())
        return true;
    static const QRegularExpression label(QStringLiteral(
        "^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return label.match(name).hasMatch();
}

} // namespace

bool DialogAbout::isCaptureDriverInstalled()
{
    QString error;
    return PacketCapture::Probe(&error);
}

QString DialogAbout::captureFilter() const
{
    if (!m_xps)
        return QString();
    QStringList pieces;
    for (const QString& name : m_xps->GetOwnHostList()) {
        if (!IsHostName(name)) {
            LogWindow::Log(QStringLiteral("Capture: '%1' is not a host name; left out of the filter").arg(name), 0);
            continue;
        }
        // A name the library reads as one of its words ("mask") is escaped, or the whole filter
        // would be refused.
        const bool word = QHostAddress(name).isNull() && PacketCapture::IsFilterWord(name);
        pieces.append((word ? QStringLiteral("host \\") : QStringLiteral("host ")) + name);
    }
    return pieces.join(QStringLiteral(" or "));
}

QString DialogAbout::captureFileName(const QString& version, const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1-%2-%3-%4.cap")
        .arg(QStringLiteral("pz5"), QString(version).replace(QLatin1Char('.'), QLatin1Char('_')),
             QStringLiteral("%1_%2_%3").arg(date.year(), 4, 10, QLatin1Char('0')).arg(two(date.month()), two(date.day())),
             QStringLiteral("%1_%2_%3").arg(two(clock.hour()), two(clock.minute()), two(clock.second())));
}

void DialogAbout::SlotCaptureDetect()
{
    if (m_capture) {
        m_capture->Stop();
        m_capture.reset();
    }
    m_capture = std::make_unique<PacketCapture>();
    QString error;
    if (!PacketCapture::Probe(&error)) {
        btnCaptureDetect->setEnabled(true);
        btnCaptureStart->setEnabled(false);
        // Shown, not waited for: the support page starts a capture too, and its call returns.
        openErrorDialog(tr("Please click on \"Get more details\" for instruction on how to install the required "
                           "Packet Capture Driver")
                            + QStringLiteral("\n\n") + error
                            + QStringLiteral("\n\n")
                            + tr("On Linux the client needs the right to capture network traffic, for example "
                                 "through: sudo setcap cap_net_raw+ep %1")
                                  .arg(QCoreApplication::applicationFilePath()),
                        this);
        return;
    }
    btnCaptureDetect->setEnabled(false);
    btnCaptureStart->setEnabled(true);
}

void DialogAbout::SlotCaptureStart()
{
    btnCaptureSend->setEnabled(false);
    // Nothing was detected yet: there is nothing to start.
    if (!m_capture)
        return;
    QHostAddress address;
    if (KX::Failed(KxSocket::GetLastLocalAddress(&address)))
        return;
    const QString filter = captureFilter();
    if (filter.isEmpty()) {
        // An empty filter would record every conversation of the adapter, not the client's.
        lblCaptureDetails->setText(tr("Nothing is captured:\nthe service has not named its hosts yet."));
        openErrorDialog(tr("The service has not named its hosts yet, and a capture of all traffic is not made. "
                           "Connect to the service and try again."),
                        this);
        return;
    }
    m_captureFileName = captureFileName(GetAppVersion(), QDateTime::currentDateTime());
    m_captureFilePath.clear();
    if (m_capture->Start(address, filter, 0, this) != 0)
        return;
    lblCount->setText(QStringLiteral("%1").arg(0));
    btnCaptureStart->setEnabled(false);
    btnCaptureStop->setEnabled(true);
    lblCaptureDetails->setText(tr("Capturing the traffic of %1 with the filter:\n%2").arg(address.toString(), filter));
}

void DialogAbout::SlotPacketCaptureStart(kxuint32 limit)
{
    Q_UNUSED(limit)
    if (m_capture)
        m_captureFilePath = m_capture->DumpPath();
    emit SignalCapturingPackets(true);
}

void DialogAbout::SlotPacketCaptureStop(kxuint32 limit, kxuint32 count)
{
    Q_UNUSED(limit)
    Q_UNUSED(count)
    emit SignalCapturingPackets(false);
}

void DialogAbout::SlotPacketCaptureProgress(kxuint32 count)
{
    lblCount->setText(QStringLiteral("%1").arg(count));
}

void DialogAbout::SlotPacketCaptureFailed(const QString& error)
{
    btnCaptureStart->setEnabled(true);
    btnCaptureStop->setEnabled(false);
    lblCaptureDetails->setText(error);
    openErrorDialog(error, this);
}

void DialogAbout::SlotCaptureStop()
{
    if (!m_capture)
        return;
    if (m_capture->Stop() < 0)
        return;
    btnCaptureStop->setEnabled(false);
    btnCaptureStart->setEnabled(true);
    // Only a capture that made its file has something to send.
    const bool captured = !m_captureFilePath.isEmpty() && QFileInfo::exists(m_captureFilePath);
    btnCaptureSend->setEnabled(captured);
    if (captured) {
        lblCaptureDetails->setText(tr("Send gives support this file, unchanged:\n%1 (%2 bytes)")
                                       .arg(QFileInfo(m_captureFilePath).fileName())
                                       .arg(QFileInfo(m_captureFilePath).size()));
        lblCaptureDetails->setToolTip(m_captureFilePath);
    }
}

void DialogAbout::SlotCaptureSend()
{
    btnCaptureSend->setEnabled(false);
    btnCaptureStart->setEnabled(false);
    m_progress->StartTransfer(tr("Uploading %1").arg(m_captureFileName), m_captureFilePath, true, nullptr);
    const bool started = m_xps
                         && KX::Succeeded(m_xps->UploadFileForSupport(m_captureFileName, QStringLiteral("Packet Capture"),
                                                                      QString(), m_captureFilePath,
                                                                      m_progress->ProgressSink()));
    // A refused upload ends here: its error was shown, and the next capture may start.
    if (!started)
        btnCaptureStart->setEnabled(true);
    emit SignalUploadStarted(started);
}
