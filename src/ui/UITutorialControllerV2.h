#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

class Label;

/// The hint that a level shows at its start. It closes itself once its lock time has passed and a press has been seen.
class UITutorialControllerV2 : public Component {
public:
    struct Definition {
        Ref<Label> tutorialText;
        Ref<SceneObject> figure;
    };

    explicit UITutorialControllerV2(Definition definition) : _definition(std::move(definition)) {}

    /// For the next Show; an empty text keeps what the label shows.
    void SetText(std::string text) { _text = std::move(text); }
    /// Called when it closes itself, and not by Hide.
    void SetOnCloseCallback(std::function<void()> callback) { _onCloseCallback = std::move(callback); }
    /// In real time. A press during the lock is remembered.
    void SetLockTime(float seconds) { _lockTime = seconds; }

    void Show();
    void Hide();

    void OnCreate() override;
    void OnUpdate() override;

private:
    Definition _definition;
    std::function<void()> _onCloseCallback;
    std::string _text;
    float _lockTime = 0, _lockTimer = 0;
    bool _canClose = false, _isShowRequested = false;
};

} // namespace Keldor
