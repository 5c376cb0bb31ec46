#pragma once

#include "core/eventcontainer.h"
#include "engine/net/inetworkaddress.h"

#include <QObject>

namespace KX {

// A peer's host name, resolved asynchronously (a literal address at once).
class NetworkAddress : public QObject, public EventContainer, public INetworkAddress
{
    Q_OBJECT
public:
    explicit NetworkAddress(const QString& name);
    ~NetworkAddress() override;

    HRESULT QueryInterface(const IID& iid, void** out) override;
    std::int32_t AddRef() override { return EventContainer::AddRef(); }
    std::int32_t Release() override { return EventContainer::Release(); }

    HRESULT SetName(const QString& name) override;
    HRESULT GetName(QString* out) override;
    HRESULT GetHostInfo(QHostInfo* out) override;
    HRESULT GetState(int* state, int* code) override;
    HRESULT Resolve() override;
    HRESULT Abort() override;

signals:
    void SignalHostInfo(const QHostInfo& info);

public slots:
    void SlotHostInfo(const QHostInfo& info);

private:
    HRESULT SetState(int state, int code);

    int m_state = AddressState::Idle;
    int m_code = -2;
    QString m_name;
    QHostInfo m_info;
    int m_lookupId = -1;
    int m_generation = 0;
    Dispatcher* m_sinks = nullptr;
};

} // namespace KX
