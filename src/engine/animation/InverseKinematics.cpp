/*
 * Bends an arm, a head or a spine away from the current pose and can put the bones back. Every
 * bend goes through Turn, which notes the bone's rotation first, and Undo restores those notes.
 * WeaponArmIK undoes its old bends in one stage and makes new ones in another, leaning the spine
 * before it bends the arm.
 */
#include "engine/animation/InverseKinematics.h"

namespace Keldor {
namespace {

constexpr float MaxNeckTurn = 75;
constexpr float Tiny = 1e-5f;

// Needs a hand that passes hasArm. It measures world positions, so any scale on the bones is
// included.
float armLength(const Transform& hand) {
    const Transform& forearm = *hand.Parent();
    return Distance(hand.Position(), forearm.Position()) + Distance(forearm.Position(), forearm.Parent()->Position());
}

bool hasArm(const Transform& hand) {
    return hand.Parent() && hand.Parent()->Parent();
}

} // namespace

void BoneBender::Reach(Transform& hand, const HandGoal& goal, Vector3 elbowDirection) {
    if (goal.positionWeight > 0 && hasArm(hand)) {
        Transform& forearm = *hand.Parent();
        Transform& upperArm = *forearm.Parent();
        const Vector3 shoulder = upperArm.Position(), elbow = forearm.Position();
        // The weight moves the target, not the finished rotations: at 0.5 the hand aims halfway
        // between its current place and the goal.
        const Vector3 target = Lerp(hand.Position(), goal.position, goal.positionWeight);
        const float upper = Distance(shoulder, elbow), lower = Distance(elbow, hand.Position());
        // The reach must be a side that closes a triangle with the two bones. Lengths 3 and 2
        // allow 1 to 5, so a target 7 away counts as 5 and straightens the arm. The lower bound
        // keeps the division below from being by zero.
        const float reach = Max(Clamp(Distance(shoulder, target), Abs(upper - lower), upper + lower), Tiny);

        const Vector3 along = (target - shoulder).Normalized();
        // Starts from the present bend, so a small weight does not throw the elbow to a new side.
        const Vector3 bendTowards =
            Lerp((elbow - shoulder).Normalized(), elbowDirection.Normalized(), goal.positionWeight);
        const Vector3 aside = ProjectOnPlane(bendTowards, along).Normalized();
        // The law of cosines: bones of 3 and 4 with a reach of 5 put the elbow 1.8 along the line
        // and 2.4 beside it. The Max absorbs rounding when the arm is straight.
        const float elbowAlong = (upper * upper - lower * lower + reach * reach) / (2 * reach);
        const float elbowAside = Sqrt(Max(upper * upper - elbowAlong * elbowAlong, 0));

        // The upper arm goes first because it carries the forearm and hand along. The next line
        // therefore reads their positions afresh instead of using `elbow`.
        Turn(upperArm, Quaternion::FromTo(elbow - shoulder, along * elbowAlong + aside * elbowAside));
        Turn(forearm, Quaternion::FromTo(hand.Position() - forearm.Position(), target - forearm.Position()));
    }
    // Comes after the arm, whose turns also change the hand's world rotation.
    if (goal.rotationWeight > 0)
        Turn(hand, Slerp({}, goal.rotation * hand.Rotation().Inverse(), goal.rotationWeight));
}

void BoneBender::Look(Transform& head, const LookGoal& goal) {
    if (goal.weight <= 0)
        return;
    const Quaternion turn = Quaternion::FromTo(head.Forward(), goal.position - head.Position());
    // The limit applies before the weight: a goal 120 degrees away is cut to 75, and a weight of
    // 0.5 then turns the head by 37.5.
    Turn(head, Slerp({}, RotateTowards({}, turn, MaxNeckTurn), goal.weight));
}

void BoneBender::Turn(Transform& bone, Quaternion turn) {
    _bends.push_back({bone, bone.LocalRotation()});
    bone.SetRotation(turn * bone.Rotation());
}

// Runs backwards, so a bone that was bent twice ends at the rotation noted first. Bones that are
// gone are skipped.
void BoneBender::Undo() {
    for (; !_bends.empty(); _bends.pop_back())
        if (const Bend& bend = _bends.back(); bend.bone)
            bend.bone->SetLocalRotation(bend.before);
}

WeaponArmIK::WeaponArmIK(Definition definition) : _definition(std::move(definition)) {
    stepAt(Stage::PreLateUpdate);
    stepAt(Stage::InverseKinematics);
}

void WeaponArmIK::OnStage(Stage stage) {
    if (stage == Stage::PreLateUpdate)
        return _bender.Undo();
    if (!_definition.hand || !_definition.target || _definition.positionWeight <= 0)
        return;
    const HandGoal goal{_definition.target->Position(), _definition.target->Rotation(), _definition.positionWeight,
                        _definition.rotationWeight * _definition.positionWeight};
    // Leaning may move the shoulder, so it has to precede Reach, which measures from there.
    if (_definition.spine && hasArm(*_definition.hand))
        lean(goal.position);
    _bender.Reach(*_definition.hand, goal, GetTransform().Rotation() * _definition.elbowDirection);
}

// Turns the spine only by what the arm lacks: with the shoulder 0.9 from the goal and an arm of
// 0.7, it aims the shoulder 0.2 closer. The limit shrinks with the position weight.
void WeaponArmIK::lean(Vector3 goal) {
    const Vector3 waist = _definition.spine->Position();
    const Vector3 shoulder = _definition.hand->Parent()->Parent()->Position();
    const float shortfall = Distance(shoulder, goal) - armLength(*_definition.hand);
    if (shortfall <= 0)
        return;
    const Quaternion turn = Quaternion::FromTo(shoulder - waist, MoveTowards(shoulder, goal, shortfall) - waist);
    _bender.Turn(*_definition.spine, RotateTowards({}, turn, _definition.maxLean * _definition.positionWeight));
}

} // namespace Keldor
