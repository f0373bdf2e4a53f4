#pragma once

#include <string>

namespace Keldor::Levels {

/// Adds a scene that plays that level asset alone on the island, and gives its name. An unknown asset throws.
std::string AddHarnessScene(const std::string& asset);

} // namespace Keldor::Levels
