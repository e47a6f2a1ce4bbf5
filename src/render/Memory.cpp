#include "render/Memory.hpp"

#include <cstdlib>  // the C library's own macros, __GLIBC__ among them
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace render {

void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void tuneHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void workBesideTheFrame() {
#ifdef __linux__
    // A batch thread never preempts on waking; it keeps its share of the CPU otherwise.
    sched_param p{};
    p.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &p);
#endif
}

}  // namespace render
