/*
 * Captures packets with libpcap on a worker thread and writes them to a new file. Start claims
 * m_busy, stores the parameters and launches run, which connects the receiver and goes through
 * Capture: find the adapter by its address, open it, set the filter, make the file, then loop over
 * packets. The steps hand back an error text, empty for success, and run closes the handles
 * whichever way Capture ends. Stop works from another thread through m_stopRequested and the
 * handle, which m_handleLock keeps from being closed under it.
 */
#include "net/packetcapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QStandardPaths>

#include <pcap/pcap.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// A null address and families other than IP, such as the link-layer entries adapters also list,
// both give a null QHostAddress.
QHostAddress AddressOf(const sockaddr* address)
{
    if (!address)
        return QHostAddress();
    // IPv4 and IPv6 (family 10 on Linux) are both looked at.
    if (address->sa_family == AF_INET || address->sa_family == AF_INET6)
        return QHostAddress(address);
    return QHostAddress();
}

} // namespace

PacketCapture::PacketCapture(QObject* parent) : QThread(parent)
{
    setObjectName(QStringLiteral("QThread: PacketCapture"));
    // Queued connections carry copies of the arguments, so the type must be registered under the
    // name the signal signatures spell.
    qRegisterMetaType<kxuint32>("kxuint32");
}

PacketCapture::~PacketCapture()
{
    Stop();
    // A capture that ended by itself is no longer busy while its thread still finishes.
    wait();
}

QString PacketCapture::CaptureFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/captures");
}

bool PacketCapture::IsFilterWord(const QString& name)
{
    // As a port name it is looked up in the services list alone, never in the DNS: a plain name
    // fails the same way escaped or not, a word of the language only unescaped.
    pcap_t* dead = pcap_open_dead(DLT_EN10MB, 65535);
    if (!dead)
        return false;
    // Gives the compiler's error text, empty when the filter compiles. The backslash is taken out
    // of the text, so that the two spellings of an ordinary name can compare equal.
    const auto outcome = [dead, &name](const QString& filter) {
        bpf_program program{};
        if (pcap_compile(dead, &program, filter.toUtf8().constData(), 1, PCAP_NETMASK_UNKNOWN) == 0) {
            pcap_freecode(&program);
            return QString();
        }
        return QString::fromLocal8Bit(pcap_geterr(dead)).replace(QStringLiteral("\\") + name, name);
    };
    // For "tcp" the plain form is a syntax error while the escaped one is read as a port name, so
    // the outcomes differ and it is a word.
    const bool word = outcome(QStringLiteral("port ") + name) != outcome(QStringLiteral("port \\") + name);
    pcap_close(dead);
    return word;
}

bool PacketCapture::Probe(QString* error)
{
    char errorText[PCAP_ERRBUF_SIZE] = {};
    pcap* handle = pcap_create("any", errorText);
    if (!handle) {
        *error = tr("No network adapter can be opened for capturing: %1").arg(QString::fromLocal8Bit(errorText));
        return false;
    }
    pcap_set_snaplen(handle, kSnapshotBytes);
    pcap_set_timeout(handle, kReadTimeoutMs);
    const int status = pcap_activate(handle);
    // pcap_activate returns positive values for mere warnings; only negative ones are failures.
    if (status < 0) {
        const QString reason = status == PCAP_ERROR_PERM_DENIED
                                   ? tr("Capturing needs the right to capture network traffic (CAP_NET_RAW).")
                                   : QString::fromLocal8Bit(pcap_geterr(handle));
        *error = tr("Packets cannot be captured: %1").arg(reason);
    }
    // Closed after the error text has been copied, since pcap_geterr points into the handle.
    pcap_close(handle);
    return status >= 0;
}

QString PacketCapture::DumpPath() const
{
    QMutexLocker lock(&m_handleLock);
    return m_dumpPath;
}

int PacketCapture::MarkStarting()
{
    bool expected = false;
    // Test and set in one step, so of two callers at the same moment only one gets 0.
    return m_busy.compare_exchange_strong(expected, true) ? 0 : 1;
}

int PacketCapture::Start(const QHostAddress& address, const QString& filter, kxuint32 limit, QObject* receiver)
{
    // A running capture reads these fields; a second start must not change them under it.
    if (MarkStarting() != 0)
        return 1;
    // run clears m_busy just before it returns, so the previous thread may still be ending; start
    // would do nothing while it runs.
    wait();
    m_address = address;
    m_filter = filter;
    m_limit = limit;
    m_receiver = receiver;
    m_captured = 0;
    m_stopRequested = false;
    start(QThread::InheritPriority);
    return 0;
}

int PacketCapture::Stop()
{
    if (!m_busy)
        return 1;
    // Set before the break, for a stop that comes while no handle is open yet: Capture tests the
    // flag before it enters the loop.
    m_stopRequested = true;
    {
        // Held for the break alone. CloseHandles takes the same lock on the thread's way out, so
        // calling wait with it held would never return.
        QMutexLocker lock(&m_handleLock);
        if (m_handle)
            pcap_breakloop(m_handle);
    }
    quit();
    wait();
    m_busy = false;
    return 0;
}

void PacketCapture::ConnectReceiver(bool connectIt)
{
    if (!m_receiver)
        return;
    // Queued, so the slots run in the receiver's thread and not in the capture thread that emits.
    const auto wire = [&](const char* signal, const char* slot) {
        if (connectIt)
            connect(this, signal, m_receiver, slot, Qt::QueuedConnection);
        else
            disconnect(this, signal, m_receiver, slot);
    };
    wire(SIGNAL(SignalPacketCaptureStart(kxuint32)), SLOT(SlotPacketCaptureStart(kxuint32)));
    wire(SIGNAL(SignalPacketCaptureStop(kxuint32, kxuint32)), SLOT(SlotPacketCaptureStop(kxuint32, kxuint32)));
    wire(SIGNAL(SignalPacketCaptureProgress(kxuint32)), SLOT(SlotPacketCaptureProgress(kxuint32)));
    wire(SIGNAL(SignalPacketCaptureFailed(QString)), SLOT(SlotPacketCaptureFailed(QString)));
}

void PacketCapture::run()
{
    setPriority(QThread::HighPriority);
    QThread::setTerminationEnabled(false);
    ConnectReceiver(true);
    const QString error = Capture();
    if (!error.isEmpty())
        emit SignalPacketCaptureFailed(error);
    CloseHandles();
    // Without this a second capture with the same receiver would connect again, and each signal
    // would arrive twice.
    ConnectReceiver(false);
    // Last, after the handles are closed: from here on another Start can get past MarkStarting.
    m_busy = false;
}

QString PacketCapture::Capture()
{
    QString error = FindAdapter();
    if (!error.isEmpty())
        return error;
    char errorText[PCAP_ERRBUF_SIZE] = {};
    pcap* handle = pcap_open_live(m_adapterName.toLocal8Bit().constData(), kSnapshotBytes, 0, kReadTimeoutMs,
                                  errorText);
    if (!handle) {
        return tr("The capture could not open %1: %2. Capturing needs the right to capture network traffic "
                  "(CAP_NET_RAW).")
            .arg(m_adapterName, QString::fromLocal8Bit(errorText));
    }
    {
        // From here Stop can reach the handle; the lock pairs with the one around its break.
        QMutexLocker lock(&m_handleLock);
        m_handle = handle;
    }
    if (!m_filter.isEmpty()) {
        bpf_program program;
        if (pcap_compile(handle, &program, m_filter.toUtf8().constData(), 1, m_netmask.toIPv4Address()) != 0)
            return tr("The capture filter is not valid: %1").arg(QString::fromLocal8Bit(pcap_geterr(handle)));
        const int set = pcap_setfilter(handle, &program);
        // The handle keeps its own copy of the filter, so the program can go whether or not
        // setting it worked.
        pcap_freecode(&program);
        if (set != 0)
            return tr("The capture filter could not be set: %1").arg(QString::fromLocal8Bit(pcap_geterr(handle)));
    }
    error = OpenDumpFile();
    if (!error.isEmpty())
        return error;
    // A stop during the setup ends here, with neither a start nor a stop signal sent.
    if (m_stopRequested)
        return QString();
    emit SignalPacketCaptureStart(m_limit);
    // A limit of 0 makes pcap_loop run until it is broken off, which agrees with OnPacket, where 0
    // sets no limit either.
    const int result = pcap_loop(handle, int(m_limit), &PacketCapture::OnPacket, reinterpret_cast<u_char*>(this));
    emit SignalPacketCaptureStop(m_limit, m_captured);
    // A loop ended by pcap_breakloop returns a different code, so a requested stop is not reported
    // as a failure.
    if (result == PCAP_ERROR)
        return tr("The capture ended with an error: %1").arg(QString::fromLocal8Bit(pcap_geterr(handle)));
    return QString();
}

QString PacketCapture::FindAdapter()
{
    pcap_if_t* devices = nullptr;
    char errorText[PCAP_ERRBUF_SIZE] = {};
    if (pcap_findalldevs(&devices, errorText) == PCAP_ERROR)
        return tr("The network adapters could not be listed: %1").arg(QString::fromLocal8Bit(errorText));
    bool found = false;
    for (pcap_if_t* device = devices; device && !found; device = device->next) {
        for (pcap_addr_t* entry = device->addresses; entry && !found; entry = entry->next) {
            // The null test matters because AddressOf gives null for entries it does not handle; a
            // null m_address would match the first of them.
            if (AddressOf(entry->addr) != m_address || m_address.isNull())
                continue;
            found = true;
            // Copied, because the device list is freed before the name is used.
            m_adapterName = QString::fromLocal8Bit(device->name);
            m_adapterDescription = device->description ? QString::fromLocal8Bit(device->description) : QString();
        }
    }
    pcap_freealldevs(devices);
    if (!found)
        return tr("No network adapter has the address %1.").arg(m_address.toString());
    // Set anew for each capture, so an address without a Qt interface entry does not inherit the
    // previous capture's mask.
    m_netmask = QHostAddress(QStringLiteral("255.255.255.255"));
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip() == m_address) {
                m_netmask = entry.netmask();
                break;
            }
        }
    }
    return QString();
}

QString PacketCapture::OpenDumpFile()
{
    const QString folder = CaptureFolder();
    if (!QDir().mkpath(folder))
        return tr("The capture folder %1 could not be made.").arg(folder);
    // Done on each capture, because mkpath leaves the rights of an existing folder as they are.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString path = folder + QStringLiteral("/capture-%1.cap")
                                      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")));
    // Made here, new, and for the user alone: the name comes from no caller and no page.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        // fdopen takes over the descriptor only when it succeeds.
        if (fd >= 0)
            ::close(fd);
        return tr("The capture file %1 could not be made.").arg(path);
    }
    QMutexLocker lock(&m_handleLock);
    m_dumper = pcap_dump_fopen(m_handle, file);
    if (!m_dumper) {
        ::fclose(file);
        QFile::remove(path);
        return tr("The capture file %1 could not be written: %2")
            .arg(path, QString::fromLocal8Bit(pcap_geterr(m_handle)));
    }
    // Set only once the dumper exists, and under the lock that DumpPath reads it with.
    m_dumpPath = path;
    return QString();
}

// Called by pcap_loop on the capture thread for each packet; `user` is the object Capture passed
// in. The packet is written before the limit is tested, so with a limit of 500 the 500th packet is
// still in the file when the loop is broken.
void PacketCapture::OnPacket(unsigned char* user, const pcap_pkthdr* header, const unsigned char* bytes)
{
    auto* self = reinterpret_cast<PacketCapture*>(user);
    if (!self->m_dumper || !header || !bytes)
        return;
    const kxuint32 captured = ++self->m_captured;
    emit self->SignalPacketCaptureProgress(captured);
    pcap_dump(reinterpret_cast<u_char*>(self->m_dumper), header, bytes);
    if (self->m_limit != 0 && captured >= self->m_limit)
        self->m_stopRequested = true;
    if (self->m_stopRequested)
        pcap_breakloop(self->m_handle);
}

void PacketCapture::CloseHandles()
{
    QMutexLocker lock(&m_handleLock);
    if (m_dumper)
        pcap_dump_close(m_dumper);
    m_dumper = nullptr;
    if (m_handle)
        pcap_close(m_handle);
    // Nulled under the lock, so a Stop that comes later finds nothing to break.
    m_handle = nullptr;
}
