#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>

/// The game's three fonts as one: a character comes from the first of Latin, emoji and Chinese that has it. Each is
/// opened on first use from the runtime's fonts folder, and throws when it cannot be.
namespace Keldor::Fonts {

struct Glyph {
    TexturePtr texture; ///< None for a blank.
    Rect uv;
    Rect rect; ///< In ems, from the origin on the baseline.
    bool isEmoji = false;
};

/// Opens all three, so that a start can fail at once.
void Open();
/// Bytes that are not UTF-8 become U+FFFD; joiners and variation selectors are dropped.
std::u32string Decode(std::string_view text);
bool Has(char32_t code);
/// In ems.
float Advance(char32_t code);
/// Rasterised for that font size, and grown on every side by `outlineWidth`; both in pixels.
const Glyph& GetGlyph(char32_t code, float fontSize, float outlineWidth = 0);
/// An emoji as a sprite of its own, about 130 pixels across. Throws for any other character.
SpritePtr EmojiSprite(char32_t code);

} // namespace Keldor::Fonts
