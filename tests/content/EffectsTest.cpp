/*
 * Plays the one-shot bursts and the fire on a bare stage and checks when they show, end and give
 * light.
 */
#include "content/effects/Effects.h"

#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "support/RuntimeTest.h"

namespace Keldor::Effects {
namespace {

using EffectsTest = RuntimeTest;

TEST_F(EffectsTest, EveryBurstShowsAndEndsWithoutTouchingTheRulesRandomNumbers) {
    // A copy taken before the effects run. Had one of them drawn from the shared generator, the
    // next bits of the two would differ at the end.
    RandomGenerator untouched = Random::Generator();
    for (const auto add :
         {AddSparks, AddSlash, AddChips, AddDust, AddSplash, AddDroplets, AddHitStars, AddPuff, AddConfetti}) {
        ParticleSystem& effect = add(SceneObject::Create("Stage"), {});
        effect.Play();
        Step();
        EXPECT_GT(effect.ParticleCount(), 0) << effect.Name();
        EXPECT_TRUE(StepUntil([&] { return !effect.IsAlive(); }, 3)) << effect.Name();
    }
    EXPECT_EQ(Random::Generator().NextBits(), untouched.NextBits());
}

TEST_F(EffectsTest, AFireGivesLightOnlyWhileItBurns) {
    ParticleSystem& fire = AddFire(SceneObject::Create("Stage"));
    const Light& light = *fire.GetObject().GetComponentInChildren<Light>();
    // A step without Play shows that the light is off until the fire is started.
    Step();
    EXPECT_FALSE(light.IsEnabled());
    fire.Play();
    StepSeconds(1);
    EXPECT_TRUE(light.IsEnabled());
    EXPECT_GT(light.Intensity(), 0.5f);
    fire.Stop();
    // The light need not go out at once; it has a second to do so.
    StepSeconds(1);
    EXPECT_FALSE(light.IsEnabled());
}

} // namespace
} // namespace Keldor::Effects
