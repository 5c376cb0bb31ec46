/*
 * Gives the local service its TLS certificates, reusing those in the "tls" folder while they hold
 * and otherwise making new ones by running the openssl program. Prepare drives it: it tries Load,
 * and when that fails it calls Make and then Load again, so what was just made passes the same
 * checks as what was found. Load fills the members that ServerConfiguration later hands out, so
 * Prepare has to succeed first.
 */
#include "localservice/localtls.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslKey>

namespace {

constexpr int kOpensslTimeoutMs = 60000;
const QString kCa = QStringLiteral("ca.pem");
const QString kCaKey = QStringLiteral("ca.key");
const QString kServer = QStringLiteral("server.pem");
const QString kServerKey = QStringLiteral("server.key");
// P-256 keys: made in a millisecond, where an RSA key took a tenth of a second or more.
const QStringList kNewKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                          QStringLiteral("ec_paramgen_curve:prime256v1")};

// A file that cannot be opened reads as empty, which parses to a null certificate or key; Load's
// null test thus covers missing files too.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Openssl(const QStringList& arguments, QString* error)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    // waitForFinished returns false both when openssl cannot be started and when it runs past the
    // timeout, so either ends here like a bad exit code. The calling thread is blocked meanwhile.
    if (!openssl.waitForFinished(kOpensslTimeoutMs) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.value(0), QString::fromLocal8Bit(openssl.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

} // namespace

bool LocalTls::Prepare(const QString& folder, QString* error)
{
    const QString dir = folder + QStringLiteral("/tls");
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("cannot create %1").arg(dir);
        return false;
    }
    // Closed to other users before Make writes keys into it, because openssl creates the key files
    // and the server key's own permissions are set only afterwards.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_caFile = dir + QLatin1Char('/') + kCa;
    if (Load(dir))
        return true;
    if (!Make(dir, error))
        return false;
    if (!Load(dir)) {
        *error = QStringLiteral("the certificates made in %1 cannot be read").arg(dir);
        return false;
    }
    return true;
}

bool LocalTls::Load(const QString& dir)
{
    m_ca = QSslCertificate(ReadFile(dir + QLatin1Char('/') + kCa));
    m_server = QSslCertificate(ReadFile(dir + QLatin1Char('/') + kServer));
    // A folder made while the keys were RSA keys keeps its key.
    const QByteArray key = ReadFile(dir + QLatin1Char('/') + kServerKey);
    m_key = QSslKey(key, QSsl::Ec);
    if (m_key.isNull())
        m_key = QSslKey(key, QSsl::Rsa);
    if (m_ca.isNull() || m_server.isNull() || m_key.isNull())
        return false;
    // With 365 valid days and a margin of 7, a certificate is replaced at the first Prepare that
    // finds 7 days or fewer left, about 358 days after it was made. A running service does not
    // renew.
    const QDateTime renewBy = QDateTime::currentDateTimeUtc().addDays(kRenewDays);
    return m_ca.expiryDate() > renewBy && m_server.expiryDate() > renewBy;
}

bool LocalTls::Make(const QString& dir, QString* error)
{
    const QString d = dir + QLatin1Char('/');
    // The old set goes first: should a later step fail, the next Load finds files missing and
    // rejects the folder, instead of pairing a new authority with an old server certificate.
    for (const QString& name : {kCa, kCaKey, kServer, kServerKey})
        QFile::remove(d + name);
    QFile ext(d + QStringLiteral("server.ext"));
    if (!ext.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1").arg(ext.fileName());
        return false;
    }
    // Clients compare the address they dialled with subjectAltName, so each loopback name they may
    // use has to stand here.
    ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\n"
              "extendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1,IP:::1,DNS:localhost\n");
    // Closed before openssl runs, or the text could still sit in the buffer when openssl reads the
    // file.
    ext.close();
    const QString days = QString::number(kValidDays);
    // Three runs: the authority's key and certificate, the server's key and request, then the
    // signing, which needs the files of both others. A failed run stops the chain and leaves its
    // own text in error.
    const bool made =
        Openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kNewKey
                    + QStringList{QStringLiteral("-nodes"), QStringLiteral("-keyout"), d + kCaKey, QStringLiteral("-out"),
                                  d + kCa, QStringLiteral("-days"), days, QStringLiteral("-subj"),
                                  QStringLiteral("/CN=Panoptix local service CA"), QStringLiteral("-addext"),
                                  QStringLiteral("basicConstraints=critical,CA:TRUE,pathlen:0"), QStringLiteral("-addext"),
                                  QStringLiteral("keyUsage=critical,keyCertSign")},
                error)
        && Openssl(QStringList{QStringLiteral("req")} + kNewKey
                       + QStringList{QStringLiteral("-nodes"), QStringLiteral("-keyout"), d + kServerKey,
                                     QStringLiteral("-out"), d + QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                     QStringLiteral("/CN=127.0.0.1")},
                   error)
        && Openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), d + QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), d + kCa, QStringLiteral("-CAkey"), d + kCaKey, QStringLiteral("-CAcreateserial"),
                    QStringLiteral("-out"), d + kServer, QStringLiteral("-days"), days, QStringLiteral("-extfile"),
                    ext.fileName()},
                   error);
    // The authority has signed its one certificate; its key must not outlive that.
    for (const QString& name : {kCaKey, QStringLiteral("server.csr"), QStringLiteral("server.ext"), QStringLiteral("ca.srl")})
        QFile::remove(d + name);
    QFile::setPermissions(d + kServerKey, QFile::ReadOwner | QFile::WriteOwner);
    // Returned only now, so that the clean-up above runs after a failure as well.
    return made;
}

QSslConfiguration LocalTls::ServerConfiguration() const
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(m_server);
    config.setPrivateKey(m_key);
    // On the server side this means that clients are not asked for a certificate of their own.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    return config;
}
