#pragma once

#include "qml/kxproxyitem.h"
#include "qml/kxqmlhost.h"

#include <QHash>
#include <QPointer>

class pz4;

// The main window as the QML layer sees it: the form's widgets the proxies take, the docks and
// tables the list models follow, the QML objects the main view made and the shared-screen viewer.
class pz4QmlHost : public KX::KxQmlHost
{
    Q_OBJECT

public:
    explicit pz4QmlHost(pz4* window);

    QWidget* TakeWidget(KX::QmlWidget which) override;
    bool RegisterProxy(KX::QmlWidget which, KX::KxProxyItem* proxy) override;
    // The proxy registered for a widget, if any.
    KX::KxProxyItem* Proxy(KX::QmlWidget which) const { return m_proxies.value(int(which)); }
    void ClearProxies() { m_proxies.clear(); }

    QWidget* MainWidget() override;
    QObject* Notifications() override;
    QObject* SessionOptions() override;
    ParticipantListDockWidget* ParticipantDock() override;
    HandRaiseDockWidget* HandRaiseDock() override;
    SessionTableView* SessionTable() override;
    KX::KxViewer* SharedScreenViewer() override;
    DialogVoipTuner* AudioTuner() override;
    void UpdateQmlView() override;

private:
    pz4* m_window;
    QHash<int, QPointer<KX::KxProxyItem>> m_proxies;
};
