#include "session/connectionfailure.h"

#include <QCoreApplication>

namespace {

// The texts belong to the session client's translation context.
struct FailureTexts
{
    Q_DECLARE_TR_FUNCTIONS(PanoptixClient)
};

QString tr(const char* text)
{
    return FailureTexts::tr(text);
}

struct FailureRow
{
    qint32 code;
    const char* errorCode;
    const char* message;
    const char* secondLine; // null: one line
};

constexpr const char* kTryAgain = QT_TRANSLATE_NOOP("PanoptixClient", "Please try again");

const FailureRow kRows[] = {
    {700, "E2010900: ",
     QT_TRANSLATE_NOOP("PanoptixClient", "PZ5 Could Not Connect to the Server. You may have lost internet connection, "
                                         "be blocked by a firewall, or be blocked by a content filter"),
     kTryAgain},
    {701, "E1010901: ", QT_TRANSLATE_NOOP("PanoptixClient", "Invalid Access Code."), nullptr},
    {702, "E1010902: ", QT_TRANSLATE_NOOP("PanoptixClient", "%1 not logged in."), nullptr},
    {703, "E1010903: ", QT_TRANSLATE_NOOP("PanoptixClient", "%1 already logged in from another location."), nullptr},
    {704, "E1010904: ", QT_TRANSLATE_NOOP("PanoptixClient", "%1 already logged in from same location."), nullptr},
    {705, "E1010905: ", QT_TRANSLATE_NOOP("PanoptixClient", "Invalid Account."), nullptr},
    {706, "E2010906: ", QT_TRANSLATE_NOOP("PanoptixClient", "Data Server Connection Error"), kTryAgain},
    {707, "E1010907: ", QT_TRANSLATE_NOOP("PanoptixClient", "Access denied to meeting (Invalid one-time password)"),
     kTryAgain},
    {708, "E1010908: ", QT_TRANSLATE_NOOP("PanoptixClient", "Expired Account."), nullptr},
    {709, "E1010909: ", QT_TRANSLATE_NOOP("PanoptixClient", "Too many concurrent meetings"),
     QT_TRANSLATE_NOOP("PanoptixClient", "Please try again later or Upgrade your Account")},
    {710, "E1010910: ", QT_TRANSLATE_NOOP("PanoptixClient", "Invalid Meeting."), nullptr},
    {711, "E1010911: ", QT_TRANSLATE_NOOP("PanoptixClient", "File not found or you are not the owner of file."), nullptr},
    {712, "E1010912: ", QT_TRANSLATE_NOOP("PanoptixClient", "Data Service Parameter Error.  Please Update your Software."),
     nullptr},
    {713, "E1010913: ", QT_TRANSLATE_NOOP("PanoptixClient", "Access not allowed outside scheduled times."), nullptr},
    {800, "E2010801: ", QT_TRANSLATE_NOOP("PanoptixClient", "DNS Address Resolution Information Code."), nullptr},
    {801, "E0010802: ", QT_TRANSLATE_NOOP("PanoptixClient", "Data Call Rejected."), nullptr},
    {802, "E1010803: ", QT_TRANSLATE_NOOP("PanoptixClient", "Invalid Data Session."), nullptr},
    {803, "E0010804: ", QT_TRANSLATE_NOOP("PanoptixClient", "Data Server Full."), nullptr},
    {804, "E0010805: ",
     QT_TRANSLATE_NOOP("PanoptixClient", "This Meeting is Full.\nPlease contact the host or moderator and request that "
                                         "the meeting capacity be adjusted so that you may join."),
     nullptr},
    {805, "E0010806: ",
     QT_TRANSLATE_NOOP("PanoptixClient", "This Meeting is Locked.\nPlease contact the host or moderator and request "
                                         "that the meeting be unlocked so that you may join."),
     nullptr},
    {806, "E0010807: ", QT_TRANSLATE_NOOP("PanoptixClient", "Password Required."), nullptr},
    {807, "E0010808: ", QT_TRANSLATE_NOOP("PanoptixClient", "Invalid Password."), nullptr},
    {808, "E0010809: ", QT_TRANSLATE_NOOP("PanoptixClient", "Top Provider can not be contacted"), nullptr},
    {809, "E1010810: ", QT_TRANSLATE_NOOP("PanoptixClient", "Invalid Certificate."), nullptr},
    {810, "E3010811: ", QT_TRANSLATE_NOOP("PanoptixClient", "Missing SSL Library."), nullptr},
    {811, "E3010812: ", QT_TRANSLATE_NOOP("PanoptixClient", "Data Call Information Code"), kTryAgain},
    {901, "E3010701: ", QT_TRANSLATE_NOOP("PanoptixClient", "Software Update Required."), nullptr},
};

// The product name that the logged-in messages name.
const QString kProductName = QStringLiteral("PZ5");

} // namespace

QString connectionFailureMessage(EPz4Result code)
{
    if (code == Pz4ResultOk)
        return QString();
    for (const FailureRow& row : kRows) {
        if (row.code != code)
            continue;
        QString message = tr(row.message);
        if (code >= 702 && code <= 704)
            message = message.arg(kProductName);
        const QString first = QLatin1String(row.errorCode) + message;
        if (!row.secondLine)
            return first;
        return FailureTexts::tr("%1.\n%2.").arg(first, tr(row.secondLine));
    }
    return FailureTexts::tr("%1 (%2).\n%3.")
        .arg(QStringLiteral("E3010800: ") + FailureTexts::tr("Unknown Error"))
        .arg(qint32(code))
        .arg(tr(kTryAgain));
}
