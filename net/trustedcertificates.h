#pragma once

#include <QString>

// Certificate authorities a profile trusts beside the system's, so that a private service (the
// local stand-in of the service, a company's own authority) is reached over verified TLS like any
// other: nothing is ever accepted unverified instead.
namespace TrustedCertificates {

// Names a PEM file of authorities; empty for the system's alone.
constexpr const char* kSettingKey = "custom_trustedCertificates";

// Adds the file's authorities to the default TLS configuration every connection starts from,
// keeping the system's. False with the reason when the file cannot be read or holds no
// certificate; the configuration is then unchanged.
bool Add(const QString& pemFile, QString* error);

// Adds what the setting names, and logs what it added or why it could not.
void AddFromSettings();

} // namespace TrustedCertificates
