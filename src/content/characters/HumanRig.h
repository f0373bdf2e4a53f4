#pragma once

#include "content/shapes/Rig.h"

/// The one rig of the castaway, the skins and the duellists: 1.7 tall, facing +z, standing on its origin.
///
///     Hips - Spine - Chest - Neck - Head - EyeL/R, BrowL/R, Mouth, Hat
///       |              `- ArmL/R - ForearmL/R - HandL/R - FingersL/R, ThumbL/R, GripL/R
///       `- ThighL/R - ShinL/R - FootL/R
///
/// At rest no bone is turned: the arms hang straight, palms to the thighs and thumbs forward. In {pitch, yaw, roll}:
/// - Trunk and head: +pitch bows, +yaw turns to his right, +roll leans to his left.
/// - Arm and thigh: -pitch swings forward, and +roll lifts the right one sideways (-roll the left one).
/// - The elbow bends with -pitch and the knee with +pitch; +pitch points the toes. The right fingers close with -roll.
/// - A prop is a child of GripL or GripR. That is the middle of the fist, and a handle runs along its z, with the blade
///   or the head at +z. "Hat" is the crown of the head.
namespace Keldor::Human {

inline constexpr float HipHeight = 0.68f, AnkleHeight = 0.085f, ShoulderHeight = 1.09f;
inline constexpr float UpperArmLength = 0.225f, ForearmLength = 0.205f;
inline constexpr Vector3 HeadCenter{0, 1.44f, 0.01f}, HeadRadii{0.24f, 0.225f, 0.22f};
/// On the face, as seen from the front, about the middle of the head.
inline constexpr Vector2 EyePlace{0.088f, -0.005f}, BrowPlace{0.092f, 0.078f}, MouthPlace{0, -0.108f};

const Rig& GetRig();

/// The point of the face that is seen at `place` from the front, about the middle of the head.
Vector3 OnFace(Vector2 place);
/// The head's outward direction at a point about its middle.
Vector3 HeadNormal(Vector3 point);

} // namespace Keldor::Human
