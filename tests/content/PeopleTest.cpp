/*
 * Checks the human figures: their meshes and budgets, the basic and camp clips, stances that name
 * places for hands and feet, and the change of skins. The fixture plugs in a file store on a
 * temporary folder and registers the skins before a test adds a figure. The tests then step the
 * runtime or evaluate the animator directly, and read the renderer's mesh or the bones.
 */
#include "content/characters/People.h"

#include "content/characters/FirstPersonArm.h"
#include "content/characters/HumanRig.h"
#include "content/characters/Stance.h"
#include "engine/core/Enum.h"
#include "engine/scene/Resources.h"
#include "platform/DiskFileStore.h"
#include "platform/Plug.h"
#include "playtest/driver/TemporaryFolder.h"
#include "services/SaveData.h"
#include "support/RuntimeTest.h"

#include <ctime>
#include <set>

namespace Keldor {
namespace {

using Skin::SkinId;

class PeopleTest : public RuntimeTest {
protected:
    PeopleTest() {
        Plug<FileStore, DiskFileStore>(_folder.Path());
        RegisterSkins();
    }

    static SkinnedMeshRenderer& RendererOf(const Component& person) {
        return *person.GetObject().GetComponentInChildren<SkinnedMeshRenderer>();
    }

    // Members are built before the constructor's body runs, so the folder exists when its path is
    // given to the store.
    TemporaryFolder _folder;
    SceneObject& _stage = SceneObject::Create("Stage");
};

TEST_F(PeopleTest, EverybodyIsDistinctAndWithinTheBudgets) {
    std::set<const Mesh*> meshes;
    // Takes a function instead of a mesh, so that the making itself can be timed; it may use 30
    // milliseconds of processor time. Under the address sanitizer that check is left out, and
    // start goes unused.
    const auto check = [&](std::string_view name, const std::function<MeshPtr()>& make) {
        [[maybe_unused]] const std::clock_t start = std::clock();
        const MeshPtr mesh = make();
#if !__has_feature(address_sanitizer)
        EXPECT_LE(1000.0 * (std::clock() - start) / CLOCKS_PER_SEC, 30) << name;
#endif
        EXPECT_LE(mesh->TriangleCount(), 4000) << name;
        // The soles must be on the ground, so the lowest point has to lie within 0.02 of zero.
        EXPECT_NEAR(mesh->bounds.min.y, 0, 0.02f) << name;
        // The insertion reports false for a pointer already in the set, which catches two names
        // that share one mesh, be they skins or duellists.
        EXPECT_TRUE(meshes.insert(mesh.get()).second) << name;
    };
    for (const SkinId id : EnumValues<SkinId>()) {
        check(EnumName(id), [&] { return SkinMesh(id); });
        // The picture is found by the enumerator's name, so renaming a skin means renaming its
        // thumbnail too.
        EXPECT_TRUE(Resources::Load<SpritePtr>("Skins/Thumbnails/" + std::string(EnumName(id))));
    }
    for (const Duellist duellist : EnumValues<Duellist>())
        check(EnumName(duellist), [&] { return DuellistMesh(duellist); });
    EXPECT_LE(RendererOf(AddFirstPersonArm(_stage, HandSide::Left)).GetMesh()->TriangleCount(), 4000);
}

TEST_F(PeopleTest, EveryClipKeepsHimOnTheGroundAndTurnsNoLimbWithAJerk) {
    constexpr float Sinking = 0.06f, Leaping = 0.4f, FastestTurnPerFrame = 45;
    Animator& animator = AddCastaway(_stage).GetAnimator();
    // The camp states must be added before the loop below can play them by name.
    animator.Extend(*Human::CampController());
    std::vector<AnimatorState> states = Human::BasicController()->states;
    states.insert(states.end(), Human::CampController()->states.begin(), Human::CampController()->states.end());
    for (const AnimatorState& state : states) {
        const int frames = static_cast<int>(state.clip->duration * 60);
        std::vector<Quaternion> before;
        float deepest = Infinity, highest = 0, fastest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // The moment is a fraction of the clip: frame 30 of a clip of one second is 0.5.
            animator.Play(state.name, static_cast<float>(frame) / frames);
            animator.Evaluate();
            std::vector<Quaternion> now;
            for (const char* bone : {"ArmL", "ArmR", "HandL", "HandR", "ThighL", "ThighR", "FootL", "FootR"})
                now.push_back(BoneOf(animator, bone).GetTransform().LocalRotation());
            // Empty on the first frame of a clip, so comparing starts with the second and never
            // reaches across two clips.
            for (std::size_t i = 0; i < before.size(); ++i)
                fastest = Max(fastest, Angle(before[i], now[i]));
            before = now;
            // Baking the whole skin is much more work than reading eight bones, so it is done on
            // one frame in twelve, five times in a second of clip.
            if (frame % 12 == 0) {
                const float bottom = RendererOf(animator).BakeMesh().ComputeBounds().min.y;
                deepest = Min(deepest, bottom), highest = Max(highest, bottom);
            }
        }
        // Both limits concern the body's lowest point. It must come within 0.06 of the ground at
        // its deepest, and may rise less than 0.4 in a leap.
        EXPECT_NEAR(deepest, 0, Sinking) << state.name;
        EXPECT_LT(highest, Leaping) << state.name;
        EXPECT_LT(fastest, FastestTurnPerFrame) << state.name;
    }
}

TEST_F(PeopleTest, AStancePutsHandsAndFeetWhereItSays) {
    const Human::Hand reaching{.place = {0.3f, 1, 0.35f}, .on = Human::Hand::On::Model};
    ManModel& man = AddCastaway(_stage);
    man.GetAnimationMixer().Play(
        Human::Once({{0, Human::Even({.shift = {0.03f, -0.15f, 0}, .hips = {15, 10, 0}, .right = reaching})}}));
    Step(2);
    EXPECT_TRUE(IsNear(BoneOf(man, "HandR").GetTransform().Position(), reaching.place));
    // Only the right hand was given a place, and Even has the left one mirror it.
    EXPECT_TRUE(IsNear(BoneOf(man, "HandL").GetTransform().Position(), OtherSide(reaching.place)));
    // No foot was given, so it must keep its default place although the body is lowered and the
    // hips are turned.
    EXPECT_TRUE(IsNear(BoneOf(man, "FootL").GetTransform().Position(), OtherSide(Human::Foot{}.place)));
}

TEST_F(PeopleTest, TheCastawayWearsTheSelectedSkinAndChangesLeaveNothingBehind) {
    SaveData::SkinData::Data().manSkinId = SkinId::ManYeti;
    HomePlayer& player = AddHomePlayer(_stage);
    Step();
    EXPECT_EQ(RendererOf(player).GetMesh(), SkinMesh(SkinId::ManYeti));
    // Counted with the first skin already on, so an object of it that outlived the change would
    // raise the second count.
    const std::size_t objects = AllObjects().size();

    SaveData::SkinData::Data().manSkinId = SkinId::ManPirate;
    player.Refresh();
    Step();
    EXPECT_EQ(RendererOf(player).GetMesh(), SkinMesh(SkinId::ManPirate));
    EXPECT_EQ(AllObjects().size(), objects);
}

TEST_F(PeopleTest, AMissingSkinIsLoggedOnceAndKeepsTheLook) {
    // A null template under the skin's path makes the model missing.
    Resources::Add<Template<SkinRoot>>("Skins/ManPilot", nullptr);
    ManModel& man = AddCastaway(_stage);
    man.SetSkin(SkinId::ManPilot);
    man.SetSkin(SkinId::ManPilot);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"skin model not found.ManPilot"});
    // The id follows the request even though the mesh stays the default one.
    EXPECT_EQ(man.GetSkinId(), SkinId::ManPilot);
    EXPECT_EQ(RendererOf(man).GetMesh(), SkinMesh(SkinId::ManDefault));
}

TEST_F(PeopleTest, ACampPoseUndoesDriftAndStandingUpEndsInIdling) {
    HomePlayer& player = AddHomePlayer(_stage);
    Animator& animator = *_stage.GetComponentInChildren<Animator>();
    // Displaced by hand to imitate drift. PlayAnimation has to put it back at once, since no step
    // is taken before the check.
    animator.GetTransform().SetLocalPosition({1, 0, 0});
    player.PlayAnimation(HomePlayer::AnimationType::StandingUp1);
    EXPECT_EQ(animator.GetTransform().LocalPosition(), Vector3::Zero);
    EXPECT_EQ(animator.StateName(), "StandingUp1");
    EXPECT_TRUE(StepUntil([&] { return animator.StateName() == "Idle"; }));
}

} // namespace
} // namespace Keldor
