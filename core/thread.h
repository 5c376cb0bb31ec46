#pragma once

#include "core/refcountobject.h"

#include <QSemaphore>
#include <QThread>

namespace KX {

// A named worker thread that is also an engine object. Start returns only after Init has run
// on the new thread; Stop ends the event loop and returns after Exit has run.
class Thread : public QThread, public RefCountObject
{
public:
    explicit Thread(const QString& name);
    ~Thread() override;

    virtual HRESULT Start();
    virtual HRESULT Stop();
    virtual HRESULT Init() { return S_FALSE; }
    virtual HRESULT Exit() { return S_FALSE; }
    virtual HRESULT OnEvent(int type) { Q_UNUSED(type); return S_FALSE; }

    const QString& ThreadName() const { return m_name; }

protected:
    void run() override;
    void customEvent(QEvent* event) override;

private:
    const QString m_name;
    // A semaphore rather than a wait condition: a release given before Start waits is kept.
    QSemaphore m_initialised;
};

// Blocks the calling thread; returns the platform call's result.
int KXSleep(int milliseconds);

} // namespace KX
