#pragma once

#include "content/shapes/Poses.h"

/// Poses for the human rig, told by where the hands and feet are: the elbows and knees follow, and feet stay planted
/// between keys.
///
///     const Stance windUp{.trunk = {0, 35, 0}, .right = {{0.5f, 1.3f, -0.15f}}, .face = Faces::Fierce};
///     const Stance strike{.trunk = {8, -30, 0}, .right = {{0.05f, 1.25f, 0.4f}}, .face = Faces::Fierce};
///     static const ClipPtr slap = Human::Once({{0, {}}, {0.4f, windUp}, {0.5f, strike, Ease::InQuad}, {1.1f, {}}},
///                                             {{0.5f, "Attack"}});
///
/// Both hands and both feet are written as the right one would be: +x is outwards. Angles are as in HumanRig.h.
namespace Keldor::Human {

struct Hand {
    /// What the place moves with. It is given as it lies when he stands at rest.
    enum class On { Chest, Head, Model, Ground };

    /// Of the wrist, at most 0.43 from the shoulder at {0.2, 1.09, 0}.
    Vector3 place{0.3f, 0.68f, 0.04f};
    /// From 0, flat, to 1, clenched.
    float fist = 0.2f;
    /// At the wrist: yaw twists it about the forearm. On the ground the palm lies flat, and yaw turns the fingers.
    Vector3 turn;
    On on = On::Chest;
    /// The way the elbow points, as the chest sees it.
    Vector3 elbow{0.55f, -0.5f, -0.7f};
};

struct Foot {
    /// Of the ankle, in the model's space: 0.085 high on a flat foot.
    Vector3 place{0.12f, 0.085f, 0};
    /// In the model's space.
    Vector3 turn{0, 10, 0};
    /// How far the knee falls outwards: 1 is 45 degrees.
    float splay = 0.15f;
};

struct Expression {
    /// From 0, shut, to 1.
    float eyes = 1;
    /// Metres up, and degrees: positive is worried, negative angry.
    float browLift = 0, browTilt = 0;
    /// Factors on the smile's width and height.
    Vector2 mouth{1, 0.9f};
    bool isFrowning = false;
};

namespace Faces {
inline constexpr Expression Glad{1, 0.012f, 4, {1.1f, 1.2f}};
inline constexpr Expression Calm{0, 0.004f, 6, {0.8f, 0.35f}};
inline constexpr Expression Keen{0.8f, -0.006f, -8, {0.6f, 0.35f}};
inline constexpr Expression Fierce{0.8f, -0.012f, -22, {0.8f, 0.5f}, true};
inline constexpr Expression Glum{0.6f, 0, 20, {0.7f, 0.4f}, true};
inline constexpr Expression Hurt{0, 0, 22, {0.9f, 0.85f}, true};
inline constexpr Expression Scared{1.12f, 0.018f, 18, {0.8f, 1.3f}, true};
inline constexpr Expression Yawn{0, 0.015f, 12, {0.6f, 1.45f}};
} // namespace Faces

/// By default he stands at ease.
struct Stance {
    /// The hips' offset from {0, 0.68, 0}, and their turn, which takes the whole trunk with it.
    Vector3 shift{0, -0.008f, 0};
    Vector3 hips, trunk, head;
    Hand right, left;
    Foot rightFoot, leftFoot;
    Expression face;
};

/// Left for right.
Stance Flipped(const Stance& stance);
/// With the left hand and foot doing as the right ones.
Stance Even(Stance stance);
/// For mixing with the plain notation of Poses.h.
Pose ToPose(const Stance& stance);

struct KeyStance {
    float time = 0; ///< Seconds.
    Stance stance;
    Ease ease = Ease::InOutSine; ///< How the clip arrives at this stance.
};

/// As their namesakes in Poses.h. He blinks once in every loop that is long enough.
ClipPtr Once(const std::vector<KeyStance>& keys, std::vector<ClipEvent> events = {});
ClipPtr Loop(float duration, std::vector<KeyStance> keys, std::vector<ClipEvent> events = {});
ClipPtr Cycle(float duration, const std::function<Stance(float phase)>& stanceAt);

} // namespace Keldor::Human
