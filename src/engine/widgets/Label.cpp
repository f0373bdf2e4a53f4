/*
 * Sets text into placed letters and draws them in layers. The text is decoded, broken into lines,
 * measured in ems and, if need be, tried again at smaller sizes; the result is kept in `_setting`
 * until the text, the font size or the widget's rectangle changes. Drawing brings that setting up
 * to date first, since the letter pass reads it directly.
 */
#include "engine/widgets/Label.h"

#include "engine/widgets/Fonts.h"
#include "engine/widgets/Pen.h"

namespace Keldor {
namespace {

/// In ems. Lines are centred on the height of their capitals.
constexpr float LineHeight = 1.2f, CapHeight = 0.7f;
// The step is taken before the size is tested again, so the last size can lie a little under the
// smallest: 48 ends at about 11.4.
constexpr float SmallestFontSize = 12, ShrinkStep = 0.95f;

float widthOf(std::u32string_view text) {
    float width = 0;
    for (const char32_t code : text)
        width += Fonts::Advance(code);
    return width;
}

bool isIdeograph(char32_t code) {
    return code >= 0x3400 && code <= 0x9FFF;
}

/// How much of the paragraph goes on its first line. A word that is too long stays whole.
std::size_t firstLineLength(std::u32string_view paragraph, float maxWidth) {
    // 0 means no break yet. A space at the very start does not count either, so a paragraph that
    // is not empty never gives an empty line.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        // The break lies before this character. At half an em each, "ab cd" in 2 ems overflows at
        // the "d" and returns 2, which leaves the space to the caller.
        if (paragraph[i] == ' ' || isIdeograph(paragraph[i]))
            lastBreak = i;
        width += Fonts::Advance(paragraph[i]);
        if (width > maxWidth && lastBreak > 0)
            return lastBreak;
    }
    return paragraph.size();
}

std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth) {
    std::vector<std::u32string_view> lines;
    // Each turn takes at least one character: an empty line comes only from a newline, which is
    // then removed. The lines are views, so the text must outlive them.
    while (!text.empty()) {
        lines.push_back(text.substr(0, firstLineLength(text.substr(0, text.find('\n')), maxWidth)));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(' ') || text.starts_with('\n'))
            text.remove_prefix(1);
    }
    return lines;
}

Vector2 extentOf(const std::vector<std::u32string_view>& lines) {
    // Three lines are 1 + 2 * 1.2 = 3.4 ems high: the last adds no spacing below it.
    Vector2 extent{0, lines.empty() ? 0 : 1 + (lines.size() - 1) * LineHeight};
    for (const std::u32string_view line : lines)
        extent.x = Max(extent.x, widthOf(line));
    return extent;
}

} // namespace

void Label::SetText(std::string text) {
    // A font size of 0 marks the setting as stale; setting the same text again costs no new
    // layout.
    if (text != _definition.text)
        _setting.fontSize = 0;
    _definition.text = std::move(text);
}

void Label::SetFontSize(float pixels) {
    _definition.fontSize = pixels;
    _setting.fontSize = 0;
}

const Label::Setting& Label::setting() const {
    const Rect rect = LocalRect();
    if (_setting.fontSize > 0 && _setting.rect == rect)
        return _setting;

    const std::u32string text = Fonts::Decode(_definition.text);
    const Vector2 room = rect.Size();
    const bool shrinks = _definition.shrinksToFit && room.x > 0 && room.y > 0;
    std::vector<std::u32string_view> lines;
    float em = _definition.fontSize;
    Vector2 size;
    // Lines are broken afresh at each size, as a smaller em fits more on a line. At the smallest
    // size the text is kept even if it still overflows.
    for (;; em *= ShrinkStep) {
        lines = breakLines(text, _definition.wraps ? room.x / em : Infinity);
        size = extentOf(lines) * em;
        if (!shrinks || em <= SmallestFontSize || (size.x <= room.x && size.y <= room.y))
            break;
    }

    _setting = {rect, em, size};
    // The first baseline lies 0.85 em below the top of the text, which leaves 0.15 em above the
    // capitals and as much below them.
    float baseline = rect.min.y + (room.y - size.y) * _definition.alignment.y + size.y - em * (1 + CapHeight) / 2;
    for (const std::u32string_view line : lines) {
        // Each line is aligned by its own width.
        float x = rect.min.x + (room.x - widthOf(line) * em) * _definition.alignment.x;
        for (const char32_t code : line) {
            _setting.letters.push_back({code, {x, baseline}});
            x += Fonts::Advance(code) * em;
        }
        baseline -= LineHeight * em;
    }
    return _setting;
}

void Label::Draw(const Pen& pen) const {
    const Color color = GetColor(), fade = Color::White.WithAlpha(color.a);
    // Outline and shadow shrink with the letters: at half the font size, an outline of 4 becomes
    // 2.
    const float shrink = setting().fontSize / _definition.fontSize, outline = _definition.outlineWidth * shrink;
    drawLetters(pen, outline, _definition.shadowOffset * shrink, _definition.shadowColor * fade, false);
    // A whole pass for each layer, so that no letter's outline covers its neighbour's face.
    if (outline > 0)
        drawLetters(pen, outline, {}, _definition.outlineColor * fade, false);
    drawLetters(pen, 0, {}, color, true);
}

void Label::drawLetters(const Pen& pen, float outlineWidth, Vector2 offset, Color color, bool isFace) const {
    if (color.a <= 0)
        return;
    const float em = _setting.fontSize;
    for (const Letter& letter : _setting.letters) {
        const Fonts::Glyph& glyph = Fonts::GetGlyph(letter.code, em, outlineWidth);
        // Emoji appear in the face pass alone, and in white, so that they keep their own colours
        // and take only the label's alpha.
        if (!glyph.texture || (glyph.isEmoji && !isFace))
            continue;
        const Vector2 origin = letter.origin + offset;
        pen.DrawRect(glyph.texture, {origin + glyph.rect.min * em, origin + glyph.rect.max * em}, glyph.uv,
                     glyph.isEmoji ? Color::White.WithAlpha(color.a) : color);
    }
}

} // namespace Keldor
