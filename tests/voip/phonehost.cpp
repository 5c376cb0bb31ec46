// The stand-in phone host gets its meta-object here, once for every suite that links it.
#include "tests/voip/phonehost.h"

#include "moc_phonehost.cpp"
