/*
 * Encodes a texture as PNG straight into a file stream, and reports any failure with one
 * exception.
 */
#include "engine/render/Png.h"

#include <filesystem>
#include <fstream>
#include <stb_image_write.h>
#include <stdexcept>

namespace Keldor {

void SavePng(const Texture& texture, const std::string& path) {
    // A folder that can't be made shows up below, when the file fails to write.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    // Texture rows run from the bottom up, as glReadPixels delivers them, while a PNG starts at
    // the top. The setting is global to stb.
    stbi_flip_vertically_on_write(true);
    const bool isEncoded = !texture.pixels.empty() &&
                           stbi_write_png_to_func(append, &file, texture.width, texture.height,
                                                  static_cast<int>(texture.BytesPerPixel()), texture.pixels.data(), 0);
    // Flushing brings out write errors that buffering would hide until the file closes.
    if (!isEncoded || !file.flush())
        throw std::runtime_error("The picture could not be written. path=" + path);
}

} // namespace Keldor
