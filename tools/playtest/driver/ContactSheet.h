#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace Keldor::Playtest {

/// Labelled pictures of one size, in rows.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : _columns(columns) {}

    void Add(Texture picture, std::string label);
    /// Drops pictures evenly until at most that many are left.
    void ThinOut(std::size_t most);
    /// Writes nothing when the sheet is empty.
    void Save(const std::string& path) const;

private:
    struct Cell {
        Texture picture;
        std::string label;
    };

    int _columns;
    std::vector<Cell> _cells;
};

/// Half as wide and half as high.
Texture Halved(const Texture& picture);
/// The middle rows.
Texture Cropped(const Texture& picture, int height);

} // namespace Keldor::Playtest
