/*
 * Reports whether a presenter driver can be installed and keeps a shared pointer to the first
 * presenter object alive. The check signals a negative outcome when the engine gives a reason
 * against installing. Otherwise it starts a thread with an empty body.
 */
#include "session/pantrapresenter.h"

#include "session/panoptixclient.h"

#include "core/services/settingsstore.h"

#include <atomic>

namespace {

std::atomic<PantraPresenter*> g_presenter{nullptr};

} // namespace

PantraPresenter::PantraPresenter()
{
    setObjectName(QStringLiteral("QThread: PantraPresenter"));
    PantraPresenter* none = nullptr;
    g_presenter.compare_exchange_strong(none, this);
}

PantraPresenter::~PantraPresenter()
{
    // A QThread must not be destroyed while it runs.
    wait();
    PantraPresenter* self = this;
    // A later second object fails this exchange, so its end leaves the first one registered.
    g_presenter.compare_exchange_strong(self, nullptr);
}

PantraPresenter* PantraPresenter::Instance()
{
    return g_presenter.load();
}

void PantraPresenter::run() {}

KX::HRESULT PantraPresenter::CheckPresenterDriver()
{
    if (settingsGetBool(QStringLiteral("driverDetectionBypass"), false, false))
        return KX::E_FAIL;
    PanoptixClient* client = PanoptixClient::Instance();
    if (!client || client->CanPresent() || !client->IsDriverPermitted() || !client->IsDriverAvailable()) {
        emit SignalPantraPresenterInstallerCompleted(false);
        return KX::E_FAIL;
    }
    if (!isRunning())
        start(QThread::InheritPriority);
    return KX::E_FAIL;
}

void PantraPresenter::ReportSuccess()
{
    emit SignalPantraPresenterInstallerCompleted(true);
}
