/*
 * Models a person from tapered limbs and dresses it by painting regions of those limbs and
 * attaching extra shapes. The constructor builds trunk, arms, legs and head in _body and a bare
 * copy of the trunk in _dummy, on which straps, badges and skirts look up the surface they lie on.
 * Arms, legs and eyes are described for the right side and mirrored by BothSides. Garments then go
 * on, a later layer of paint covering an earlier one, until Finish copies the mesh and gives it
 * bind poses that match the spread arms.
 */
#include "content/characters/Figure.h"

namespace Keldor::Human {
namespace {

using namespace Palette;

/// Degrees by which the arms are raised while they are modelled.
constexpr float ArmSpread = 52;
constexpr float ClothLift = 0.011f, HairLift = 0.02f;
constexpr Vector3 Neckline{0, 1.2f, 0.035f};

// The soles are close to y = 0, so a plane at -1 takes in the whole figure.
const Region Everywhere = Region::Above(-1);

// Climbs from the bone through its parents to the arm bone and returns that arm's turn about z: 52
// degrees where x is positive, -52 where it is negative. A bone that does not hang on an arm gets
// no turn.
Quaternion spreadOf(int bone) {
    const Rig& rig = GetRig();
    for (int joint = bone; joint >= 0; joint = rig.ParentOf(joint))
        if (rig.Bones()[joint].name.starts_with("Arm"))
            return Quaternion::Euler(0, 0, ArmSpread * Sign(rig.Bones()[joint].position.x));
    return {};
}

const Rig& spreadRig() {
    static const Rig spread = [] {
        std::vector<Rig::Bone> bones = GetRig().Bones();
        for (int i = 0; i < static_cast<int>(bones.size()); ++i) {
            // Bones on the centre line take ArmR here, but they have no turn, so subtracting and
            // adding the shoulder leaves them in place.
            const Vector3 shoulder = GetRig()[bones[i].position.x < 0 ? "ArmL" : "ArmR"];
            bones[i].position = shoulder + spreadOf(i) * (bones[i].position - shoulder);
        }
        return Rig(bones);
    }();
    return spread;
}

// The -y direction turned by the spread of the right arm: about (0.79, -0.62, 0).
Vector3 downTheArm() {
    return {Sin(ArmSpread), -Cos(ArmSpread), 0};
}

Vector3 onArm(float along) {
    return GetRig()["ArmR"] + downTheArm() * along;
}

/// A fan over the outline, laid on a surface.
Shape patch(const std::vector<Vector2>& outline, const std::function<Shape::Vertex(Vector2)>& lay) {
    // The sum in the loop is twice the signed area of the outline. Its sign tells which way round
    // the points go, so outlines of either direction give triangles that face the same way; Oval
    // runs clockwise and gets a negative sum. The fan needs an outline whose edges can be seen
    // from the average of its points.
    Vector2 middle;
    float area = 0;
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % count];
        middle = middle + a / count;
        area += a.x * b.y - a.y * b.x;
    }
    Shape shape;
    for (const Vector2 point : outline)
        shape.AddVertex(lay(point));
    shape.AddVertex(lay(middle));
    for (std::uint32_t i = 0; i < count; ++i)
        area > 0 ? shape.AddTriangle(count, i, (i + 1) % count) : shape.AddTriangle(count, (i + 1) % count, i);
    return shape;
}

/// Joins rows of vertices that each go round once, from +z towards +x, the top row first.
Shape loft(int rows, int sides, const std::function<Shape::Vertex(int row, int side)>& vertexAt) {
    Shape shape;
    for (int row = 0; row < rows; ++row)
        for (int side = 0; side < sides; ++side)
            shape.AddVertex(vertexAt(row, side));
    for (int row = 0; row + 1 < rows; ++row) {
        for (int side = 0; side < sides; ++side) {
            // The last side wraps to side 0, so the ring closes without doubled vertices.
            const int a = row * sides + side, b = row * sides + (side + 1) % sides;
            shape.AddTriangle(a, a + sides, b + sides);
            shape.AddTriangle(a, b + sides, b);
        }
    }
    return shape;
}

} // namespace

// Starts at the top and goes towards +x: 4 points give top, right, bottom, left. The first point
// is not repeated, as patch closes the outline itself.
std::vector<Vector2> Oval(float halfWidth, float halfHeight, int points) {
    std::vector<Vector2> outline;
    for (int i = 0; i < points; ++i)
        outline.push_back({Sin(360.0f * i / points) * halfWidth, Cos(360.0f * i / points) * halfHeight});
    return outline;
}

// The initialisers depend on the order of the members: addTrunk reads _definition and returns a
// volume inside _body. The dummy needs its trunk before addRibs, whose straps are laid on it.
Figure::Figure(const Definition& definition)
    : _definition(definition), _body(spreadRig()), _dummy(spreadRig()), _trunk(&addTrunk(_body)) {
    addTrunk(_dummy);
    _body.BothSides([&] { addArm(), addLeg(); });
    addHead();
    if (definition.face == Face::Skull)
        addRibs();
}

// Called for both bodies with the same numbers, so that a surface point found on the dummy fits
// the visible trunk. A belly of 1.55 gives a paunch of 0.55 * 0.07 = 0.0385, by which the spine
// moves forward and the hips rise, while the hips widen by a factor of 1.44. A belly of 1 or less
// gives no paunch.
Body::Volume& Figure::addTrunk(Body& body) const {
    const float chest = _definition.chest, belly = _definition.belly, paunch = Max(0.0f, belly - 1) * 0.07f;
    return body
        .Limb({{"Hips", {0, 0.71f + paunch, paunch / 2}, 0.172f * LerpUnclamped(1, belly, 0.8f)},
               {"Spine", {0, 0.85f, paunch}, 0.168f * belly},
               {"Chest", {0, 1.03f, 0}, 0.184f * chest}},
              _definition.skin)
        .Squash({1, 0.9f, 0.8f})
        .Sides(14);
}

// The root of the arm and the wrist stop growing at a girth of 1.1, while the upper arm and elbow
// go on.
void Figure::addArm() {
    const Color skin = _definition.skin;
    const float girth = _definition.limbs;
    const Vector3 wrist = spreadRig()["HandR"], thumb = spreadRig()["ThumbR"];
    _arms.push_back(&_body
                         .Limb({{"Chest", {0.115f, 1.095f, 0}, 0.066f * Min(girth, 1.1f)},
                                {"ArmR", onArm(0.01f) - Vector3{0.01f, 0.012f, 0}, 0.067f * girth},
                                {"ForearmR", 0.054f * girth},
                                {"HandR", 0.042f * Min(girth, 1.1f)}},
                               skin)
                         .Sides(8)
                         .Blend(0.02f));
    // A pass adds two volumes, this one and the thumb, so the second half of _hands is the left
    // hand; ReplaceLeftHand relies on that.
    _hands.push_back(&_body
                          .Limb({{"HandR", wrist + downTheArm() * 0.052f, 0.055f},
                                 {"FingersR", wrist + downTheArm() * 0.052f + Vector3{0, -0.04f, 0}, 0.058f},
                                 {"FingersR", wrist + downTheArm() * 0.052f + Vector3{0, -0.075f, 0}, 0.05f}},
                                skin)
                          .Squash({0.64f, 0.85f, 1})
                          .Turn({0, 0, ArmSpread})
                          .Sides(8));
    _hands.push_back(
        &_body.Limb({{"ThumbR", 0.025f}, {"ThumbR", thumb + Vector3{-0.012f, -0.03f, 0.042f}, 0.021f}}, skin)
             .Turn({0, 0, ArmSpread})
             .Sides(5));
}

void Figure::addLeg() {
    const Color skin = _definition.skin;
    const float girth = _definition.limbs;
    _legs.push_back(&_body
                         .Limb({{"ThighR", {0.085f, 0.65f, 0}, 0.09f * girth},
                                {"ShinR", 0.07f * girth},
                                {"FootR", 0.052f * Min(girth, 1.15f)}},
                               skin)
                         .Sides(8));
    _feet.push_back(
        &_body.Limb({{"FootR", {0.1f, 0.05f, -0.005f}, 0.058f}, {"FootR", {0.108f, 0.052f, 0.105f}, 0.066f}}, skin)
             .Squash({1.05f, 0.82f, 1})
             .Sides(8));
}

void Figure::addHead() {
    const Color skin = _definition.skin;
    _neck = &_body
                 .Limb({{"Neck", {0, 1.15f, 0}, 0.078f * Min(_definition.limbs, 1.3f)},
                        {"Head", 0.07f * Min(_definition.limbs, 1.3f)}},
                       skin)
                 .Sides(8)
                 .Blend(0.01f);
    _head = &_body.Ball("Head", HeadCenter, HeadRadii, skin).Sides(20);
    if (_definition.hood)
        _head->Paint(!Region::Oval(HeadCenter + Vector3{0, -0.02f, 0.2f}, {0.21f, 0.172f, 0.22f}), *_definition.hood,
                     0.03f);
    // A skull takes none of what follows: no ordinary eyes, brows, mouth, nose, cheeks or ears.
    if (_definition.face == Face::Skull)
        return addSkullFace();

    _body.BothSides([&] { addEye(), addBrow(); });
    addMouth();
    Wear(Shapes::Dome(0.031f, 0.036f, 9)
             .Scale({1.1f, 1, 0.85f})
             .Aim({0, 0, 1})
             .Move(OnFace({0, -0.052f}) + Vector3{0, 0, -0.008f})
             .Paint(Lerp(skin, Blush, 0.35f)));
    for (const float side : {-1.0f, 1.0f})
        Mark(Oval(0.03f, 0.02f), {0.142f * side, -0.074f}, Lerp(skin, Blush, 0.5f), 0.001f);
    if (!_definition.hood)
        Wear(Shapes::Ellipsoid({0.034f, 0.048f, 0.024f}, 7).Move({0.243f, -0.03f, 0}).Paint(skin).Paired());
}

// The outline is projected on the curved face point by point, then raised along the normal.
// Overlapping patches of different colours need different lifts, or they would lie in the same
// surface and flicker.
void Figure::addPatch(std::string_view bone, const std::vector<Vector2>& outline, Vector2 place, Color color,
                      float lift) {
    _body.Attach(bone, patch(outline, [&](Vector2 point) -> Shape::Vertex {
                     const Vector3 surface = OnFace(place + point), normal = HeadNormal(surface);
                     // Leaning the normal upwards keeps the features bright on the shaded underside of the face.
                     return {HeadCenter + surface + normal * lift,
                             bone == "Head" ? normal : (normal + Vector3{0, 0.3f, 0.5f}).Normalized(), color};
                 }));
}

void Figure::addEye() {
    addPatch("EyeR", Oval(0.047f, 0.056f, 14), EyePlace + Vector2{0, 0.003f}, Pupil, 0.003f);
    addPatch("EyeR", Oval(0.045f, 0.052f, 14), EyePlace + Vector2{0, -0.003f}, EyeWhite, 0.0045f);
    addPatch("EyeR", Oval(0.031f, 0.04f, 12), EyePlace + Vector2{-0.006f, 0}, Pupil, 0.006f);
    addPatch("EyeR", Oval(0.011f, 0.012f, 7), EyePlace + Vector2{0.004f, 0.017f}, EyeWhite, 0.0075f);
    if (_definition.face == Face::Lashes)
        addPatch("EyeR", {{0.01f, 0.05f}, {0.068f, 0.052f}, {0.04f, 0.012f}}, EyePlace, Pupil, 0.003f);
}

void Figure::addBrow() {
    const float width = _definition.face == Face::Lashes ? 0.007f : 0.0115f;
    // A scowl pulls the inner end down to 0.002 - 0.026 = -0.024 and lifts the outer end to 0.005,
    // so the brow slopes towards the nose. Without it the middle is highest.
    const float scowl = _definition.face == Face::Fierce ? 0.02f : 0;
    const auto at = [](float x, float y) {
        return HeadCenter + OnFace(BrowPlace + Vector2{x, y}) + Vector3{0, 0, 0.004f};
    };
    _body.Attach("BrowR", Shapes::Tube({{at(-0.036f, 0.002f - scowl * 1.3f), width},
                                        {at(0, 0.009f - scowl / 2), width * 1.1f},
                                        {at(0.038f, -0.005f + scowl / 2), width * 0.7f}},
                                       {.sides = 4, .steps = 1})
                              .Paint(_definition.hair.Shaded(0.8f)));
}

void Figure::addMouth() {
    addPatch("Mouth",
             {{-0.06f, 0.018f},
              {-0.03f, 0.008f},
              {0, 0.005f},
              {0.03f, 0.008f},
              {0.06f, 0.018f},
              {0.052f, -0.008f},
              {0.031f, -0.029f},
              {0, -0.037f},
              {-0.031f, -0.029f},
              {-0.052f, -0.008f}},
             MouthPlace, Mouth, 0.005f);
    addPatch("Mouth",
             {{-0.047f, 0.012f}, {0, 0.004f}, {0.047f, 0.012f}, {0.038f, -0.004f}, {0, -0.01f}, {-0.038f, -0.004f}},
             MouthPlace, White, 0.007f);
    // Can share the lift of the white patch because they do not meet: the white ends at -0.01 and
    // the tongue begins at -0.025 + 0.009 = -0.016.
    addPatch("Mouth", Oval(0.024f, 0.009f, 8), MouthPlace + Vector2{0, -0.025f}, Tongue, 0.007f);
}

void Figure::addSkullFace() {
    _body.BothSides([&] {
        // The socket belongs to the head and the glow to the eye bone, so the light can move
        // within a socket that stays still.
        addPatch("Head", Oval(0.062f, 0.066f, 12), EyePlace, Pupil, 0.006f);
        addPatch("EyeR", Oval(0.02f, 0.024f, 8), EyePlace + Vector2{-0.006f, 0}, _definition.glow, 0.009f);
    });
    Mark({{0, 0.022f}, {0.022f, -0.018f}, {-0.022f, -0.018f}}, {0, -0.075f}, Pupil, 0.003f);
    Wear(Shapes::RoundedBox({0.23f, 0.12f, 0.2f}, 0.05f).Move({0, -0.175f, 0.085f}).Paint(_definition.skin));
    Wear(Shapes::Rod({-0.08f, -0.17f, 0.182f}, {0.08f, -0.17f, 0.182f}, 0.007f, 0.007f, 4).Paint(Pupil));
    for (const float x : {-0.05f, -0.017f, 0.017f, 0.05f})
        Wear(Shapes::Rod({x, -0.195f, 0.183f}, {x, -0.148f, 0.183f}, 0.005f, 0.005f, 3).Paint(Pupil));
}

void Figure::addRibs() {
    const Color bone = _definition.skin;
    // The black shows between the ribs: straps 0.045 wide at steps of 0.08 leave gaps of 0.035.
    _trunk->Paint(Region::Above(0.73f), Black);
    for (const float height : {1.08f, 1.0f, 0.92f})
        Strap(bone, height, 0.045f);
    Badge({{-0.024f, 0.1f}, {0.024f, 0.1f}, {0.018f, -0.1f}, {-0.018f, -0.1f}}, {0, 1.0f}, bone, 0.028f);
    Badge(Oval(0.026f, 0.07f, 8), {0, 0.8f}, bone, 0.008f);
    _body.BothSides([&] {
        // The balls are thicker than the joints they cover: at a skeleton's girth of 0.58 the
        // elbow has a radius of 0.031 and the ball 0.046.
        _body.Attach("ForearmR", Shapes::Sphere(0.046f, 6).Move(onArm(UpperArmLength)).Paint(bone));
        _body.Attach("ShinR", Shapes::Sphere(0.058f, 6).Move(GetRig()["ShinR"]).Paint(bone));
    });
}

void Figure::paint(const Pair& volumes, const Region& region, Color color, float lift) {
    for (Body::Volume* volume : volumes)
        volume->Paint(region, color, lift);
}

void Figure::addSleeves(Color color, float length, float lift) {
    // A length of 0 has to be left out, since the region would still take in the root of the arm.
    // Otherwise it runs from the given point back towards the shoulder.
    if (length > Sleeveless)
        paint(_arms, Region::Beyond(onArm(length), -downTheArm()), color, lift);
}

void Figure::Shirt(Color color, float sleeves, float hem) {
    _trunk->Paint(Region::Above(hem) & !Region::Oval(Neckline, {0.1f, 0.085f, 0.125f}), color, ClothLift);
    addSleeves(color, sleeves, ClothLift);
}

void Figure::Jacket(Color color, float sleeves, float hem) {
    // Negative values are inside. The gap is 0.045 to either side up to a height of 0.9 and widens
    // above it, to 0.077 at 1.1. The term with -p.z keeps it to the front half, so the back stays
    // closed.
    const Region opening{[](Vector3 p) { return Max(Abs(p.x) - 0.045f - Max(0.0f, p.y - 0.9f) * 0.16f, -p.z); }};
    _trunk->Paint(Region::Above(hem) & !opening, color, ClothLift);
    addSleeves(color, sleeves, ClothLift);
}

void Figure::Trousers(Color color, float length) {
    _trunk->Paint(Region::Below(Waist), color);
    // Lengths count down from the hip, whereas the height of boots counts up from the ground.
    paint(_legs, Region::Above(GetRig()["ThighR"].y - length), color, ClothLift);
}

void Figure::Suit(Color color) {
    for (const Pair& volumes : {Pair{_trunk, _neck}, _arms, _hands, _legs, _feet})
        paint(volumes, Everywhere, color);
}

void Figure::Boots(Color color, float height) {
    paint(_legs, Region::Below(height), color, ClothLift);
    paint(_feet, Everywhere, color, ClothLift / 2);
}

void Figure::Gloves(Color color) {
    paint(_hands, Everywhere, color);
    PaintArms(color, LongSleeves);
}

// A pass paints from its stripe all the way down and the next paints over it, so the stripes have
// to go from top to bottom. Trousers must be put on afterwards, as the last colour reaches the
// bottom of the trunk.
void Figure::Stripes(Color first, Color second, float top, float width, int count) {
    for (int i = 0; i < count; ++i)
        _trunk->Paint(Region::Below(top - width * i), i % 2 ? second : first);
}

void Figure::PaintArms(Color color, float from) {
    paint(_arms, Region::Beyond(onArm(from), downTheArm()), color);
}

// A ring of three rows: upper edge, middle and lower edge. SurfaceAt finds the trunk's surface
// outwards from its axis for each vertex. The middle row stands out by the full lift and the edges
// by 0.78 of it, which rounds the band: a lift of 0.028 gives 0.022 at the edges.
void Figure::Strap(Color color, float height, float width, float roll, float lift) {
    constexpr int Sides = 14;
    const Quaternion tilt = Quaternion::Euler(0, 0, roll);
    _body.Drape(loft(3, Sides, [&](int row, int side) -> Shape::Vertex {
        const Vector3 out = tilt * Vector3{Sin(360.0f * side / Sides), 0, Cos(360.0f * side / Sides)};
        const Vector3 across = tilt * Vector3::Up * (1.0f - row);
        const Vector3 surface = _dummy.SurfaceAt(Vector3{0, height, 0} + across * (width / 2), out);
        return {surface + out * (row == 1 ? lift : lift * 0.78f), (out + across * 0.5f).Normalized(), color};
    }));
}

void Figure::Belt(Color color, Color buckle) {
    Strap(color, Waist, 0.06f, 0, 0.028f);
    _body.Drape(Shapes::Extrude({{-0.036f, -0.03f}, {0.036f, -0.03f}, {0.036f, 0.03f}, {-0.036f, 0.03f}}, 0.02f)
                    .Move(_dummy.SurfaceAt({0, Waist, 0}, Vector3::Forward) + Vector3{0, 0, 0.026f})
                    .Paint(buckle));
}

void Figure::Skirt(Color color, float hem, float fringe, float top) {
    const int sides = fringe > 0 ? 24 : 14;
    const Shape cloth = loft(3, sides, [&](int row, int side) -> Shape::Vertex {
        const Vector3 out{Sin(360.0f * side / sides), 0, Cos(360.0f * side / sides)};
        // With a fringe, even sides are the points and odd ones the notches. A top of 0.77, a hem
        // of 0.58 and a fringe of 0.08 give drops of 0.27 and 0.19 in the last row, so the points
        // hang to 0.5, below the hem. The square root of the drop makes the cloth flare fastest
        // near the waist; it also means that the hem must not be above the top.
        const float drop = (top - hem + (side % 2 ? 0 : fringe)) * row / 2;
        const bool isFold = fringe > 0 && side % 2 && row > 0;
        return {_dummy.SurfaceAt({0, top, 0}, out) + out * (0.014f + Sqrt(drop) * 0.12f) + Vector3::Down * drop,
                (out + Vector3::Up * 0.3f).Normalized(), color.Shaded(isFold ? 0.8f : 1)};
    });
    // The lower half is added again inside out, so that the cloth has an inner side where one can
    // look up under it.
    _body.Drape(cloth + cloth.Without([&](Vector3 p, Vector3) { return p.y > (top + hem) / 2; }).InsideOut());
}

void Figure::Neckerchief(Color color) {
    Carry(Shapes::Torus(0.088f, 0.03f, 10, 4).Rotate({12, 0, 0}).Move({0, 1.18f, 0.008f}).Paint(color));
    Badge({{-0.075f, 0.045f}, {0, 0.05f}, {0.075f, 0.045f}, {0.04f, -0.015f}, {0, -0.075f}, {-0.04f, -0.015f}},
          {0, 1.1f}, color, 0.028f);
}

void Figure::Badge(const std::vector<Vector2>& outline, Vector2 place, Color color, float lift) {
    _body.Drape(patch(outline, [&](Vector2 point) -> Shape::Vertex {
        const Vector3 surface = _dummy.SurfaceAt({place + point, 0}, Vector3::Forward);
        // The normal of an oval 0.8 times as deep as it is wide, as addTrunk squashes the trunk: x
        // counts 0.8 * 0.8 = 0.64 as much as z. It leans upwards only above 1.02, where the chest
        // rounds off.
        const Vector3 normal = Vector3{surface.x * 0.64f, Max(0.0f, surface.y - 1.02f), surface.z}.Normalized();
        return {surface + normal * lift, normal, color};
    }));
}

void Figure::Hair() {
    // The plane is slanted: the hairline is 0.135 above the middle of the head at the forehead and
    // falls to about 0.03 level with the ears. The second region adds the back of the head.
    const Region crown = Region::Beyond(HeadCenter + Vector3{0, 0.135f, 0.17f}, {0, 1, -0.62f});
    const Region nape = Region::Beyond(HeadCenter + Vector3{0, -0.02f, -0.04f}, {0, 0.6f, -1});
    _head->Paint(crown | nape, _definition.hair, HairLift);
}

void Figure::Beard(float length) {
    const auto lock = [](Vector3 root, float radius, Vector3 tip) {
        return Shapes::Tube(
            {{root, radius}, {Lerp(root, tip, 0.5f) + Vector3{0, 0, 0.015f}, radius * 0.85f}, {tip, 0.012f}},
            {.sides = 6, .steps = 1});
    };
    // The side locks hang 0.6 as far: a length of 0.14 puts the middle tip at -0.39 and theirs at
    // -0.334.
    Wear((lock({0, -0.215f, 0.115f}, 0.075f, {0, -0.25f - length, 0.19f}) +
          lock({0.165f, -0.125f, 0.075f}, 0.058f, {0.05f, -0.25f - length * 0.6f, 0.155f}).Paired())
             .Paint(_definition.hair));
}

void Figure::Moustache() {
    Wear(Shapes::Tube({{{0.008f, -0.082f, 0.212f}, 0.014f},
                       {{0.05f, -0.092f, 0.203f}, 0.02f},
                       {{0.105f, -0.072f, 0.192f}, 0.003f}},
                      {.sides = 5, .steps = 1})
             .Paint(_definition.hair)
             .Paired());
}

void Figure::Mark(const std::vector<Vector2>& outline, Vector2 place, Color color, float lift) {
    addPatch("Head", outline, place, color, lift);
}

void Figure::Wear(const Shape& piece) {
    _body.Attach("Head", piece.Move(HeadCenter));
}

void Figure::WearOnArms(const Shape& piece, float along) {
    _body.BothSides([&] {
        // Beyond the elbow the piece has to follow the forearm, or it would come off when the arm
        // bends. The turn brings its -y axis onto the raised arm.
        _body.Attach(along < UpperArmLength ? "ArmR" : "ForearmR", piece.Rotate({0, 0, ArmSpread}).Move(onArm(along)));
    });
}

// Works outside BothSides, so the turn takes the opposite sign and the position comes from the
// left wrist itself.
void Figure::ReplaceLeftHand(const Shape& piece) {
    for (std::size_t i = _hands.size() / 2; i < _hands.size(); ++i)
        _hands[i]->Remove(Everywhere);
    _body.Attach("HandL", piece.Rotate({0, 0, -ArmSpread}).Move(spreadRig()["HandL"]));
}

MeshPtr Figure::Finish() {
    Mesh mesh = *_body.Finish();
    // The vertices were modelled on raised arms, but the rig rests with the arms down. Binding the
    // arm bones at their raised positions, with the spread as their rotation, turns the arms back
    // by 52 degrees at rest. Other bones have no turn and keep their places.
    for (int bone = 0; bone < static_cast<int>(mesh.bindPoses.size()); ++bone)
        mesh.bindPoses[bone] = Matrix4::Compose(spreadRig().Bones()[bone].position, spreadOf(bone)).Inverse();
    return Share(std::move(mesh));
}

} // namespace Keldor::Human
