/*
 * Vets an update's description before its package is accepted, without looking at the package's
 * bytes. CheckDescription drives the rest: it compares the module, has IsServiceUrl judge the
 * address, tests size and digest, and then has VerifySignature check the text built by
 * SignedStatement against the key at PublicKeyPath. Nothing is kept between calls. A reason for
 * refusal travels back through `error`, which is written on failure alone and must not be null.
 */
#include "dialogs/updater/updatepackage.h"

#include "core/services/settingsstore.h"
#include "server/xps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

constexpr int kEd25519SignatureBytes = 64;
constexpr qint64 kMaxKeyFileBytes = 16 * 1024;

// lupdate reads PackageTexts::tr as the context the texts are looked up in.
struct PackageTexts
{
    Q_DECLARE_TR_FUNCTIONS(KxUpdater)
};

} // namespace

namespace UpdatePackage {

// This text must match the signed one byte for byte, so a changed label, order, line end or digest
// letter case makes existing signatures fail. The arg() overload taking several strings fills the
// places in one pass, so a "%2" inside a module name is not replaced again.
QByteArray SignedStatement(const CFileInfo& info)
{
    // Module and version are inside: an old package cannot be passed off as a newer one.
    return QStringLiteral("panoptix-update-1\nmodule=%1\nversion=%2\nsize=%3\nsha256=%4\n")
        .arg(info.module, info.version, QString::number(info.size), info.sha256)
        .toUtf8();
}

QString PublicKeyPath()
{
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                              + QStringLiteral("/../share/panoptix/update-key.pem"));
    return settingsGetString(QStringLiteral("custom_updatePublicKey"), installed, false);
}

bool VerifySignature(const QByteArray& statement, const QString& signature, const QString& keyPath, QString* error)
{
    // fromBase64 skips characters outside the alphabet instead of failing, so the length test is
    // what catches missing or cut text: an empty signature decodes to 0 bytes, not 64, and is
    // refused.
    const QByteArray signatureBytes = QByteArray::fromBase64(signature.toLatin1());
    if (signatureBytes.size() != kEd25519SignatureBytes) {
        *error = PackageTexts::tr("The update carries no valid signature.");
        return false;
    }
    QFile file(keyPath);
    // The size is tested before readAll, so a path that names some huge file does not pull it into
    // memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKeyFileBytes) {
        *error = PackageTexts::tr("The release key %1 cannot be read.").arg(keyPath);
        return false;
    }
    const QByteArray pem = file.readAll();
    // The BIO reads straight from `pem` without copying it, so `pem` has to stay alive and
    // unchanged until the key is parsed.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), pem.size()), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    // PEM_read_bio_PUBKEY accepts other kinds of key as well, such as RSA; those are refused here.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        *error = PackageTexts::tr("The release key %1 is not an Ed25519 public key.").arg(keyPath);
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, hence the null digest and the one-shot call. Only a return of
    // 1 means a match: 0 and negative values both count as failure.
    const bool verified =
        context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signatureBytes.constData()),
                            size_t(signatureBytes.size()), reinterpret_cast<const unsigned char*>(statement.constData()),
                            size_t(statement.size()))
               == 1;
    if (!verified)
        *error = PackageTexts::tr("The update's signature does not match the release key.");
    return verified;
}

bool IsServiceUrl(const QUrl& url, QString* error)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || !url.userInfo().isEmpty()) {
        *error = PackageTexts::tr("The update is offered at %1, which is not an https address.").arg(url.toDisplayString());
        return false;
    }
    // Without an Xps instance the list stays empty and the address is refused. Whole host names
    // are compared, so "example.com" in the list does not admit "cdn.example.com".
    QStringList hosts;
    if (const Xps* xps = Xps::Instance()) {
        hosts = xps->GetOwnHostList();
        hosts.append(xps->webServerUrl().host());
    }
    for (const QString& host : qAsConst(hosts)) {
        if (!host.isEmpty() && url.host().compare(host, Qt::CaseInsensitive) == 0)
            return true;
    }
    *error = PackageTexts::tr("The update is offered by %1, which is not one of the service's hosts.").arg(url.host());
    return false;
}

// The first failing test decides the message. The signature comes last, as it is the one test that
// reads a file.
QString CheckDescription(const CFileInfo& info, const QString& askedModule)
{
    QString error;
    // A package signed for another module (a presenter module, another product) is no update of
    // this program, however good its signature.
    if (info.module != askedModule)
        return PackageTexts::tr("The service offered the module '%1' where '%2' was asked for.").arg(info.module, askedModule);
    if (!IsServiceUrl(QUrl(info.url), &error))
        return error;
    if (info.size <= 0 || info.size > kMaxPackageBytes)
        return PackageTexts::tr("The update's size of %1 bytes is not acceptable.").arg(info.size);
    if (info.sha256.isEmpty())
        return PackageTexts::tr("The service named no digest for the update.");
    if (!VerifySignature(SignedStatement(info), info.signature, PublicKeyPath(), &error))
        return error;
    return QString();
}

} // namespace UpdatePackage
