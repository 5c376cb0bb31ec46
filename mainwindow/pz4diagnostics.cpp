// Diagnostics of the main window: Qt's own messages in the process log.
#include "mainwindow/pz4.h"

#include "core/services/logwindow.h"

#include <QTime>

namespace {

constexpr int kRuleWidth = 78;
constexpr int kStampWidth = 8;
constexpr int kMsPerSecond = 1000;

} // namespace

void pz4::QtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Q_UNUSED(context)
    // Debug and info messages are chatter; the rest goes to the log only when asked for.
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (!debugToLog.load())
        return;
    const QTime now = QTime::currentTime();
    const QString line = QStringLiteral("### Qt %1: %2 %3 ###")
                             .arg(int(type))
                             .arg(now.second() * kMsPerSecond + now.msec(), kStampWidth)
                             .arg(text);
    const QString rule(kRuleWidth, QLatin1Char('#'));
    LogWindow::Log(QStringLiteral("\n%1\n%2\n%1").arg(rule, line), kDetailLevel);
}
