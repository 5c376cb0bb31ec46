#include "server/xps.h"

#include <algorithm>

#include <QRegularExpression>

using namespace KX;

namespace {

// The invitation names its guests as addresses joined by single commas, each one checked alone.
bool IsMailAddressList(const QString& addresses)
{
    const QStringList list = addresses.split(QLatin1Char(','));
    return std::all_of(list.cbegin(), list.cend(), [](const QString& address) { return Xps::IsMailAddress(address); });
}

} // namespace

bool Xps::IsMailAddress(const QString& address)
{
    // One address of the usual form: a local part, "@", a domain with a dot in it. Nothing that
    // could make the server's mailer see a second address, a display name or a header.
    constexpr int kMaxLength = 254;
    static const QRegularExpression form(
        QStringLiteral(R"(^[^\s\p{Cc}@,;:<>"()\[\]\\]+@[^\s\p{Cc}@,;:<>"()\[\]\\.]+(\.[^\s\p{Cc}@,;:<>"()\[\]\\.]+)+$)"));
    return address.size() <= kMaxLength && form.match(address).hasMatch();
}

HRESULT Xps::Four11Lookup(const QString& number, bool quick, const QVariant& context, QObject* requester)
{
    if (number.isEmpty())
        return E_INVALIDARG;
    return SendCommand(QStringLiteral("four11.lookup"),
                       QStringLiteral("&number=%1&quick=%2").arg(PercentEncode(number), Flag(quick)), kFour11Id,
                       requester, context);
}

HRESULT Xps::EmailInvite(const QString& accessCode, const QString& eMail, bool ask, bool conf, bool support,
                         QObject* requester)
{
    if (accessCode.isEmpty() || eMail.isEmpty())
        return E_INVALIDARG;
    if (!IsMailAddressList(eMail)) {
        Log(QStringLiteral("Xps: not an e-mail address list; no invitation sent"));
        return E_INVALIDARG;
    }
    return SendCommand(QStringLiteral("emailInvite"),
                       QStringLiteral("&ac=%1&e=%2&ask=%3&conf=%4&support=%5")
                           .arg(PercentEncode(accessCode), PercentEncode(eMail), Flag(ask), Flag(conf), Flag(support)),
                       kEmailInviteId, requester, QVariant(accessCode));
}

void Xps::ReadFour11(const QString& body, CFour11& entry)
{
    auto text = [&body](const char* tag) { return ReadTagText(QLatin1String(tag), body); };
    entry.id = text("id");
    entry.number = text("number");
    entry.company = text("company");
    entry.firstName = text("fname");
    entry.lastName = text("lname");
    entry.cnam = text("cnam");
    entry.type = text("type");
    entry.city = text("city");
    entry.state = text("state");
    entry.zip = text("zip");
    entry.country = text("country");
    entry.show = text("show");
}

void Xps::HandleCallerIdReply(int requestId, const Reply& reply)
{
    if (requestId == kEmailInviteId) {
        Deliver(reply.requester, SIGNAL(SignalXpsSendEmailInvite(bool)),
                [&] { emit SignalXpsSendEmailInvite(reply.success); });
        return;
    }
    const QString key = reply.userData.toString();
    CFour11 entry;
    if (reply.success)
        ReadFour11(reply.body, entry);
    Deliver(reply.requester, SIGNAL(SignalXpsFour11(bool, QString, CFour11)),
            [&] { emit SignalXpsFour11(reply.success, key, entry); });
}
