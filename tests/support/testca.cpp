/*
 * Builds a small certificate chain by running the openssl program in a temporary directory, then
 * loads the results into Qt's SSL types. The constructor does all the work and records success or
 * the reason for failure, so callers check the validity before using the rest. One configuration
 * is handed out for the server's end, while the clients' trust is set through Qt's process-wide
 * default.
 */
#include "tests/support/testca.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>

namespace {
constexpr int kOpensslTimeoutMs = 30000;
constexpr int kValidDays = 2;
// P-256 keys: a suite's authority is made in milliseconds, where two RSA keys took up to a second.
const QStringList kNewKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                          QStringLiteral("ec_paramgen_curve:prime256v1")};

// An unreadable file gives empty bytes, from which a null certificate or key results; the
// constructor's last check catches that.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TestCa::TestCa()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    const QString d = m_dir.path() + QLatin1Char('/');
    QFile ext(d + QStringLiteral("server.ext"));
    if (!ext.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write server.ext");
        return;
    }
    // Clients match the address they connect to against subjectAltName, so a host missing here
    // fails verification. The IP entries are needed because tests connect by address.
    ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\n"
              "extendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1,IP:127.0.0.2,DNS:localhost\n");
    // Closing writes out the buffered text before openssl reads the file.
    ext.close();
    const QString days = QString::number(kValidDays);
    // Three steps, each reading what earlier ones wrote: the self-signed authority, the server's
    // key and request, and the server certificate signed by the authority. The && stops at the
    // first failure, so m_error keeps that step's message. -nodes leaves the keys without a
    // passphrase, which nobody could type here.
    const bool ok = Run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kNewKey
                        + QStringList{QStringLiteral("-nodes"), QStringLiteral("-keyout"), d + QStringLiteral("ca.key"),
                                      QStringLiteral("-out"), d + QStringLiteral("ca.pem"), QStringLiteral("-days"), days,
                                      QStringLiteral("-subj"), QStringLiteral("/CN=Test CA"), QStringLiteral("-addext"),
                                      QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                      QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
        && Run(QStringList{QStringLiteral("req")} + kNewKey
               + QStringList{QStringLiteral("-nodes"), QStringLiteral("-keyout"), d + QStringLiteral("server.key"),
                             QStringLiteral("-out"), d + QStringLiteral("server.csr"), QStringLiteral("-subj"),
                             QStringLiteral("/CN=127.0.0.1")})
        && Run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), d + QStringLiteral("server.csr"),
                QStringLiteral("-CA"), d + QStringLiteral("ca.pem"), QStringLiteral("-CAkey"),
                d + QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                d + QStringLiteral("server.pem"), QStringLiteral("-days"), days, QStringLiteral("-extfile"),
                d + QStringLiteral("server.ext")});
    if (!ok)
        return;
    m_ca = QSslCertificate(ReadFile(d + QStringLiteral("ca.pem")));
    m_server = QSslCertificate(ReadFile(d + QStringLiteral("server.pem")));
    // The algorithm has to be named and must match kNewKey; after a change to RSA there, the key
    // would load as null.
    m_key = QSslKey(ReadFile(d + QStringLiteral("server.key")), QSsl::Ec);
    m_valid = !m_ca.isNull() && !m_server.isNull() && !m_key.isNull();
    if (!m_valid)
        m_error = QStringLiteral("openssl output could not be read");
}

// Waiting also fails when openssl cannot be started, so a missing program ends here too. The
// message names the subcommand, such as "req" or "x509", with what openssl wrote to its error
// output.
bool TestCa::Run(const QStringList& arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(kOpensslTimeoutMs) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2")
                      .arg(arguments.value(0), QString::fromLocal8Bit(openssl.readAllStandardError()));
        return false;
    }
    return true;
}

QSslConfiguration TestCa::ServerConfiguration() const
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(m_server);
    config.setPrivateKey(m_key);
    // Concerns the client's certificate: the server asks for none.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

// Replaces the default list of authorities instead of adding to it. Only sockets and
// configurations created afterwards pick it up, so call it before the clients are made.
void TestCa::TrustOnlyThisCa() const
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates({m_ca});
    QSslConfiguration::setDefaultConfiguration(config);
}
