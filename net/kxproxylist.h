#pragma once

#include "core/result.h"

#include <QObject>
#include <QString>

class KxProxyInfo;

// The process-wide proxy registry: a fixed pair (http, https), a list served in rotation per
// scheme, and a direct record, chosen by the mode. Its state exists from program start; the one
// instance, made at start-up, only carries the update signal. Records stay owned by the registry.
class KxProxyList : public QObject
{
    Q_OBJECT

public:
    enum Mode { NoProxies = 0, AutoDiscover = 1, SpecifyWebProxies = 2 };

    KxProxyList();
    ~KxProxyList() override;

    // The instance start-up made; null before and after.
    static KxProxyList* Instance();

    static KX::HRESULT ConnectUpdated(QObject* receiver);
    static KX::HRESULT GetProxyMode(int* mode);
    static KX::HRESULT GetFixedProxy(bool https, KxProxyInfo** record);
    static KX::HRESULT GetDirectProxy(KxProxyInfo** record);
    static KX::HRESULT SelectProxy(bool https, KxProxyInfo** record);
    static KX::HRESULT CurrentProxy(bool https, KxProxyInfo** record);
    static KX::HRESULT NextProxy(bool https, KxProxyInfo** record);
    static KX::HRESULT AdvanceProxy(bool https, KxProxyInfo** record);
    static KX::HRESULT FindProxy(const QString& description, KxProxyInfo** record);
    static KX::HRESULT ReleaseProxy(KxProxyInfo*& record);

    static KX::HRESULT Load(int mode);
    static KX::HRESULT LoadEntry(const QString& group, KxProxyInfo** record);
    static KX::HRESULT Save();
    static KX::HRESULT SaveEntry(const QString& group, KxProxyInfo* record);

    static KX::HRESULT SetFixedPair(int mode, const QString& httpAddress, quint16 httpPort,
                                    const QString& httpsAddress, quint16 httpsPort);
    static KX::HRESULT Accept(bool accepted);

    // The user's answer to the proxy at `address`:`port` asking for credentials: every record of
    // that proxy takes them and they are remembered for it. E_FAIL with `error` set when the
    // Secret Service did not keep them (they still hold for this run).
    static KX::HRESULT SetCredentials(const QString& address, quint16 port, const QString& userName,
                                      const QString& password, QString* error);

    // Drops every record and returns to mode 0 (tests; the registry normally lives as long as the process).
    static void Reset();

signals:
    void SignalNetworkProxyUpdated();
};
