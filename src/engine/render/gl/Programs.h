#pragma once

#include <map>
#include <string>

namespace Keldor::Gl {

enum class Technique { Lit, Unlit, Water, Sky, Outline, Caster, Sketch, Overlay, Smooth };

/// Multisampling takes a software rasteriser four times as long as all the rest, so its moving pictures are Quick.
enum class Quality {
    Quick, ///< Edges are smoothed by a filter, and shadows are coarser.
    Fine,
};

/// The places of the vertex attributes, as in the shaders. A pose takes four.
enum Attribute : unsigned { Position, Normal, VertexColor, Uv, InstancePose, InstanceColor = 8, AttributeCount };
enum TextureUnit : int { PictureUnit, ShadowUnit };

struct Variant {
    Technique technique;
    bool isTextured = false, isInstanced = false, isShadowed = false;
    auto operator<=>(const Variant&) const = default;
};

/// A linked program, and the places of its uniforms.
struct Program {
    unsigned id;
    int pose, color, emission, surface, outlineWidth, blend;
};

/// The shaders of assets/shaders/, each variant compiled on first use.
class Programs {
public:
    /// Throws when a file is missing.
    explicit Programs(Quality quality);
    Programs(const Programs&) = delete;
    ~Programs();

    /// Throws when the variant does not compile.
    const Program& Use(const Variant& variant);

private:
    Program link(const Variant& variant) const;

    Quality _quality;
    std::map<std::string, std::string> _sources;
    std::map<Variant, Program> _programs;
};

/// Whether the processor does the drawing, for lack of a graphics card.
bool IsSoftwareRasteriser();

} // namespace Keldor::Gl
