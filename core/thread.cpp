#include "core/thread.h"

#include <QEvent>

#include <unistd.h>

namespace KX {

Thread::Thread(const QString& name) : QThread(nullptr), RefCountObject(name), m_name(name)
{
    setObjectName(name);
}

Thread::~Thread()
{
    // Only a thread this base started can be running here; never leave it behind.
    if (isRunning()) {
        quit();
        wait();
    }
}

HRESULT Thread::Start()
{
    if (isRunning())
        return S_FALSE;
    start();
    m_initialised.acquire();
    return S_OK;
}

HRESULT Thread::Stop()
{
    if (!isRunning())
        return S_FALSE;
    quit();
    wait();
    return S_OK;
}

void Thread::run()
{
    Init();
    m_initialised.release();
    exec();
    Exit();
}

void Thread::customEvent(QEvent* event)
{
    if (event)
        OnEvent(static_cast<int>(event->type()));
}

int KXSleep(int milliseconds)
{
    return ::usleep(static_cast<useconds_t>(milliseconds) * 1000u);
}

} // namespace KX
