#pragma once

#include "core/result.h"

#include <QObject>
#include <QString>

// One proxy: direct, SOCKS5 or HTTP, for the http or the https scheme. A proposed address and
// port can wait beside the committed ones until the preferences accept or drop them.
class KxProxyInfo : public QObject
{
    Q_OBJECT

public:
    enum Type { Invalid = -1, Direct = 0, Socks5 = 1, Http = 2 };

    KxProxyInfo();
    explicit KxProxyInfo(int type);
    KxProxyInfo(int type, const QString& address, quint16 port, bool https, const QString& userName,
                const QString& password);
    KxProxyInfo(const KxProxyInfo& other);
    KxProxyInfo& operator=(const KxProxyInfo& other);

    int GetType() const;
    QString GetAddress() const;
    quint16 GetPort() const;
    bool IsHttps() const { return m_https; }
    // Own credentials, else those remembered for this very proxy; none for a direct record.
    QString GetUserName() const;
    QString GetPassword() const;
    KX::HRESULT Get(int* type, QString* address, quint16* port, QString* userName, QString* password) const;

    KX::HRESULT SetPending(const QString& address, quint16 port);
    KX::HRESULT CommitPending(bool commit);

    // Never holds the password.
    QString GetDescription();
    // True when this record goes through the proxy at `address` and `port`.
    bool IsProxy(const QString& address, quint16 port) const;

    // Remembered credentials belong to one proxy: a proxy never receives another's password.
    static KX::HRESULT Remember(const QString& address, quint16 port, const QString& userName,
                                const QString& password, QString* error);
    // Forgets what was loaded, so the next use reads the settings again (tests).
    static void ForgetRemembered();

    struct Remembered;

public slots:
    // The credentials the user gave for this proxy; remembered across runs.
    void SlotPromptHasNewCredentials(const QString& userName, const QString& password);

private:
    QString Credential(const QString& own, QString Remembered::*remembered) const;
    void BuildDescription();
    bool HasEffectiveProxy() const;

    int m_type = Direct;
    quint16 m_port = 0;
    QString m_address;
    QString m_userName;
    QString m_password;
    bool m_https = false;
    QString m_description;
    bool m_pending = false;
    int m_pendingType = Invalid;
    quint16 m_pendingPort = 0;
    QString m_pendingAddress;
};
