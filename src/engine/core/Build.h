#pragma once

#include <string_view>

namespace Keldor::Build {

/// True in the builds that carry the debug panel, the test scenes and guide drawings.
bool IsDebug();
std::string_view Version();

} // namespace Keldor::Build
