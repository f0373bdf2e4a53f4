#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

class Button;
class Image;
class Label;
class PointerTrigger;

/// Lists the debug options over every scene. It opens when its small mark is held down for a while.
class DebugPanel : public Component {
public:
    /// Where the content adds its Template<DebugPanel>.
    static constexpr const char* Path = "UIDebugPanel";
    static constexpr float HoldSeconds = 1;

    struct Option {
        Ref<Button> button;
        std::function<void()> run;
        /// For an option that loads a scene.
        bool closesPanel = false;
    };

    struct Definition {
        Ref<PointerTrigger> opener;
        /// Fills while the opener is held.
        Ref<Image> openerProgress;
        Ref<SceneObject> window;
        Ref<Button> closeButton;
        Ref<Label> dayText;
        std::vector<Option> options;
    };

    explicit DebugPanel(Definition definition) : _definition(std::move(definition)) {}

    /// Makes the run's panel, which outlives the scenes.
    static void Initialize();

    void OnCreate() override;
    void OnUpdate() override;

private:
    Definition _definition;
    float _heldSeconds = 0;
};

} // namespace Keldor
