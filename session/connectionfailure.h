#pragma once

#include "session/sessiontypes.h"

#include <QString>

// The standard message of a failure code, preceded by its error code ("E" and seven digits, a
// colon and a blank); the empty text for 0. The session client's ConnectionFailureText adds its
// own bookkeeping around this.
QString connectionFailureMessage(EPz4Result code);
