#pragma once

#include "engine/async/Task.h"
#include "framework/LevelControllerBase.h"

namespace Keldor {

class CameraBrain;

/// A level that plays as one main loop seen through a camera brain. The loop starts when the camera has arrived, and
/// ends the level by completing it, or by failing it in a level that can be lost.
class MainLoopLevelController : public LevelControllerBase {
public:
    /// Starts the main loop, which ends with the level's object.
    void OnStart() override;
    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    /// Stays false in a level that cannot be lost.
    bool IsLevelFailed() const override { return _isLevelFailed; }
    /// The brain's output camera.
    Camera& GetMainCamera() const override;

protected:
    /// The brain belongs to the level's template, and outlives this component.
    explicit MainLoopLevelController(Ref<CameraBrain> brain) : _brain(brain) {}

    virtual Task<> mainLoopTask(CancellationToken token) = 0;

    /// Marks the level completed, disables the brain and switches off the object of its live virtual camera.
    void completeLevel();

    bool _isLevelCompleted = false, _isLevelFailed = false;

private:
    Ref<CameraBrain> _brain;
};

} // namespace Keldor
