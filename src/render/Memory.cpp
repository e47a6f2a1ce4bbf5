#include "render/Memory.hpp"

#include <cstdlib>  // the C library's own macros, __GLIBC__ among them
#ifdef __GLIBC__
#include <malloc.h>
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

}  // namespace render
