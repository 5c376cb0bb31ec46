/*
 * Sets the heap policy, then returns the client run's status.
 */
#include "client/startup.h"
#include "core/heappolicy.h"

int main(int argc, char** argv)
{
    // Comes before start-up allocates its long-lived objects.
    KX::KeepFreedHeapForReuse();
    return RunPanoptix(argc, argv);
}
