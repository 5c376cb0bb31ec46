// The test bed's receiver gets its meta-object here, once for every suite that links the bed.
#include "tests/server/xpstestbed.h"

#include "moc_xpstestbed.cpp"
