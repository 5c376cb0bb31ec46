/*
 * Writes down the calls a viewer makes on its surroundings as text, so that a test can compare
 * string lists. Each override formats its arguments into one line, appends it to the list for its
 * kind of call and answers S_OK, so the viewer sees no failure from here. The order of calls is
 * kept within a list but not between two lists.
 */
#pragma once

#include "engine/viewer/iviewercommands.h"
#include "engine/viewer/iviewerevents.h"
#include "engine/viewer/iviewerinput.h"

#include <QPoint>
#include <QStringList>

// Stands in for the engine facade around a viewer: notes the log lines, visibility events,
// recorder commands and remote pointer moves it receives.
class ViewerHost : public KX::IViewerEvents, public KX::IViewerCommands, public KX::IViewerInput
{
public:
    KX::HRESULT Log(const QString& text) override
    {
        logs << text;
        return KX::S_OK;
    }
    KX::HRESULT PresentationVisible(bool visible, bool minimized) override
    {
        // The blank belongs to the second part, so (true, false) gives "visible" without a
        // trailing blank and (false, true) gives "gone minimized".
        visibility << QStringLiteral("%1%2").arg(visible ? "visible" : "gone", minimized ? " minimized" : "");
        return KX::S_OK;
    }
    KX::HRESULT Play(bool fromStart) override { return Command(QStringLiteral("Play(%1)").arg(fromStart ? "true" : "false")); }
    KX::HRESULT Pause(bool pause) override { return Command(QStringLiteral("Pause(%1)").arg(pause ? "true" : "false")); }
    KX::HRESULT PlayFast(bool fast) override { return Command(QStringLiteral("PlayFast(%1)").arg(fast ? "true" : "false")); }
    KX::HRESULT JumpTo(int seconds) override { return Command(QStringLiteral("JumpTo(%1)").arg(seconds)); }
    KX::HRESULT Jump(bool forward) override { return Command(QStringLiteral("Jump(%1)").arg(forward ? "true" : "false")); }
    KX::HRESULT HangUp() override { return Command(QStringLiteral("HangUp")); }
    KX::HRESULT SendMouseEvent(int event, int x, int y, int extra) override
    {
        mouse << QStringLiteral("%1 %2,%3 %4").arg(event).arg(x).arg(y).arg(extra);
        return KX::S_OK;
    }

    KX::HRESULT SendKeyEvent(int action, int character, int flags, int keyCode) override
    {
        // The flags are padded to four hex digits: (0, 65, 1, 30) is noted as "0 65 0x0001 30".
        keys << QStringLiteral("%1 %2 0x%3 %4").arg(action).arg(character).arg(flags, 4, 16, QLatin1Char('0')).arg(keyCode);
        return KX::S_OK;
    }
    KX::HRESULT SendPointer(int code, int x, int y) override
    {
        pointer << QStringLiteral("%1 %2,%3").arg(code).arg(x).arg(y);
        return KX::S_OK;
    }

    QStringList logs;
    QStringList keys;
    QStringList pointer;
    QStringList visibility;
    QStringList commands;
    QStringList mouse;

private:
    // The six recorder commands share one list, so their order among each other can be checked.
    KX::HRESULT Command(const QString& text)
    {
        commands << text;
        return KX::S_OK;
    }
};
