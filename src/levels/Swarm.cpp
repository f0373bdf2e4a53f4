/*
 * Draws the random first move and the chase speed that set a swarm's members apart from one
 * another.
 */
#include "levels/Swarm.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Keldor::Swarm {

Tween FanOut(Transform& chaser, Vector3 target) {
    chaser.LookAt(target);
    // The height starts between -1 and -0.5, so after the sign flip it is never near zero: -0.8
    // may become 0.8.
    Vector3 offset{Random::Range(0.2f, 0.6f), Random::Range(0, 0.5f) - 1, Random::Range(0.1f, 0.3f)};
    offset.x *= Random::Value() > 0.5f ? 1 : -1;
    offset.y *= Random::Value() > 0.5f ? 1 : -1;
    return Tween::Move(chaser, chaser.Position() + chaser.Rotation() * offset,
                       Random::Range(FanOutMinTime, FanOutMaxTime));
}

float DrawChaseSpeed() {
    return Random::Range(ChaseMinSpeed, ChaseMaxSpeed);
}

} // namespace Keldor::Swarm
