/*
 * Draws small scenes into a hidden window and checks the colour of single pixels. The fixture
 * turns a world point into a pixel through the camera, then reads it from a captured picture or,
 * for the tests of played frames, straight from the framebuffer. The scenes use unlit squares in
 * plain colours where exact results matter, and compare brightness where light and shadow do. The
 * renderer's counts describe the last picture drawn, so they are read after a check that draws
 * one.
 */
#include "engine/camera/Camera.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Still.h"
#include "engine/render/View.h"
#include "platform/window/Window.h"
#include "support/RuntimeTest.h"

#include <GLES3/gl3.h>

namespace Keldor {
namespace {

constexpr int Width = 108, Height = 192;
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Two metres wide, in the xy plane, facing -z.
Mesh square() {
    // Seen from -z the corners run clockwise, which makes that side the front. Reversing the
    // indices would turn the square away from the camera.
    return {.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, .submeshes = {{0, 1, 2, 0, 2, 3}}};
}

// Unlit, so the pixel has the material's own colour and can be compared with it directly.
Material flat(Color color, Blend blend = Blend::Opaque) {
    return {.color = color, .shading = Shading::Unlit, .blend = blend};
}

SceneObject& addSquare(const Placement& placement, Material material, Mesh mesh = square()) {
    SceneObject& object = SceneObject::Create("Square", placement);
    object.AddComponent<MeshRenderer>({.mesh = Share(std::move(mesh)), .materials = {material}});
    return object;
}

/// Covers the screen with one quad.
struct Cover : OverlaySketcher {
    Cover(int order, Sketch::Style style, Color color = {}) : order(order), style(style), color(color) {}
    int SortOrder() const override { return order; }
    void Draw(Sketch& sketch) const override {
        // A corner's uv also serves as its share of the screen: (1, 0) is the bottom right corner,
        // at the full width and height 0.
        const auto corner = [&](Vector2 uv) { return Sketch::Vertex{{Scale(uv, Screen::Size), 0}, uv, color}; };
        sketch.AddQuad(style, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    }

    int order;
    Sketch::Style style;
    Color color;
};

/// A camera ten metres before the origin, on a blue background, without fog.
class RenderTest : public RuntimeTest {
protected:
    // Fog would tint the colours compared below, so it is off unless a test turns it on.
    RenderTest() { Service<Atmosphere>().fogDensity = 0; }

    Vector3 AtPixel(Vector2 screenPoint) {
        const Texture picture = renderer.Capture(Width, Height);
        const Vector2 pixel = screenPoint * (Width / Screen::Width);
        // Four bytes to a pixel, rows from the bottom up: pixel (3, 2) starts at (2 * 108 + 3) * 4
        // = 876. A point outside the picture's rows makes at() throw.
        const std::uint8_t* rgb = &picture.pixels.at((int(pixel.y) * Width + int(pixel.x)) * 4);
        return Vector3(rgb[0], rgb[1], rgb[2]) / 255;
    }
    Vector3 At(Vector3 point) { return AtPixel(camera.WorldToScreenPoint(point).XY()); }
    /// As a frame is drawn in play, where a software rasteriser draws its shadow map on another thread.
    Vector3 PlayedAt(Vector3 point) {
        renderer.Draw(Width, Height);
        const Vector2 pixel = camera.WorldToScreenPoint(point).XY() * (Width / Screen::Width);
        std::uint8_t rgba[4];
        // Reads the frame just drawn. OpenGL also counts rows from the bottom, so the pixel needs
        // no flipping.
        glReadPixels(int(pixel.x), int(pixel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return Vector3(rgba[0], rgba[1], rgba[2]) / 255;
    }
    // A tolerance of 0.03 allows about 7 of 255 levels for rounding and blending.
    testing::AssertionResult Shows(Vector3 point, Color color) {
        return IsNear(At(point), {color.r, color.g, color.b}, 0.03f);
    }

    // The window brings the OpenGL context, so it must be declared before the renderer: members
    // are built in this order and destroyed in reverse.
    std::unique_ptr<Window> window = Window::OpenHidden();
    Renderer renderer;
    Camera& camera =
        SceneObject::Create("Camera", {.position = {0, 0, -10}}).AddComponent<Camera>({.background = Blue});
};

TEST_F(RenderTest, ShowsFrontsWhereTheCameraSaysAndKeepsThemWhenMirrored) {
    addSquare({.position = {2, 3, 0}}, flat(Red));
    // Turned by 180 degrees, it shows its back, which is not drawn, so the blue background is
    // expected.
    addSquare({.position = {-2, 3, 0}, .rotation = {0, 180, 0}}, flat(Red));
    // A negative scale reverses the winding on screen. The renderer has to allow for that, or the
    // front would be culled as a back.
    addSquare({.position = {2, -3, 0}, .scale = {-1, 1, 1}}, flat(Green));
    EXPECT_TRUE(Shows({2, 3, 0}, Red));
    EXPECT_TRUE(Shows({-2, 3, 0}, Blue));
    EXPECT_TRUE(Shows({2, -3, 0}, Green));
}

TEST_F(RenderTest, ShadeIsDarkerAndCoolButNotBlackAndALampLightsIt) {
    SceneObject::Create("Sun", {.rotation = {45, 0, 0}}).AddComponent<Light>({});
    addSquare({.scale = Vector3::All(4)}, {.color = Color::White.Shaded(0.7f)});
    // The sun shines down and forward at 45 degrees, so a caster 2 metres up and 2 in front shades
    // the origin. The shadow is 0.6 metres to either side, which leaves x = 2 lit.
    addSquare({.position = {0, 2, -2}, .scale = Vector3::All(0.6f)}, {});
    const Vector3 lit = At({2, 0, 0}), shade = At({});
    EXPECT_LT(shade.x, lit.x - 0.15f);
    EXPECT_GT(shade.x, 0.35f);
    // More blue than red: the shade is tinted, not just dimmed.
    EXPECT_GT(shade.z, shade.x);

    SceneObject::Create("Fire", {.position = {0, 0, -3}})
        .AddComponent<Light>({.kind = LightKind::Point, .color = Red, .intensity = 3, .range = 15});
    EXPECT_GT(At({}).x, shade.x + 0.1f);
}

TEST_F(RenderTest, WhatIsOutOfSightShadesWhatIsInSightAndAFrustumTellsWhichBoxesDo) {
    SceneObject::Create("Sun", {.rotation = {45, 0, 0}}).AddComponent<Light>({});
    addSquare({.scale = Vector3::All(4)}, {.color = Color::White.Shaded(0.7f)});
    const Vector3 lit = At({});
    // Beside the camera, and so out of sight, but the sun throws its shadow down onto the origin.
    addSquare({.position = {0, 10, -10}, .scale = Vector3::All(0.6f)}, {});
    EXPECT_LT(At({}).x, lit.x - 0.15f);

    // A unit box round x, seen by a camera at the origin looking along +z.
    const Frustum seen(Matrix4::Perspective(60, 1, 0.1f, 100));
    const auto box = [](Vector3 x) { return Bounds{x - Vector3::One, x + Vector3::One}; };
    struct Case {
        Vector3 at, sweep;
        bool touches;
    };
    // With 60 degrees of view, the frustum at depth 20 reaches 20 * tan(30) = 11.5 metres up, so a
    // box at height 30 is outside. A sweep drags the box along a line, as a shadow is cast: 30
    // metres down brings it into view, 30 up does not. The box behind the camera enters when swept
    // forward from -5 to 5.
    for (const Case& c : {Case{{0, 0, 20}, {}, true},
                          {{0, 30, 20}, {}, false},
                          {{0, 30, 20}, {0, -30, 0}, true},
                          {{0, 30, 20}, {0, 30, 0}, false},
                          {{0, 0, -5}, {0, 0, 10}, true},
                          {{0, 0, -5}, {0, 0, -10}, false}})
        EXPECT_EQ(seen.Touches(box(c.at), c.sweep), c.touches)
            << c.at.y << " " << c.at.z << " along " << c.sweep.y << " " << c.sweep.z;
}

TEST_F(RenderTest, APlayedFrameHasTheShadowsOfItsOwnMomentFromPlainSkinnedAndInstancedCasters) {
    SceneObject::Create("Sun", {.rotation = {45, 0, 0}}).AddComponent<Light>({});
    addSquare({.scale = Vector3::All(4)}, {.color = Color::White.Shaded(0.7f)});
    const Vector3 left{-2, 0, 0}, right{2, 0, 0};
    // Measured before there is a caster, as the brightness that later frames are held against.
    const float lit = PlayedAt(left).x;
    // A caster at x, two metres up and in front, throws its shadow onto the ground at x.
    const auto above = [](Vector3 ground) { return ground + Vector3{0, 2, -2}; };

    SceneObject& plain = addSquare({.position = above(left), .scale = Vector3::All(0.6f)}, {});
    Mesh body = square();
    // One weight for each of the four corners and one bind pose for the one bone. Left at their
    // defaults, they make the square follow the first bone rigidly.
    body.boneWeights.resize(4);
    body.bindPoses.resize(1);
    SceneObject& bone = SceneObject::Create("Bone", {.position = above(left), .scale = Vector3::All(0.6f)});
    SceneObject::Create("Body").AddComponent<SkinnedMeshRenderer>(
        {.mesh = Share(body), .bones = {bone.GetTransform()}, .rootBone = bone.GetTransform()});
    auto& copies = SceneObject::Create("Stones").AddComponent<InstancedRenderer>({.mesh = Share(square())});
    const auto copyAt = [&](Vector3 ground) {
        // Replaces the whole list, so a single copy remains and none is left at the previous spot.
        copies.Instances() = {{Matrix4::Compose(above(ground), {}, Vector3::All(0.6f)), Color::White}};
    };
    struct Caster {
        const char* kind;
        std::function<void(Vector3 ground)> moveOver;
    };
    for (const Caster& caster :
         {Caster{"plain", [&](Vector3 ground) { plain.GetTransform().SetPosition(above(ground)); }},
          Caster{"skinned", [&](Vector3 ground) { bone.GetTransform().SetPosition(above(ground)); }},
          Caster{"instanced", copyAt}}) {
        // The others are out of the way.
        plain.GetTransform().SetPosition({0, 50, 0});
        bone.GetTransform().SetPosition({0, 50, 0});
        copyAt({0, 50, 0});
        caster.moveOver(left);
        EXPECT_LT(PlayedAt(left).x, lit - 0.15f) << caster.kind;
        // Frame after frame, the shadow is where the caster is now.
        for (const Vector3 ground : {right, left, right}) {
            // The first frame after the move must already be right: a shadow map one frame late
            // would leave this spot lit and the former one dark.
            caster.moveOver(ground);
            const Vector3 shaded = PlayedAt(ground), other = PlayedAt(ground == left ? right : left);
            EXPECT_LT(shaded.x, lit - 0.15f) << caster.kind;
            EXPECT_NEAR(other.x, lit, 0.03f) << caster.kind;
        }
    }
}

TEST_F(RenderTest, APlayedFrameStartsFromClearedDepthsWhenTheLastEndedTransparent) {
    SceneObject& square = addSquare({}, flat(Red));
    // Drawn last, as it is transparent, and such drawing commonly turns depth writing off. OpenGL
    // then ignores a clear of the depths as well.
    addSquare({.position = {0, 3, 0}}, flat(Green.WithAlpha(0.5f), Blend::Alpha));
    EXPECT_TRUE(IsNear(PlayedAt({}), {1, 0, 0}, 0.03f));
    // Moved back from 0 to 5, the square would fail the depth test against its own former depth if
    // that had not been cleared.
    square.GetTransform().SetPosition({0, 0, 5});
    EXPECT_TRUE(IsNear(PlayedAt({}), {1, 0, 0}, 0.03f));
}

TEST_F(RenderTest, FogHidesMeshesButNotTheSkyWhichIsBehindEverything) {
    Service<Atmosphere>() = {.fogColor = Green, .fogDensity = 0.05f};
    // The sky's mesh is at z = 1, nearer than the square at 150, and must still appear behind it.
    // It ends at y = 1 too, yet red is expected at y = 4, so sky shading does not keep to the
    // mesh's place.
    addSquare({.position = {0, 0, 1}}, {.color = Red, .shading = Shading::Sky});
    addSquare({.position = {0, 0, 150}, .scale = Vector3::All(10)}, {});
    EXPECT_TRUE(Shows({}, Green));
    EXPECT_TRUE(Shows({0, 4, 0}, Red));
}

TEST_F(RenderTest, MeshesAndSpritesBlendFromFarToNear) {
    addSquare({.position = {0, 0, -1}}, flat(Red.WithAlpha(0.5f), Blend::Alpha));
    SceneObject::Create("Sprite").AddComponent<SpriteRenderer>({.color = Green.WithAlpha(0.5f)});
    addSquare({.position = {0, 0, 1}}, flat(Red, Blend::Additive));
    // From far to near over blue: adding red gives (1, 0, 1), half green makes it (0.5, 0.5, 0.5),
    // and half red (0.75, 0.25, 0.25). They were created in the opposite order, so creation order
    // would give another colour.
    EXPECT_TRUE(Shows({}, {0.75f, 0.25f, 0.25f}));
}

TEST_F(RenderTest, ASkinnedMeshFollowsItsBonesIntoViewAndBlendsBetweenThem) {
    Mesh mesh = square();
    mesh.boneWeights.resize(4);
    mesh.bindPoses.resize(2);
    SceneObject& bone = SceneObject::Create("Bone", {.position = {2, 2, 0}});
    SceneObject& other = SceneObject::Create("Other", {.position = {-2, -4, 0}});
    const std::vector<Ref<Transform>> bones{bone.GetTransform(), other.GetTransform()};
    // The object is far out of view while its bones are in sight. Culling by the object's own
    // place would lose the mesh.
    SceneObject::Create("Body", {.position = {500, 0, 0}})
        .AddComponent<SkinnedMeshRenderer>({.mesh = Share(mesh), .materials = {flat(Red)}, .bones = bones});
    EXPECT_TRUE(Shows({2, 2, 0}, Red));

    for (BoneWeight& weight : mesh.boneWeights)
        weight = {.bones = {0, 1}, .weights = {0.5f, 0.5f}};
    SceneObject::Create("Halfway", {.position = {500, 0, 0}})
        .AddComponent<SkinnedMeshRenderer>({.mesh = Share(mesh), .materials = {flat(Green)}, .bones = bones});
    EXPECT_TRUE(Shows({0, -1, 0}, Green));
    EXPECT_TRUE(Shows({-2, -4, 0}, Blue));
}

TEST_F(RenderTest, ASkinnedMeshIsDrawnLighterFromAfarTheFurtherTheBiggerItIs) {
    Mesh near = square(), far = square();
    near.boneWeights.resize(4);
    near.bindPoses.resize(1);
    far.boneWeights = near.boneWeights;
    far.bindPoses = near.bindPoses;
    // The two meshes differ in colour alone, so the pixel tells which one was drawn.
    far.colors.assign(4, Green);
    SceneObject& bone = SceneObject::Create("Bone", {.position = {0, 2, 0}});
    SceneObject::Create("Body").AddComponent<SkinnedMeshRenderer>({.mesh = Share(near),
                                                                   .materials = {{.shading = Shading::Unlit}},
                                                                   .bones = {bone.GetTransform()},
                                                                   .rootBone = bone.GetTransform(),
                                                                   .farMesh = Share(far),
                                                                   .farDistance = 20});
    EXPECT_TRUE(Shows({0, 2, 0}, Color::White));
    camera.GetTransform().SetPosition({0, 0, -25});
    EXPECT_TRUE(Shows({0, 2, 0}, Green));
    // From 25 metres away the far mesh is in use, as the limit is 20. Doubling the bone's scale
    // doubles the limit to 40, which brings the near mesh back.
    bone.GetTransform().SetLocalScale(Vector3::All(2));
    EXPECT_TRUE(Shows({0, 2, 0}, Color::White));
}

TEST_F(RenderTest, InstancesTakeOneCallAndTheirOwnColours) {
    auto& copies = SceneObject::Create("Stones", {.position = {0, 3, 0}})
                       .AddComponent<InstancedRenderer>({.mesh = Share(square()), .materials = {flat({})}});
    // With no instances the renderer draws nothing, not even one copy at its own place.
    EXPECT_TRUE(Shows({0, 3, 0}, Blue));
    // The matrices are relative to the object: x = -2 under an object at height 3 appears at (-2,
    // 3).
    copies.Instances() = {{Matrix4::Compose({-2, 0, 0}), Red}, {Matrix4::Compose({2, 0, 0}), Green}};
    EXPECT_TRUE(Shows({-2, 3, 0}, Red));
    EXPECT_TRUE(Shows({2, 3, 0}, Green));
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    // Two copies of a square with two triangles.
    EXPECT_EQ(renderer.Stats().triangles, 4);
}

TEST_F(RenderTest, ClonesOfAnInstancedCopyFollowTheirObjectsInOneCall) {
    auto& seeds = SceneObject::Create("Seeds").AddComponent<InstancedRenderer>(
        {.mesh = Share(square()), .materials = {flat(Color::White)}});
    SceneObject& seed = SceneObject::Create("Seed", {.scale = Vector3::All(0.5f)});
    seed.AddComponent<InstancedCopy>({.renderer = seeds, .color = Red});
    // Clones of an inactive seed start inactive, so the 3000 copies made below take up no instance
    // until switched on.
    seed.SetActive(false);
    std::vector<SceneObject*> copies;
    for (int i = 0; i < 3000; ++i)
        copies.push_back(&Clone(seed));
    for (int i = 0; i < 3; ++i) {
        copies[i]->GetTransform().SetPosition({i * 2.0f - 2, 3, 0});
        copies[i]->SetActive(true);
    }
    Step();
    EXPECT_TRUE(Shows({-2, 3, 0}, Red));
    EXPECT_TRUE(Shows({2, 3, 0}, Red));
    EXPECT_EQ(renderer.Stats().drawCalls, 1);

    copies[2]->GetTransform().SetPosition({2, -3, 0});
    // One of the three shown copies goes and another has moved, so the list must close the gap and
    // still match the right objects: two remain.
    Destroy(*copies[0]);
    Step();
    EXPECT_TRUE(Shows({-2, 3, 0}, Blue));
    EXPECT_TRUE(Shows({2, -3, 0}, Red));
    EXPECT_EQ(seeds.DrawnInstances().size(), 2u);
}

TEST_F(RenderTest, CullsWhatIsOutOfViewAlsoWithinMergedScenery) {
    const Mesh tile = square();
    // One empty submesh, for the tiles' indices to be added to.
    Mesh row{.submeshes = {{}}};
    for (int x = -2000; x < 2000; ++x) {
        // The indices go in before the tile's own corners, so that size() is the number of its
        // first corner. The second tile starts at 4 and gets 4, 5, 6, 4, 6, 7.
        for (const std::uint32_t index : tile.submeshes[0])
            row.submeshes[0].push_back(row.positions.size() + index);
        for (const Vector3 corner : tile.positions)
            row.positions.push_back(corner + Vector3::Right * x);
    }
    addSquare({.position = {700, 0, 0}}, flat(Red), row);
    // Behind the camera, so it must not add a draw call.
    addSquare({.position = {0, 0, -20}}, flat(Green));
    EXPECT_TRUE(Shows({-3, 0, 0}, Red));
    EXPECT_TRUE(Shows({3, 0, 0}, Red));
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    // The row has 4000 tiles and 8000 triangles, of which fewer than 2000 may be drawn. Culling
    // the mesh only as a whole would draw them all.
    EXPECT_LT(renderer.Stats().triangles, row.TriangleCount() / 4);
}

TEST_F(RenderTest, AnOutlineSurroundsDescendantsWhileEnabled) {
    const Mesh diamond{.positions = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}},
                       .submeshes = {{4, 1, 0, 4, 2, 1, 4, 3, 2, 4, 0, 3, 5, 0, 1, 5, 1, 2, 5, 2, 3, 5, 3, 0}}};
    SceneObject& fruit = SceneObject::Create("Fruit");
    addSquare({}, flat(Red), diamond).GetTransform().SetParent(fruit.GetTransform());
    // The outline is on the parent, which has no mesh of its own, and applies to the child's.
    auto& outline = fruit.AddComponent<Outline>({.color = Green, .width = 100});
    EXPECT_TRUE(Shows({}, Red));
    // The diamond ends where x + y = 1. This point, with a sum of 1.3, is about 0.2 metres outside
    // its edge, where only the outline can colour it.
    EXPECT_TRUE(Shows({0.65f, 0.65f, 0}, Green));
    outline.SetEnabled(false);
    EXPECT_TRUE(Shows({0.65f, 0.65f, 0}, Blue));
}

TEST_F(RenderTest, TheOverlayIsSortedClippedAndFollowsChangedTextures) {
    const auto texture = std::make_shared<Texture>(1, 1);
    texture->pixels = {255, 0, 0, 255};
    SceneObject& canvas = SceneObject::Create("Canvas");
    // Added first but with the higher order, so it belongs on top. The clip keeps it to the lower
    // left quarter, and above that the green cover shows.
    canvas.AddComponent<Cover>(2, Sketch::Style{.texture = texture, .clip = Rect{{0, 0}, Screen::Center}});
    canvas.AddComponent<Cover>(1, Sketch::Style{}, Green);
    EXPECT_TRUE(IsNear(AtPixel({100, 100}), {1, 0, 0}));
    EXPECT_TRUE(IsNear(AtPixel({100, 1800}), {0, 1, 0}));

    texture->pixels = {0, 0, 255, 255};
    // The pixels were changed in place, in the same texture object. The raised version tells the
    // renderer that its uploaded copy is out of date.
    ++texture->version;
    EXPECT_TRUE(IsNear(AtPixel({100, 100}), {0, 0, 1}));
}

TEST_F(RenderTest, AMaskShowsWhiteOfItsOpacityRowByRow) {
    // Rows of three bytes: a mask's rows are not padded to four.
    const auto mask = std::make_shared<Texture>(3, 2, Texture::Format::Mask);
    // The bottom row is solid and the top row only in its middle third. Read with rows padded to
    // four bytes, the top row would begin one byte late, with 255, and its left third would turn
    // white.
    mask->pixels = {255, 255, 255, 0, 255, 0};
    SceneObject::Create("Canvas").AddComponent<Cover>(0, Sketch::Style{.texture = mask});
    EXPECT_TRUE(IsNear(AtPixel({100, 100}), {1, 1, 1}, 0.03f));
    EXPECT_TRUE(IsNear(AtPixel({540, 1800}), {1, 1, 1}, 0.03f));
    EXPECT_TRUE(IsNear(AtPixel({100, 1800}), {0, 0, 1}, 0.03f));
}

TEST_F(RenderTest, AStillIsPaintedOnceWhenFirstShownOnATransparentBackground) {
    int paintings = 0;
    const TexturePtr still = StillPicture(32, 32, [&] {
        ++paintings;
        return Still{.parts = {{Share(square()), {flat(Red)}}}, .eye = {0, 0, -10}, .lookAt = {}};
    });
    // A frame that does not show the still must not paint it.
    renderer.Draw(Width, Height);
    EXPECT_EQ(paintings, 0);
    SceneObject::Create("Thumbnail").AddComponent<Cover>(0, Sketch::Style{still});
    EXPECT_TRUE(Shows({}, Red));
    // The cover fills the screen, so blue here means that the still is transparent around the
    // square.
    EXPECT_TRUE(Shows({0, 5, 0}, Blue));
    EXPECT_EQ(paintings, 1);
}

TEST_F(RenderTest, ACameraWithATargetShowsThePreviewLayerOnlyThere) {
    const auto target = PaintedTexture(32, 32);
    SceneObject::Create("Preview", {.position = {0, 0, -10}})
        .AddComponent<Camera>({.layers = Layer::Preview, .target = target});
    addSquare({}, flat(Red)).SetLayer(Layer::Preview);
    // The main camera does not draw the preview layer, even though the square is right in front of
    // it.
    EXPECT_TRUE(Shows({}, Blue));
    SceneObject::Create("Image").AddComponent<Cover>(0, Sketch::Style{target});
    // The square reaches the screen through the target's texture, which the overlay shows.
    EXPECT_TRUE(Shows({}, Red));
    EXPECT_TRUE(Shows({0, 5, 0}, Blue));
}

TEST_F(RenderTest, WaterAndSwayingLeavesMoveWithGameTimeAlone) {
    Mesh mesh = square();
    // u is 0 along the bottom edge and 1 along the top.
    mesh.uvs = {{0, 0}, {1, 0}, {1, 0}, {0, 0}};
    for (const Material& material : {Material{.color = Green, .shading = Shading::Water}, Material{.sway = 0.3f}}) {
        SceneObject& object = addSquare({.scale = Vector3::All(2)}, material, mesh);
        const Texture before = renderer.Capture(Width, Height);
        renderer.Draw(Width, Height);
        // Two more frames without a step must look the same, so the movement cannot depend on
        // frames drawn or on the real clock.
        EXPECT_TRUE(renderer.Capture(Width, Height).pixels == before.pixels);
        StepSeconds(1);
        EXPECT_FALSE(renderer.Capture(Width, Height).pixels == before.pixels);
        // Leaves the next material's square alone in the picture.
        object.SetActive(false);
    }
}

TEST_F(RenderTest, KeepsNoMeshAliveAndNeverShowsOneThatIsGone) {
    auto& shown = *addSquare({}, flat({})).GetComponent<MeshRenderer>();
    for (const Color color : {Red, Green, Red}) {
        // A weak pointer watches the mesh without keeping it alive. It expires at SetMesh only if
        // the renderer holds no share of its own, even after drawing it.
        const std::weak_ptr<const Mesh> before = shown.GetMesh();
        Mesh mesh = square();
        // The meshes differ in nothing but colour. A new one may be given the address of the one
        // just freed, so uploaded data found by address alone would show the old colour.
        mesh.colors.assign(4, color);
        shown.SetMesh(Share(mesh));
        EXPECT_TRUE(before.expired());
        EXPECT_TRUE(Shows({}, color));
    }
}

} // namespace
} // namespace Keldor
