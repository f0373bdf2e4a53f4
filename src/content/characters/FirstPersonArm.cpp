/*
 * Models an arm with a jointed hand for either side and hangs it under a scene object together
 * with an animator. The numbers describe the right hand; the left one comes from flipping the sign
 * of x in positions and of the thumb's turns about y. There is one ArmModel per side, and the arms
 * added to scenes share its mesh and controller. The controller offers a relaxed hand that moves
 * slightly, a flat hand and a closed grip.
 */
#include "content/characters/FirstPersonArm.h"

#include "content/shapes/Body.h"
#include "content/shapes/Poses.h"

namespace Keldor {
namespace {

/// Of the right hand.
struct Digit {
    const char *root, *tip;
    // The knuckle is measured from the hand bone at the origin, the span from the knuckle to the
    // tip bone.
    Vector3 knuckle, span;
    float radius;
};

constexpr Digit Fingers[] = {{"Index", "IndexTip", {-0.045f, 0, 0.045f}, {-0.006f, 0, 0.047f}, 0.0195f},
                             {"Middle", "MiddleTip", {-0.013f, 0.002f, 0.052f}, {0, 0, 0.051f}, 0.02f},
                             {"Ring", "RingTip", {0.019f, 0.001f, 0.048f}, {0.005f, 0, 0.047f}, 0.019f},
                             {"Little", "LittleTip", {0.047f, -0.002f, 0.036f}, {0.01f, 0, 0.038f}, 0.017f}};
constexpr Digit Thumb{"Thumb", "ThumbTip", {-0.04f, -0.008f, -0.03f}, {-0.036f, -0.004f, 0.032f}, 0.024f};

class ArmModel {
public:
    // The order of the members matters: bones needs _side, and mesh needs both _side and _rig.
    explicit ArmModel(HandSide side) : _side(side == HandSide::Left ? -1 : 1), _rig(bones()), _mesh(mesh()) {
        const Pose relaxed = closed(0.12f);
        _controller = MakeController({.states = {{"Open", Loop(3, {{0, relaxed}, {1.5f, closed(0.2f)}})},
                                                 {"Flat", Once({{0, closed(0)}})},
                                                 {"Grip", Once({{0, closed(1)}})}}});
    }

    Animator& Build(SceneObject& model) const {
        _rig.Build(model, _mesh);
        return model.AddComponent<Animator>({_controller});
    }

private:
    Vector3 sided(Vector3 point) const { return {point.x * _side, point.y, point.z}; }

    // The hand is the root and the arm trails behind it, so moving the hand carries the arm along.
    // Positions are in model space, not relative to the parent, which is why a tip gets knuckle
    // plus span.
    std::vector<Rig::Bone> bones() const {
        std::vector<Rig::Bone> bones{{"Hand", "", {}},
                                     {"Grip", "Hand", {0, -0.04f, 0.035f}},
                                     {"Forearm", "Hand", {0, 0, -0.07f}},
                                     {"UpperArm", "Forearm", {0, 0, -0.42f}}};
        for (const Digit& digit : {Fingers[0], Fingers[1], Fingers[2], Fingers[3], Thumb}) {
            bones.push_back({digit.root, "Hand", sided(digit.knuckle)});
            bones.push_back({digit.tip, digit.root, sided(digit.knuckle + digit.span)});
        }
        return bones;
    }

    MeshPtr mesh() const {
        constexpr Color Skin = Palette::Skin;
        Body body(_rig);
        body.Limb({{"UpperArm", {0, 0, -0.82f}, 0.08f},
                   {"Forearm", {0, 0, -0.42f}, 0.066f},
                   {"Forearm", {0, 0, -0.3f}, 0.064f},
                   {"Hand", {0, 0, -0.07f}, 0.04f}},
                  Skin)
            .Squash({1, 0.86f, 1})
            .Sides(14)
            .Paint(Region::Beyond({0, 0, -0.55f}, Vector3::Back), Palette::Red, 0.014f);
        body.Limb({{"Hand", {0, 0, -0.035f}, 0.05f}, {"Hand", {0, 0, 0.008f}, 0.066f}}, Skin)
            .Squash({1, 0.48f, 0.85f})
            .Sides(16)
            .Blend(0.025f);
        for (const Digit& digit : {Fingers[0], Fingers[1], Fingers[2], Fingers[3], Thumb}) {
            // The finger runs on past its tip bone, which lies at 1 span, to leave a last segment
            // that can bend.
            const Vector3 tip = sided(digit.knuckle + digit.span * 1.9f);
            body.Limb({{digit.root, digit.radius},
                       {digit.tip, digit.radius * 0.93f},
                       {digit.tip, tip, digit.radius * 0.84f}},
                      Skin)
                .Sides(10)
                .Blend(0.006f);
            // Sunk into the finger so that just its top shows: the dome reaches 0.66 + 0.26 = 0.92
            // radii up, the finger's end 0.84.
            body.Attach(digit.tip, Shapes::Dome(digit.radius * 0.56f, digit.radius * 0.26f, 8)
                                       .Move(tip + Vector3::Up * digit.radius * 0.66f)
                                       .Paint(Palette::PaleSkin));
        }
        return body.Finish();
    }

    // Fingers bend about x, which mirroring leaves alone; the thumb also turns about y, which it
    // reverses. An amount of 1 bends a finger by 62 + 92 = 154 degrees in total.
    Pose closed(float amount) const {
        Pose pose{{Thumb.root, Vector3{48, 8 * _side, 0} * amount}, {Thumb.tip, Vector3{25, 62 * _side, 0} * amount}};
        for (const Digit& finger : Fingers)
            pose += Pose{{finger.root, {62 * amount, 0, 0}}, {finger.tip, {92 * amount, 0, 0}}};
        return pose;
    }

    float _side;
    Rig _rig;
    MeshPtr _mesh;
    ControllerPtr _controller;
};

} // namespace

Animator& AddFirstPersonArm(SceneObject& parent, HandSide side, const Placement& placement) {
    // Both sides are built on the first call, whichever is asked for.
    static const ArmModel left(HandSide::Left), right(HandSide::Right);
    return side == HandSide::Left ? left.Build(parent.AddChild("ArmL", placement))
                                  : right.Build(parent.AddChild("ArmR", placement));
}

} // namespace Keldor
