#include "engine/animation/Animator.h"
#include "levels/encounters/slap/Fighters.h"
#include "levels/encounters/slap/Gauges.h"
#include "levels/encounters/slap/SlapGameController.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace Keldor::Slap {
namespace {

using State = SlapGameController::State;

class SlapTest : public LevelTest {
protected:
    SlapGameController& Game() const { return Find<SlapGameController>(); }

    /// The nearer of the castaway's wrists to the opponent's face, when each slap's clip says it lands.
    std::vector<float> ContactMisses() {
        Animator& body = Find<Player>().GetAnimator();
        const Enemy& enemy = Find<Enemy>();
        std::vector<float> misses;
        for (int number = 1; number <= 14; ++number) {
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
};

TEST_F(SlapTest, EachOfTheCastawaysSlapsReachesTheFaceAtItsContact) {
    for (const char* asset : {"SlapBear", "SlapGorilla", "SlapShark", "SlapCrocodile"}) {
        Open(asset);
        Play().Wait(0.5f);
        const std::vector<float> misses = ContactMisses();
        for (std::size_t i = 0; i < misses.size(); ++i) {
            EXPECT_GE(misses[i], 0) << asset << " slap " << i + 1 << " raised no contact";
            EXPECT_LT(misses[i], 0.18f) << asset << " slap " << i + 1;
        }
    }
}

} // namespace
} // namespace Keldor::Slap
