#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

class Button;

/// Shows a rewarded advertisement when it is clicked, or waits for one when none is ready.
class UIRewardButton : public Component {
public:
    struct Definition {
        Ref<Button> button;
        /// Shown from a click that has to wait until its advertisement closes.
        Ref<SceneObject> loading;
    };

    explicit UIRewardButton(const Definition& definition) : _definition(definition) {}

    /// Only the first call counts. `onClick` is the gate: false refuses the click. Either function may be null.
    void Setup(std::string logName, std::function<bool()> onClick, std::function<void(bool isRewarded)> onRewardClose);
    /// Gives up waiting and makes the button interactable. An advertisement that is showing still reports its close.
    void CancelIfNeed();

    /// The placement, as the analytics name it.
    const std::string& LogName() const { return _logName; }
    void SetLogName(std::string logName) { _logName = std::move(logName); }
    /// An earned reward switches it off, until its owner switches it on again.
    bool Interactive() const;
    void SetInteractive(bool isInteractive);
    bool IsLoading() const { return _isLoading; }

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void onClick();
    void showReward();
    void onRewardClose(bool isRewarded);

    Definition _definition;
    std::string _logName;
    std::function<void(bool)> _onRewardClose;
    std::function<bool()> _onClick;
    bool _isLoading = false, _isClick = false, _isInitialized = false;
};

/// Gives the button on its object a selection pulse at each click.
class UIHapticButton : public Component {
public:
    void OnFirstFrame() override;
};

} // namespace Keldor
