/*
 * Reads the remote variables once into a ConfigData and serves that copy. The first LoadRemoteData
 * constructs LoadedConfig, which asks VornKit for the variables and passes them to `read`; later
 * calls return the same data.
 */
#include "services/RemoteConfigManager.h"

#include "engine/core/Runtime.h"
#include "platform/VornKit.h"

namespace Keldor::RemoteConfigManager {
namespace {

// A missing variable takes the default from ConfigData, so the defaults are written in one place.
// If a getter throws, `data` is never assigned.
ConfigData read(const DataNode& variables) {
    const ConfigData defaults;
    return {.abPattern = variables["ABPattern"].StringOr(defaults.abPattern),
            .dayCompleteCancelDelay = variables["DayCompleteCancelDelay"].FloatOr(defaults.dayCompleteCancelDelay),
            .cancelDelay = variables["CancelDelay"].FloatOr(defaults.cancelDelay),
            .reviewDialogDay = variables["ReviewDialogDay"].IntOr(defaults.reviewDialogDay),
            .fReward = variables["FReward"].IntOr(defaults.fReward)};
}

struct LoadedConfig {
    LoadedConfig() {
        // A faulty variable is logged and leaves the defaults: it must not keep the game from starting.
        if (const std::optional<DataNode> variables = VornKit::Current().RemoteVariables())
            Guarded([&] { data = read(*variables); });
    }
    ConfigData data;
};

} // namespace

const ConfigData& LoadRemoteData() {
    return Service<LoadedConfig>().data;
}

} // namespace Keldor::RemoteConfigManager
