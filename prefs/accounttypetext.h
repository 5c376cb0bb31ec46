#pragma once

#include "server/caccountinfo.h"

#include <QString>

// The one-line description of an account that the preferences, support and about dialogs show,
// for example "Parzel Host [Premium], 10 Seats, VoIP, 2 Queues", in the language in force (the
// edition's name is the service's own).
QString accountTypeText(const CAccountInfo& account);
