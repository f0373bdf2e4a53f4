#pragma once

#include "engine/widgets/Widget.h"

namespace Keldor {

/// UTF-8 text: Latin, Chinese and emoji. Nothing is rasterised until it is drawn.
class Label : public Graphic {
public:
    struct Definition {
        std::string text;
        float fontSize = 48; ///< The em, in pixels.
        Color color;
        Vector2 alignment = Anchor::Center;
        float outlineWidth = 0;
        Color outlineColor = Color::Black;
        Vector2 shadowOffset;
        Color shadowColor = Color::Clear;
        /// Breaks lines at the rectangle's width: at spaces, and between Chinese characters.
        bool wraps = false;
        /// Lowers the font size until the text is inside the rectangle.
        bool shrinksToFit = true;
    };

    Label(const Layout& layout, Definition definition)
        : Graphic(layout, definition.color), _definition(std::move(definition)) {}

    const std::string& Text() const { return _definition.text; }
    void SetText(std::string text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    void SetFontSize(float pixels);
    /// What the text covers as it is set: wrapped and shrunk, without its outline.
    Vector2 TextSize() const { return setting().size; }

    void Draw(const Pen& pen) const override;

private:
    struct Letter {
        char32_t code;
        Vector2 origin; ///< On its baseline.
    };
    struct Setting {
        Rect rect;
        float fontSize = 0; ///< 0 until the text has been set.
        Vector2 size;
        std::vector<Letter> letters;
    };

    const Setting& setting() const;
    void drawLetters(const Pen& pen, float outlineWidth, Vector2 offset, Color color, bool isFace) const;

    Definition _definition;
    mutable Setting _setting;
};

} // namespace Keldor
