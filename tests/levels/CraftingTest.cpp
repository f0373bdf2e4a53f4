/*
 * Drives the crafting level through a simulated finger: a material is picked up, carried to a
 * point on the screen and let go, and the tests then look at what the workpiece, the haptics and
 * the renderer show. The fixture's coroutine does the carrying, and each test chooses the goal by
 * a function from part to screen point. Both tests first give the opened level 1.5 s before they
 * look up a material.
 */
#include "levels/woodcraft/crafting/CraftingGame.h"

#include "engine/render/MeshRenderer.h"
#include "levels/woodcraft/crafting/Workpiece.h"
#include "playtest/driver/Hand.h"
#include "playtest/driver/Sight.h"
#include "support/LevelTest.h"
#include "support/RuntimeTest.h"

namespace Keldor::Crafting {
namespace {

class CraftingTest : public LevelTest {
protected:
    /// Presses the first material that lies about, carries it to `target` (or its own part's outline) and lets go.
    void Carry(const std::function<Vector2(const Part&)>& target) {
        // The coroutine refers to `target` and the fixture, so this counts on Perform running it
        // to its end before it returns.
        Play().Perform([&](Playtest::Hand& hand) { return carry(hand, target); });
    }

    int LocatedParts() const {
        int located = 0;
        for (const Ref<Part>& part : Find<CraftingGame>().GetWorkpiece().Parts())
            located += part->Substance().IsLocated();
        return located;
    }

private:
    // Taking the first active material means that a repeated call takes the same one again after a
    // miss. At least one must be active, as the pointer is used without a check.
    Task<> carry(Playtest::Hand& hand, const std::function<Vector2(const Part&)>& target) {
        const CraftingGame& game = Find<CraftingGame>();
        const DraggableMaterial* material = nullptr;
        for (const Ref<DraggableMaterial>& each : game.GetWorkpiece().DraggableMaterials())
            if (!material && each->IsActiveAndEnabled())
                material = each.Get();
        co_await hand.Press(Playtest::ScreenPointOf(material->GetTransform().Position()));
        co_await hand.Wait(Playtest::Hand::ReactionTime);
        // The offset is taken off so that the carried material, not the finger, ends at the
        // target.
        co_await hand.MoveTo(target(*game.GetWorkpiece().PartFor(*material)) - game.DragOffset(), 0.8f);
        co_await hand.Wait(0.3f);
        co_await hand.Release();
        co_await hand.Wait(1);
    }
};

TEST_F(CraftingTest, AMaterialLetGoAwayFromItsOutlineGoesBackAndOnlyAFitIsFelt) {
    Open("BuildHouse");
    Play().Wait(1.5f);
    const DraggableMaterial& first = *Find<CraftingGame>().GetWorkpiece().DraggableMaterials().front();
    const Vector3 home = first.GetTransform().Position();

    Carry([](const Part&) { return Vector2{Screen::Width * 0.15f, Screen::Height * 0.85f}; });
    EXPECT_EQ(LocatedParts(), 0);
    EXPECT_TRUE(IsNear(first.GetTransform().Position(), home));
    // Pulses add up over the whole test: the missed carry gives one light impact, and the fitting
    // one below adds a light and a medium.
    EXPECT_EQ(Pulses(), std::vector{HapticPattern::LightImpact});

    Carry([](const Part& part) { return Playtest::ScreenPointOf(part.Skeleton().GetTransform().Position()); });
    EXPECT_EQ(LocatedParts(), 1);
    EXPECT_EQ(Pulses(),
              (std::vector{HapticPattern::LightImpact, HapticPattern::LightImpact, HapticPattern::MediumImpact}));
    EXPECT_FALSE(Level().IsLevelCompleted());
}

TEST_F(CraftingTest, AMaterialCastsNoShadowWhileItIsCarriedNearTheEye) {
    Open("BuildHouse");
    Play().Wait(1.5f);
    const DraggableMaterial& first = *Find<CraftingGame>().GetWorkpiece().DraggableMaterials().front();
    const MeshRenderer& model = *first.GetObject().GetComponentInChildren<MeshRenderer>();
    // Checked before the press, so that the false further down is a change brought about by the
    // drag.
    EXPECT_TRUE(model.CastsShadow());
    const Vector2 grip = Playtest::ScreenPointOf(first.GetTransform().Position());
    Press(grip);
    // Away from its outline, so that it goes back to where it lay.
    MoveTo({Screen::Width * 0.15f, Screen::Height * 0.85f});
    Play().Wait(0.3f);
    // Without a drag under way the shadow check below would say nothing, so the test stops here.
    ASSERT_TRUE(first.IsDragged());
    EXPECT_FALSE(model.CastsShadow());
    Release();
    Play().Wait(1);
    EXPECT_EQ(LocatedParts(), 0);
    EXPECT_TRUE(model.CastsShadow());
}

} // namespace
} // namespace Keldor::Crafting
