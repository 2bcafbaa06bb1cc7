#include "platform/desktop/large_pages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace nolie {

// A software renderer keeps each picture in memory of its own, and a change of scene hands it 50 to 70 MB
// of them. Memory that is new to the program is given to it a page at a time as it is first written, and
// in pages of 4 KB that costs about a millisecond a megabyte, most of a change of scene; in pages of 2 MB
// it costs about half of that. The C library asks for large pages for its large blocks only if its
// environment says so when the program starts.
void startWithLargePages(char** arguments) {
#if defined(__linux__) && defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 35)
    if (std::getenv("GLIBC_TUNABLES")) return;  // set by whoever started us, or by the start before
    std::string mode;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), mode);
    if (mode.find("[madvise]") == std::string::npos) return;  // given without asking, or not at all
    setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", /*overwrite=*/1);
    execv("/proc/self/exe", arguments);
    unsetenv("GLIBC_TUNABLES");  // it could not start again, so it goes on as it is
#else
    (void)arguments;
#endif
}

}  // namespace nolie
