#pragma once

#include <QString>

#include <functional>

// What the support dialogs, the updater and the speed test need of the main window and the tray.
// The main window installs its entries when it comes up and clears them when it goes, so this
// layer never links upwards. An empty entry gives the answer noted beside it.
struct DialogLinks
{
    // Stops presenting and, while a call is up, asks "Disconnect from Call and Close
    // Application?"; none: true while no session and no voice call runs, else the question.
    std::function<bool()> confirmDisconnectAndClose;
    // The tray's update balloon, whose click calls KxUpdater::emitNewUpdate; none: a log line.
    std::function<void(const QString& title, const QString& text)> showUpdateMessage;
    // The check action's Shift and Control flags, cleared once the updater ran that action.
    std::function<void()> clearShiftFlag;
    std::function<void()> clearCommandFlag;
    // A client event with the main window's details added; none: the server's "onEvent" with
    // the reason and message alone.
    std::function<void(const QString& reason, const QString& message)> reportEvent;
    // Ends the run once a new version has been started; none: the application quits.
    std::function<void()> quitApplication;
    // The start windows': the window's exit action (leave any session, quit, unless the user
    // cancels; none: the disconnect question, then quit), its offline mode (none: a log line) and
    // its display scale (none: 1).
    std::function<void()> exitAction;
    std::function<void()> openInOfflineMode;
    std::function<double()> dpiScale;
};

DialogLinks dialogLinks();
void updateDialogLinks(const std::function<void(DialogLinks&)>& change);

// The answers with their fallbacks.
namespace DialogServices {
// In a session with its data connection up, or in a voice call.
bool inSession();
bool confirmDisconnectAndClose();
void showUpdateMessage(const QString& title, const QString& text);
void clearShiftFlag();
void clearCommandFlag();
void reportEvent(const QString& reason, const QString& message);
void quitApplication();
void exitAction();
void openInOfflineMode();
double dpiScale();
} // namespace DialogServices
