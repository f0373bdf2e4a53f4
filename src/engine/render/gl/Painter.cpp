/*
 * Paints whole views, stills into textures, and the flat overlay on top. A paint readies textures
 * and vertex streams, casts the shadow map, draws the view's strokes in sorted order onto an
 * easel, and resolves that into a picture. Copies of meshes and textures live in two caches, which
 * fill on first use and are thinned out by FreeWhatIsGone. Streams, view uniforms, shadow map and
 * counters are shared by all paints, and a texture that shows a still starts a paint of its own in
 * the middle of another. In quick quality a second thread may cast the shadows, and the buffers it
 * reads must last until it has finished.
 */
#include "engine/render/gl/Painter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Still.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <tuple>
#include <utility>

namespace Keldor::Gl {
namespace {

constexpr int QuickShadowMapSize = 1024, FineShadowMapSize = 2048;
/// As a part of the shadow map's width.
constexpr float ShadowFilterReach = 0.6f / QuickShadowMapSize;
constexpr float SmoothRim = 0.55f;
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
    // setViewUniforms uploads these as raw bytes, so the members must keep the order and sizes
    // that the shader's block has.
    Matrix4 worldToClip, worldToShadow;
    Quad eye, toSun, sunColor, skyAmbient, groundAmbient, fog;
    Quad lampPlaces[View::MaxLamps], lampColors[View::MaxLamps];
};

void setEnabled(GLenum feature, bool isEnabled) {
    isEnabled ? glEnable(feature) : glDisable(feature);
}

// The program must be the one in use, as the uniform goes to it. Opaque gives (1, 1), Alpha (0, 1)
// and Additive (0, 0). The constructor's blend function serves them all: where the alpha that
// comes out is 0, it keeps all that is behind, and so adds.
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

bool isCulled(const Material& material) {
    return !material.isDoubleSided && material.shading != Shading::Sky;
}

/// Waits for the other thread however painting ends, so that the buffers that it reads outlive its drawing.
struct Finishing {
    Finishing(ShadowPainter*& painting, ShadowPainter* painter) : painting(painting) { painting = painter; }
    Finishing(const Finishing&) = delete;
    ~Finishing() {
        // After a paint that went well this is the second Finish, so Finish has to allow that. An
        // exception that got out of a destructor would end the program.
        try {
            if (painting)
                painting->Finish();
        } catch (...) {
            // Only when painting has failed already, which is what the caller hears of.
        }
        painting = nullptr;
    }

    ShadowPainter*& painting;
};

bool isSolid(const Material& material) {
    return material.blend == Blend::Opaque && (material.shading == Shading::Lit || material.shading == Shading::Unlit);
}

void clipTo(const std::optional<Rect>& clip, Vector2 pixelScale) {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const Vector2 min = Scale(clip->min, pixelScale), max = Scale(clip->max, pixelScale);
    // Both edges are rounded before the size is taken, so that clips which touch still touch in
    // pixels: 10.4 to 20.6 becomes 10 to 21, a width of 11. GL refuses negative sizes, hence the
    // 0.
    glScissor(Round(min.x), Round(min.y), Max(Round(max.x) - Round(min.x), 0), Max(Round(max.y) - Round(min.y), 0));
}

/// The kinds of surface that the game draws, the commonest first.
struct Rehearsal {
    // These have to equal what painting asks for later, or the wrong program or state would be
    // readied; water, for one, is blended and writes no depth there too.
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
      _rehearsalEasel(quality),
      _viewUniformBytes(sizeof(ViewUniforms)),
      _alongside(_isQuick ? ShadowPainter::Start(quality, _shadowMap) : nullptr) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The rows of a mask's smaller levels are as many bytes as it is wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Renderer::Statistics Painter::Paint(const View& view, Easel& easel, Picture& picture) {
    return paint(view, easel, picture, _alongside.get());
}

// The order of the steps matters: a still's own paint fills the same streams, uniforms and shadow
// map, so whatever was set up for this view before it would be lost.
Renderer::Statistics Painter::paint(const View& view, Easel& easel, Picture& picture, ShadowPainter* alongside) {
    // Textures come first: a still among them is a view of its own.
    for (const View::Model& model : view.models)
        for (const Material& material : model.materials)
            prepare(material.texture);
    for (const View::PlacedSketch& placed : view.sketches)
        prepare(placed.sketch);
    const std::vector<Subject> subjects = prepareSubjects(view);

    setViewUniforms(view);
    glEnable(GL_DEPTH_TEST);
    // Made only after the textures, as the paint of a still among them ends by setting _painting
    // to null.
    const Finishing finishing(_painting, alongside);
    paintShadowMap(view, subjects);

    _statistics = {};
    easel.Begin(picture);
    // The last transparent stroke left depths unwritten, which would leave them uncleared too.
    glDepthMask(GL_TRUE);
    glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Stroke& stroke : planStrokes(view, subjects)) {
        // Just solid surfaces hide what comes later. Sky, water, outlines and transparent things
        // are tested against the depths but leave them alone.
        glDepthMask(stroke.phase == Phase::Solid || stroke.phase == Phase::Outlined);
        if (stroke.sketch)
            paintSketch(*stroke.sketch, Technique::Sketch, view.worldToClip, {});
        else if (stroke.phase == Phase::Outline)
            paintOutline(view, stroke);
        else
            paintSurface(view, stroke);
    }
    // Called here as well as by finishing, so that an exception reaches the caller; the destructor
    // would swallow it.
    if (_painting)
        _painting->Finish();
    easel.ResolveInto(picture, _programs);
    return _statistics;
}

// Taking over the version keeps prepare from uploading the texture's pixels on top of the
// painting. isPainted keeps the copy from being freed while it rests, as those pixels would not
// bring it back.
void Painter::PaintInto(const TexturePtr& texture, const View& view) {
    TextureCopy& copy = copyOf(texture);
    copy.version = texture->version;
    copy.isPainted = true;
    // A small picture gains less from the other thread than handing over to it costs.
    paint(view, _textureEasel, copy.picture, nullptr);
    copy.picture.RefreshSmallerLevels(_isQuick);
}

void Painter::PaintOverlay(const Sketch& sketch, Picture& picture) {
    prepare(sketch);
    picture.BindAsTarget();
    glDisable(GL_DEPTH_TEST);
    // Takes (0, 0) to (-1, -1) and (Screen::Width, Screen::Height) to (1, 1). Depth is flattened
    // to 0, so batches cover each other in their order.
    const Matrix4 toClip = Matrix4::Compose({-1, -1, 0}, {}, {2 / Screen::Width, 2 / Screen::Height, 0});
    paintSketch(sketch, Technique::Overlay, toClip,
                {picture.Width() / Screen::Width, picture.Height() / Screen::Height});
}

// One call is one round, so the 40 * 60 = 2400 rounds of rest are frames only if this is called
// once a frame. Painted pictures go only when their texture does.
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
        Casting casting{.viewUniforms = _viewUniformBytes, .depthOffset = depthOffset()};
        addCast(casting, subject, 0, {});
        // Has castShadows use the same thread that Paint does. It is destroyed before the
        // instances, so the other thread is done with their buffer when that is deleted.
        const Finishing finishing(_painting, _alongside.get());
        castShadows(std::move(casting));
        return true;
    }
    _rehearsalEasel.Begin(_rehearsalPicture);
    _shadowMap.BindForReading();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(rehearsal.writesDepth);
    const Program& program = bind(subject, material, variant);
    setBlend(program, rehearsal.blend);
    if (variant.isTextured)
        glBindTexture(GL_TEXTURE_2D, _rehearsalPicture.Id());
    const Renderer::Statistics statistics = _statistics;
    drawPatches(subject, 0, {});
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

// A copy has storage for one size and format, so a change of either makes a new one, and
// references from earlier calls end there. NotPainted makes prepare fill it. The braces build the
// picture in place, since a handle cannot be moved.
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
    // Noted before the work, so that a still which shows its own texture stops here instead of
    // composing itself without end.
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

// Skinning goes before instances: a model with skin matrices and weights is drawn once, and its
// instances are left out. The subjects point into the view and the streams, so both have to
// outlive them.
std::vector<Painter::Subject> Painter::prepareSubjects(const View& view) {
    // Counts from zero in each paint, so streams are used again. Growing _streams must not move
    // its buffers, as subjects keep pointers to them.
    std::size_t streamsUsed = 0;
    const auto nextStream = [&]() -> Buffer& {
        if (streamsUsed == _streams.size())
            _streams.emplace_back();
        return _streams[streamsUsed++];
    };

    std::vector<Subject> subjects;
    for (const View::Model& model : view.models) {
        std::unique_ptr<MeshBuffers>& buffers = _meshes.SlotOf(model.mesh);
        // Made for the first model that shows the mesh and shared by later ones, whose materials
        // no longer count here.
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
        // A model that is not seen adds no strokes but stays a subject, as it may still cast a
        // shadow.
        for (std::size_t submesh = 0; model.isSeen && submesh < model.mesh->submeshes.size(); ++submesh) {
            const auto add = [&](Phase phase, float order) { strokes.push_back({phase, order, &subject, submesh}); };
            // Solid things sort by their far side: a rock 10 away with a diagonal of 2 gets 11,
            // while ground whose centre is 5 away with a diagonal of 100 gets 55 and comes later.
            // Transparent things get their distance negated, so 30 away comes before 5.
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
    // The phase comes first, so its values have to be in the order of drawing. The sort is not
    // stable, so ties, such as the 0 of all outlines, are settled by place in the view and
    // submesh; otherwise they could swap between frames.
    std::ranges::sort(strokes, {}, [](const Stroke& stroke) {
        return std::tuple(stroke.phase, stroke.order, stroke.sketch, stroke.subject, stroke.submesh);
    });
    return strokes;
}

void Painter::setViewUniforms(const View& view) {
    const Matrix4 clipToMap = Matrix4::Compose(Vector3::All(0.5f), {}, Vector3::All(0.5f));
    // The fourth numbers are unrelated to the vectors they ride with. The shadow texel is
    // multiplied by 1 in quick quality and by 2048 / 1024 = 2 in fine, as ShadowFilterReach is
    // measured against the quick map too.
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
        // A range of 5 is stored as 1 / 25 = 0.04, so it must not be 0. The fourth number of the
        // colour is 1 for a lamp that is there and stays 0 in unused places.
        uniforms.lampPlaces[i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        uniforms.lampColors[i] = {lamp.color, 1};
    }
    const auto* bytes = reinterpret_cast<const std::byte*>(&uniforms);
    _viewUniformBytes.assign(bytes, bytes + sizeof uniforms);
    _viewUniforms.Fill(GL_UNIFORM_BUFFER, GL_STREAM_DRAW, &uniforms, sizeof uniforms);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewUniforms.Id());
}

int Painter::copiesOf(const Subject& subject) {
    return subject.instances ? subject.model->instances.size() : 1;
}

// Sway is dropped for a mesh without uvs. Both bind and addCast take their numbers from here, so
// that a surface and its shadow are drawn with the same ones.
std::array<float, 4> Painter::surfaceOf(const Subject& subject, const Material& material) {
    return {material.gloss, subject.buffers->IsSmooth() ? SmoothRim : 0, float(material.isDoubleSided),
            subject.model->mesh->uvs.empty() ? 0 : material.sway};
}

// Mirroring reverses the winding of triangles, which bind makes up for by swapping the front face.
// The first bone stands for a whole skinned model, and the poses of instances are not looked at.
bool Painter::isMirrored(const Subject& subject) {
    const View::Model& model = *subject.model;
    return (subject.posed ? model.skinMatrices.front() : model.pose).IsMirroring();
}

// In quick quality 1 + 2 * 0.6 = 2.2, in fine 1 + 2 * 1.2 = 3.4, as the same reach spans twice as
// many texels there.
float Painter::depthOffset() const {
    return 1 + 2 * ShadowFilterReach * ShadowMapSize();
}

void Painter::paintShadowMap(const View& view, const std::vector<Subject>& subjects) {
    Casting casting{.viewUniforms = _viewUniformBytes, .depthOffset = depthOffset()};
    for (const Subject& subject : subjects) {
        const View::Model& model = *subject.model;
        for (std::size_t submesh = 0; model.castsShadow && submesh < model.mesh->submeshes.size(); ++submesh)
            if (isSolid(model.MaterialOf(submesh)))
                addCast(casting, subject, submesh, view.worldToShadowClip);
    }
    castShadows(std::move(casting));
    _shadowMap.BindForReading();
}

void Painter::addCast(Casting& casting, const Subject& subject, std::size_t submesh, const Matrix4& worldToClip) const {
    // All casts share one list of runs and note an index into it, which stays good while the list
    // grows: with 3 runs there and 2 added, firstRun is 3 and runCount 2. A submesh that adds none
    // is left out.
    const std::size_t firstRun = casting.runs.size();
    appendRuns(subject, submesh, worldToClip, casting.runs);
    if (casting.runs.size() == firstRun)
        return;
    const View::Model& model = *subject.model;
    const Material& material = model.MaterialOf(submesh);
    casting.casts.push_back({.buffers = subject.buffers,
                             .posed = subject.posed,
                             .instances = subject.instances,
                             .copies = copiesOf(subject),
                             .pose = subject.posed ? Matrix4{} : model.pose,
                             .surface = surfaceOf(subject, material),
                             .isCulled = isCulled(material),
                             .isMirrored = isMirrored(subject),
                             .firstRun = firstRun,
                             .runCount = casting.runs.size() - firstRun});
}

void Painter::castShadows(Casting casting) {
    if (_painting) {
        _painting->Begin(std::move(casting));
        return;
    }
    BeginCasting(_shadowMap, _shadowMap.Framebuffer(), casting.depthOffset);
    DrawCasts(_programs, casting, [this](int triangles) { countUnflushed(triangles); });
    // Off again, so that the strokes that follow keep their true depths.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Painter::paintSurface(const View& view, const Stroke& stroke) {
    const View::Model& model = *stroke.subject->model;
    const Material& material = model.MaterialOf(stroke.submesh);
    // A lit model wholly outside the shadow map's volume takes the variant without shadows. The
    // bounds have to be in world space for this.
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
    // Has to follow bind, which sets culling from the ink.
    glDisable(GL_CULL_FACE);
    // Welded normals are those of the mesh at rest and would not follow the bones, so a skinned
    // model keeps its posed ones.
    if (!subject.posed)
        subject.buffers->BindWeldedNormals(*subject.model->mesh);
    drawPatches(subject, stroke.submesh, view.worldToClip);
}

const Program& Painter::bind(const Subject& subject, const Material& material, Variant variant) {
    // Callers need not set this. Use has to come before the uniforms below, which go to the
    // program in use.
    variant.isInstanced = subject.instances;
    const Program& program = _programs.Use(variant);

    subject.buffers->Bind(subject.posed);
    StopAttributes(InstancePose);
    if (subject.instances)
        FeedInstances(*subject.instances);

    const Color color = material.color, emission = material.emission;
    glUniformMatrix4fv(program.pose, 1, GL_FALSE, (subject.posed ? Matrix4{} : subject.model->pose).m);
    glUniform4f(program.color, color.r, color.g, color.b, color.a);
    glUniform4f(program.emission, emission.r, emission.g, emission.b, material.usesVertexColors);
    glUniform4fv(program.surface, 1, surfaceOf(subject, material).data());
    setEnabled(GL_CULL_FACE, isCulled(material));
    glFrontFace(isMirrored(subject) ? GL_CCW : GL_CW);
    return program;
}

void Painter::drawPatches(const Subject& subject, std::size_t submesh, const Matrix4& worldToClip) {
    const int copies = copiesOf(subject);
    _runs.clear();
    appendRuns(subject, submesh, worldToClip, _runs);
    for (const IndexRun& run : _runs) {
        glDrawElementsInstanced(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(run.first * sizeof(std::uint32_t)), copies);
        _statistics.triangles += run.count / 3 * copies;
        ++_statistics.drawCalls;
        countUnflushed(run.count / 3 * copies);
    }
}

// Joins neighbouring patches that are in view into one run, so that fewer calls draw them. With
// patches of 30 indices at 0, 30, 60 and 90, the third out of view, the runs are 60 indices from 0
// and 30 from 90. This needs the patches of a submesh to follow each other without gaps.
void Painter::appendRuns(const Subject& subject, std::size_t submesh, const Matrix4& worldToClip,
                         std::vector<IndexRun>& runs) {
    const auto& patches = subject.buffers->Patches(submesh);
    // Patch bounds are those of the mesh at rest under a single pose, so they cannot tell which
    // parts of a skinned or instanced model are in view.
    const bool isWhole = patches.size() == 1 || subject.posed || subject.instances;
    // With the pose in the matrix, the planes are in the mesh's own space, as the patch bounds
    // are.
    const Frustum frustum(worldToClip * subject.model->pose);
    const Vector3 margin = Vector3::All(subject.model->MaterialOf(submesh).sway);
    IndexRun run{0, 0};
    for (const MeshBuffers::Patch& patch : patches) {
        if (!isWhole && !frustum.Touches({patch.bounds.min - margin, patch.bounds.max + margin})) {
            if (run.count > 0)
                runs.push_back(std::exchange(run, {0, 0}));
            continue;
        }
        if (run.count == 0)
            run.first = patch.firstIndex;
        run.count += patch.indexCount;
    }
    if (run.count > 0)
        runs.push_back(run);
}

/// While the other thread draws the shadow map, nothing that reads it may be flushed.
void Painter::countUnflushed(int triangles) {
    // Counts on while flushing has to wait, so that the first call after the other thread is done
    // makes up for it.
    _trianglesUnflushed += triangles;
    if (_isQuick && _trianglesUnflushed > TrianglesPerFlush && (!_painting || _painting->IsDone())) {
        glFlush();
        _trianglesUnflushed = 0;
    }
}

void Painter::paintSketch(const Sketch& sketch, Technique technique, const Matrix4& toClip, Vector2 pixelScale) {
    using Vertex = Sketch::Vertex;
    // All batches go into one buffer, and each then draws its own stretch. Filling leaves the
    // buffer bound, which FeedAttribute depends on.
    std::vector<Vertex> vertices;
    for (const Sketch::Batch& batch : sketch.batches)
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    _sketchVertices.Fill(GL_ARRAY_BUFFER, GL_STREAM_DRAW, vertices);
    StopAttributes(Position);
    FeedAttribute(Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    FeedAttribute(VertexColor, 4, sizeof(Vertex), offsetof(Vertex, color));
    FeedAttribute(Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    glDisable(GL_CULL_FACE);

    // Batches of 6 and 3 vertices are drawn from 0 and from 6, and count as 9 / 3 = 3 triangles.
    int first = 0;
    for (const auto& [style, batchVertices] : sketch.batches) {
        const Program& program = _programs.Use({.technique = technique, .isTextured = bool(style.texture)});
        glUniformMatrix4fv(program.pose, 1, GL_FALSE, toClip.m);
        setBlend(program, style.blend);
        // Sketches placed in the scene ignore their clips. A batch without one also lifts the clip
        // of the batch before it.
        clipTo(technique == Technique::Overlay ? style.clip : std::nullopt, pixelScale);
        if (style.texture)
            glBindTexture(GL_TEXTURE_2D, copyOf(style.texture).picture.Id());
        glDrawArrays(GL_TRIANGLES, first, batchVertices.size());
        first += batchVertices.size();
        ++_statistics.drawCalls;
    }
    _statistics.triangles += first / 3;
    // A clip left on would cut the next clear as well.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Keldor::Gl
