/*
 * Throws the error for reversed bounds on behalf of the constexpr constructor.
 */
#include "framework/RangeFloat.h"

#include <stdexcept>

namespace Keldor {

void RangeFloat::throwReversed() {
    throw std::out_of_range("A range's minimum is above its maximum.");
}

} // namespace Keldor
