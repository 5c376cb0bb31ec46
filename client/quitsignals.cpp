#include "client/quitsignals.h"

#include "core/services/kxstate.h"
#include "core/services/logwindow.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 2> kQuitSignals{SIGTERM, SIGINT};
constexpr int kSignalLogLevel = 0;

// The handler may run on any thread, even after the object is gone: the pipe stays open for the
// whole process, so it never writes to a closed or reused descriptor.
int g_pipe[2] = {-1, -1};

void onQuitSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a request to quit.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void setAction(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kQuitSignals)
        sigaction(number, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals()
{
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        LogWindow::Log(QStringLiteral("Start-up: no pipe for the quit signals; they end the client at once"),
                       kSignalLogLevel);
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::OnSignal);
    setAction(&onQuitSignal);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    setAction(SIG_DFL);
}

void QuitSignals::OnSignal()
{
    unsigned char byte = 0;
    bool received = false;
    while (::read(g_pipe[0], &byte, 1) == 1)
        received = true;
    if (!received)
        return;
    LogWindow::Log(QStringLiteral("Quitting on signal %1 (%2)")
                       .arg(int(byte))
                       .arg(QString::fromLocal8Bit(strsignal(byte))),
                   kSignalLogLevel);
    KxState::ExitApplication();
}
