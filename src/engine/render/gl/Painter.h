#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/ShadowPainter.h"

#include <deque>

namespace Keldor::Gl {

/// Turns views and sketches into GL calls, and keeps their meshes and textures on the GPU.
class Painter {
public:
    explicit Painter(Quality quality);

    int ShadowMapSize() const { return _shadowMap.Size(); }
    Renderer::Statistics Paint(const View& view, Easel& easel, Picture& picture);
    /// Paints what a texture shows from now on.
    void PaintInto(const TexturePtr& texture, const View& view);
    void PaintOverlay(const Sketch& sketch, Picture& picture);
    /// Once a frame: frees the copies of meshes and textures that are gone, or that have long gone undrawn.
    void FreeWhatIsGone();
    /// Draws one triangle, out of sight, the way one kind of surface is drawn that has not been drawn yet, and gives
    /// false once every kind has been. A software rasteriser compiles code for each kind on its first draw, which holds
    /// up that frame; calling this in a frame each while little else is drawn spreads that work out.
    bool Rehearse();
    /// Rehearses what every first frame does: the resolve and the overlay. For start-up, before any frame.
    void RehearseFirstFrame();

private:
    struct TextureCopy {
        Picture picture;
        int version;
        /// By the renderer, as a still or a camera's target, rather than from pixels that it could upload again.
        bool isPainted = false;
    };
    /// A model with its buffers filled.
    struct Subject {
        const View::Model* model;
        MeshBuffers* buffers;
        const Buffer *posed = nullptr, *instances = nullptr;
    };
    /// In the order of drawing. An outline is a larger silhouette, which its own model then covers.
    enum class Phase { Solid, Sky, Water, Outline, Outlined, Transparent };
    /// One submesh of a subject, or else a sketch.
    struct Stroke {
        Phase phase;
        float order;
        const Subject* subject;
        std::size_t submesh;
        const Sketch* sketch;
    };

    /// With the shadow map drawn by `alongside`, if there is one.
    Renderer::Statistics paint(const View& view, Easel& easel, Picture& picture, ShadowPainter* alongside);
    TextureCopy& copyOf(const TexturePtr& texture);
    void prepare(const TexturePtr& texture);
    void prepare(const Sketch& sketch);
    std::vector<Subject> prepareSubjects(const View& view);
    static std::vector<Stroke> planStrokes(const View& view, const std::vector<Subject>& subjects);
    void setViewUniforms(const View& view);
    static int copiesOf(const Subject& subject);
    /// As the shaders' uSurface.
    static std::array<float, 4> surfaceOf(const Subject& subject, const Material& material);
    static bool isMirrored(const Subject& subject);
    float depthOffset() const;
    void paintShadowMap(const View& view, const std::vector<Subject>& subjects);
    void addCast(Casting& casting, const Subject& subject, std::size_t submesh, const Matrix4& worldToClip) const;
    /// Here, or else on the other thread, which the caller then finishes before the map is read.
    void castShadows(Casting casting);
    void paintSurface(const View& view, const Stroke& stroke);
    void paintOutline(const View& view, const Stroke& stroke);
    const Program& bind(const Subject& subject, const Material& material, Variant variant);
    void drawPatches(const Subject& subject, std::size_t submesh, const Matrix4& worldToClip);
    /// The patches of a submesh that are in sight, patches that follow each other in one run.
    static void appendRuns(const Subject& subject, std::size_t submesh, const Matrix4& worldToClip,
                           std::vector<IndexRun>& runs);
    void countUnflushed(int triangles);
    void paintSketch(const Sketch& sketch, Technique technique, const Matrix4& toClip, Vector2 pixelScale);

    /// Quick pictures are for a software rasteriser, which paints textures plainly and halves them itself.
    bool _isQuick;
    Programs _programs;
    ShadowMap _shadowMap;
    Easel _textureEasel;
    /// Of a side that is not a power of two, as most pictures' are.
    static constexpr int RehearsalSide = 6;
    Easel _rehearsalEasel;
    Picture _rehearsalPicture{RehearsalSide, RehearsalSide, true};
    std::size_t _rehearsed = 0;
    Cache<Mesh, MeshBuffers> _meshes;
    Cache<Texture, TextureCopy> _textures;
    Buffer _viewUniforms, _sketchVertices;
    /// For the posed points and the instances of one view.
    std::deque<Buffer> _streams;
    /// The bytes of the view's uniform block, as last filled.
    std::vector<std::byte> _viewUniformBytes;
    std::vector<IndexRun> _runs;
    Renderer::Statistics _statistics;
    int _trianglesUnflushed = 0;
    /// Draws the shadow map alongside, where a second context can be made; it goes first.
    std::unique_ptr<ShadowPainter> _alongside;
    /// The one that draws the shadow map of the picture being painted, if another thread does.
    ShadowPainter* _painting = nullptr;
};

} // namespace Keldor::Gl
