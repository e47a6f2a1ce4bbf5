#pragma once

// Giving back to the system what the heaps hold free, and the threads that work beside
// the frame's.

namespace render {

// The pages the heaps hold free go back to the system: what a worker freed otherwise stays
// resident in its own heap. Takes a while on a big heap and holds up other threads'
// allocations meanwhile: for a worker with nothing to do, never inside a frame.
void giveBackFreeMemory();

// For the whole process, before any thread starts: every block of 256 KB or more gets
// pages of its own, given back when freed. Without it the heaps' threshold grows with
// the first big blocks freed, and a level's big scratch blocks then stay in them.
void tuneHeap();

// The calling thread, one that works beside the frame's (a worker), gives way to it: woken,
// it waits for a turn on the CPU it lands on rather than taking that CPU from the thread
// that woke it. A frame that wakes the workers (with a job, or room for one) otherwise
// stops for a scheduler's slice whenever they land on its CPU.
void workBesideTheFrame();

}  // namespace render
