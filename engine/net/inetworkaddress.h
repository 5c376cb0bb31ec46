/*
 * Describes a host name that is looked up asynchronously, with its states and the events that
 * report the outcome.
 */
#pragma once

#include "core/ibaseobject.h"

#include <QHostInfo>

namespace KX {

namespace AddressState {
constexpr int Idle = 0;
constexpr int Resolving = 1;
constexpr int Resolved = 2;
constexpr int Failed = 3;
} // namespace AddressState

class INetworkAddress : public IBaseObject
{
public:
    virtual HRESULT SetName(const QString& name) = 0;
    virtual HRESULT GetName(QString* out) = 0;
    // Connector reads this only once GetState gives Resolved.
    virtual HRESULT GetHostInfo(QHostInfo* out) = 0;
    virtual HRESULT GetState(int* state, int* code) = 0;
    virtual HRESULT Resolve() = 0;
    virtual HRESULT Abort() = 0;

protected:
    ~INetworkAddress() = default;
};

class INetworkAddressNotification : public IBaseObject
{
public:
    // Connector passes on only Resolving from here and takes the result from the two calls below.
    virtual HRESULT OnAddressState(int state, int code) = 0;
    virtual HRESULT OnResolved(const QHostInfo& info) = 0;
    virtual HRESULT OnAddressError(int code) = 0;

protected:
    ~INetworkAddressNotification() = default;
};

} // namespace KX
