/*
 * Tests the slap fight: its gauge, its blows, the poses of its fighters and what passes from one
 * fight to the next. A test opens an authored level and then either reads its parts or builds the
 * fight again with small JSON data, often so that it ends within a few turns. Fights are played by
 * tapping whenever the player's gauge runs. The count of losses and the opponent's place outlive a
 * single fight, so where a test rebuilds several times, the order of the fights is part of the
 * test.
 */
#include "content/effects/Effects.h"
#include "content/island/Sites.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Label.h"
#include "framework/GlobalObjectManager.h"
#include "levels/encounters/rockthrow/Targets.h"
#include "levels/encounters/slap/Fighters.h"
#include "levels/encounters/slap/Gauges.h"
#include "levels/encounters/slap/SlapGameController.h"
#include "support/LevelTest.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace Keldor::Slap {
namespace {

using State = SlapGameController::State;
using testing::HasSubstr;

class SlapTest : public LevelTest {
protected:
    SlapGameController& Game() const { return Find<SlapGameController>(); }

    /// A fight with other numbers, for the same template.
    LevelDataPtr Data(std::string_view json) const {
        // The JSON passed in names no template, so it is borrowed from the level that is open; a
        // level must have been opened before this is called.
        auto data = std::make_shared<SlapData>(DataNode::Parse(json));
        data->LevelControllerTemplate = Level().LevelData()->LevelControllerTemplate;
        return data;
    }

    /// Builds the fight again in the same run, as the day flow does after a loss, in place of the one before.
    SlapGameController& Rebuild(LevelDataPtr data) {
        (_rebuilt ? _rebuilt->GetObject() : Level().GetObject()).SetActive(false);
        // Only a rebuilt fight is destroyed. The level first opened is merely switched off, since
        // later calls still read its data and template. A reference from an earlier rebuild is
        // dead after this.
        if (_rebuilt)
            Destroy(_rebuilt->GetObject());
        auto& level = static_cast<SlapGameController&>(LevelControllerBase::Build(std::move(data), nullptr));
        level.GetMainCamera().SetEnabled(true);
        Play().Step();
        level.OnStart();
        _rebuilt = level;
        return level;
    }

    template <class T>
    static T& In(const SlapGameController& level) {
        return *level.GetObject().GetComponentInChildren<T>();
    }

    /// Taps as soon as each of the player's turns shows its gauge, until the fight is over.
    void FightOut(const SlapGameController& level, const std::function<void()>& eachFrame = {}) {
        // The bound is 36000 passes, ten minutes at 60 frames a second, so a fight that never ends
        // cannot hang the run. The outcome is left to the caller to check.
        for (int frame = 0; frame < 60 * 600 && level.Progress() == 0; ++frame) {
            if (level.CurrentState() == State::PlayerTurn && level.GetBattleGauge().IsPlay())
                Tap();
            else
                Play().Step();
            if (eachFrame)
                eachFrame();
        }
    }

    /// The nearer of the castaway's wrists to the opponent's face, when each slap's clip says it lands.
    std::vector<float> ContactMisses() {
        Animator& body = Find<Player>().GetAnimator();
        const Enemy& enemy = Find<Enemy>();
        std::vector<float> misses;
        for (int number = 1; number <= 14; ++number) {
            // Stays at -1 if the clip raises no contact; a real distance cannot be negative, so
            // the caller can tell the two apart.
            float miss = -1;
            const Subscription heard = body.OnEventAsObservable("Attack").Listen([&](const ClipEvent&) {
                miss = Min(Distance(body.GetTransform().Find("HandR")->Position(), enemy.HitPoint().Position()),
                           Distance(body.GetTransform().Find("HandL")->Position(), enemy.HitPoint().Position()));
            });
            body.Play("Slap" + std::to_string(number));
            Play().Wait(1.6f);
            misses.push_back(miss);
        }
        return misses;
    }

    Ref<SlapGameController> _rebuilt;
};

// One health loses the fight to the first blow that lands. The delay rates are picked by the
// number of losses so far: 1, then 0.8 after one and 0.5 after two.
constexpr std::string_view QuickLoss = R"({"Type": "SlapData", "PlayerHealth": 1, "EnemyHealth": 1000,
                                           "BattleGaugeSettings": {"DelayRates": [1, 0.8, 0.5]}})";
// Wins with the first slap that lands. The rates match those of the quick loss, so a changed delay
// comes from the count of losses and not from the data.
constexpr std::string_view QuickWin = R"({"Type": "SlapData", "EnemyName": "CROCODILE", "EnemyHealth": 1,
                                          "BattleGaugeSettings": {"DelayRates": [1, 0.8, 0.5]}})";

TEST_F(SlapTest, EachOfTheCastawaysSlapsReachesTheFaceAtItsContact) {
    for (const char* asset : {"SlapBear", "SlapGorilla", "SlapShark", "SlapCrocodile"}) {
        Open(asset);
        Play().Wait(0.5f);
        const std::vector<float> misses = ContactMisses();
        for (std::size_t i = 0; i < misses.size(); ++i) {
            // Needed beside the upper bound, because the -1 of a missing contact would pass as a
            // distance below 0.18.
            EXPECT_GE(misses[i], 0) << asset << " slap " << i + 1 << " raised no contact";
            EXPECT_LT(misses[i], 0.18f) << asset << " slap " << i + 1;
        }
    }
}

/// The points of a posed model that its head and jaw carry, in the world.
std::vector<Vector3> HeadPoints(const SkinnedMeshRenderer& model) {
    // Only position and rotation are applied to the baked points; a scale on this transform would
    // not be counted here.
    const Transform& at = model.GetObject().GetTransform();
    const Mesh posed = model.BakeMesh();
    const std::vector<BoneWeight>& weights = model.GetMesh()->boneWeights;
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < posed.positions.size(); ++i) {
        // A vertex is put down to the first bone in its weights, whatever other bones move it too.
        const std::string& bone =
            model.Bones().at(static_cast<std::size_t>(weights.at(i).bones[0]))->GetObject().Name();
        if (bone == "Head" || bone == "Jaw")
            points.push_back(at.Position() + at.Rotation() * posed.positions[i]);
    }
    return points;
}

/// How many points of the opponent's head lie inside the castaway's: the round of the box about his head, in his own
/// axes.
int PointsInHead(const Player& castaway, const Enemy& opponent) {
    const Animator& body = castaway.GetAnimator();
    const Transform& own = castaway.GetTransform();
    Bounds head;
    for (const SkinnedMeshRenderer* part : body.GetObject().GetComponentsInChildren<SkinnedMeshRenderer>())
        for (const Vector3& point : HeadPoints(*part))
            head.Include(own.InverseTransformPoint(point));
    const Vector3 middle = head.Center(), radii = head.Size() / 2;
    int inside = 0;
    for (const SkinnedMeshRenderer* part : opponent.GetObject().GetComponentsInChildren<SkinnedMeshRenderer>())
        if (part->GetObject().IsActiveInHierarchy())
            for (const Vector3& point : HeadPoints(*part)) {
                const Vector3 off = own.InverseTransformPoint(point) - middle;
                // Dividing by the radii turns the rounded box into a unit sphere. With radii 0.1,
                // 0.2 and 0.1, a point that is 0.05, 0.1 and 0.05 off becomes 0.5 on each axis,
                // whose squares add up to 0.75, so it is inside; a corner of the box gives 3 and
                // is outside.
                const Vector3 unit{off.x / radii.x, off.y / radii.y, off.z / radii.z};
                inside += Dot(unit, unit) < 1 ? 1 : 0;
            }
    return inside;
}

TEST_F(SlapTest, TheOpponentStaysOutOfTheCastawaysFaceAtRestAndThroughTheSlaps) {
    for (const char* asset : {"SlapBear", "SlapGorilla", "SlapCrocodile", "SlapShark"}) {
        SCOPED_TRACE(asset);
        Open(asset);
        const Player& castaway = Find<Player>();
        const Enemy& opponent = Find<Enemy>();
        Play().Wait(0.5f);
        EXPECT_EQ(PointsInHead(castaway, opponent), 0) << "at rest";
        int most = 0, frame = 0;
        FightOut(Game(), [&] {
            // Samples every third pass and keeps the worst count. The pass in which the fight ends
            // is left out, as Progress is no longer zero by then.
            if (++frame % 3 == 0 && Game().Progress() == 0)
                most = Max(most, PointsInHead(castaway, opponent));
        });
        EXPECT_EQ(most, 0) << "through the slaps";
    }
}

TEST_F(SlapTest, TheNearerTheMiddleTheTapStopsTheArrowTheHeavierTheSlap) {
    struct Case {
        float degreesFromMiddle;
        AttackKind kind;
        int value;
    };
    Open("SlapBear");
    BattleGauge& gauge = Find<BattleGauge>();
    Transform& arrow = *gauge.GetTransform().Find("Arrow");
    // The values fall evenly from 40 in the middle to 16 at 45 degrees, on both sides, and are
    // rounded: 25 degrees off gives 40 - 24 * 25 / 45 = 26.7, so 27.
    for (const Case& test : {Case{0, AttackKind::Heavy, 40},
                             {10, AttackKind::Heavy, 35},
                             {-15, AttackKind::Heavy, 32},
                             {25, AttackKind::Middle, 27},
                             {-35, AttackKind::Light, 21},
                             {40, AttackKind::Light, 19},
                             {-45, AttackKind::Light, 16},
                             {45, AttackKind::Light, 16}}) {
        gauge.PlayGauge(40, 1);
        EXPECT_NEAR(gauge.ArrowAngle(), BattleGauge::MinAngle, 1e-3f);
        // An arrow angle of -90 is the middle. The arrow is set by hand only after the gauge has
        // started, because each start puts it back at its least angle.
        arrow.SetLocalEulerAngles({-90 + test.degreesFromMiddle, 0, 0});
        gauge.StopGauge();
        EXPECT_EQ(gauge.Kind(), test.kind) << test.degreesFromMiddle;
        EXPECT_EQ(gauge.Value(), test.value) << test.degreesFromMiddle;
    }
}

TEST_F(SlapTest, TheArrowSweepsAtTheTurnsSpeedAndTheTriesDelayRate) {
    Open("SlapBear");
    BattleGauge& gauge = Find<BattleGauge>();
    ASSERT_TRUE(WaitUntil([&] { return gauge.IsPlay(); }));
    gauge.SetDelay(0.5f);
    // At this speed and delay rate one sweep should take a second: the arrow is in the middle
    // after 0.5, at the far end after 1 and in the middle again after 1.5.
    gauge.PlayGauge(40, 2);
    Play().Wait(0.5f);
    EXPECT_NEAR(gauge.ArrowAngle(), -90, 5);
    Play().Wait(0.5f);
    EXPECT_NEAR(gauge.ArrowAngle(), BattleGauge::MaxAngle, 5);
    // Each end holds the arrow for a frame or two before it swings back.
    Play().Wait(0.5f);
    EXPECT_NEAR(gauge.ArrowAngle(), -90, 8);
}

TEST_F(SlapTest, ARealTimeWaitReportsFromItsFirstStepAndEndsTwoStepsAfterReachingItsEnd) {
    Open("SlapBear");
    std::vector<float> progress;
    Routine wait = ActTimer(2.5f / 60, [&](float p) { progress.push_back(p); });
    // Starts at 1 because the call that returns false ends the loop uncounted: five that go on and
    // the last one make 6. With a wait of 2.5 frames, the third frame is the first past the end,
    // at 3 / 2.5 = 1.2.
    int advances = 1;
    for (; wait.Advance(); ++advances)
        Play().Step();
    // 0, 0.4, 0.8 and 1.2 of the wait, then one step that only waits, and the end.
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress.front(), 0);
    EXPECT_GE(progress.back(), 1);
    EXPECT_EQ(advances, 6);
}

TEST_F(SlapTest, OnlyTheFirstTapOfATurnCountsAndTheSlapLandsOnce) {
    Open("SlapBear");
    ASSERT_TRUE(WaitUntil([&] { return Game().GetBattleGauge().IsPlay(); }));
    const int health = Game().GetEnemy().Health();
    Play().Wait(0.3f);
    Tap();
    // Read right after the first tap, so that the eight below, spread over at least 1.6 seconds,
    // would show if one of them changed it or cost the opponent more health.
    const int value = Game().GetBattleGauge().Value();
    for (int i = 0; i < 8; ++i) {
        Tap();
        Play().Wait(0.2f);
    }
    ASSERT_TRUE(WaitUntil([&] { return Game().CurrentState() == State::EnemyTurn; }));
    EXPECT_EQ(Game().GetBattleGauge().Value(), value);
    EXPECT_EQ(Game().GetEnemy().Health(), health - value);
    EXPECT_EQ(Game().PlayerTurnCount(), 1);
}

TEST_F(SlapTest, TheOpponentHitsForItsStrengthOrUpToFiveLess) {
    Open("SlapBear");
    // The player's health must outlast the sample: 24 hits of at most 40 take 960 from the 2000.
    SlapGameController& game = Rebuild(Data(R"({"Type": "SlapData", "PlayerHealth": 2000, "EnemyHealth": 2000,
                                                "EnemyStrength": 40})"));
    std::vector<int> hits;
    int shown = game.GetPlayer().Health();
    FightOut(game, [&] {
        if (const int now = game.GetPlayer().Health(); now != shown) {
            hits.push_back(shown - now);
            shown = now;
        }
        if (hits.size() == 24)
            In<Enemy>(game).GetObject().SetActive(false);
    });
    ASSERT_GE(hits.size(), 24u);
    for (const int hit : hits)
        EXPECT_THAT(hit, testing::AllOf(testing::Ge(35), testing::Le(40)));
    // Both kinds of hit must turn up, or a fixed strength would pass the range check above.
    EXPECT_THAT(hits, testing::Contains(40));
    EXPECT_THAT(hits, testing::Contains(testing::Lt(40)));
}

TEST_F(SlapTest, SlapNumbersOfAKindComeOncePerCycleAndTheLastDoesNotOpenTheNext) {
    const std::set<int> heavy{10, 11, 12, 13, 14};
    for (int run = 0; run < 6; ++run) {
        Open("SlapBear", {.seed = static_cast<std::uint64_t>(run + 1)});
        SlapGameController& game = Game();
        std::vector<int> first;
        for (int i = 0; i < 5; ++i)
            first.push_back(game.RandAttackNum(AttackKind::Heavy));
        EXPECT_EQ(std::set(first.begin(), first.end()), heavy);
        // The number that closed a cycle counts as the first of the next.
        for (int last = first.back(), cycle = 0; cycle < 3; ++cycle) {
            std::set<int> drawn;
            for (int i = 0; i < 4; ++i)
                drawn.insert(last = game.RandAttackNum(AttackKind::Heavy));
            std::set<int> others = heavy;
            // Four draws cannot cover five numbers, so find_if has one to find and the dereference
            // holds.
            others.erase(*std::find_if(heavy.begin(), heavy.end(), [&](int n) { return !drawn.contains(n); }));
            EXPECT_EQ(drawn, others) << run;
            EXPECT_EQ(drawn.size(), 4u) << run;
        }
    }
    Open("SlapBear");
    for (int i = 0; i < 30; ++i) {
        EXPECT_THAT(Game().RandAttackNum(AttackKind::Light), testing::AllOf(testing::Ge(1), testing::Le(5)));
        // The kinds may overlap: 5 is both the highest light slap and the lowest middle one.
        EXPECT_THAT(Game().RandAttackNum(AttackKind::Middle), testing::AllOf(testing::Ge(5), testing::Le(9)));
    }
}

TEST_F(SlapTest, GaugeSettingsFallBackToTheirDefaultsAndTheirLastEntries) {
    const BattleGaugeSettings none;
    EXPECT_EQ(none.GetSpeed(3), 1);
    EXPECT_EQ(none.GetDelayRate(3), 1);
    const BattleGaugeSettings listed(DataNode::Parse(R"({"DefaultSpeed": 0.7, "DelayRates": [1, 0.8],
        "Speeds": [{"Speed": 1.2}, {"Enable": false, "Speed": 3}, {"Speed": 1.5}]})"));
    // Turn 0 has its own speed. Entry 1 is disabled, so its 3 is passed over for the default of
    // 0.7, and turn 9 lies past the list and takes the last entry, 1.5.
    EXPECT_FLOAT_EQ(listed.GetSpeed(0), 1.2f);
    EXPECT_FLOAT_EQ(listed.GetSpeed(1), 0.7f);
    EXPECT_FLOAT_EQ(listed.GetSpeed(9), 1.5f);
    EXPECT_FLOAT_EQ(listed.GetDelayRate(0), 1);
    EXPECT_FLOAT_EQ(listed.GetDelayRate(5), 0.8f);
    // Empty lists have no last entry to fall back on, so they must act like lists that were not
    // given.
    const BattleGaugeSettings empty(DataNode::Parse(R"({"Speeds": [], "DelayRates": []})"));
    EXPECT_EQ(empty.GetSpeed(2), 1);
    EXPECT_EQ(empty.GetDelayRate(2), 1);
}

TEST_F(SlapTest, PacesAndHealthsThatCannotBePlayedAreRefused) {
    for (const auto& [json, field] : {std::pair{R"({"PlayerHealth": 0})", "PlayerHealth"},
                                      {R"({"EnemyHealth": -5})", "EnemyHealth"},
                                      {R"({"BattleGaugeSettings": {"DefaultSpeed": 0}})", "DefaultSpeed"},
                                      {R"({"BattleGaugeSettings": {"Speeds": [{"Speed": -1}]}})", "Speed"},
                                      {R"({"BattleGaugeSettings": {"DelayRates": [1, 0]}})", "DelayRates"}})
        EXPECT_THAT(Refusal<SlapData>(json), HasSubstr(field)) << json;
    EXPECT_EQ(Refusal<SlapData>(R"({"Animal": "Shark", "EnemyHealth": 1})"), "");
}

TEST_F(SlapTest, WithNothingRegisteredTheFightStandsAtItsOwnPlace) {
    Open("SlapBear");
    const Vector3 authored = Game().GetEnemy().GetTransform().Position();
    SlapGameController& again = Rebuild(Level().LevelData());
    EXPECT_TRUE(IsNear(again.GetEnemy().GetTransform().Position(), authored, 0.05f));
    // Nothing was registered, so no place may be remembered, or a later fight could be moved to
    // it.
    EXPECT_FALSE(SlapGameController::Memory().targetPosition);
}

TEST_F(SlapTest, ALostFightStandsAgainWhereItsOpponentWasLeftAndAWinForgetsThePlace) {
    Open("SlapBear");
    const Vector3 authored = Game().GetEnemy().GetTransform().Position();
    const Vector3 left = authored + Vector3{2, 0, 1};
    SceneObject& crocodile = SceneObject::Create("Crocodile", {left});
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::Slap, crocodile.GetTransform());

    SlapGameController& first = Rebuild(Data(QuickLoss));
    EXPECT_TRUE(IsNear(first.GetEnemy().GetTransform().Position(), left, 0.05f));
    Play().Step();
    // The registration is gone after one step, so the later fights have to take the place from
    // what the controller remembers.
    EXPECT_EQ(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Slap), nullptr);
    FightOut(first);
    EXPECT_TRUE(first.IsLevelFailed());

    SlapGameController& second = Rebuild(Data(QuickLoss));
    EXPECT_TRUE(IsNear(second.GetEnemy().GetTransform().Position(), left, 0.05f));
    EXPECT_FLOAT_EQ(second.GetBattleGauge().Delay(), 0.8f);
    FightOut(second);

    SlapGameController& third = Rebuild(Data(QuickWin));
    // Two losses by now, hence the third rate. This fight is won, which must clear both the count
    // and the place, as the fourth then shows with a delay of 1 at the authored spot.
    EXPECT_FLOAT_EQ(third.GetBattleGauge().Delay(), 0.5f);
    EXPECT_TRUE(IsNear(third.GetEnemy().GetTransform().Position(), left, 0.05f));
    FightOut(third);
    EXPECT_TRUE(third.IsLevelCompleted());
    EXPECT_EQ(SlapGameController::Memory().failedCount, 0);

    SlapGameController& fourth = Rebuild(Data(QuickWin));
    EXPECT_TRUE(IsNear(fourth.GetEnemy().GetTransform().Position(), authored, 0.05f));
    EXPECT_FLOAT_EQ(fourth.GetBattleGauge().Delay(), 1);
}

TEST_F(SlapTest, AnOpponentLeftInTheWaterFightsOnTheDryLevelBeachBeforeIt) {
    Open("SlapShark");
    // Where the shark that chased the castaway up to the fishing beach comes to a stop.
    const Vector3 arrived = Sites::Fishing.At({1.3f, -0.4f, 5.8f});
    // Ground below 0 lies under water, so this makes sure the setup really puts the shark in the
    // sea.
    ASSERT_LT(GroundHeight(arrived), 0);
    SceneObject& shark = SceneObject::Create("Shark", {arrived});
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::Slap, shark.GetTransform());

    const SlapGameController& fight = Rebuild(Level().LevelData());
    const Vector3 enemy = fight.GetEnemy().GetTransform().Position(),
                  player = fight.GetPlayer().GetTransform().Position();
    EXPECT_NEAR(enemy.x, arrived.x, 0.01f);
    EXPECT_LT(Distance(enemy, arrived), 4);
    for (const Vector3 fighter : {enemy, player}) {
        EXPECT_GT(GroundHeight(fighter), 0.1f);
        EXPECT_NEAR(fighter.y, GroundHeight(fighter), 0.02f);
    }
}

TEST_F(SlapTest, AHiveStandsBesideTheOpponentUntilTheWin) {
    Open("SlapBear");
    const Vector3 fell = Game().GetEnemy().GetTransform().Position() + Vector3{-1, 0, 2};
    SceneObject& hive = SceneObject::Create("Beehive", {fell});
    hive.AddComponent<RockThrow::FruitController>(RockThrow::ThrowTarget::Look{});
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::Slap, hive.GetTransform());

    SlapGameController& lost = Rebuild(Data(QuickLoss));
    // The fallen hive itself is hidden, and the fight shows a child of its own in its stead, at a
    // fixed offset from the opponent and not where the hive fell.
    EXPECT_FALSE(hive.IsActiveSelf());
    const Transform* shown = lost.GetObject().GetTransform().Find("SubItem");
    ASSERT_NE(shown, nullptr);
    const Vector3 opponent = lost.GetEnemy().GetTransform().Position(),
                  castaway = lost.GetPlayer().GetTransform().Position();
    EXPECT_TRUE(IsNear(shown->Position(), opponent + Vector3{-1.2f, 0, 0.7f}, 0.05f));
    // Seen from the fight's camera, the opponent stands between the castaway and the hive.
    const Camera& camera = lost.GetMainCamera();
    const Vector3 hiveOnScreen = camera.WorldToScreenPoint(shown->Position()),
                  opponentOnScreen = camera.WorldToScreenPoint(opponent),
                  castawayOnScreen = camera.WorldToScreenPoint(castaway);
    // The product is positive only if both differences have the same sign. With the hive at 300,
    // the opponent at 200 and the castaway at 100 it is 100 * 100; with the hive at 150 it would
    // be -50 * 100.
    EXPECT_GT((hiveOnScreen.x - opponentOnScreen.x) * (opponentOnScreen.x - castawayOnScreen.x), 0);
    EXPECT_TRUE(hiveOnScreen.z > 0 && hiveOnScreen.x > 0 && hiveOnScreen.x < Screen::Width);
    EXPECT_LT(Distance(shown->Position(), opponent), Distance(shown->Position(), castaway));
    FightOut(lost);

    SlapGameController& won = Rebuild(Data(QuickWin));
    EXPECT_NE(won.GetObject().GetTransform().Find("SubItem"), nullptr);
    // Unlike the win below, the loss has kept the hive registered, so the next try can show it
    // again.
    EXPECT_EQ(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Slap), &hive.GetTransform());
    FightOut(won);
    EXPECT_TRUE(won.IsLevelCompleted());
    Play().Step();
    EXPECT_EQ(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::Slap), nullptr);
}

TEST_F(SlapTest, AHitPastTheLastHealthCountsTheBarDownToZero) {
    Open("SlapBear");
    SlapGameController& game = Rebuild(Data(QuickWin));
    FightOut(game);
    const Transform& bar = *game.GetObject().GetTransform().Find("EnemyHealth");
    EXPECT_LT(game.GetEnemy().Health(), 0);
    EXPECT_EQ(bar.Find("Health")->GetObject().GetComponent<Label>()->Text(), "0");
    // The name is written to one of two labels, and the other must be left blank.
    EXPECT_EQ(bar.Find("NameLong")->GetObject().GetComponent<Label>()->Text(), "CROCODILE");
    EXPECT_EQ(bar.Find("Name")->GetObject().GetComponent<Label>()->Text(), "");
}

TEST_F(SlapTest, AnEffectRemovesItselfOnceItsParticlesHaveDied) {
    Open("SlapBear");
    ParticleSystem& stars = Effects::AddHitStars(SceneObject::Create("Hit"), {.playsOnEnable = true});
    stars.GetObject().AddComponent<ParticleAutoDestroy>();
    // This handle turns false once the object is destroyed, so it can still be asked when the
    // particle system is gone, which the plain reference could not.
    const Ref<SceneObject> effect = stars.GetObject();
    Play().Wait(0.3f);
    EXPECT_TRUE(effect);
    Play().Wait(4);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace Keldor::Slap
