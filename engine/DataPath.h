#ifndef QL_DATA_PATH_H
#define QL_DATA_PATH_H

#include <string>

namespace ql {

/// A data file's path as it is opened: a relative path goes under folder,
/// an absolute one (or any path, when folder is empty) stays as it is.
std::string dataPath(const std::string& folder, const std::string& path);

} // namespace ql

#endif
