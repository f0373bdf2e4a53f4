/*
 * Builds the parts that creatures share, from a rig made out of a few skeleton points to eyes,
 * spikes, fins and stripes, along with small helpers for poses. Eyes, spikes and blades are made
 * around the origin along a handy axis, then turned and moved into place. A finished species is
 * resized by copying its meshes and clips, so the original stays as it was.
 */
#include "content/creatures/Anatomy.h"

namespace Keldor::Creatures {

Rig Skeleton::ToRig() const {
    std::vector<Rig::Bone> bones{{"Hips", "", hips},
                                 {"Spine", "Hips", Lerp(hips, chest, 0.5f)},
                                 {"Chest", "Spine", chest},
                                 {"Neck", "Chest", Lerp(chest, head, 0.6f)},
                                 {"Head", "Neck", head},
                                 {"Jaw", "Head", jaw},
                                 {"EyeR", "Head", eye},
                                 {"UpperArmR", "Chest", shoulder},
                                 {"ForearmR", "UpperArmR", Lerp(shoulder, hand, 0.5f)},
                                 {"HandR", "ForearmR", hand},
                                 {"Tail", "Hips", tail},
                                 {"TailTip", "Tail", tailTip}};
    if (ear)
        bones.push_back({"EarR", "Head", *ear});
    // Without a thigh there are no leg bones, and `foot` is not read.
    if (thigh) {
        bones.push_back({"ThighR", "Hips", *thigh});
        bones.push_back({"ShinR", "ThighR", Lerp(*thigh, foot, 0.5f)});
        bones.push_back({"FootR", "ShinR", foot});
    }
    return Rig(bones);
}

Shape Eyeball(Vector3 center, const EyeStyle& style) {
    const float pupil = style.pupil, bulge = 0.55f;
    const auto lens = [](Vector3 radii, int sides, Color color) {
        // Depth goes in as y and the quarter turn brings it to z, so the poles point front and
        // back.
        return Shapes::Ellipsoid({radii.x, radii.z, radii.y}, sides).Rotate({90, 0, 0}).Paint(color);
    };
    const auto isBehind = [](Vector3, Vector3 normal) { return normal.z < -0.4f; };
    // Pupils sit a little towards the nose, so that both eyes look at one thing.
    const Vector3 gaze{-0.5f * (1 - pupil), 0, bulge - pupil * 0.33f};
    const Shape glint =
        lens(Vector3{0.3f, 0.3f, 0.16f} * pupil, 6, Palette::EyeWhite).Move(Vector3{0.3f, 0.42f, 0.38f} * pupil);
    const Shape iris =
        lens(Vector3{1, 1.12f, 0.5f} * pupil, style.sides, Palette::Pupil) + (style.glints ? glint : Shape());
    // Still in units of the eye's radius. With a pupil of 0.6 the iris is centred at a depth of
    // 0.352 and reaches 0.3 further, to 0.652, so it stands out from the white, which ends at
    // 0.55.
    const Shape eye = lens({1, 1.12f, bulge}, style.sides, style.white) + iris.Without(isBehind).Move(gaze);
    return eye.Transformed(
        Matrix4::Compose(center, Quaternion::LookRotation(style.facing), Vector3::All(style.radius)));
}

void AddEyes(Body& body, const Rig& rig, const EyeStyle& style) {
    const float radius = style.radius;
    const Quaternion facing = Quaternion::LookRotation(style.facing);
    const Vector3 center = body.SurfaceAt(rig["EyeR"], style.facing) - facing * Vector3{0, 0, radius * 0.08f};
    // A point of the skin near the eye, given in the eye's radii.
    const auto skin = [&](float x, float y, float lift) {
        const Vector3 out = (center + facing * Vector3{x, y, 0} * radius - rig["EyeR"]).Normalized();
        return body.SurfaceAt(rig["EyeR"], out) + out * (lift * radius);
    };
    Shape brow;
    if (style.frown)
        brow = Shapes::Tube({{skin(-0.95f, 0.6f, 0.35f), radius * 0.3f},
                             {skin(0, 0.98f, 0.42f), radius * 0.36f},
                             {skin(1.05f, 1.45f, 0.15f), radius * 0.24f}},
                            {.sides = 6, .steps = 1})
                   .Paint(*style.frown);
    body.BothSides([&] {
        body.Attach("EyeR", Eyeball(center, style));
        // On the head and not the eye, whose bone is squashed in a blink.
        body.Attach("Head", brow);
    });
}

Shape Spike(Vector3 base, Vector3 reach, float radius, Color color) {
    // Tested in the cone's own space, so the base has to go before Aim turns it.
    const auto isBase = [](Vector3, Vector3 normal) { return normal.y < -0.9f; };
    return Shapes::Cone(radius, reach.Length(), 5).Without(isBase).Aim(reach).Move(base).Paint(color);
}

Shape Spikes(Vector3 from, Vector3 to, int count, Vector3 reach, float radius, Color color) {
    Shape row;
    // Both ends get a spike, so `count` has to be at least 2: 5 gives the shares 0, 0.25, 0.5,
    // 0.75 and 1.
    for (int i = 0; i < count; ++i)
        row += Spike(Lerp(from, to, static_cast<float>(i) / (count - 1)), reach, radius, color);
    return row;
}

Shape Fin(const std::vector<Vector2>& outline, float thickness, Color color) {
    return Shapes::Extrude(outline, thickness).Rotate({0, -90, 0}).Paint(color);
}

Shape Blade(Vector3 root, Vector3 tip, float width, Color color, Vector3 up, int sides) {
    // These are half sizes: a width of 0.14 makes a blade 0.04 thick. The turn lays the length
    // along z, which LookRotation points at the tip, and the thickness along `up`.
    const Shape oval = Shapes::Ellipsoid({width / 2, Distance(root, tip) / 2, width / 7}, sides).Rotate({90, 0, 0});
    return oval.Transformed(Matrix4::Compose(Lerp(root, tip, 0.5f), Quaternion::LookRotation(tip - root, up)))
        .Paint(color);
}

void AddStripes(Body::Volume& volume, Vector3 along, std::initializer_list<float> starts, float width, Color stripe,
                Color ground) {
    // Each stripe colours everything beyond its start, then the ground covers everything beyond
    // its end. So `starts` have to ascend: 0.3 before 0.1 would lose the stripe at 0.3. Other
    // paint beyond the first stripe has to come afterwards.
    for (const float start : starts) {
        volume.Paint(Region::Beyond(along * start, along), stripe);
        volume.Paint(Region::Beyond(along * (start + width), along), ground);
    }
}

Pose Blink(float phase) {
    // Shut between 292 and 308. The phase is not wrapped, so it has to come within 0 to 360.
    constexpr float Moment = 300, HalfLength = 8;
    return BothSides({{"EyeR", {}, {}, {1, Abs(phase - Moment) < HalfLength ? 0.15f : 1, 1}}});
}

// The sides are half a cycle apart, so for phases up to 360 `right` is asked for up to 540, and
// has to repeat every 360.
Pose Alternating(float phase, const std::function<Pose(float phase)>& right) {
    return right(phase) + Mirrored(right(phase + 180));
}

Species Resized(const Species& species, float factor) {
    std::vector<Rig::Bone> bones = species.rig.Bones();
    for (Rig::Bone& bone : bones)
        bone.position *= factor;
    const auto resized = [&](const MeshPtr& original) -> MeshPtr {
        if (!original)
            return nullptr;
        Mesh mesh = *original;
        // With bones unturned at rest, a bind pose is just the move back from the bone's new
        // place. The mesh needs one for each bone, in the rig's order.
        for (std::size_t i = 0; i < bones.size(); ++i)
            mesh.bindPoses[i] = Matrix4::Compose(-bones[i].position);
        for (Vector3& position : mesh.positions)
            position *= factor;
        return Share(std::move(mesh));
    };

    AnimatorController controller = *species.controller;
    for (AnimatorState& state : controller.states) {
        Clip clip = *state.clip;
        // Only offsets are lengths: a factor of 2 makes 0.1 into 0.2, while angles and scales
        // stay.
        for (Track& track : clip.tracks)
            for (Keyframe<Vector3>& key : track.keys)
                key.value *= track.property == Track::Property::Position ? factor : 1;
        state.clip = MakeClip(std::move(clip));
    }
    Pose stance;
    for (const BonePose& bone : species.stance.Bones())
        stance += {bone.bone, bone.angles, bone.offset * factor, bone.scale};
    return {Rig(bones),    resized(species.mesh),    MakeController(std::move(controller)), stance,
            species.gloss, resized(species.farMesh), species.farDistance * factor};
}

} // namespace Keldor::Creatures
