#pragma once

namespace nolie {

/// Where the system hands out memory in large pages only to a program that asks for them, starts this
/// program again, before anything else runs, with the C library told to ask. Set GLIBC_TUNABLES, even
/// to nothing, to start without.
void startWithLargePages(char** arguments);

}  // namespace nolie
