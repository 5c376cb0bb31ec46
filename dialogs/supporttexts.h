#pragma once

#include "server/caccountinfo.h"

#include <QString>

// Texts the support and about dialogs share.

// The one-line account description, e.g. "Parzel Host [Premium], 10 Seats, VoIP, 2 Queues".
QString accountTypeText(const CAccountInfo& account);

// "<product> version <version>" for the edition in force.
QString versionLineText();

// The web server's base address ("https://host[:port]"); empty without a server command client.
QString webServerBase();

// The link to the service's support page.
QString supportLinkText();
