#pragma once

#include "framework/LevelControllerBase.h"

namespace Keldor {

/// The one-level harness: hosts a level without the day loop, and loads the scene again when it has ended.
class LevelDebug : public Component {
public:
    struct Definition {
        /// In the same scene.
        Ref<LevelControllerBase> levelController;
        LevelDataPtr levelData;
    };

    explicit LevelDebug(Definition definition) : _parts(std::move(definition)) {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Task<> completeTask();
    Task<> failTask();

    Definition _parts;
    bool _isCompleted = false, _isFailed = false;
};

} // namespace Keldor
