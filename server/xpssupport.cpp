#include "server/xps.h"

using namespace KX;

namespace {

// Names of a single character are placeholders the dialogs pass when nothing was uploaded.
constexpr int kShortestName = 2;

} // namespace

void Xps::SupportRequest(int optionId, const QString& eMail, const QString& subject, const QString& details,
                         bool uploadLogs, bool uploadScreenshot, const QString& logName, const QString& screenName)
{
    QString parameters = QStringLiteral("&t=%1&e=%2&s=%3&d=%4&logs=%5&screenshot=%6")
                             .arg(QString::number(optionId), PercentEncode(eMail), PercentEncode(subject),
                                  PercentEncode(details), Flag(uploadLogs), Flag(uploadScreenshot));
    if (logName.size() >= kShortestName)
        parameters += QStringLiteral("&logname=") + PercentEncode(logName);
    if (screenName.size() >= kShortestName)
        parameters += QStringLiteral("&screenname=") + PercentEncode(screenName);
    SendCommand(QStringLiteral("supportRequest"), parameters, kSupportRequestId, nullptr, QVariant(0));
}

void Xps::HandleSupportReply(const Reply& reply)
{
    // The dialog shows this text: a failure must read as one.
    QString text;
    if (reply.success) {
        text = tr("Thank You. Your support submission was successful.");
    } else {
        text = tr("Your support submission could not be sent. Please try again later.");
        if (!reply.errorText.isEmpty())
            text += QLatin1Char('\n') + reply.errorText;
    }
    emit SignalXpsSupportRequest(reply.success, text);
}
