#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <openssl/evp.h>
#include <openssl/pem.h>

// A throw-away Ed25519 release key: signs test packages, and writes its public half where the
// updater is told to look for the release key.
class ReleaseKey
{
public:
    ReleaseKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~ReleaseKey() { EVP_PKEY_free(m_key); }
    ReleaseKey(const ReleaseKey&) = delete;
    ReleaseKey& operator=(const ReleaseKey&) = delete;

    bool WritePublic(const QString& path) const
    {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, m_key);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        QFile file(path);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(data, size) == size;
        BIO_free(bio);
        return written;
    }

    // The signature of `message`, base64.
    QString Sign(const QByteArray& message) const
    {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        QByteArray signature(64, '\0');
        size_t length = size_t(signature.size());
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
        EVP_MD_CTX_free(context);
        return QString::fromLatin1(signature.left(int(length)).toBase64());
    }

private:
    EVP_PKEY* m_key;
};
