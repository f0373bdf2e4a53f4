/*
 * Turns stances, which say where hands and feet are, into bone angles, and samples them into clips
 * with linear keys. The public clip makers give `sampled` a function from time to a Moment, a
 * blend of two stances; `poseAt` then bends the trunk and solves the limbs from it, and `addKeys`
 * appends the result to the tracks. Limbs are solved as right ones: for the left side the stance
 * is flipped, solved and mirrored back. Solving anew at every sample keeps planted feet still
 * while the hips move.
 */
#include "content/characters/Stance.h"

#include "content/characters/HumanRig.h"

namespace Keldor::Human {
namespace {

/// Long clips are slow ones, and are sampled more thinly.
constexpr float SamplesPerSecond = 30, LongClipSamplesPerSecond = 20, LongClip = 2.5f;
constexpr float ShortestBlinkingLoop = 1.9f, BlinkSeconds = 0.2f, ShutEye = 0.16f;
/// The neck's share of the head's turn.
constexpr float NeckShare = 0.35f;

/// A moment on the way from one stance to another.
struct Moment {
    Stance from, to;
    float share = 0;

    template <class T>
    T Mixed(T Stance::* part) const {
        return LerpUnclamped(from.*part, to.*part, share);
    }
    template <class Part, class T>
    T Mixed(Part Stance::* part, T Part::* field) const {
        return LerpUnclamped(from.*part.*field, to.*part.*field, share);
    }
};

/// Looked up once, because every sample of every clip needs them.
struct RestPlaces {
    // Has to stay first: members are initialised in the order they are declared, and the places
    // below read it.
    const Rig& rig = GetRig();
    Vector3 hips = rig["Hips"], spine = rig["Spine"], chest = rig["Chest"], neck = rig["Neck"], head = rig["Head"];
    Vector3 arm = rig["ArmR"], thigh = rig["ThighR"], shin = rig["ShinR"], foot = rig["FootR"];
};

const RestPlaces& restPlaces() {
    static const RestPlaces places;
    return places;
}

/// Where a posed bone is, in the model's space.
struct Joint {
    // `rest` is the bone's place in the unposed rig. Carry moves a rest point as if it were fixed
    // to the bone: with unturned hips shifted by -0.008 in height, the shoulder {0.2, 1.09, 0}
    // lands at {0.2, 1.082, 0}.
    Vector3 rest, position;
    Quaternion rotation;

    Vector3 Carry(Vector3 restPoint) const { return position + rotation * (restPoint - rest); }
    Joint Child(Vector3 bone, Vector3 angles) const {
        return {bone, Carry(bone), rotation * Quaternion::Euler(angles)};
    }
};

struct Trunk {
    Joint hips, chest, head;
};

struct Limb {
    Quaternion upper;
    float bend;
};

// The halves of the bend and the neck's share have to match those that `poseAt` writes to the
// bones, or the limbs would be solved from shoulders that the rig puts elsewhere.
Trunk trunkAt(const Moment& moment) {
    const Vector3 rest = restPlaces().hips, bend = moment.Mixed(&Stance::trunk) / 2, nod = moment.Mixed(&Stance::head);
    const Joint hips{rest, rest + moment.Mixed(&Stance::shift), Quaternion::Euler(moment.Mixed(&Stance::hips))};
    const Joint chest = hips.Child(restPlaces().spine, bend).Child(restPlaces().chest, bend);
    return {hips, chest,
            chest.Child(restPlaces().neck, nod * NeckShare).Child(restPlaces().head, nod * (1 - NeckShare))};
}

/// Two bones that span `reach` with their joint towards `pole`. `facing` is 1 where the joint points to the limb's own
/// front, as a knee does, and -1 for an elbow.
Limb solveLimb(Vector3 reach, Vector3 pole, float upper, float lower, float facing) {
    // A target out of reach is pointed at but not touched. The limits keep both Acos arguments
    // within -1 to 1, as long as neither bone is longer than 5/3 of the other.
    const float length = Clamp(reach.Length(), (upper + lower) * 0.25f, (upper + lower) * 0.998f);
    const Vector3 along = reach.Normalized(), side = ProjectOnPlane(pole, along).Normalized();
    // The law of cosines, in degrees. `lift` is the angle between the upper bone and the line to
    // the target, `bend` the lower bone's turn from straight. With both bones and the length at
    // 0.2, lift is 60 and bend 120.
    const float lift = Acos((upper * upper + length * length - lower * lower) / (2 * upper * length));
    const float bend = 180 - Acos((upper * upper + lower * lower - length * length) / (2 * upper * lower));
    // Up is -along, so the bone's own -y runs towards the target, and the pitch then swings it by
    // `lift` to the pole's side. An elbow's front faces away from the pole, so its angles change
    // sign.
    return {Quaternion::LookRotation(side * facing, -along) * Quaternion::Euler(-lift * facing, 0, 0), bend * facing};
}

Vector3 wristOf(const Hand& hand, const Trunk& trunk) {
    switch (hand.on) {
    case Hand::On::Chest: return trunk.chest.Carry(hand.place);
    case Hand::On::Head: return trunk.head.Carry(hand.place);
    default: return hand.place;
    }
}

Quaternion wristTurn(const Hand& hand, Quaternion forearm) {
    if (hand.on != Hand::On::Ground)
        return Quaternion::Euler(hand.turn);
    // On the ground the turn is in the model's space, so undoing the forearm's rotation keeps the
    // hand flat however the arm moves.
    return forearm.Inverse() * Quaternion::Euler(hand.turn) * Quaternion::LookRotation(Vector3::Left, Vector3::Back);
}

Pose rightArm(const Moment& moment, const Trunk& trunk) {
    const Hand &from = moment.from.right, &to = moment.to.right;
    const Vector3 shoulder = trunk.chest.Carry(restPlaces().arm);
    const Vector3 start = wristOf(from, trunk) - shoulder, end = wristOf(to, trunk) - shoulder;
    // The test below needs Chest and Head to stand before Model in Hand::On. Half way from {0.4,
    // 0, 0} to {0, -0.4, 0} the straight line passes 0.28 from the shoulder, and the rescaling
    // restores 0.4. Between planted places the line stays straight, so a resting hand keeps its
    // spot.
    Vector3 reach = LerpUnclamped(start, end, moment.share);
    // A free hand swings in an arc about the shoulder.
    if (from.on < Hand::On::Model || to.on < Hand::On::Model)
        reach = reach.Normalized() * Lerp(start.Length(), end.Length(), moment.share);

    const Vector3 pole = trunk.chest.rotation * moment.Mixed(&Stance::right, &Hand::elbow);
    const Limb arm = solveLimb(reach, pole, UpperArmLength, ForearmLength, -1);
    const Quaternion forearm = arm.upper * Quaternion::Euler(arm.bend, 0, 0);
    const float fist = moment.Mixed(&Stance::right, &Hand::fist);
    return {{"ArmR", (trunk.chest.rotation.Inverse() * arm.upper).EulerAngles()},
            {"ForearmR", {arm.bend, 0, 0}},
            {"HandR", Slerp(wristTurn(from, forearm), wristTurn(to, forearm), moment.share).EulerAngles()},
            {"FingersR", {0, 0, -115 * fist}},
            {"ThumbR", {25 * fist, -45 * fist, 0}}};
}

Pose rightLeg(const Moment& moment, const Trunk& trunk) {
    const RestPlaces& rest = restPlaces();
    const Vector3 reach = moment.Mixed(&Stance::rightFoot, &Foot::place) - trunk.hips.Carry(rest.thigh);
    const Vector3 outwards = trunk.hips.rotation * Vector3::Right;
    // Ahead for a leg that hangs down, plus the splay: at 1 it adds as much outwards as ahead,
    // hence 45 degrees.
    const Vector3 pole =
        Cross(reach, outwards).Normalized() + outwards * moment.Mixed(&Stance::rightFoot, &Foot::splay);
    const Limb leg = solveLimb(reach, pole, Distance(rest.thigh, rest.shin), Distance(rest.shin, rest.foot), 1);
    const Quaternion shin = leg.upper * Quaternion::Euler(leg.bend, 0, 0);
    const Quaternion foot = Quaternion::Euler(moment.Mixed(&Stance::rightFoot, &Foot::turn));
    return {{"ThighR", (trunk.hips.rotation.Inverse() * leg.upper).EulerAngles()},
            {"ShinR", {leg.bend, 0, 0}},
            {"FootR", (shin.Inverse() * foot).EulerAngles()}};
}

Pose rightSide(const Moment& moment) {
    const Trunk trunk = trunkAt(moment);
    return rightArm(moment, trunk) + rightLeg(moment, trunk);
}

/// The features turn and stretch within the slope of the face, so that they stay on it.
Pose faceAt(const Moment& moment, float blink) {
    const auto mixed = [&](float Expression::* field) { return moment.Mixed(&Stance::face, field); };
    const Expression &from = moment.from.face, &to = moment.to.face;
    const float width = Lerp(from.mouth.x, to.mouth.x, moment.share),
                height = Lerp(from.mouth.y, to.mouth.y, moment.share);
    const Vector3 brow = OnFace(BrowPlace), mouth = OnFace(MouthPlace);
    // A frown is the smile turned by 180 degrees, so it switches half way; a blend would show the
    // mouth rolling over.
    const float frown = (moment.share < 0.5f ? from : to).isFrowning;
    return BothSides({{"EyeR", {}, {}, {1, LerpUnclamped(ShutEye, 1, mixed(&Expression::eyes) * (1 - blink)), 1}},
                      {"BrowR", Quaternion::AngleAxis(-mixed(&Expression::browTilt), HeadNormal(brow)).EulerAngles(),
                       OnFace(BrowPlace + Vector2{0, mixed(&Expression::browLift)}) - brow},
                      {"Mouth",
                       Quaternion::AngleAxis(180 * frown, HeadNormal(mouth)).EulerAngles(),
                       (OnFace(MouthPlace + Vector2{0, -0.022f}) - mouth) * frown,
                       {width, height, height}}});
}

Pose poseAt(const Moment& moment, float blink = 0) {
    const Vector3 bend = moment.Mixed(&Stance::trunk) / 2, nod = moment.Mixed(&Stance::head);
    Pose pose{{"Hips", moment.Mixed(&Stance::hips), moment.Mixed(&Stance::shift)},
              {"Spine", bend},
              {"Chest", bend},
              {"Neck", nod * NeckShare},
              {"Head", nod * (1 - NeckShare)}};
    pose += rightSide(moment);
    pose += Mirrored(rightSide({Flipped(moment.from), Flipped(moment.to), moment.share}));
    pose += faceAt(moment, blink);
    return pose;
}

/// Tracks run angle by angle, so of all the ways to write a rotation this picks the one nearest to `before`.
Vector3 nearestAngles(Vector3 angles, Vector3 before) {
    const auto step = [&](Vector3 to) {
        return Vector3{DeltaAngle(before.x, to.x), DeltaAngle(before.y, to.y), DeltaAngle(before.z, to.z)};
    };
    // Both write the same rotation. If `before` is {80, 0, 0} and the angles are {80, 180, 180},
    // the plain step is {0, 180, 180} and the other {20, 0, 0}, so the result is {100, 0, 0}.
    // Angles may thus run past 180 instead of jumping.
    const Vector3 plain = step(angles), overTheTop = step({180 - angles.x, angles.y + 180, angles.z + 180});
    return before + (plain.LengthSquared() <= overTheTop.LengthSquared() ? plain : overTheTop);
}

/// Every pose of a stance lists the same bones in the same order; each has three tracks in a row.
void addKeys(std::vector<Track>& tracks, float time, const Pose& pose) {
    if (tracks.empty())
        for (const BonePose& bone : pose.Bones())
            tracks.insert(tracks.end(),
                          {Track::Turn(bone.bone, {}), Track::Offset(bone.bone, {}), Track::Stretch(bone.bone, {})});
    auto track = tracks.begin();
    for (const BonePose& bone : pose.Bones()) {
        // `track` is at the bone's Turn track here, so this is its last angles. The values below
        // have to keep the order in which the tracks were made.
        const Vector3 before = track->keys.empty() ? Vector3::Zero : track->keys.back().value;
        for (const Vector3 value : {nearestAngles(bone.angles, before), bone.offset, bone.scale})
            (track++)->keys.push_back({time, value, Ease::Linear});
    }
}

bool staysAtRest(const Track& track) {
    const Vector3 rest = track.property == Track::Property::Scale ? Vector3::One : Vector3::Zero;
    for (const auto& key : track.keys)
        if (key.value != rest)
            return false;
    return true;
}

ClipPtr sampled(float duration, bool isLooping, const std::function<Moment(float time)>& momentAt,
                std::vector<ClipEvent> events) {
    const float rate = duration > LongClip ? LongClipSamplesPerSecond : SamplesPerSecond;
    // At least one step, so that both ends get a key and nothing divides by zero. A clip of 1.1 s
    // has 33 steps and 34 keys.
    const int steps = Max(1, static_cast<int>(Round(duration * rate)));
    const bool blinks = isLooping && duration > ShortestBlinkingLoop;
    Clip clip{.events = std::move(events), .isLooping = isLooping};
    for (int step = 0; step <= steps; ++step) {
        const float time = duration * step / steps;
        // Shut within 0.025 s of the moment, open from 0.1 s away; in a loop of 3 s the moment is
        // 2.79 s. Loops that blink have over 0.13 s left after it, so the eyes are open again at
        // the seam.
        const float blink = blinks ? SmoothStep(BlinkSeconds / 2, BlinkSeconds / 8, Abs(time - duration * 0.93f)) : 0;
        addKeys(clip.tracks, time, poseAt(momentAt(time), blink));
    }
    // Only after the last sample, since `addKeys` counts on three tracks for each bone.
    std::erase_if(clip.tracks, staysAtRest);
    return MakeClip(std::move(clip));
}

// Needs at least one key, sorted by time. With keys at 0, 0.4 and 0.5, a time of 0.45 is half way
// between the last two, before easing. Up to the first key, its stance holds.
Moment momentAmong(const std::vector<KeyStance>& keys, float time) {
    std::size_t next = 0;
    while (next + 1 < keys.size() && keys[next].time < time)
        ++next;
    const KeyStance &from = keys[next > 0 ? next - 1 : 0], &to = keys[next];
    return {from.stance, to.stance, Eased(to.ease, InverseLerp(from.time, to.time, time))};
}

} // namespace

Stance Flipped(const Stance& stance) {
    // In a mirror image pitch stays, while yaw and roll change sign. Hands and feet are merely
    // exchanged, as both are written as right ones.
    constexpr Vector3 Across{1, -1, -1};
    return {OtherSide(stance.shift),
            Scale(stance.hips, Across),
            Scale(stance.trunk, Across),
            Scale(stance.head, Across),
            stance.left,
            stance.right,
            stance.leftFoot,
            stance.rightFoot,
            stance.face};
}

Stance Even(Stance stance) {
    stance.left = stance.right;
    stance.leftFoot = stance.rightFoot;
    return stance;
}

Pose ToPose(const Stance& stance) {
    const Pose solved = poseAt({stance, stance});
    Pose pose;
    for (BonePose bone : solved.Bones()) {
        // Written nearest to zero, so that 350 becomes -10 and mixing goes the short way.
        bone.angles = nearestAngles(bone.angles, Vector3::Zero);
        pose += bone;
    }
    return pose;
}

ClipPtr Once(const std::vector<KeyStance>& keys, std::vector<ClipEvent> events) {
    // The last key's time is the duration, so there has to be a key.
    return sampled(keys.back().time, false, [&](float time) { return momentAmong(keys, time); }, std::move(events));
}

ClipPtr Loop(float duration, std::vector<KeyStance> keys, std::vector<ClipEvent> events) {
    // The first stance returns as the last key, which closes the loop; only here does the first
    // key's ease count. An empty list throws at `at(0)`.
    keys.push_back({duration, keys.at(0).stance, keys[0].ease});
    return sampled(duration, true, [&](float time) { return momentAmong(keys, time); }, std::move(events));
}

// `stanceAt` is asked for both 0 and 360, and has to answer both alike or the loop jumps.
ClipPtr Cycle(float duration, const std::function<Stance(float phase)>& stanceAt) {
    return sampled(duration, true,
                   [&](float time) {
                       const Stance stance = stanceAt(360 * time / duration);
                       return Moment{stance, stance};
                   },
                   {});
}

} // namespace Keldor::Human
