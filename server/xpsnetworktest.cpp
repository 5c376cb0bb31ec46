/*
 * Tests the way to the test server by sending four bytes and expecting the same four back.
 * TestNetwork resets the shared test state and opens the connection; OnConnected writes the
 * marker, OnReadyRead gathers the answer, and OnFinished reports the result and closes the
 * connection. ReportNetworkTest answers the stored requester and then forgets it, so a second end
 * of the same test stays silent unless a slot asked to keep the requester.
 */
#include "server/xps.h"

#include "net/kxconnection.h"

using namespace KX;

namespace {

const QByteArray kMarker = QByteArrayLiteral("KLUV");

} // namespace

HRESULT Xps::TestNetwork(const QString& context, QObject* requester)
{
    m_networkTestRequester = requester;
    // Passed only once the marker came back; a test that cannot connect has failed.
    m_networkTestPassed = false;
    m_networkTestBytes.clear();
    KxConnection* connection = nullptr;
    const HRESULT status = ConnectTestServer(context, &connection);
    // Stored before StartRaw(), because OnReadyRead collects bytes only from the connection held
    // here.
    m_networkTestConnection = connection;
    if (connection)
        connection->StartRaw();
    return status;
}

HRESULT Xps::ConnectTestServer(const QString& context, KxConnection** connection)
{
    *connection = nullptr;
    // The name wins over the address. With neither, or with port 0, nothing is created and the
    // caller's pointer stays null.
    const QString host = m_testServerHost.isEmpty() ? m_testServerIp : m_testServerHost;
    if (host.isEmpty() || m_testServerPort == 0)
        return E_FAIL;
    // The stored port: the service names its test server's port with the server list.
    KxConnection* created = KxConnection::Create(this, host, m_testServerPort, false, true, this, QVariant(context));
    if (!created)
        return E_FAIL;
    *connection = created;
    return S_OK;
}

int Xps::OnConnected(KxConnection* connection, QVariant* /*context*/)
{
    if (connection)
        connection->Write(QString::fromLatin1(kMarker));
    return S_OK;
}

int Xps::OnReadyRead(KxConnection* connection, QVariant* context)
{
    if (connection && connection == m_networkTestConnection) {
        char buffer[4];
        int count = 0;
        // Only the missing bytes are requested: with three in, one is read. That keeps the total
        // at four and within buffer, whose size has to grow with kMarker.
        const int wanted = kMarker.size() - m_networkTestBytes.size();
        if (Succeeded(connection->Read(buffer, 0, wanted, &count)) && count > 0)
            m_networkTestBytes.append(buffer, count);
        // The marker may arrive in pieces; the test ends once four bytes are in.
        if (m_networkTestBytes.size() < kMarker.size())
            return S_OK;
        m_networkTestPassed = m_networkTestBytes == kMarker;
    }
    return OnFinished(connection, context);
}

int Xps::OnFinished(KxConnection* connection, QVariant* context)
{
    // The report comes first, while the connection can still name its route.
    ReportNetworkTest(connection, context ? *context : QVariant());
    if (m_networkTestConnection) {
        KxConnection* finished = m_networkTestConnection;
        // Cleared before Finish(), so that a call back into this method finds nothing left to
        // close.
        m_networkTestConnection = nullptr;
        finished->Finish();
    }
    return S_OK;
}

void Xps::ReportNetworkTest(KxConnection* connection, const QVariant& context)
{
    if (!m_networkTestRequester)
        return;
    // A slot can set keep through the signal's reference argument to stay the requester for a
    // later report.
    bool keep = false;
    QString error;
    if (!m_networkTestPassed) {
        const QString host = m_testServerHost.isEmpty() ? m_testServerIp : m_testServerHost;
        error = tr("Failed Initial Connectivity Test to Server %1.").arg(host);
        Log(QStringLiteral("Xps: connectivity test to %1 failed%2")
                .arg(host, connection ? QStringLiteral(" (%1)").arg(connection->Route()) : QString()));
    }
    const QString contextText = context.toString();
    QObject* requester = m_networkTestRequester;
    Deliver(requester, SIGNAL(SignalXpsTestNetwork(bool, QString, QString, bool&)),
            [&] { emit SignalXpsTestNetwork(m_networkTestPassed, error, contextText, keep); });
    if (!keep)
        m_networkTestRequester = nullptr;
}
