/*
 * Trims the heap with malloc_trim, whose argument 0 asks for no spare room at the top.
 */
#include "runtime/heap.h"

#include <malloc.h>

namespace runtime {

void returnFreeHeap() {
    malloc_trim(0);
}

}  // namespace runtime
