#pragma once

namespace Keldor {

enum class Layer {
    Default,
    Ignore, ///< Left out of the default ray layers: for sight and goal volumes.
    Terrain,
    Obstacle,
    Water,
    Preview, ///< Seen only by the cameras that draw to a texture.
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : _bits(1u << static_cast<int>(layer)) {}
    static constexpr LayerMask All() { return LayerMask(~0u); }
    static constexpr LayerMask DefaultRays() { return All().Without(Layer::Ignore); }

    constexpr bool Contains(Layer layer) const { return (_bits & LayerMask(layer)._bits) != 0; }
    constexpr LayerMask With(LayerMask other) const { return LayerMask(_bits | other._bits); }
    constexpr LayerMask Without(LayerMask other) const { return LayerMask(_bits & ~other._bits); }

private:
    constexpr explicit LayerMask(unsigned bits) : _bits(bits) {}
    unsigned _bits = 0;
};

} // namespace Keldor
