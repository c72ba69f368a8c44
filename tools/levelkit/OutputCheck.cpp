#include "OutputCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

std::string reasonFor(int error) {
    return error != 0 ? std::strerror(error) : "a write to it failed";
}

} // namespace

int OutputCheck::finish(const std::string& tool, int status) {
    errno = 0;
    std::cout.flush();
    const int streamError = errno;
    // printf writes to C's stdout, whose error flag also remembers a failed
    // write that a later flush no longer sees.
    errno = 0;
    const bool cFailed = std::fflush(stdout) != 0 || std::ferror(stdout);
    const int cError = errno;
    if (std::cout && !cFailed) return status;
    std::cerr << tool << ": cannot write the output: " << reasonFor(streamError != 0 ? streamError : cError)
              << "\n";
    return status > NOT_WRITTEN ? status : NOT_WRITTEN;
}
