#include "dialogs/support/kxspeedtest.h"

#include "core/services/settingsstore.h"
#include "net/kxsocket.h"
#include "prefs/setup.h"
#include "server/xps.h"
#include "session/sessionlinks.h"

#include <QHostAddress>

#include <algorithm>

namespace {

const QString kLocalIpKey = QStringLiteral("pref_networkSpeedLocalIp");
const QString kUploadSpeedKey = QStringLiteral("pref_networkUploadSpeed");
constexpr qint64 kMsPerSecond = 1000;
constexpr int kSizeFactor = 2;
constexpr qint64 kBitsPerByte = 8;
constexpr qint64 kBitsPerKbit = 1024;
constexpr qint64 kDialUpKbps = 55;
constexpr qint64 kBroadbandKbps = 128;

} // namespace

KxSpeedTest::KxSpeedTest(IProgressUpdate* forward)
    : m_xps(Xps::Instance())
    , m_forward(forward)
{
    m_stopwatch.start();
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &KxSpeedTest::SlotSpeedTest);
    updateSessionLinks([](SessionLinks& links) {
        links.networkSpeedClass = [] {
            if (const Setup* setup = Setup::Instance())
                return setup->GetNetworkSpeedClass();
            return SpeedClass(settingsGetInt(kUploadSpeedKey, 0, false));
        };
    });
}

KxSpeedTest::~KxSpeedTest()
{
    // A running upload must not call back into a test that is gone.
    if (Xps* xps = Xps::Instance())
        xps->DetachSpeedTest(this);
    updateSessionLinks([](SessionLinks& links) { links.networkSpeedClass = nullptr; });
}

qint64 KxSpeedTest::NextSize(qint64 size, qint64 elapsedMs)
{
    const double factor = double(kResultMs) / double(std::max(elapsedMs, kShortestMs));
    return qint64(factor * double(size) * kSizeFactor);
}

int KxSpeedTest::SpeedClass(qint64 bytesPerSecond)
{
    const qint64 kbps = bytesPerSecond * kBitsPerByte / kBitsPerKbit;
    if (kbps <= 0)
        return 2;
    if (kbps <= kDialUpKbps)
        return 0;
    return kbps < kBroadbandKbps ? 1 : 2;
}

void KxSpeedTest::Start(const QString& localAddress, bool force)
{
    if (m_running)
        return;
    const QString measuredFor = settingsGetString(kLocalIpKey, QString(), true);
    if (!force && measuredFor == localAddress)
        return;
    m_localAddress = localAddress;
    m_measured = false;
    m_running = true;
    Upload();
}

void KxSpeedTest::StartForLastConnection(bool force)
{
    QHostAddress address;
    if (KX::Succeeded(KxSocket::GetLastLocalAddress(&address)))
        Start(address.toString(), force);
}

void KxSpeedTest::SlotSpeedTest()
{
    if (m_running && !m_uploading)
        Upload();
}

void KxSpeedTest::Upload()
{
    m_counted = 0;
    m_judged = false;
    m_stopwatch.restart();
    m_testSize = std::min(m_testSize, m_maxUploadBytes);
    if (!m_xps || KX::Failed(m_xps->SpeedTestUpload(m_testSize, this, this))) {
        // Nothing went out and nothing will come back.
        m_running = false;
        return;
    }
    m_uploading = true;
}

bool KxSpeedTest::ProgressUpdate(qint64 count)
{
    m_counted += count;
    if (m_counted == m_testSize && !m_judged) {
        m_judged = true;
        Judge();
    }
    return m_forward ? m_forward->ProgressUpdate(count) : true;
}

void KxSpeedTest::Judge()
{
    const qint64 elapsed = m_stopwatch.elapsed();
    if (elapsed >= kResultMs) {
        Report(m_testSize * kMsPerSecond / elapsed);
        return;
    }
    // The largest upload that is allowed gives the result even when it was quicker.
    if (m_testSize >= m_maxUploadBytes) {
        Report(m_testSize * kMsPerSecond / std::max<qint64>(elapsed, 1));
        return;
    }
    m_testSize = std::min(NextSize(m_testSize, elapsed), m_maxUploadBytes);
}

void KxSpeedTest::Report(qint64 bytesPerSecond)
{
    m_measured = true;
    m_running = false;
    settingsSetValue(kLocalIpKey, m_localAddress);
    settingsSetValue(kUploadSpeedKey, bytesPerSecond);
    if (Setup* setup = Setup::Instance())
        setup->SlotUploadSpeed(bytesPerSecond);
    emit SignalUploadSpeed(bytesPerSecond);
}

void KxSpeedTest::SlotXpsUploadFile(bool ok, const CProgressInfo& info)
{
    Q_UNUSED(ok)
    Q_UNUSED(info)
    // The reply ends the upload (the server command client removed its file by now). An upload
    // whose bytes were not all counted failed or was stopped: the run ends without a result.
    m_uploading = false;
    if (!m_running)
        return;
    if (!m_judged) {
        m_running = false;
        return;
    }
    m_pause.start(kPauseMs);
}

void KxSpeedTest::ProgressStart(qint64 size, const QString& local, const QString& remote)
{
    if (m_forward)
        m_forward->ProgressStart(size, local, remote);
}

void KxSpeedTest::ProgressSize(qint64 size)
{
    if (m_forward)
        m_forward->ProgressSize(size);
}

void KxSpeedTest::ProgressFinished(int result)
{
    if (m_forward)
        m_forward->ProgressFinished(result);
}

void KxSpeedTest::ProgressMessage(const QString& text)
{
    if (m_forward)
        m_forward->ProgressMessage(text);
}
