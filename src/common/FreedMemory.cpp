// SPDX-License-Identifier: Apache-2.0
#include "common/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

// With glibc, trims free heap memory back to the system; elsewhere does nothing.
void GiveBack()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace FreedMemory
