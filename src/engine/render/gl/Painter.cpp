#include "engine/render/gl/Painter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Still.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <tuple>

namespace Keldor::Gl {
namespace {

constexpr int QuickShadowMapSize = 1024, FineShadowMapSize = 2048;
/// As a part of the shadow map's width.
constexpr float ShadowFilterReach = 0.6f / QuickShadowMapSize;
constexpr float SmoothRim = 0.55f;
/// A software rasteriser paints none of a picture until its calls are flushed: flushing after so many triangles lets
/// it paint those while the next ones are still being set up.
constexpr int TrianglesPerFlush = 8000;
constexpr int NotPainted = -1;
/// Frames in which a mesh or a picture that it could upload again goes undrawn before its copy is freed: about as long
/// as a level takes, so that a copy seldom has to be made twice within one.
constexpr long long RestingFrames = 40 * 60;

struct Quad {
    Quad() = default;
    Quad(Vector3 xyz, float w) : xyz(xyz), w(w) {}
    Quad(Color rgb, float w) : xyz(rgb.r, rgb.g, rgb.b), w(w) {}

    Vector3 xyz;
    float w = 0;
};

/// The block in View.glsl.
struct ViewUniforms {
    Matrix4 worldToClip, worldToShadow;
    Quad eye, toSun, sunColor, skyAmbient, groundAmbient, fog;
    Quad lampPlaces[View::MaxLamps], lampColors[View::MaxLamps];
};

void setEnabled(GLenum feature, bool isEnabled) {
    isEnabled ? glEnable(feature) : glDisable(feature);
}

void setBlend(const Program& program, Blend blend) {
    setEnabled(GL_BLEND, blend != Blend::Opaque);
    glUniform2f(program.blend, blend == Blend::Opaque, blend != Blend::Additive);
}

Technique techniqueOf(Shading shading) {
    switch (shading) {
    case Shading::Lit: return Technique::Lit;
    case Shading::Unlit: return Technique::Unlit;
    case Shading::Water: return Technique::Water;
    case Shading::Sky: return Technique::Sky;
    }
    return Technique::Lit;
}

bool isSolid(const Material& material) {
    return material.blend == Blend::Opaque && (material.shading == Shading::Lit || material.shading == Shading::Unlit);
}

void clipTo(const std::optional<Rect>& clip, Vector2 pixelScale) {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const Vector2 min = Scale(clip->min, pixelScale), max = Scale(clip->max, pixelScale);
    glScissor(Round(min.x), Round(min.y), Max(Round(max.x) - Round(min.x), 0), Max(Round(max.y) - Round(min.y), 0));
}

/// The kinds of surface that the game draws, the commonest first.
struct Rehearsal {
    Variant variant;
    Blend blend = Blend::Opaque;
    bool writesDepth = true;
};
constexpr Rehearsal Rehearsals[] = {
    {{Technique::Caster}},
    {{.technique = Technique::Lit, .isShadowed = true}},
    {{Technique::Lit}},
    {{Technique::Sky}, Blend::Opaque, false},
    {{Technique::Water}, Blend::Alpha, false},
    {{Technique::Unlit}},
    {{Technique::Outline}, Blend::Opaque, false},
    {{.technique = Technique::Caster, .isInstanced = true}},
    {{.technique = Technique::Lit, .isInstanced = true, .isShadowed = true}},
    {{.technique = Technique::Lit, .isInstanced = true}},
    {{.technique = Technique::Lit, .isShadowed = true}, Blend::Alpha, false},
    {{Technique::Lit}, Blend::Alpha, false},
    {{Technique::Unlit}, Blend::Alpha, false},
    {{.technique = Technique::Unlit, .isTextured = true}, Blend::Alpha, false},
    {{.technique = Technique::Lit, .isTextured = true, .isShadowed = true}, Blend::Alpha, false},
};

/// One triangle, with every attribute that a mesh can have.
const MeshPtr& rehearsalMesh() {
    static const MeshPtr mesh = Share(Mesh{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                                           .normals = {Vector3::Back, Vector3::Back, Vector3::Back},
                                           .colors = {Color::White, Color::White, Color::White},
                                           .uvs = {{0, 0}, {0, 1}, {1, 0}},
                                           .submeshes = {{0, 1, 2}}});
    return mesh;
}

} // namespace

Painter::Painter(Quality quality)
    : _isQuick(quality == Quality::Quick),
      _programs(quality),
      _shadowMap(_isQuick ? QuickShadowMapSize : FineShadowMapSize),
      _textureEasel(Quality::Fine, _isQuick),
      _rehearsalEasel(quality) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The rows of a mask's smaller levels are as many bytes as it is wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Renderer::Statistics Painter::Paint(const View& view, Easel& easel, Picture& picture) {
    // Textures come first: a still among them is a view of its own.
    for (const View::Model& model : view.models)
        for (const Material& material : model.materials)
            prepare(material.texture);
    for (const View::PlacedSketch& placed : view.sketches)
        prepare(placed.sketch);
    const std::vector<Subject> subjects = prepareSubjects(view);

    setViewUniforms(view);
    glEnable(GL_DEPTH_TEST);
    paintShadowMap(view, subjects);

    _statistics = {};
    easel.Begin(picture);
    glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Stroke& stroke : planStrokes(view, subjects)) {
        glDepthMask(stroke.phase == Phase::Solid || stroke.phase == Phase::Outlined);
        if (stroke.sketch)
            paintSketch(*stroke.sketch, Technique::Sketch, view.worldToClip, {});
        else if (stroke.phase == Phase::Outline)
            paintOutline(view, stroke);
        else
            paintSurface(view, stroke);
    }
    easel.ResolveInto(picture, _programs);
    return _statistics;
}

void Painter::PaintInto(const TexturePtr& texture, const View& view) {
    TextureCopy& copy = copyOf(texture);
    copy.version = texture->version;
    copy.isPainted = true;
    Paint(view, _textureEasel, copy.picture);
    copy.picture.RefreshSmallerLevels(_isQuick);
}

void Painter::PaintOverlay(const Sketch& sketch, Picture& picture) {
    prepare(sketch);
    picture.BindAsTarget();
    glDisable(GL_DEPTH_TEST);
    const Matrix4 toClip = Matrix4::Compose({-1, -1, 0}, {}, {2 / Screen::Width, 2 / Screen::Height, 0});
    paintSketch(sketch, Technique::Overlay, toClip,
                {picture.Width() / Screen::Width, picture.Height() / Screen::Height});
}

void Painter::FreeWhatIsGone() {
    _meshes.FreeWhatIsGone(RestingFrames, [](const MeshBuffers&) { return true; });
    _textures.FreeWhatIsGone(RestingFrames, [](const TextureCopy& copy) { return !copy.isPainted; });
}

bool Painter::Rehearse() {
    if (_rehearsed == std::size(Rehearsals))
        return false;
    const Rehearsal& rehearsal = Rehearsals[_rehearsed++];
    const Variant& variant = rehearsal.variant;
    // Every point is behind the eye, so no pixel is drawn.
    const Matrix4 outOfSight = Matrix4::Compose({0, 0, -2}, {}, Vector3::All(0));
    static constexpr InstancedRenderer::Instance Instance{};
    const Material material{.shading = variant.technique == Technique::Water   ? Shading::Water
                                       : variant.technique == Technique::Sky   ? Shading::Sky
                                       : variant.technique == Technique::Unlit ? Shading::Unlit
                                                                               : Shading::Lit,
                            .blend = rehearsal.blend};
    const View::Model model{.mesh = rehearsalMesh(),
                            .materials = {&material, 1},
                            .pose = outOfSight,
                            .instances = variant.isInstanced ? std::span(&Instance, 1)
                                                             : std::span<const InstancedRenderer::Instance>()};
    std::unique_ptr<MeshBuffers>& buffers = _meshes.SlotOf(model.mesh);
    if (!buffers)
        buffers = std::make_unique<MeshBuffers>(*model.mesh, false);
    Buffer instances;
    if (variant.isInstanced)
        instances.Fill(GL_ARRAY_BUFFER, GL_STREAM_DRAW, model.instances.data(), model.instances.size_bytes());
    const Subject subject{&model, buffers.get(), nullptr, variant.isInstanced ? &instances : nullptr};

    if (_rehearsed == 1)
        _rehearsalPicture.Upload(std::vector<unsigned char>(RehearsalSide * RehearsalSide * 4, 255));
    // A software rasteriser compiles the shadow map's offset depths into code of their own.
    if (variant.technique == Technique::Caster) {
        beginShadowMap();
    } else {
        _rehearsalEasel.Begin(_rehearsalPicture);
        _shadowMap.BindForReading();
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(rehearsal.writesDepth);
    const Program& program = bind(subject, material, variant);
    setBlend(program, rehearsal.blend);
    if (variant.isTextured)
        glBindTexture(GL_TEXTURE_2D, _rehearsalPicture.Id());
    const Renderer::Statistics statistics = _statistics;
    drawPatches(subject, 0, {});
    glDisable(GL_POLYGON_OFFSET_FILL);
    _statistics = statistics;
    return true;
}

void Painter::RehearseFirstFrame() {
    _rehearsalEasel.Begin(_rehearsalPicture);
    _rehearsalEasel.ResolveInto(_rehearsalPicture, _programs);
    const auto white = [](Texture::Format format) {
        auto texture = std::make_shared<Texture>(RehearsalSide, RehearsalSide, format);
        std::ranges::fill(texture->pixels, 255);
        return texture;
    };
    static const TexturePtr picture = white(Texture::Format::Color), glyphs = white(Texture::Format::Mask);
    // Off the picture, so that no pixel is drawn.
    const Sketch::Vertex away{.position = {-Screen::Width, -Screen::Height, 0}};
    Sketch sketch;
    for (const TexturePtr& texture : {TexturePtr(), picture, glyphs})
        sketch.AddTriangle({.texture = texture}, away, away, away);
    PaintOverlay(sketch, _rehearsalPicture);
    _statistics = {};
}

Painter::TextureCopy& Painter::copyOf(const TexturePtr& texture) {
    std::unique_ptr<TextureCopy>& copy = _textures.SlotOf(texture);
    if (!copy || copy->picture.Width() != texture->width || copy->picture.Height() != texture->height ||
        copy->picture.Format() != texture->format)
        copy.reset(new TextureCopy{Picture(texture->width, texture->height, true, texture->format), NotPainted, false});
    return *copy;
}

void Painter::prepare(const TexturePtr& texture) {
    if (!texture)
        return;
    TextureCopy& copy = copyOf(texture);
    if (copy.version == texture->version)
        return;
    copy.version = texture->version;
    if (!texture->still) {
        copy.picture.Upload(texture->pixels);
        return;
    }
    Still still;
    Guarded([&] { still = texture->still->compose(); });
    PaintInto(texture, View::Of(still, static_cast<float>(texture->width) / texture->height, ShadowMapSize()));
}

void Painter::prepare(const Sketch& sketch) {
    for (const Sketch::Batch& batch : sketch.batches)
        prepare(batch.style.texture);
}

std::vector<Painter::Subject> Painter::prepareSubjects(const View& view) {
    std::size_t streamsUsed = 0;
    const auto nextStream = [&]() -> Buffer& {
        if (streamsUsed == _streams.size())
            _streams.emplace_back();
        return _streams[streamsUsed++];
    };

    std::vector<Subject> subjects;
    for (const View::Model& model : view.models) {
        std::unique_ptr<MeshBuffers>& buffers = _meshes.SlotOf(model.mesh);
        if (!buffers)
            buffers = std::make_unique<MeshBuffers>(*model.mesh, model.materials.front().shading == Shading::Sky);
        Subject& subject = subjects.emplace_back(&model, buffers.get());
        if (!model.skinMatrices.empty() && !model.mesh->boneWeights.empty()) {
            Buffer& posed = nextStream();
            buffers->Skin(*model.mesh, model.skinMatrices, posed);
            subject.posed = &posed;
        } else if (!model.instances.empty()) {
            Buffer& instances = nextStream();
            instances.Fill(GL_ARRAY_BUFFER, GL_STREAM_DRAW, model.instances.data(), model.instances.size_bytes());
            subject.instances = &instances;
        }
    }
    return subjects;
}

/// Solid things go from near to far, so that hidden pixels are not shaded; transparent ones from far to near.
std::vector<Painter::Stroke> Painter::planStrokes(const View& view, const std::vector<Subject>& subjects) {
    std::vector<Stroke> strokes;
    for (const Subject& subject : subjects) {
        const View::Model& model = *subject.model;
        const float distance = Distance(model.bounds.Center(), view.eye);
        for (std::size_t submesh = 0; model.isSeen && submesh < model.mesh->submeshes.size(); ++submesh) {
            const auto add = [&](Phase phase, float order) { strokes.push_back({phase, order, &subject, submesh}); };
            const Material& material = model.MaterialOf(submesh);
            if (isSolid(material))
                add(model.outline ? Phase::Outlined : Phase::Solid, distance + model.bounds.Size().Length() / 2);
            else if (material.shading == Shading::Sky)
                add(Phase::Sky, 0);
            else
                add(material.shading == Shading::Water ? Phase::Water : Phase::Transparent, -distance);
            if (model.outline && isSolid(material))
                add(Phase::Outline, 0);
        }
    }
    for (const View::PlacedSketch& placed : view.sketches)
        strokes.push_back({Phase::Transparent, -Distance(placed.position, view.eye), nullptr, 0, &placed.sketch});
    std::ranges::sort(strokes, {}, [](const Stroke& stroke) {
        return std::tuple(stroke.phase, stroke.order, stroke.sketch, stroke.subject, stroke.submesh);
    });
    return strokes;
}

void Painter::setViewUniforms(const View& view) {
    const Matrix4 clipToMap = Matrix4::Compose(Vector3::All(0.5f), {}, Vector3::All(0.5f));
    ViewUniforms uniforms{.worldToClip = view.worldToClip,
                          .worldToShadow = clipToMap * view.worldToShadowClip,
                          .eye = {view.eye, static_cast<float>(Time::Now())},
                          .toSun = {view.toSun, view.shadowTexel * ShadowMapSize() / QuickShadowMapSize},
                          .sunColor = {view.sunColor, ShadowFilterReach},
                          .skyAmbient = {view.atmosphere.skyAmbient, view.aspect},
                          .groundAmbient = {view.atmosphere.groundAmbient, 1 / view.farClip},
                          .fog = {view.atmosphere.fogColor, view.atmosphere.fogDensity}};
    for (std::size_t i = 0; i < view.lamps.size(); ++i) {
        const View::Lamp& lamp = view.lamps[i];
        uniforms.lampPlaces[i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        uniforms.lampColors[i] = {lamp.color, 1};
    }
    _viewUniforms.Fill(GL_UNIFORM_BUFFER, GL_STREAM_DRAW, &uniforms, sizeof uniforms);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewUniforms.Id());
}

void Painter::beginShadowMap() {
    _shadowMap.Begin();
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1 + 2 * ShadowFilterReach * ShadowMapSize(), 1);
}

void Painter::paintShadowMap(const View& view, const std::vector<Subject>& subjects) {
    beginShadowMap();
    for (const Subject& subject : subjects) {
        const View::Model& model = *subject.model;
        for (std::size_t submesh = 0; model.castsShadow && submesh < model.mesh->submeshes.size(); ++submesh) {
            if (!isSolid(model.MaterialOf(submesh)))
                continue;
            bind(subject, model.MaterialOf(submesh), {Technique::Caster});
            drawPatches(subject, submesh, view.worldToShadowClip);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    _shadowMap.BindForReading();
}

void Painter::paintSurface(const View& view, const Stroke& stroke) {
    const View::Model& model = *stroke.subject->model;
    const Material& material = model.MaterialOf(stroke.submesh);
    const bool isShadowed = material.shading == Shading::Lit && Frustum(view.worldToShadowClip).Touches(model.bounds);
    const Program& program = bind(
        *stroke.subject, material,
        {.technique = techniqueOf(material.shading), .isTextured = bool(material.texture), .isShadowed = isShadowed});
    setBlend(program, stroke.phase == Phase::Water ? Blend::Alpha : material.blend);
    if (material.texture)
        glBindTexture(GL_TEXTURE_2D, copyOf(material.texture).picture.Id());
    drawPatches(*stroke.subject, stroke.submesh, view.worldToClip);
}

void Painter::paintOutline(const View& view, const Stroke& stroke) {
    const Subject& subject = *stroke.subject;
    const Outline::Definition& outline = *subject.model->outline;
    const Material ink{
        .color = outline.color, .usesVertexColors = false, .sway = subject.model->MaterialOf(stroke.submesh).sway};
    const Program& program = bind(subject, ink, {Technique::Outline});
    setBlend(program, Blend::Opaque);
    glUniform1f(program.outlineWidth, outline.width / Screen::Center.y);
    glDisable(GL_CULL_FACE);
    if (!subject.posed)
        subject.buffers->BindWeldedNormals(*subject.model->mesh);
    drawPatches(subject, stroke.submesh, view.worldToClip);
}

const Program& Painter::bind(const Subject& subject, const Material& material, Variant variant) {
    using Instance = InstancedRenderer::Instance;
    const View::Model& model = *subject.model;
    variant.isInstanced = subject.instances;
    const Program& program = _programs.Use(variant);

    subject.buffers->Bind(subject.posed);
    StopAttributes(InstancePose);
    if (subject.instances) {
        glBindBuffer(GL_ARRAY_BUFFER, subject.instances->Id());
        for (unsigned column = 0; column < 4; ++column)
            FeedAttribute(InstancePose + column, 4, sizeof(Instance), column * sizeof(Quad), true);
        FeedAttribute(InstanceColor, 4, sizeof(Instance), offsetof(Instance, color), true);
    }

    const Color color = material.color, emission = material.emission;
    glUniformMatrix4fv(program.pose, 1, GL_FALSE, (subject.posed ? Matrix4{} : model.pose).m);
    glUniform4f(program.color, color.r, color.g, color.b, color.a);
    glUniform4f(program.emission, emission.r, emission.g, emission.b, material.usesVertexColors);
    glUniform4f(program.surface, material.gloss, subject.buffers->IsSmooth() ? SmoothRim : 0, material.isDoubleSided,
                model.mesh->uvs.empty() ? 0 : material.sway);
    setEnabled(GL_CULL_FACE, !material.isDoubleSided && material.shading != Shading::Sky);
    glFrontFace((subject.posed ? model.skinMatrices.front() : model.pose).IsMirroring() ? GL_CCW : GL_CW);
    _bound = {&program, color};
    return program;
}

/// Patches that follow each other go in one call.
void Painter::drawPatches(const Subject& subject, std::size_t submesh, const Matrix4& worldToClip) {
    const int copies = subject.instances ? subject.model->instances.size() : 1;
    int first = 0, count = 0;
    const auto flush = [&] {
        if (count == 0)
            return;
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(first * sizeof(std::uint32_t)), copies);
        _statistics.triangles += count / 3 * copies;
        ++_statistics.drawCalls;
        _trianglesUnflushed += count / 3 * copies;
        if (_isQuick && _trianglesUnflushed > TrianglesPerFlush) {
            glFlush();
            _trianglesUnflushed = 0;
        }
        count = 0;
    };

    const auto& patches = subject.buffers->Patches(submesh);
    const bool isWhole = patches.size() == 1 || subject.posed || subject.instances;
    const Frustum frustum(worldToClip * subject.model->pose);
    const Vector3 margin = Vector3::All(subject.model->MaterialOf(submesh).sway);
    for (const MeshBuffers::Patch& patch : patches) {
        if (!isWhole && !frustum.Touches({patch.bounds.min - margin, patch.bounds.max + margin})) {
            flush();
            continue;
        }
        if (count == 0)
            first = patch.firstIndex;
        count += patch.indexCount;
    }
    flush();
}

void Painter::paintSketch(const Sketch& sketch, Technique technique, const Matrix4& toClip, Vector2 pixelScale) {
    using Vertex = Sketch::Vertex;
    std::vector<Vertex> vertices;
    for (const Sketch::Batch& batch : sketch.batches)
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    _sketchVertices.Fill(GL_ARRAY_BUFFER, GL_STREAM_DRAW, vertices);
    StopAttributes(Position);
    FeedAttribute(Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    FeedAttribute(VertexColor, 4, sizeof(Vertex), offsetof(Vertex, color));
    FeedAttribute(Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    glDisable(GL_CULL_FACE);

    int first = 0;
    for (const auto& [style, batchVertices] : sketch.batches) {
        const Program& program = _programs.Use({.technique = technique, .isTextured = bool(style.texture)});
        glUniformMatrix4fv(program.pose, 1, GL_FALSE, toClip.m);
        setBlend(program, style.blend);
        clipTo(technique == Technique::Overlay ? style.clip : std::nullopt, pixelScale);
        if (style.texture)
            glBindTexture(GL_TEXTURE_2D, copyOf(style.texture).picture.Id());
        glDrawArrays(GL_TRIANGLES, first, batchVertices.size());
        first += batchVertices.size();
        ++_statistics.drawCalls;
    }
    _statistics.triangles += first / 3;
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Keldor::Gl
