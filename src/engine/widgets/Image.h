#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

namespace Keldor {

/// A sprite or a plain colour. A sprite with borders is sliced: its corners keep their shape at any size.
class Image : public Graphic {
public:
    /// Which way it grows with its fill amount. Radial goes clockwise from the top, and is not sliced.
    enum class Fill { Horizontal, Vertical, Radial };

    struct Definition {
        SpritePtr sprite; ///< None is a plain rectangle.
        Color color;
        Fill fill = Fill::Horizontal;
        float fillAmount = 1;
        /// Fits a sprite without borders into the rectangle, where it would otherwise be stretched.
        bool keepsAspect = true;
        float borderScale = 1;
    };

    Image(const Layout& layout, Definition definition)
        : Graphic(layout, definition.color), _definition(std::move(definition)) {}

    void SetSprite(SpritePtr sprite) { _definition.sprite = std::move(sprite); }
    float FillAmount() const { return _definition.fillAmount; }
    void SetFillAmount(float amount) { _definition.fillAmount = Clamp01(amount); }

    void Draw(const Pen& pen) const override;

private:
    void drawSlices(const Pen& pen, const Sprite& sprite, const Rect& rect) const;
    void drawSector(const Pen& pen, const Sprite& sprite, const Rect& rect) const;

    Definition _definition;
};

/// A soft-edged line through points in its own space.
class Line : public Graphic {
public:
    struct Definition {
        std::vector<Vector2> points;
        Color color;
        float width = 10;
        /// The width at the last point, as a fraction of that at the first.
        float taper = 1;
    };

    Line(const Layout& layout, Definition definition)
        : Graphic(layout, definition.color), _definition(std::move(definition)) {}

    /// Changes show in the next picture.
    std::vector<Vector2>& Points() { return _definition.points; }

    void Draw(const Pen& pen) const override;

private:
    Definition _definition;
};

} // namespace Keldor
