// Callers that open a call and drop it again, over and over, against one listener whose host lets
// each ended call go: the process must not grow with the number of callers. Prints the resident
// size every few hundred cycles: run `listener_churn [cycles]` (a sanitizer build also reports
// leaks at exit).
#include "engine/net/listener.h"
#include "engine/net/networkcontext.h"
#include "engine/net/packetallocator.h"
#include "tests/engine-net/rawcaller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace KX;

namespace {
// Bounds each wait in a cycle, so that a caller that stalls ends the run instead of hanging it.
constexpr int kTimeoutMs = 15000;

// Handles pending Qt events between checks, so that sockets and objects of this thread make
// progress while it waits. The condition is tested before the clock, so one that already holds
// succeeds at once.
bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The second field of statm is the resident size in pages: 5120 pages of 4096 bytes give 20.0 MB.
// Answers 0 when the file cannot be read.
double ResidentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

int StateOf(INetworkCall* call)
{
    int state = 0;
    int code = 0;
    call->GetState(&state, &code);
    return state;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int cycles = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    // 2000 cycles print every 250th. Below 8 cycles the division gives 0, and qMax keeps the
    // modulo in the loop from dividing by it.
    const int every = qMax(1, cycles / 8);

    NetworkContext context;
    ComPtr<PacketAllocator> pool(new PacketAllocator(QStringLiteral("pool")));
    context.SetPacketAllocator(pool.Get());
    ComPtr<Listener> listener(new Listener(QStringLiteral("Listener")));
    listener->SetNetworkContext(&context);
    listener->SetListenAddress(QHostAddress::LocalHost);
    ComPtr<AcceptingHost> host(new AcceptingHost(listener.Get()));
    unsigned cookie = 0;
    host->AdviseTo(listener->BaseObject(), host->BaseObject(), Iid::ListenerEvents, &cookie);
    if (listener->StartListening(0) != S_OK) {
        std::fprintf(stderr, "listener did not start\n");
        return 1;
    }

    std::printf("%8s %12s\n", "cycles", "resident MB");
    double first = 0;
    int status = 0;
    for (int i = 1; i <= cycles && status == 0; ++i) {
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, listener->ListeningPort());
        if (!raw.waitForConnected(kTimeoutMs)) {
            status = 1;
            break;
        }
        raw.write(ConnectRequestBytes(QUuid::createUuid()));
        // Exactly one call is expected because the previous cycle emptied the host's list.
        if (!WaitFor([&] { return raw.bytesAvailable() >= 60 && host->calls.size() == 1; })) {
            status = 1;
            break;
        }
        raw.abort();
        // Borrowed from the host's list, so it may be used only until the list is cleared below.
        INetworkCall* call = host->calls.first().Get();
        // Both sides must have noticed the drop before the host lets go: the listener holds no
        // link, and the call itself reports that it ended.
        if (!WaitFor([&] { return listener->LinkCount() == 0 && StateOf(call) == CallState::Disconnected; })) {
            status = 1;
            break;
        }
        // The host lets the ended call go without hanging up.
        host->calls.clear();
        if (i == 100)
            first = ResidentMegabytes();
        if (i % every == 0 || i == cycles)
            std::printf("%8d %12.1f\n", i, ResidentMegabytes());
    }
    if (status != 0)
        std::fprintf(stderr, "a cycle did not finish within %d ms\n", kTimeoutMs);
    else
        std::printf("growth after the first 100 cycles: %.1f MB\n", ResidentMegabytes() - first);
    // A failed cycle breaks out of the loop and comes through here too, so the listener is stopped
    // and the host unadvised either way.
    listener->StopListening();
    host->UnadviseFrom(listener->BaseObject(), Iid::ListenerEvents, &cookie);
    return status;
}
