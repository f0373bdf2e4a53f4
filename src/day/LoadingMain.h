#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor::Loading {

/// The loading screen: it waits for the publisher's kit, records the install, and goes on to the day scene.
class LoadingMain : public Component {
public:
    static constexpr const char* SceneName = "Loading";

    struct Definition {
        /// The spinner.
        Ref<Transform> loadingImage;
        /// How long the screen stays at least, and how long it waits for the kit at most.
        float minWaitSec = 1, maxWaitSec = 10;
    };

    explicit LoadingMain(Definition definition) : _definition(definition) {}

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void onNext();

    Definition _definition;
    float _waitSec = 0;
    bool _isDone = false, _isAdServiceReady = false;
};

} // namespace Keldor::Loading
