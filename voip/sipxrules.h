#pragma once

#include "voip/sipstack.h"
#include "voip/voiptypes.h"

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The SIP agent's decisions that depend on nothing but their input.
namespace SipxRules {

// Digits, "*" and "#", or one of the voice server's test extensions; nothing that could carry a
// host, parameters or headers into the dialled address.
bool IsDialable(const QString& number);

// The voice server as configured: host (and port), and whether it asks for TLS
// ("sips:" in front or ";transport=tls" behind). Empty host when the text is no plain host[:port].
struct Server
{
    QString host;     // without port; the credential's realm unless one is configured
    QString hostPort; // host, or host:port
    bool tls = false;
};
Server ParseServer(const QString& text);

// The addresses a request may have come from, as far as its top Via (as the SIP stack's transport
// left it) can tell. The transport knows the packet's source address and writes it as "received"
// only when the sent-by host differs from it; so a "received" the sender wrote itself survives
// exactly when the sent-by host is the sender's own address. Every address the Via names is
// therefore a candidate: the sent-by host when it is an address, and every "received". None when
// the Via cannot be read, or names something that is no address where an address must be.
QList<QHostAddress> PossibleSources(const QString& topVia);
// True only when the request can have come from nowhere but the allowed addresses.
bool FromAllowedPeer(const QString& topVia, const QList<QHostAddress>& allowed);

// The text shown when a call this side placed ends with a status other than 200.
QString DisconnectDetail(int status);

// The user part of the remote party's address, or the text unchanged.
QString CallerId(const QString& remote);

// Codec id prefixes and their priorities for a speed class, in the order they are set.
QVector<QPair<QString, int>> CodecPriorities(int speed);

// The STUN setting as the stack takes it: with two or more comma-separated parts, at most 8 of them
// (empty ones kept); otherwise the whole text as one server. Empty text: none.
QStringList StunServers(const QString& setting);

QString ToneToDtmf(int tone);
QString DtmfInfoBody(QChar digit);

// A display name as it may stand between double quotes: quotes and backslashes escaped, line
// breaks and other control characters left out.
QString QuotedDisplayName(const QString& name);

// MD5 of "user:realm:password" in lower-case hex: what the stack gets instead of the password.
QString DigestHa1(const QString& user, const QString& realm, const QString& password);

// Gains are 0..99, stack volumes are percent; out-of-range values give the default gain 69 (70 %).
int GainToPercent(int gain, int* reportedGain);
int PercentToGain(int percent, bool* inRange);

// The stack's devices as the agent lists them: without "None" and "Default" (any letter case) and
// without devices that have neither input nor output, in the stack's order.
QVector<VoipDevice> DeviceList(const QVector<SipAudioDevInfo>& stackDevices);

// A measured level in dB (0 = full scale) as 0..99 for the meters.
int LevelFromDb(float db);

} // namespace SipxRules
