/*
 * Decodes UTF-8 and turns characters into glyphs on textures with FreeType. The Library service
 * finds the font for each character and caches glyphs by code, pixel size and outline. Letters are
 * fattened, stroked if an outline is wanted, rendered and packed into an Atlas, while each emoji
 * gets a texture of its own. Measures are kept in ems, so one glyph serves every font size that
 * rounds to its step.
 */
#include "engine/widgets/Fonts.h"

#include "engine/core/Runtime.h"

#include <fmt/core.h>
#include <ft2build.h>
#include <map>
#include <stdexcept>
#include <tuple>
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Keldor::Fonts {
namespace {

// The values index FileNames, ExtraWeights and the Library's faces, so a new kind needs an entry
// in both tables and FaceCount has to stay last.
enum FaceKind { Latin, Emoji, Chinese, FaceCount };
constexpr const char* FileNames[FaceCount] = {"Quicksand-Bold.ttf", "NotoColorEmoji.ttf", "wqy-microhei.ttc"};

/// In ems: the letters are made fatter than the fonts have them, and an emoji fills this box.
constexpr float ExtraWeights[FaceCount] = {0.03f, 0, 0.042f};
constexpr Rect EmojiBox{{0.02f, -0.2f}, {1.19f, 0.9f}};
/// In pixels. Sizes are rounded up to a step, so that labels share their glyphs.
constexpr int PageSize = 512, Padding = 3, SizeStep = 6, LargestSize = 216, WidestOutline = 40;
/// FreeType's units in a pixel.
constexpr int Subpixels = 64;

// Frees a FreeType handle on every way out, also when check throws halfway.
template <class Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, void (*)(Handle)>;

// Anything but 0 throws, so callers also pass plain conditions that must not hold.
void check(FT_Error error, char32_t code) {
    if (error)
        throw std::runtime_error(fmt::format("A character cannot be drawn. code=U+{:04X}", unsigned{code}));
}

/// Copies premultiplied BGRA, top row first.
std::shared_ptr<Texture> toTexture(const FT_Bitmap& bitmap) {
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.rows);
    std::uint8_t* to = texture->pixels.data();
    // Runs from the last row to the first, because the texture is filled from the bottom up.
    for (int row = texture->height - 1; row >= 0; --row) {
        const std::uint8_t* from = bitmap.buffer + row * bitmap.pitch;
        for (int x = 0; x < texture->width; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = Min(from[2 - channel] * 255 / Max<int>(from[3], 1), 255);
            to[3] = from[3];
        }
    }
    return texture;
}

/// Pages of white glyphs, filled row by row.
class Atlas {
public:
    Glyph Add(const FT_BitmapGlyphRec& source, float fontSize) {
        // A bitmap 20 wide takes 26 on the page, of which 23 are drawn.
        const int width = source.bitmap.width + 2 * Padding, height = source.bitmap.rows + 2 * Padding;
        makeRoom(width, height);
        for (unsigned row = 0; row < source.bitmap.rows; ++row) {
            const int start = (_y + height - Padding - 1 - row) * PageSize + _x + Padding;
            for (unsigned x = 0; x < source.bitmap.width; ++x)
                _page->pixels[start + x] = source.bitmap.buffer[row * source.bitmap.pitch + x];
        }
        ++_page->version;

        // Half of the padding is drawn, so that filtering fades the edge out without reaching a neighbour.
        const Vector2 inset{Padding / 2.0f, Padding / 2.0f}, size = Vector2(width, height) - inset * 2;
        const Vector2 place = Vector2(_x, _y) + inset;
        // FreeType gives the bitmap's left and top edges from the origin on the baseline. This
        // goes down from the top to the lower left corner, padding included.
        const Vector2 corner = Vector2(source.left - Padding, source.top + Padding - height) + inset;
        _x += width;
        _rowHeight = Max(_rowHeight, height);
        return {_page, {place / PageSize, (place + size) / PageSize}, {corner / fontSize, (corner + size) / fontSize}};
    }

private:
    void makeRoom(int width, int height) {
        // The row is broken before the page is tested, since that raises _y. A glyph larger than
        // an empty page would not fit even then, which rasterise rules out before it calls Add.
        if (_x + width > PageSize) {
            _y += _rowHeight;
            _x = _rowHeight = 0;
        }
        if (_page && _y + height <= PageSize)
            return;
        _page = std::make_shared<Texture>(PageSize, PageSize, Texture::Format::Mask);
        _x = _y = _rowHeight = 0;
    }

    std::shared_ptr<Texture> _page;
    int _x = 0, _y = 0, _rowHeight = 0;
};

class Library {
public:
    struct Character {
        FaceKind kind = Latin;
        FT_UInt index = 0; ///< 0 when no font has it, which draws the font's empty box.
        float advance = 0;
        SpritePtr emoji;
    };

    Library() {
        if (FT_Init_FreeType(&_library))
            throw std::runtime_error("The font library cannot start.");
    }
    Library(const Library&) = delete;
    // This also closes the faces that were opened from the library.
    ~Library() { FT_Done_FreeType(_library); }

    FT_Face Face(FaceKind kind) {
        if (_faces[kind])
            return _faces[kind];
        const std::string path = Runtime::Current().GetDefinition().fontsFolder + "/" + FileNames[kind];
        if (FT_New_Face(_library, path.c_str(), 0, &_faces[kind]))
            throw std::runtime_error("A font is missing or cannot be read. path=" + path);
        // A font of colour bitmaps has fixed sizes, so its first one is selected instead of a
        // scaled size.
        if (kind == Emoji)
            FT_Select_Size(_faces[kind], 0);
        return _faces[kind];
    }

    Character& Find(char32_t code) {
        const auto found = _characters.find(code);
        // The right side of the assignment runs first, so a lookUp that throws leaves no half-made
        // entry behind.
        return found != _characters.end() ? found->second : _characters[code] = lookUp(code);
    }

    const SpritePtr& EmojiSprite(char32_t code) {
        Character& character = Find(code);
        if (character.kind != Emoji)
            throw std::invalid_argument(fmt::format("The character is no emoji. code=U+{:04X}", unsigned{code}));
        if (!character.emoji) {
            check(FT_Load_Glyph(Face(Emoji), character.index, FT_LOAD_COLOR), code);
            const FT_Bitmap& bitmap = Face(Emoji)->glyph->bitmap;
            // toTexture reads four bytes a pixel, so another pixel mode must not reach it.
            check(bitmap.pixel_mode != FT_PIXEL_MODE_BGRA, code);
            character.emoji = std::make_shared<Sprite>(
                Sprite{.texture = toTexture(bitmap), .size = Vector2(bitmap.width, bitmap.rows)});
        }
        return character.emoji;
    }

    // The reference stays good while the library lives, since a map does not move its entries and
    // none are erased.
    const Glyph& GetGlyph(char32_t code, int size, int outline) {
        const std::tuple key{code, size, outline};
        const auto found = _glyphs.find(key);
        if (found != _glyphs.end())
            return found->second;
        if (Find(code).kind == Emoji)
            return _glyphs[key] = {EmojiSprite(code)->texture, {{0, 0}, {1, 1}}, EmojiBox, true};
        return _glyphs[key] = rasterise(code, size, outline);
    }

private:
    Character lookUp(char32_t code) {
        Character character;
        // The first font that has the character wins, in this order. If none has it, the character
        // stays Latin with index 0.
        for (const FaceKind kind : {Latin, Emoji, Chinese})
            if (const FT_UInt index = character.index ? 0 : FT_Get_Char_Index(Face(kind), code))
                character = {kind, index};
        if (character.kind == Emoji) {
            // Leaves the same margin on the right as on the left: 0.02 + 1.19 = 1.21.
            character.advance = EmojiBox.min.x + EmojiBox.max.x;
        } else {
            FT_Fixed advance = 0;
            // Unscaled advances are in font units: 500 of 1000 to the em is 0.5, plus 0.03 for the
            // added weight of a Latin letter.
            check(FT_Get_Advance(Face(character.kind), character.index, FT_LOAD_NO_SCALE, &advance), code);
            character.advance = float(advance) / Face(character.kind)->units_per_EM + ExtraWeights[character.kind];
        }
        return character;
    }

    Glyph rasterise(char32_t code, int size, int outline) {
        const Character& character = Find(code);
        const FT_Face face = Face(character.kind);
        check(FT_Set_Pixel_Sizes(face, 0, size), code);
        // Without hinting the shape keeps to the unscaled advance at every size, and without
        // embedded bitmaps there is an outline to fatten.
        check(FT_Load_Glyph(face, character.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), code);
        // A space has no points. Its empty glyph is cached like any other.
        if (face->glyph->outline.n_points == 0)
            return {};
        // Done in the face's slot, before FT_Get_Glyph copies it. At size 48 a Latin letter gains
        // 0.03 * 48 * 64 = 92 units, about 1.4 pixels.
        FT_Outline_Embolden(&face->glyph->outline, FT_Pos(ExtraWeights[character.kind] * size * Subpixels));

        FT_Glyph glyph = nullptr;
        check(FT_Get_Glyph(face->glyph, &glyph), code);
        // Each conversion replaces the glyph.
        const Owned<FT_Glyph*> release(&glyph, [](FT_Glyph* latest) { FT_Done_Glyph(*latest); });
        if (outline > 0) {
            FT_Stroker stroker = nullptr;
            check(FT_Stroker_New(_library, &stroker), code);
            const Owned<FT_Stroker> releaseStroker(stroker, FT_Stroker_Done);
            FT_Stroker_Set(stroker, outline * Subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Takes the outer border only, which renders as a filled, grown letter and not as a
            // ring.
            check(FT_Glyph_StrokeBorder(&glyph, stroker, false, true), code);
        }
        check(FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true), code);
        const FT_BitmapGlyphRec& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        check(Max(rendered.bitmap.width, rendered.bitmap.rows) > PageSize - 2 * Padding, code);
        return _atlases[outline > 0].Add(rendered, size);
    }

    FT_Library _library = nullptr;
    FT_Face _faces[FaceCount] = {};
    std::map<char32_t, Character> _characters;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    Atlas _atlases[2]; ///< Faces and outlines apart, so that each pass over a label stays on one page.
};

} // namespace

// Opens every font up front, so a missing file throws here and not at the first label that needs
// it.
void Open() {
    for (const FaceKind kind : {Latin, Emoji, Chinese})
        Service<Library>().Face(kind);
}

std::u32string Decode(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD, Joiner = 0x200D, EmojiSelector = 0xFE0F;
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint8_t lead = text[i++];
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask keeps the lead byte's own bits: for E2 82 AC it is 0x0F, which leaves 2, and
        // the next two bytes bring the code to U+20AC.
        char32_t code = missing > 0 ? lead & 0x3F >> missing : lead < 0x80 ? lead : Replacement;
        // Stops at a byte that does not continue the character and leaves it for the next round,
        // so E2 41 gives one replacement and then an A.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3F);
        // Joiners and emoji selectors are dropped, so a joined emoji comes out as its separate
        // parts.
        if (code != Joiner && code != EmojiSelector)
            codes += missing > 0 ? Replacement : code;
    }
    return codes;
}

bool Has(char32_t code) {
    return Service<Library>().Find(code).index != 0;
}

float Advance(char32_t code) {
    return Service<Library>().Find(code).advance;
}

const Glyph& GetGlyph(char32_t code, float fontSize, float outlineWidth) {
    // A font size of 20 becomes 25 / 6 * 6 = 24. Above 216 the largest glyphs are used.
    const int size = Clamp(int(fontSize + SizeStep - 1) / SizeStep * SizeStep, SizeStep, LargestSize);
    // Scaled along with the rounded size: a width of 2 at size 20 is 2.4 at 24, rounded to 2. A
    // thin outline is kept at 1, since 0 means none.
    const int outline = outlineWidth > 0 ? Clamp(Round(outlineWidth * size / fontSize), 1, WidestOutline) : 0;
    return Service<Library>().GetGlyph(code, size, outline);
}

SpritePtr EmojiSprite(char32_t code) {
    return Service<Library>().EmojiSprite(code);
}

} // namespace Keldor::Fonts
