// The test bed's host gets its meta-object here, once for every suite that links the bed.
#include "tests/annotation/annotationtestsupport.h"

#include "moc_annotationtestsupport.cpp"
