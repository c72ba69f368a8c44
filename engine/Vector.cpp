/*
 * Gives a vector's Euclidean length, computed with std::sqrt in single precision.
 */
#include "Vector.h"

#include <cmath>

namespace ql {

float Vector::length() const {
    return std::sqrt(x * x + y * y);
}

} // namespace ql
