/*
 * Fights an invasion's duels with hits sent straight to the actors, and follows what the run
 * remembers from one duel to the next. Most tests answer the ship offer with a button, then wait
 * for a duel whose camera is on and whose black cover has cleared, and tap its draw area to begin.
 * Progress and retries are reached through a static call and outlive the level object, so a lost
 * level can be rebuilt and go on from its third duel. A finished invasion or a reloaded scene has
 * to put them back to a fresh Context.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "levels/encounters/pirateship/Actors.h"
#include "levels/encounters/pirateship/DrawArea.h"
#include "levels/encounters/pirateship/InvasionSequence.h"
#include "levels/encounters/pirateship/PirateShipGameController.h"
#include "playtest/driver/Sight.h"
#include "support/LevelTest.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace Keldor::PirateShip {
namespace {

using Environment::Period;
using Enemy = DrawDuelGame::EnemyType;
using testing::HasSubstr;

class PirateShipTest : public LevelTest {
protected:
    // The cast is unchecked, so a test may call this only after opening one of the invasion
    // assets.
    PirateShipGameController& Controller() const { return static_cast<PirateShipGameController&>(Level()); }
    InvasionSequence& Invasion() const { return Controller().Invasion(); }
    // Black means fully opaque. While the cover is fading it is neither black here nor clear
    // enough for AwaitDuel, which wants an alpha of exactly 0.
    bool IsBlack() const {
        return Level().GetTransform().Find("Transition")->GetObject().GetComponent<Image>()->Alpha() >= 1;
    }
    bool ShowsGrandShip() const {
        return Invasion().GetTransform().Find("EpicShip")->GetObject().IsActiveInHierarchy();
    }

    void PressButton(std::string_view name) {
        ASSERT_TRUE(WaitUntil([&] { return Playtest::CanPress(name); })) << name;
        // Until it has popped up.
        Play().Wait(1);
        Tap(Playtest::MiddleOf(*Playtest::FindButton(name)));
    }

    /// The duel that is in play, once it is in view and uncovered.
    DrawDuelGame& AwaitDuel() {
        DrawDuelGame* found = nullptr;
        // An active duel object is not enough: its camera may be off, or the cover may still lie
        // over it, and a tap would come too early.
        EXPECT_TRUE(WaitUntil([&] {
            for (DrawDuelGame* duel : Level().GetObject().GetComponentsInChildren<DrawDuelGame>())
                if (duel->GetObject().IsActiveInHierarchy() && duel->Parts().camera->GetObject().IsActiveSelf() &&
                    !IsBlack() &&
                    Level().GetTransform().Find("Transition")->GetObject().GetComponent<Image>()->Alpha() == 0)
                    found = duel;
            return found != nullptr;
        }));
        return *found;
    }

    DrawDuelGame& BeginDuel() {
        DrawDuelGame& duel = AwaitDuel();
        Tap(duel.Parts().drawArea->GetRect().Center());
        return duel;
    }

    // The hit goes to the victim's receiver without any sword movement or collision, but the
    // receiver's own rules still decide whether it counts. The cast is there because the event
    // holds a reference to a non-const attacker.
    static void Strike(const Actor& victim, const Actor& attacker, int damage) {
        victim.GetObject().GetComponent<AttackEventReceiver>()->OnAttack({Ref(const_cast<Actor&>(attacker)), damage});
    }
    // One blow large enough to end a fight; health stops at zero, so the excess does no harm.
    static void Defeat(const Actor& victim, const Actor& attacker) { Strike(victim, attacker, 99); }

    /// Wins the duel that is in view.
    void WinDuel() {
        DrawDuelGame& duel = BeginDuel();
        Defeat(*duel.Parts().enemy, *duel.Parts().player);
        // The extra tenth of a second carries play past the pause that follows a death.
        Play().Wait(DrawDuelGame::AfterDeathSeconds + 0.1f);
    }
};

TEST_F(PirateShipTest, ALostThirdDuelIsFoughtAgainBehindBlacknessWithoutTheCutSceneOrTheOffer) {
    Open("PirateInvasion");
    // Shared ownership keeps the day alive when the level is destroyed below, so that the rebuilt
    // level can be given the same one.
    const std::shared_ptr<Day::DayCustomize> day = Level().GetDayCustomize();
    PressButton("NoThanks");
    // The evening and the ship's absence are checked while the screen is black, since the scene is
    // changed behind the cover.
    ASSERT_TRUE(WaitUntil([&] { return IsBlack(); }));
    EXPECT_EQ(day->GetPeriod(), Period::Evening);
    EXPECT_FALSE(ShowsGrandShip());

    WinDuel();
    WinDuel();
    DrawDuelGame& third = BeginDuel();
    EXPECT_EQ(third.Enemy(), Enemy::Pirate_Seaman);
    Defeat(*third.Parts().player, *third.Parts().enemy);
    ASSERT_TRUE(WaitUntil([&] { return Level().IsLevelFailed(); }));
    EXPECT_EQ(PirateShipGameController::RunContext().RetryCount(), 1);
    // Progress counts the duels won, here two, so the rebuilt level begins with the third.
    EXPECT_EQ(PirateShipGameController::RunContext().Progress(), 2);

    // This test now plays the day's part: it rebuilds the level, and answers each of its requests for the next duel.
    const LevelDataPtr data = Level().LevelData();
    Destroy(*Level().GetObject().Parent());
    for (SceneObject* object : AllObjects())
        if (object->Name() == UIManager::LevelFailedPath)
            object->SetActive(false);
    Play().Step();
    auto& rebuilt = static_cast<PirateShipGameController&>(LevelControllerBase::Build(data, day));
    int requests = 0;
    // Declared after the values that the callback captures by reference, so it is destroyed before
    // them and the subscription ends while they still exist.
    const Lifetime hosting;
    EveryFrame(Stage::Update).Subscribe(hosting, [&rebuilt, &requests] {
        if (rebuilt.IsProceedLevelInternallyRequested()) {
            ++requests;
            rebuilt.OnCompleteProceedLevelInternally();
        }
    });
    // Tested before the first step and before OnStart: the cover must be there from the beginning,
    // or the scene would flash up.
    EXPECT_TRUE(rebuilt.GetTransform().Find("Transition")->GetObject().GetComponent<Image>()->Alpha() >= 1);
    rebuilt.GetMainCamera().SetEnabled(true);
    Play().Step();
    rebuilt.OnStart();
    Play().Step();
    EXPECT_FALSE(rebuilt.GetTransform().Find("PirateShipOffer")->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(rebuilt.Invasion().GetTransform().Find("EpicShip")->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(day->GetPeriod(), Period::Evening);

    // The lost opponent comes again, then the last one; the two duels already won are not
    // repeated.
    for (const Enemy expected : {Enemy::Pirate_Seaman, Enemy::Pirate_Grimhook}) {
        DrawDuelGame* duel = nullptr;
        // AwaitDuel looks below Level(), which has been destroyed, so its wait is repeated here on
        // the rebuilt level.
        ASSERT_TRUE(WaitUntil([&] {
            for (DrawDuelGame* each : rebuilt.GetObject().GetComponentsInChildren<DrawDuelGame>())
                if (each->GetObject().IsActiveInHierarchy() && each->Parts().camera->GetObject().IsActiveSelf() &&
                    rebuilt.GetTransform().Find("Transition")->GetObject().GetComponent<Image>()->Alpha() == 0)
                    duel = each;
            return duel != nullptr;
        }));
        EXPECT_EQ(duel->Enemy(), expected);
        Tap(duel->Parts().drawArea->GetRect().Center());
        Defeat(*duel->Parts().enemy, *duel->Parts().player);
        Play().Wait(DrawDuelGame::AfterDeathSeconds + 0.1f);
        if (expected == Enemy::Pirate_Seaman) {
            EXPECT_FALSE(rebuilt.IsLevelCompleted());
        }
    }
    ASSERT_TRUE(WaitUntil([&] { return rebuilt.IsLevelCompleted(); }));
    // One request for two duels: it falls between them, and the last victory completes the level
    // instead.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(PirateShipGameController::RunContext(), Context());
}

TEST_F(PirateShipTest, AWatchedAdvertisementRaisesTheDaysPayAndKeepsTheGrandShip) {
    Open("GhostInvasion", {.ads = Playtest::Ads::Accept});
    const std::shared_ptr<Day::DayCustomize> day = Level().GetDayCustomize();
    PressButton("BiggerHaul");
    PressButton("AdCollect");
    ASSERT_TRUE(WaitUntil([&] { return IsBlack(); }));
    // The opposite of declining: the day stays at noon instead of evening, and the grand ship
    // remains.
    EXPECT_TRUE(day->IsBonusAccepted());
    EXPECT_EQ(day->GetPeriod(), Period::Noon);
    EXPECT_TRUE(ShowsGrandShip());
    EXPECT_TRUE(PirateShipGameController::RunContext() == Context());
    EXPECT_EQ(BeginDuel().Enemy(), Enemy::Ghost_Skeleton01);
}

TEST_F(PirateShipTest, HitsAreRateLimitedNeverSelfInflictedAndStopAtZero) {
    Open("GangsterInvasion");
    PressButton("NoThanks");
    DrawDuelGame& duel = BeginDuel();
    const PlayerActor& player = *duel.Parts().player;
    const EnemyActor& enemy = *duel.Parts().enemy;
    const int start = enemy.Hp().Value();
    const Gauge& gauge = *duel.GetTransform().Find("EnemyHp")->GetObject().GetComponent<Gauge>();
    const ParticleSystem& stars = *enemy.GetObject().GetComponentInChildren<ParticleSystem>();
    // Starting from none, the stars counted below must come from the hit.
    ASSERT_EQ(stars.ParticleCount(), 0);

    Strike(enemy, player, 1);
    Play().Step();
    EXPECT_GT(stars.ParticleCount(), 0) << "an accepted hit bursts into stars";
    // Neither of these two counts: the first follows the accepted hit by a single frame, the
    // second comes from the victim itself.
    Strike(enemy, player, 1);
    Strike(enemy, enemy, 1);
    EXPECT_EQ(enemy.Hp().Value(), start - 1);
    Play().Wait(0.45f);
    // Sent just before the player's accepted hit, with no time between, so the rate limit is
    // already over and this one can fail only for being self-inflicted.
    Strike(enemy, enemy, 1);
    EXPECT_EQ(enemy.Hp().Value(), start - 1);
    // The gauge shows the share that is left: with a start of 5, one hit leaves 0.8.
    EXPECT_FLOAT_EQ(gauge.Value(), (start - 1.0f) / start);
    Strike(enemy, player, 100);
    EXPECT_EQ(enemy.Hp().Value(), 0);
    EXPECT_EQ(gauge.Value(), 0);

    // The player, struck in the same frame, has died too: the opponent's death decides.
    Defeat(player, enemy);
    Play().Step();
    EXPECT_THAT(Pulses(), testing::IsSupersetOf({HapticPattern::HeavyImpact, HapticPattern::MediumImpact}));
    Play().Wait(DrawDuelGame::AfterDeathSeconds + 0.1f);
    // The win is counted and the level is not failed, although both fighters are dead.
    EXPECT_EQ(Invasion().GetContext().Progress(), 1);
    EXPECT_FALSE(Level().IsLevelFailed());
}

TEST_F(PirateShipTest, TheSwordStaysInReachHoweverFarTheFingerGoes) {
    Open("PirateInvasion");
    PressButton("NoThanks");
    DrawDuelGame& duel = BeginDuel();
    PlayerActor& player = *duel.Parts().player;
    const Transform& point = player.ControlPoint();
    const float z = point.LocalPosition().z, bodyZ = player.GetTransform().LocalPosition().z;

    // Up and down alone walks forward, and moves the sword only in height.
    player.MoveControlPoint({0, 100});
    EXPECT_EQ(point.LocalPosition().z, z);
    EXPECT_EQ(point.LocalPosition().y, 1.35f);
    EXPECT_GT(player.GetTransform().LocalPosition().z, bodyZ);

    // In all 20,000 pixels down and back, far beyond any reach. The limits are then met exactly,
    // so the comparisons need no tolerance.
    for (int i = 0; i < 200; ++i)
        player.MoveControlPoint({-100, -100});
    // The x is copied from the point itself, so only height and depth are tested.
    EXPECT_EQ(point.LocalPosition(), Vector3(point.LocalPosition().x, 0.8f, 0.15f));
    EXPECT_EQ(player.GetTransform().LocalPosition().z, -0.3f);
}

TEST_F(PirateShipTest, TheTrailShrinksFromItsOldestEndAndItsLastTwoPointsGoTogether) {
    Open("PirateInvasion");
    PressButton("NoThanks");
    DrawDuelGame& duel = BeginDuel();
    Line& trail = *duel.GetTransform().Find("Trail")->GetObject().GetComponent<Line>();
    const Vector2 start = duel.Parts().drawArea->GetRect().Center();
    InputQueue& input = Service<InputQueue>();

    input.Press(start);
    Play().Step();
    // Five moves of 40 pixels end at 200; the later one to 205 adds 5 pixels, too few for a point.
    for (int i = 1; i <= 5; ++i) {
        input.Move(start + Vector2{40.0f * i, 0});
        Play().Step();
    }
    // The newest point comes first; a move shorter than the threshold adds none.
    input.Move(start + Vector2{205, 0});
    Play().Step();
    ASSERT_EQ(trail.Points().size(), 5u);
    EXPECT_GT(trail.Points().front().x, trail.Points().back().x);

    std::vector<std::size_t> sizes{trail.Points().size()};
    const float oldest = trail.Points().back().x;
    for (int frame = 0; frame < 40; ++frame) {
        Play().Step();
        // Only changes of size are recorded, so the list shows the order of shrinking and not how
        // many frames each step took.
        if (trail.Points().size() != sizes.back())
            sizes.push_back(trail.Points().size());
        // With the first point gone, the trail must end further right, which shows that it was
        // taken from the oldest end.
        if (sizes.size() == 2) {
            EXPECT_GT(trail.Points().back().x, oldest);
        }
    }
    // There is no 1 between 2 and 0, since a single point makes no line.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 4, 3, 2, 0}));
    input.Release();
    Play().Step();
}

TEST_F(PirateShipTest, ReloadingTheSceneEndsTheRunsInvasion) {
    Open("PirateInvasion");
    Play().Step();
    // Makes the run differ from a fresh Context; without it the comparison below would hold even
    // if reloading reset nothing.
    PirateShipGameController::RunContext().IncrementRetryCount();
    Scenes::Load(Scenes::ActiveName());
    Play().Wait(0.1f);
    EXPECT_EQ(PirateShipGameController::RunContext(), Context());
}

TEST_F(PirateShipTest, SettingsThatCannotBePlayedAreRefused) {
    EXPECT_THAT(Refusal<PirateShipData>(R"({"Invader": "Pirate", "Enemies": []})"), HasSubstr("Enemies"));
    // Deckhand stands first and third, so a repeat is found even when the two are not side by
    // side.
    EXPECT_THAT(Refusal<PirateShipData>(
                    R"({"Invader": "Pirate", "Enemies": ["Pirate_Deckhand", "Pirate_Seaman", "Pirate_Deckhand"]})"),
                HasSubstr("each opponent once"));
    EXPECT_THAT(Refusal<PirateShipData>(R"({"Invader": "Ghost", "Enemies": ["Riche_Gangster"]})"),
                HasSubstr("invaders' own kind"));
    // A single opponent of the invaders' own kind is enough.
    EXPECT_EQ(Refusal<PirateShipData>(R"({"Invader": "Riche", "Enemies": ["Riche_GangBoss"]})"), "");
}

} // namespace
} // namespace Keldor::PirateShip
