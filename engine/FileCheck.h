#ifndef QL_FILE_CHECK_H
#define QL_FILE_CHECK_H

#include <string>

namespace ql {

/// True when the path names a regular file (or a link to one) that this
/// process may read. Data files are checked with it before a stream or a
/// decoder sees them: a directory, a FIFO or a device would make a reader
/// block or fail in its own way, and each must fail like a missing file.
bool isReadableFile(const std::string& path);

} // namespace ql

#endif
