#include "localservice/portalpages.h"

#include <QHash>

namespace {

const QByteArray kStyle = R"page(<style>
body { font-family: sans-serif; background: #f4f6f8; color: #30343a; margin: 16px; }
h1 { font-size: 20px; } button { font-size: 14px; padding: 6px 14px; margin: 4px 4px 4px 0; }
dt { font-weight: bold; margin-top: 8px; } dd { margin-left: 16px; }
#recordings { background: #1f7a4d; color: white; border: none; min-width: 180px; min-height: 44px; }
#info { background: #7a4d1f; color: white; border: none; min-width: 180px; min-height: 44px; }
</style>)page";

QByteArray Page(const QByteArray& title, const QByteArray& body, const QByteArray& script = QByteArray())
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title>" + kStyle
           + (script.isEmpty() ? QByteArray() : "<script>" + script + "</script>") + "</head><body><h1>" + title
           + "</h1>" + body + "</body></html>";
}

// The client tells the page what it shows through Ext.app.onCmd; this page has nothing of its own
// to change for those words, so it takes them silently (they are the client's, not the user's).
const QByteArray kMeetingScript = R"page(
var Ext = { app: { onCmd: function (c) {} } };
function send(command) {
    if (window.webviewbridgeobject)
        window.webviewbridgeobject.genericCmd(JSON.stringify(command));
}
function callInfo() {
    if (window.webviewbridgeobject)
        window.webviewbridgeobject.showCallInfo();
}
window.addEventListener('load', function () { send({ action: 'doneLoading' }); });
)page";

const QByteArray kMeetingBody = R"page(<p>The meetings and recordings of this computer's local service.</p>
<button id="info" onclick="callInfo()">Meeting Information</button>
<button id="recordings" onclick="send({ action: 'recordings' })">Recordings</button>
<button id="presentation" onclick="send({ action: 'presentation' })">Back to the Presentation</button>)page";

// The welcome window shows this page whenever the user asks for it, in a meeting or not.
const QByteArray kStartBody = R"page(<p>This client runs against the local service of this computer.</p>
<dl>
<dt>Joining</dt><dd>Sign in with your account, or join a meeting as a guest with its access code.</dd>
<dt>In a meeting</dt><dd>The action bar shares your screen, hands control over, raises your hand and
opens the whiteboard; the sidebar holds the participants, raised hands and chat.</dd>
<dt>Call Information</dt><dd>The Meeting Page tab's Meeting Information button shows the meeting's
title, access code and how to join its audio.</dd>
<dt>Recordings</dt><dd>Record from the action bar; play recordings from the Meeting Page.</dd>
</dl>)page";

const QHash<QByteArray, QByteArray>& Pages()
{
    static const QHash<QByteArray, QByteArray> pages = {
        {PortalPages::kMeetingPath, Page("Meeting Page", kMeetingBody, kMeetingScript)},
        // The service's own address, which the main window loads into the meeting page's tab.
        {"/", Page("Meeting Page", kMeetingBody, kMeetingScript)},
        {PortalPages::kStartPath, Page("Welcome", kStartBody)},
        {"/whatsnew", Page("What's New", "<p>This client runs against the local service of this computer. "
                                         "Its release notes come with the service a deployment uses.</p>")},
        {"/support", Page("Live Support", "<p>The local service has no support desk. The client's log "
                                          "(Tools &gt; Show Logs) tells what it did.</p>")},
        {"/tech-support", Page("Live Support", "<p>The local service has no support desk.</p>")},
    };
    return pages;
}

} // namespace

std::optional<HttpReply> PortalPages::Answer(const HttpRequest& request)
{
    if (request.Method() != "GET")
        return std::nullopt;
    const auto page = Pages().constFind(request.Path());
    if (page == Pages().constEnd())
        return std::nullopt;
    HttpReply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = *page;
    return reply;
}
