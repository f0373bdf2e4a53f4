/*
 * Wraps two macros, fixed at compile time, in ordinary functions.
 */
#include "engine/core/Build.h"

namespace Keldor::Build {

bool IsDebug() {
    return KELDOR_DEBUG_BUILD;
}
std::string_view Version() {
    return KELDOR_VERSION;
}

} // namespace Keldor::Build
