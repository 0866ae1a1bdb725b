// SPDX-License-Identifier: Apache-2.0
#pragma once

// glibc keeps memory that was freed for the process's own later use, so a
// crafted font whose dump and records took hundreds of megabytes would leave
// them resident for as long as the program runs. Asked after such a font is
// let go, this returns to the system what is no longer in use.
namespace FreedMemory {

// Below this many bytes let go, a trim is not worth its time.
inline constexpr long long kWorthGivingBack = 4 * 1024 * 1024;

void GiveBack();

} // namespace FreedMemory
