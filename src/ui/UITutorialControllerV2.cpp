#include "ui/UITutorialControllerV2.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"

namespace Keldor {

void UITutorialControllerV2::OnCreate() {
    // An overlay that was built inactive is only created by its first Show.
    if (!_isShowRequested)
        Hide();
}

void UITutorialControllerV2::Show() {
    if (!_text.empty())
        _definition.tutorialText->SetText(_text);
    _definition.figure->SetActive(true);
    _canClose = false;
    _lockTimer = 0;
    _isShowRequested = true;
    GetObject().SetActive(true);
}

void UITutorialControllerV2::Hide() {
    GetObject().SetActive(false);
}

void UITutorialControllerV2::OnUpdate() {
    _canClose = _canClose || Input::IsPressed() || Input::IsHeld();
    _lockTimer += Time::RealDelta();
    if (_lockTimer < _lockTime || !_canClose)
        return;
    // A copy, because the callback may set another.
    if (const std::function<void()> onClose = _onCloseCallback)
        onClose();
    Hide();
}

} // namespace Keldor
