#pragma once

#include "prefs/accounttypetext.h"

#include <QString>

// Texts the support and about dialogs share.

// "<product> version <version>" for the edition in force.
QString versionLineText();

// The web server's base address ("https://host[:port]"); empty without a server command client.
QString webServerBase();

// The link to the service's support page.
QString supportLinkText();
