/*
 * Lays labelled pictures out in a grid, with each label under its picture, and saves the grid as
 * one image. Pixels are four bytes each and row 0 is the bottom one, so cells are placed from the
 * sheet's height downwards.
 */
#include "playtest/driver/ContactSheet.h"

#include "engine/render/Png.h"

#include <cstring>
#include <stb_easy_font.h>

namespace Keldor::Playtest {
namespace {

constexpr int Gap = 4, LabelHeight = 22, LabelScale = 2;

std::size_t offsetOf(const Texture& texture, int x, int y) {
    return (std::size_t(y) * texture.width + x) * 4;
}

// Right and top are exclusive, and what lies outside the sheet is cut off.
void fill(Texture& sheet, int left, int bottom, int right, int top, std::uint8_t grey) {
    for (int y = Max(bottom, 0); y < Min(top, sheet.height); ++y) {
        for (int x = Max(left, 0); x < Min(right, sheet.width); ++x) {
            std::memset(&sheet.pixels[offsetOf(sheet, x, y)], grey, 3);
            sheet.pixels[offsetOf(sheet, x, y) + 3] = 255;
        }
    }
}

void drawLabel(Texture& sheet, std::string label, int left, int top, int width) {
    struct Corner {
        float x, y, z;
        std::uint8_t color[4];
    };
    // Corner has the 16-byte layout that stb_easy_font_print writes.
    std::vector<Corner> corners(label.size() * 80 + 4);
    // The font has no glyphs beyond printable ASCII.
    for (char& letter : label)
        letter = letter >= ' ' && letter <= '~' ? letter : '?';
    const int scale = stb_easy_font_width(label.data()) * LabelScale <= width ? LabelScale : 1;
    const int quads = stb_easy_font_print(0, 1, label.data(), nullptr, corners.data(), corners.size() * sizeof(Corner));
    for (int i = 0; i < quads; ++i) {
        // Corners 0 and 2 of a quad are opposite, and the font's y runs downwards, hence the
        // subtraction from top.
        const Corner &from = corners[i * 4], &to = corners[i * 4 + 2];
        fill(sheet, left + from.x * scale, top - to.y * scale, left + Min(to.x * scale, width), top - from.y * scale,
             255);
    }
}

} // namespace

void ContactSheet::Add(Texture picture, std::string label) {
    _cells.push_back({std::move(picture), std::move(label)});
}

void ContactSheet::ThinOut(std::size_t most) {
    if (_cells.size() <= most)
        return;
    std::vector<Cell> kept;
    // Thinning 10 cells to 4 keeps 0, 3, 6 and 9: the first and last stay, and no cell is moved
    // twice. `most` must be at least 2 here.
    for (std::size_t i = 0; i < most; ++i)
        kept.push_back(std::move(_cells[i * (_cells.size() - 1) / (most - 1)]));
    _cells = std::move(kept);
}

void ContactSheet::Save(const std::string& path) const {
    if (_cells.empty())
        return;
    const int count = static_cast<int>(_cells.size());
    // The first picture sets the cell size, so the others must match it.
    const int width = _cells[0].picture.width, height = _cells[0].picture.height;
    const int columns = Min(_columns, count), rows = (count + columns - 1) / columns;
    Texture sheet(columns * (width + Gap) + Gap, rows * (height + LabelHeight) + Gap);
    fill(sheet, 0, 0, sheet.width, sheet.height, 32);
    for (int i = 0; i < count; ++i) {
        const int left = Gap + i % columns * (width + Gap);
        // With two rows of pictures 100 high the sheet is 248 high, and the bottoms lie at 144 and
        // 22, which leaves just the label's height under the last.
        const int bottom = sheet.height - Gap - height - i / columns * (height + LabelHeight);
        const Texture& picture = _cells[i].picture;
        for (int y = 0; y < height; ++y)
            std::memcpy(&sheet.pixels[offsetOf(sheet, left, bottom + y)], &picture.pixels[offsetOf(picture, 0, y)],
                        width * 4);
        drawLabel(sheet, _cells[i].label, left, bottom, width);
    }
    SavePng(sheet, path);
}

Texture Halved(const Texture& picture) {
    Texture half(picture.width / 2, picture.height / 2);
    // An odd last row or column is left out.
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* lower = &picture.pixels[offsetOf(picture, x * 2, y * 2)];
            const std::uint8_t* upper = &picture.pixels[offsetOf(picture, x * 2, y * 2 + 1)];
            for (int c = 0; c < 4; ++c)
                half.pixels[offsetOf(half, x, y) + c] = (lower[c] + lower[c + 4] + upper[c] + upper[c + 4]) / 4;
        }
    }
    return half;
}

Texture Cropped(const Texture& picture, int height) {
    Texture middle(picture.width, Min(height, picture.height));
    // Rows are contiguous, so one copy takes the whole band: 100 of 300 rows start at row 100.
    std::memcpy(middle.pixels.data(), &picture.pixels[offsetOf(picture, 0, (picture.height - middle.height) / 2)],
                middle.pixels.size());
    return middle;
}

} // namespace Keldor::Playtest
