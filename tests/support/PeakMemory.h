// SPDX-License-Identifier: Apache-2.0
#pragma once

// Peak memory figures are checked in the normal build only: AddressSanitizer
// keeps freed memory in quarantine and pads every block, so under it a peak
// says more about the allocator and the machine's load than about the code.

#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_PEAK_MEMORY_MEANINGLESS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_PEAK_MEMORY_MEANINGLESS 1
#endif
#endif

#ifdef QUORVANE_PEAK_MEMORY_MEANINGLESS
inline constexpr bool kPeakMemoryMeaningful = false;
#else
inline constexpr bool kPeakMemoryMeaningful = true;
#endif

// Ends the test here, skipped with the reason, where a peak means nothing.
#define QUORVANE_SKIP_UNLESS_PEAK_MEMORY_MEANINGFUL()                                                         \
    do {                                                                                                     \
        if (!kPeakMemoryMeaningful)                                                                          \
            QSKIP("peak memory is not measured under AddressSanitizer, whose quarantine keeps freed memory"); \
    } while (false)
