#include "core/heappolicy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace KX {

void KeepFreedHeapForReuse()
{
#ifdef __GLIBC__
    // What the library's own adaptive rule settles at once the process has freed a 4 MiB block,
    // from the start: free space at the top of the heap goes back beyond 8 MiB, and blocks up to
    // 4 MiB come from the heap, where their pages are reused.
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
}

} // namespace KX
