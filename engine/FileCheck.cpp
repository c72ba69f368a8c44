/*
 * Tells readable regular files apart from missing paths, directories and devices, using stat then
 * access.
 */
#include "FileCheck.h"

#include <sys/stat.h>
#include <unistd.h>

namespace ql {

bool isReadableFile(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

} // namespace ql
