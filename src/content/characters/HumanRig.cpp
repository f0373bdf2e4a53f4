/*
 * Holds the rest positions of the bones and the shape of the head, an ellipsoid on which the face
 * and the things worn on it are placed.
 */
#include "content/characters/HumanRig.h"

namespace Keldor::Human {

const Rig& GetRig() {
    constexpr Vector3 Shoulder{0.2f, ShoulderHeight, 0};
    constexpr Vector3 Elbow = Shoulder + Vector3::Down * UpperArmLength, Wrist = Elbow + Vector3::Down * ForearmLength;
    // Positions are in the model's space, not relative to the parent, and a parent is listed
    // before its children. The arm is measured down from the shoulder: elbow at 0.865, wrist at
    // 0.66.
    static const Rig rig{
        {"Hips", "", {0, HipHeight, 0}},
        {"Spine", "Hips", {0, 0.82f, 0}},
        {"Chest", "Spine", {0, 0.97f, 0}},
        {"Neck", "Chest", {0, 1.16f, 0}},
        {"Head", "Neck", {0, 1.25f, 0}},
        {"EyeR", "Head", HeadCenter + OnFace(EyePlace)},
        {"BrowR", "Head", HeadCenter + OnFace(BrowPlace)},
        {"Mouth", "Head", HeadCenter + OnFace(MouthPlace)},
        {"Hat", "Head", {0, 1.68f, 0}},
        {"ArmR", "Chest", Shoulder},
        {"ForearmR", "ArmR", Elbow},
        {"HandR", "ForearmR", Wrist},
        {"FingersR", "HandR", Wrist + Vector3{0, -0.085f, 0}},
        {"ThumbR", "HandR", Wrist + Vector3{-0.008f, -0.04f, 0.03f}},
        {"GripR", "HandR", Wrist + Vector3{-0.036f, -0.075f, 0}},
        {"ThighR", "Hips", {0.1f, 0.63f, 0}},
        {"ShinR", "ThighR", {0.1f, 0.355f, 0}},
        {"FootR", "ShinR", {0.1f, AnkleHeight, 0}},
    };
    return rig;
}

Vector3 OnFace(Vector2 place) {
    // The eye gives 0.367 and -0.022, hence z = 0.22 * 0.93 = 0.205. Outside the head's outline
    // the root would be of a negative number, so z becomes 0 there.
    const float x = place.x / HeadRadii.x, y = place.y / HeadRadii.y;
    return {place, HeadRadii.z * Sqrt(Max(0.0f, 1 - x * x - y * y))};
}

Vector3 HeadNormal(Vector3 point) {
    // Dividing by the squared radii gives the ellipsoid's normal, which differs from the direction
    // to the point. The middle itself has none.
    const Vector3 squares = Scale(HeadRadii, HeadRadii);
    return Vector3{point.x / squares.x, point.y / squares.y, point.z / squares.z}.Normalized();
}

} // namespace Keldor::Human
