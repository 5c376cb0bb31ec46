#include "session/kxevent.h"

#include "core/services/platformutils.h"

#include <QTimer>

namespace {

// Both answers are fixed for the life of the process on the first question.
bool runningAsAdmin()
{
    static const bool answer = [] {
        bool admin = false;
        return KX::Succeeded(isRunningAsAdministrator(&admin)) && admin;
    }();
    return answer;
}

bool sslAvailable()
{
    static const bool answer = [] {
        bool supported = false;
        return KX::Succeeded(isSslSupported(&supported)) && supported;
    }();
    return answer;
}

} // namespace

void KxEvent::Initialize()
{
    QTimer::singleShot(kInitializeDelayMs, this, &KxEvent::SlotInitialize);
}

void KxEvent::SlotInitialize()
{
    emit SignalRunningAsAdmin(runningAsAdmin());
    emit SignalSslAvailable(sslAvailable());
}
