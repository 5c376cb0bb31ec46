#pragma once

#include "server/cfileinfo.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// What makes a client package trustworthy before anything of it is written or run: it comes over
// https from one of the service's own hosts, its size is sane, and the release key signed its
// module, version, size and SHA-256 (Ed25519, the public key installed with the client).
namespace UpdatePackage {

// Packages of 0 bytes or over 2 GiB are refused.
constexpr qint64 kMaxPackageBytes = qint64(1) << 31;

// The text the release key signs for one package.
QByteArray SignedStatement(const CFileInfo& info);

// The release key's public half (PEM): setting "custom_updatePublicKey", else the file installed
// beside the program ("../share/panoptix/update-key.pem" from its folder).
QString PublicKeyPath();

// True when `signature` (base64) is the key's Ed25519 signature of `statement`.
bool VerifySignature(const QByteArray& statement, const QString& signature, const QString& keyPath, QString* error);

// https to the web server's host or one the service named as its own.
bool IsServiceUrl(const QUrl& url, QString* error);

// Everything but the bytes: address, size, digest, signature and that the package is of the module
// asked for. Empty when acceptable, else why not.
QString CheckDescription(const CFileInfo& info, const QString& askedModule);

} // namespace UpdatePackage
