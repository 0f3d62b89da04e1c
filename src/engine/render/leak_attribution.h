#pragma once
// Under AddressSanitizer only: the GL driver that SDL loads keeps some allocations for as long as it
// is loaded, and SDL unloads it with the last window. Once unmapped, LeakSanitizer reports those
// allocations against an unknown module, which no suppression can name, and its stale thread-local
// blocks can crash LeakSanitizer's tracer at exit. Pinning the libraries loaded so far keeps them
// mapped, so the allocations stay attributed to the driver (in practice still reachable from its
// globals, so unreported). The driver still shuts down, threads and all, with the display.
namespace regolith::render {

// Does nothing in builds without AddressSanitizer.
void keepLoadedLibrariesMappedForLeakChecks();

}  // namespace regolith::render
