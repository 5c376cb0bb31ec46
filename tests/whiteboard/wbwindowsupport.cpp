// The window test bed's recorder gets its meta-object here, once for every suite that links the bed.
#include "tests/whiteboard/wbwindowsupport.h"

#include "moc_wbwindowsupport.cpp"
