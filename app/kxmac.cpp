/*
 * Sorts texts from outside into whiteboard documents and access codes, and sends both out through
 * one signal.
 */
#include "app/kxmac.h"

#include "app/launchname.h"

#include "platform/useridle.h"

#include "core/services/logwindow.h"

KxMac* KxMac::Instance()
{
    static KxMac instance;
    return &instance;
}

void KxMac::OpenDocuments(const QStringList& texts)
{
    for (const QString& text : texts) {
        LogWindow::Log(QStringLiteral("Opening File Event: %1").arg(text.left(300)), 0);
        // Tested before parsing, because ParseLaunchName removes every slash and would ruin a
        // path.
        if (IsWhiteboardDocument(text)) {
            emit SignalBrowserDial(text);
            continue;
        }
        // The code comes back without its scheme, or empty when refused.
        const QString code = ParseLaunchName(text, false, LaunchSource::Outside);
        if (!code.isEmpty())
            emit SignalBrowserDial(QStringLiteral("panoptix:") + code);
    }
}

unsigned int KxMac::IdleSeconds()
{
    return Platform::userIdleSeconds();
}

QString KxMac::GetSystemMemoryInfo()
{
    return QStringLiteral("Info Not Available");
}
