#pragma once

#include <QHostAddress>
#include <QMutex>
#include <QThread>

#include <atomic>

struct pcap;
struct pcap_dumper;
struct pcap_pkthdr;

using kxuint32 = quint32;

// Records the traffic of the adapter that carries a local address into a libpcap capture file,
// on a thread of its own, for support. The file is always one the capture makes itself, in its
// own folder, readable by the user only. Needs the right to capture (CAP_NET_RAW).
class PacketCapture : public QThread
{
    Q_OBJECT

public:
    static constexpr kxuint32 kDefaultLimit = 500;
    static constexpr int kSnapshotBytes = 65536;
    static constexpr int kReadTimeoutMs = 1000;

    explicit PacketCapture(QObject* parent = nullptr);
    ~PacketCapture() override;

    // 0 when started, 1 (and nothing changes) while a capture runs. The receiver's slots
    // SlotPacketCaptureStart, SlotPacketCaptureStop, SlotPacketCaptureProgress and
    // SlotPacketCaptureFailed(QString) hear the capture.
    int Start(const QHostAddress& address, const QString& filter, kxuint32 limit, QObject* receiver);
    // 0 when a capture was running, 1 otherwise; waits until the thread has ended.
    int Stop();
    // 1 when a capture runs already, else marks one as starting and returns 0.
    int MarkStarting();

    // The capture file of the last start; empty before.
    QString DumpPath() const;
    // Where capture files are kept.
    static QString CaptureFolder();
    // Whether this process may capture at all: opens the "any" adapter as a capture would. False,
    // with the reason, when the right to capture (CAP_NET_RAW) or libpcap's adapters are missing.
    static bool Probe(QString* error);
    // Whether the capture library's filter language reads `name` as one of its own words ("tcp",
    // "mask"), so "host <name>" would be refused unless the name is escaped ("host \\<name>"). Asked
    // of the library itself, whose words grow with its versions; no name is looked up.
    static bool IsFilterWord(const QString& name);

    kxuint32 Captured() const { return m_captured; }
    QHostAddress Netmask() const { return m_netmask; }
    QString AdapterName() const { return m_adapterName; }

signals:
    void SignalPacketCaptureStart(kxuint32 limit);
    void SignalPacketCaptureStop(kxuint32 limit, kxuint32 captured);
    void SignalPacketCaptureProgress(kxuint32 captured);
    void SignalPacketCaptureFailed(const QString& error);

protected:
    void run() override;

private:
    static void OnPacket(unsigned char* user, const pcap_pkthdr* header, const unsigned char* bytes);
    QString Capture();
    QString FindAdapter();
    QString OpenDumpFile();
    void CloseHandles();
    void ConnectReceiver(bool connectIt);

    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stopRequested{false};
    QHostAddress m_address;
    QHostAddress m_netmask{QStringLiteral("255.255.255.255")};
    QString m_adapterName;
    QString m_adapterDescription;
    QString m_filter;
    QString m_dumpPath;
    std::atomic<kxuint32> m_captured{0};
    kxuint32 m_limit = kDefaultLimit;
    QObject* m_receiver = nullptr;
    mutable QMutex m_handleLock; // guards m_handle against Stop's break
    pcap* m_handle = nullptr;
    pcap_dumper* m_dumper = nullptr;
};
