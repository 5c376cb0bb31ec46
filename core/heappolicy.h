#pragma once

namespace KX {

// Keeps memory that bursts of network traffic free for the next burst instead of handing it back
// to the system at once. Sockets grow their buffers during a burst and free them once drained; with
// the C library's default, a small free space at the top of the heap (128 KiB) goes back to the
// system, and the next burst takes every page of it again with a page fault: 1.6 MB, about 400
// faults, for each 8 MB a call sent after other work had drained its own buffers. Called once at
// the start of the process, before the first thread.
void KeepFreedHeapForReuse();

} // namespace KX
