#pragma once

// Giving back to the system what the heaps hold free.

namespace render {

// The pages the heaps hold free go back to the system: what a worker freed otherwise stays
// resident in its own heap. Takes a while on a big heap and holds up other threads'
// allocations meanwhile: for a worker with nothing to do, never inside a frame.
void giveBackFreeMemory();

// For the whole process, before any thread starts: every block of 256 KB or more gets
// pages of its own, given back when freed. Without it the heaps' threshold grows with
// the first big blocks freed, and a level's big scratch blocks then stay in them.
void tuneHeap();

}  // namespace render
