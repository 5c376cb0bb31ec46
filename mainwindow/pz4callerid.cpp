// Who calls: the service's caller-id lookup for the phone's incoming-call box, which sits below
// the server client and knows the caller only by the text to show.
#include "mainwindow/pz4.h"

#include "server/cfour11.h"
#include "server/xps.h"

#include "core/services/logwindow.h"

#include <QPointer>

namespace {

// One per lookup: the server client hands the answer to its requester alone, and the relay
// passes on the text to show, then goes.
class CallerIdRelay : public QObject
{
    Q_OBJECT

public:
    CallerIdRelay(QObject* receiver, QObject* parent) : QObject(parent), m_receiver(receiver) {}

public slots:
    void SlotXpsFour11(bool ok, const QString& key, const CFour11& details)
    {
        // The box may have been answered and closed while the service was asked.
        if (m_receiver &&
            !QMetaObject::invokeMethod(m_receiver, "SlotCallerIdLookup", Qt::DirectConnection, Q_ARG(bool, ok),
                                       Q_ARG(QString, key), Q_ARG(QString, details.show)))
            LogWindow::Log(QStringLiteral("Caller id: the receiver takes no answer"), 0);
        deleteLater();
    }

private:
    QPointer<QObject> m_receiver;
};

} // namespace

KX::HRESULT pz4::CallerIdLookup(const QString& number, bool quick, QObject* receiver)
{
    Xps* server = xps ? xps : Xps::Instance();
    if (!server)
        return KX::E_FAIL;
    auto* relay = new CallerIdRelay(receiver, this);
    const KX::HRESULT result = server->Four11Lookup(number, quick, QVariant(number), relay);
    if (KX::Failed(result))
        delete relay;
    return result;
}

#include "pz4callerid.moc"
