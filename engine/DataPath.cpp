/*
 * Joins folder and path with one slash, unless folder already ends in one.
 */
#include "DataPath.h"

namespace ql {

std::string dataPath(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty() || path[0] == '/') return path;
    if (folder.back() == '/') return folder + path;
    return folder + "/" + path;
}

} // namespace ql
