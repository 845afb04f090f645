#pragma once

namespace engine {

// Hands the memory that the allocator holds free back to the system. It takes a millisecond or two, so it belongs where
// much has just been let go and a short pause goes unseen, as at the end of a level.
void ReturnFreeMemory();

} // namespace engine
