#pragma once

#include "tests/walk/walker.h"

#include <QStringList>

#include <functional>

// The walk's part of a share: the other side of the meeting used as its user would (a share
// started from its chooser), the share chooser's own controls and the viewer's.

// The window `client` shows titled `title`, waited for; 0 when it did not show.
quint64 WaitWindowTitled(const JourneyClient& client, const QString& title, int timeoutMs);
// Brings the minimized `window` of another client back and raises it, as its user clicks it in
// the task bar, so its rows can be clicked; false when it did not show.
bool RaiseWindow(const JourneyClient& client, quint64 window);
// Puts another window of the walked client (the viewer) where it covers nothing of `main`.
void PlaceBeside(quint64 window, quint64 main);
// The top-level node of the walked client's tree that stands where `window` does.
Atspi::Node NodeOfWindow(Walker& walker, quint64 window);
// The window of the walked client that a top-level `node` of its tree stands for; 0 when none.
quint64 WindowOfNode(Walker& walker, const Atspi::Node& node);
// Whether the bar button `button` reads or does while a share is on what it does not without one
// (a request to present goes to the presenter, Annotate draws over the shared picture, the
// presenter's pause and control).
bool ChangesWithShare(const QString& button);
// Presses Start Sharing in `client`'s share settings once they show; false with `why`.
bool StartSharingFromChooser(Walker& side, const JourneyClient& client, QString* why);
// Every control of the share settings `chooser` the walked client shows: the quality choices,
// Remove All Regions, Choose Region with each entry of its menu; Start Sharing, which starts the
// share, comes last. `listedAs` gives an entry's exception.
void WalkShareChooser(Walker& walker, quint64 chooser, const std::function<QString(const QString&)>& listedAs);
// The viewer's own controls in its frame's title bar (its menu with each entry, scaling, the view
// lock, minimizing and maximizing), as the user watching the share uses them; closing it, which
// ends the view, comes last.
void WalkViewer(Walker& walker, quint64 viewer, const std::function<QString(const QString&)>& listedAs);
