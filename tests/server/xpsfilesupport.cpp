// The file receiver gets its meta-object here, once for every suite that links the bed.
#include "tests/server/xpsfilesupport.h"

#include "moc_xpsfilesupport.cpp"
