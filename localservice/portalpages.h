#pragma once

#include "localservice/httpserver.h"

#include <optional>

// The few portal pages the client's web views load, served by the command API's server: the
// meeting page (whose buttons send the page commands and calls the client's bridge answers), the
// start page of the welcome window, what's new and support. Plain pages of this service:
// no page of another site, no script but their own.
class PortalPages
{
public:
    static constexpr const char* kMeetingPath = "/portal/meeting";
    static constexpr const char* kStartPath = "/portal/start";

    // The page a GET of `request` asks for; none for any other request.
    static std::optional<HttpReply> Answer(const HttpRequest& request);
};
