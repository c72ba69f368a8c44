#ifndef QL_TEXT_ALIGN_H
#define QL_TEXT_ALIGN_H

namespace ql {

/// Where a text stands against the position it is drawn at.
enum class TextAlign { LEFT, CENTRE, RIGHT };

} // namespace ql

#endif
