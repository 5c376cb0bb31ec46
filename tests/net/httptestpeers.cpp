// The reply catcher gets its meta-object here, once for every suite that links it.
#include "tests/net/httptestpeers.h"

#include "moc_httptestpeers.cpp"
