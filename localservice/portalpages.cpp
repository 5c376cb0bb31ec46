#include "localservice/portalpages.h"

#include <QHash>

namespace {

const QByteArray kStyle = R"page(<style>
body { font-family: sans-serif; background: #f4f6f8; color: #30343a; margin: 16px; }
h1 { font-size: 20px; } button { font-size: 14px; padding: 6px 14px; margin: 4px 4px 4px 0; }
#told { margin-top: 12px; font-family: monospace; font-size: 12px; }
#recordings { background: #1f7a4d; color: white; border: none; min-width: 180px; min-height: 44px; }
</style>)page";

QByteArray Page(const QByteArray& title, const QByteArray& body, const QByteArray& script = QByteArray())
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title>" + kStyle
           + (script.isEmpty() ? QByteArray() : "<script>" + script + "</script>") + "</head><body><h1>" + title
           + "</h1>" + body + "</body></html>";
}

// The client answers through Ext.app.onCmd, and hears the page through its bridge object.
const QByteArray kMeetingScript = R"page(
var Ext = { app: { onCmd: function (c) {
    var line = document.createElement('div');
    line.textContent = JSON.stringify(c);
    document.getElementById('told').appendChild(line);
} } };
function send(command) {
    if (window.webviewbridgeobject)
        window.webviewbridgeobject.genericCmd(JSON.stringify(command));
}
window.addEventListener('load', function () { send({ action: 'doneLoading' }); });
)page";

const QByteArray kMeetingBody = R"page(<p>The meetings and recordings of this computer's local service.</p>
<button id="info" onclick="send({ action: 'roomInfo' })">Meeting Information</button>
<button id="recordings" onclick="send({ action: 'recordings' })">Recordings</button>
<button id="presentation" onclick="send({ action: 'presentation' })">Back to the Presentation</button>
<div id="told"></div>)page";

const QHash<QByteArray, QByteArray>& Pages()
{
    static const QHash<QByteArray, QByteArray> pages = {
        {PortalPages::kMeetingPath, Page("Meeting Page", kMeetingBody, kMeetingScript)},
        // The service's own address, which the main window loads into the meeting page's tab.
        {"/", Page("Meeting Page", kMeetingBody, kMeetingScript)},
        {PortalPages::kStartPath, Page("Welcome", "<p>The local service is ready: sign in, or join a meeting by its access code.</p>")},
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
