#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace Keldor {

/// Makes the folders on the way. Throws when the file cannot be written.
void SavePng(const Texture& texture, const std::string& path);

} // namespace Keldor
