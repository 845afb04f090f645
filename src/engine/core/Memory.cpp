#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine {

void ReturnFreeMemory() {
#ifdef __GLIBC__
    // Besides the top of the heap, this gives back whole pages of free blocks within it, which the allocator would
    // otherwise keep for the rest of the run.
    malloc_trim(0);
#endif
}

} // namespace engine
