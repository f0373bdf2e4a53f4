/*
 * Keeps the generator as a service of the current runtime, seeded from its definition, so it ends
 * with that runtime.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace Keldor::Random {
namespace {

struct RunGenerator {
    RandomGenerator generator{Runtime::Current().GetDefinition().seed};
};

} // namespace

RandomGenerator& Generator() {
    return Service<RunGenerator>().generator;
}

} // namespace Keldor::Random
