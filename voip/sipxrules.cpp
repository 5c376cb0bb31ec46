/*
 * Turns raw text and numbers into checked values and keeps no state between calls. Input that
 * fails a check comes back as an empty or default result, so callers must test for that. The
 * source check is a chain: FromAllowedPeer asks PossibleSources for the addresses a Via names,
 * which reads each through AddressOf, and an empty list means refusal. The other functions stand
 * alone.
 */
#include "voip/sipxrules.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace SipxRules {

namespace {

// "[v6]" or a plain address as QHostAddress; null for anything else.
QHostAddress AddressOf(QString text)
{
    // The brackets must go before parsing. No name lookup is made, so a host name comes back null.
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    QHostAddress address;
    return address.setAddress(text) ? address : QHostAddress();
}

} // namespace

QList<QHostAddress> PossibleSources(const QString& topVia)
{
    // A header line may hold several Vias, separated by commas; the first is the sender's own.
    static const QRegularExpression via(
        QStringLiteral(R"(\A\s*SIP\s*/\s*2\.0\s*/\s*[A-Za-z]+\s+(\[[^\]]*\]|[^\s;:,]+)(?::[0-9]+)?\s*((?:;[^,]*)?))"),
        QRegularExpression::CaseInsensitiveOption);
    // For host A followed by ";branch=x;received=B", group 1 is A and group 2 is the parameter
    // text, which ends before the first comma. A port is matched but not captured.
    const QRegularExpressionMatch m = via.match(topVia);
    if (!m.hasMatch())
        return {};
    QList<QHostAddress> sources;
    const QHostAddress host = AddressOf(m.captured(1));
    if (!host.isNull())
        sources << host;
    for (const QString& parameter : m.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = parameter.section(QLatin1Char('='), 0, 0).trimmed();
        if (name.compare(QLatin1String("received"), Qt::CaseInsensitive) != 0)
            continue;
        const QHostAddress received = AddressOf(parameter.section(QLatin1Char('='), 1));
        // One unreadable "received", or one without a value, discards the sent-by address too, so
        // FromAllowedPeer refuses the request instead of judging by the rest.
        if (received.isNull())
            return {};
        sources << received;
    }
    // A sent-by host name is never the source address itself: then only a "received" can name it.
    return sources;
}

bool FromAllowedPeer(const QString& topVia, const QList<QHostAddress>& allowed)
{
    const QList<QHostAddress> sources = PossibleSources(topVia);
    // Needed because the loop below would accept an empty list.
    if (sources.isEmpty())
        return false;
    for (const QHostAddress& source : sources) {
        const bool known = std::any_of(allowed.begin(), allowed.end(), [&source](const QHostAddress& peer) {
            // The tolerant comparison lets an IPv4 peer match the same address in its IPv6-mapped
            // form.
            return peer.isEqual(source, QHostAddress::TolerantConversion);
        });
        if (!known)
            return false;
    }
    return true;
}

bool IsDialable(const QString& number)
{
    // \z rather than $ keeps out a trailing line break. The two words contain letters, so they
    // need their own exact test; DialogVoipTuner dials them.
    static const QRegularExpression digits(QStringLiteral(R"(\A[0-9*#]{1,64}\z)"));
    return digits.match(number).hasMatch() || number == QLatin1String("svraudtst")
        || number == QLatin1String("svrmictst");
}

Server ParseServer(const QString& text)
{
    // Strips the scheme, then the parameter, then matches the rest: "sips:voice:5061" gives host
    // "voice", hostPort "voice:5061" and tls true. Refusals return a fresh Server, so a tls flag
    // already set does not get out.
    Server s;
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("sips:"), Qt::CaseInsensitive)) {
        s.tls = true;
        t = t.mid(5);
    } else if (t.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive)) {
        t = t.mid(4);
    }
    const int semicolon = t.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) {
        const QString params = t.mid(semicolon + 1);
        t = t.left(semicolon);
        if (params.compare(QLatin1String("transport=tls"), Qt::CaseInsensitive) == 0)
            s.tls = true;
        else
            return Server();
    }
    static const QRegularExpression hostPort(
        QStringLiteral(R"(\A(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)(?::([0-9]{1,5}))?\z)"));
    const QRegularExpressionMatch m = hostPort.match(t);
    // The pattern limits a port to five digits, so toInt cannot overflow, but 70000 still has to
    // be refused here.
    if (!m.hasMatch() || (m.capturedLength(2) && m.captured(2).toInt() > 65535))
        return Server();
    s.host = m.captured(1);
    s.hostPort = t;
    return s;
}

QString DisconnectDetail(int status)
{
    if (status == 200)
        return QString();
    QString what;
    switch (status) {
    case 401: what = QStringLiteral("You are not authorized to connect to this meeting (401)."); break;
    case 403: what = QStringLiteral("You are forbidden to access this meeting (403)."); break;
    case 404: what = QStringLiteral("The meeting does not exist (404)."); break;
    case 407: what = QStringLiteral("Proxy authentication required (407)."); break;
    case 408: what = QStringLiteral("The connection timed out (408)."); break;
    default: what = QString::number(status); break;
    }
    return QCoreApplication::translate("sipx", "There was an error connecting to the voice server: %1").arg(what);
}

QString CallerId(const QString& remote)
{
    QString caller = remote;
    // The last "sip:" counts, so one inside a display name is passed over: "Ann <sip:100@voice>"
    // gives "100".
    const int sip = caller.lastIndexOf(QLatin1String("sip:"));
    if (sip >= 0)
        caller = caller.mid(sip + 4);
    const int at = caller.indexOf(QLatin1Char('@'));
    if (at >= 0)
        caller = caller.left(at);
    return caller;
}

QVector<QPair<QString, int>> CodecPriorities(int speed)
{
    struct Row
    {
        const char* id;
        int low, normal, high;
    };
    static const Row rows[] = {
        {"G722", 0, 0, 131},       {"speex/8000", 129, 0, 0}, {"speex/16000", 0, 0, 132}, {"iLBC/8000", 130, 0, 0},
        {"gsm/8000", 0, 0, 0},     {"PCMA/8000", 0, 131, 130}, {"PCMU/8000", 0, 131, 130},
    };
    QVector<QPair<QString, int>> out;
    for (const Row& r : rows) {
        // A speed outside the three classes gives 0 for every codec; the list still has all its
        // rows.
        const int p = speed == SpeedLow ? r.low : speed == SpeedNormal ? r.normal : speed == SpeedHigh ? r.high : 0;
        out.append({QString::fromLatin1(r.id), p});
    }
    return out;
}

QStringList StunServers(const QString& setting)
{
    const QStringList parts = setting.split(QLatin1Char(','));
    if (parts.size() >= 2)
        return parts.mid(0, 8);
    // Splitting an empty text yields one empty part, so an empty setting arrives here and needs
    // its own test.
    return setting.isEmpty() ? QStringList() : QStringList{setting};
}

QString ToneToDtmf(int tone)
{
    // The order is tied to the tone constants: the offset from ToneDtmf1 is the index, so offset 3
    // gives "A".
    static const char keys[] = "123A456B789C*0#D";
    if (tone < ToneDtmf1 || tone > ToneDtmfD)
        return QString();
    return QString(QLatin1Char(keys[tone - ToneDtmf1]));
}

QString DtmfInfoBody(QChar digit)
{
    return QStringLiteral("Signal=%1\r\nDuration=300").arg(digit);
}

QString QuotedDisplayName(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            continue;
        // The backslash is escaped as well, or one at the end of the name would cancel the closing
        // quote.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out.append(QLatin1Char('\\'));
        out.append(c);
    }
    return out;
}

QString DigestHa1(const QString& user, const QString& realm, const QString& password)
{
    // The hash depends on the exact bytes, so the realm must equal the one in the server's
    // challenge.
    const QByteArray text = (user + QLatin1Char(':') + realm + QLatin1Char(':') + password).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

int GainToPercent(int gain, int* reportedGain)
{
    if (gain < 0 || gain > 99) {
        if (reportedGain)
            *reportedGain = 69;
        return 70;
    }
    if (reportedGain)
        *reportedGain = gain;
    // The fraction is cut off: gain 50 gives 50.5, so 50, and PercentToGain turns that into 49. A
    // round trip can lose a step.
    return int(gain / 99.0 * 100.0);
}

int PercentToGain(int percent, bool* inRange)
{
    const bool ok = percent >= 0 && percent <= 100;
    if (inRange)
        *inRange = ok;
    return ok ? int(percent / 100.0 * 99.0) : 69;
}

QVector<VoipDevice> DeviceList(const QVector<SipAudioDevInfo>& stackDevices)
{
    QVector<VoipDevice> devices;
    for (const SipAudioDevInfo& info : stackDevices) {
        if (info.inputCount == 0 && info.outputCount == 0)
            continue;
        if (info.name.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0
            || info.name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
            continue;
        // stackIndex is carried along because skipped entries shift the positions in this list. A
        // device with both directions gets 1 | 6 = 7.
        devices.append(VoipDevice{info.name, info.driver, (info.inputCount ? 1 : 0) | (info.outputCount ? 6 : 0),
                                  info.caps, info.stackIndex});
    }
    return devices;
}

int LevelFromDb(float db)
{
    // The finite test comes first because converting NaN to int is undefined; infinity of either
    // sign also reads as 0. Between the limits the scale is linear: -30 gives 49.5, cut to 49.
    if (!std::isfinite(db) || db <= -60.0f)
        return 0;
    if (db >= 0.0f)
        return 99;
    return int((db + 60.0f) / 60.0f * 99.0f);
}

} // namespace SipxRules
