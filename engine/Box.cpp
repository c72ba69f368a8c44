#include "Box.h"

namespace ql {

} // namespace ql
