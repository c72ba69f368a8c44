#ifndef OUTPUT_CHECK_H
#define OUTPUT_CHECK_H

#include <string>

/// Whether what a tool printed reached its reader. Standard output may be a
/// full disk, /dev/full or a closed pipe: a write that failed there is a
/// failure of the tool, never status 0.
class OutputCheck {
public:
    /// Exit status of a tool whose output could not be written (the tools'
    /// "bad usage or input" status, which names a file that cannot be written).
    static constexpr int NOT_WRITTEN = 2;

    /// A tool's last step: flushes standard output (the C++ stream and C's)
    /// and returns status when all of it was written. Otherwise says so on
    /// stderr as "<tool>: cannot write the output: <reason>" and returns
    /// NOT_WRITTEN, or status when that is higher.
    static int finish(const std::string& tool, int status);
};

#endif
