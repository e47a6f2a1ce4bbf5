#pragma once

// Giving back to the system what the heaps hold free.

namespace render {

// The pages the heaps hold free go back to the system: what a worker freed otherwise stays
// resident in its own heap. Takes a while on a big heap and holds up other threads'
// allocations meanwhile: for a worker with nothing to do, never inside a frame.
void giveBackFreeMemory();

}  // namespace render
