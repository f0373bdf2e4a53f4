#include "levels/camp/grill/GrillGameController.h"

#include "engine/data/DataNode.h"
#include "framework/CameraExtensions.h"
#include "framework/Extensions.h"
#include "framework/GlobalObjectManager.h"
#include "ui/UITutorialControllerV2.h"

namespace Keldor::Grill {
namespace {

/// Of the carry from the board to the spit.
constexpr float PutOnFireSeconds = 1;
/// The skewer crosses its band in a few frames at the fastest, and in seconds at the slowest.
constexpr FloatLimits SkewerSpeed{0.05f, 5, "units a second"};
/// The food may turn either way, up to two turns a second.
constexpr FloatLimits TurnSpeed{-720, 720, "degrees a second"};
/// Of the grilled ratio a second: from half a second to fifty for the whole way from raw to done.
constexpr FloatLimits CookingSpeed{0.02f, 2};

RangeFloat rangeOf(const DataNode& node) {
    const std::vector<float> ends = node.Floats({.min = 0, .max = 1}, 2);
    node.Require(ends.size() == 2 && ends[0] <= ends[1], "two ratios, the lower first");
    return {ends[0], ends[1]};
}

/// The first value of a stream, as a task that can be joined with others.
Task<> firstTask(Observable<> stream, CancellationToken token) {
    co_await stream.FirstAsync(token);
}

} // namespace

GrillData::GrillData(const DataNode& node)
    : skewerGameSettings{.skewerMoveSpeed = node["SkewerMoveSpeed"].Float(SkewerSpeed),
                         .moveAreaHeight = node["MoveAreaHeight"].Float({.min = 0.01f, .max = 1}),
                         .clearAreaHeight = node["ClearAreaHeight"].Float({.min = 0.01f, .max = 1}),
                         .goodAreaHeight = node["GoodAreaHeight"].Float({.min = 0, .max = 1}),
                         .easySpeedDamping = node["EasySpeedDamping"].Float({.min = 0.01f, .max = 1})},
      grillGameSettings{.rotateSpeed = node["RotateSpeed"].Float(TurnSpeed),
                        .grillSpeed = node["GrillSpeed"].Float(CookingSpeed),
                        .clearRange = rangeOf(node["ClearRange"]),
                        .goodRange = rangeOf(node["GoodRange"])} {
    // A finish needs a ratio above the clear minimum, and the ratio stops at 1.
    node["ClearRange"].Require(grillGameSettings.clearRange.Min() < 1, "a minimum below 1");
}

GrillTargetType StoredGrillTarget() {
    const GlobalObjectManager& registry = GlobalObjectManager::Instance();
    try {
        return registry.GetObject<GrillTargetType>(GlobalObjectName::GrillTarget);
    } catch (const std::bad_any_cast&) {
        // A writer may leave the kind as its number.
        return static_cast<GrillTargetType>(registry.GetObject<int>(GlobalObjectName::GrillTarget));
    }
}

void GrillGameController::OnAwake() {
    if (const auto* data = dynamic_cast<const GrillData*>(LevelData().get())) {
        _parts.skewerGame->Configure(data->skewerGameSettings);
        _parts.grillGame->Configure(data->grillGameSettings);
    }
    _parts.brain->SetEnabled(false);
}

Task<> GrillGameController::mainLoopTask(CancellationToken token) {
    _parts.brain->SetEnabled(true);
    const GrillTargetType food = StoredGrillTarget();

    _parts.skewerTutorial->Show();
    co_await _parts.skewerGame->MainLoopTask(food, token);
    _parts.skewerTutorial->Hide();
    co_await WhenAll(
        firstTask(_parts.skewerGame->PutOnFireAsync(_parts.grillGame->GrillTargetTransform(), PutOnFireSeconds), token),
        firstTask(VirtualCameraExtensions::BlendAsync(_parts.skewerGame->GetCamera(), _parts.grillGame->GetCamera()),
                  token));
    co_await RequestProceedLevelInternallyAsync().FirstAsync(token);
    _parts.skewerGame->GetObject().SetActive(false);

    _parts.grillTutorial->Show();
    co_await _parts.grillGame->MainLoopTask(food, token);
    _parts.grillTutorial->Hide();

    completeLevel();
}

} // namespace Keldor::Grill
