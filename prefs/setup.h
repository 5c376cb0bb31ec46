#pragma once

#include "net/proxylogindialog.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

class QWidget;

// The preferences object: one per process, reached through Instance(). Here: its share of the
// proxies (loading and proposing them) and the proxy credential prompt.
class Setup : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRetestDelayMs = 10;

    explicit Setup(QWidget* mainWindow = nullptr);
    ~Setup() override;

    static Setup* Instance();

    // Loads the proxy registry in the stored mode; a never configured mode starts as "No Proxies".
    void InitGeneralPreferences();
    // Puts the proxy preferences into the registry as the proposed fixed pair.
    void ProposeProxies();

    bool IsPromptingForCredentials() const { return m_prompting; }
    ProxyLoginDialog* LoginDialog() const { return m_loginDialog; }

    // "host", "http://host:port/" and "host:port" forms of a proxy preference, split.
    static void NormaliseProxyAddress(const QString& text, QString* address, quint16* port);

signals:
    void SignalNewProxy();
    // The user's answer to the proxy at `proxyAddress`:`proxyPort`.
    void SignalPromptHasNewCredentials(const QString& proxyAddress, quint16 proxyPort, const QString& userName,
                                       const QString& password);

public slots:
    void SlotPromptForCredentials(const QString& proxyAddress, quint16 proxyPort);
    void SlotHasNewCredentials();

private:
    QPointer<QWidget> m_mainWindow;
    QPointer<ProxyLoginDialog> m_loginDialog;
    QMutex m_promptLock;
    bool m_prompting = false;
    bool m_networkTestRunning = false;
};
