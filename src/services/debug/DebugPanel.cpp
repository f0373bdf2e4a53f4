/*
 * Turns a held press into an open window of debug options. Each frame the held time grows or falls
 * back to zero, fills the progress image and, at the threshold, opens the window. A click on an
 * option switches the window first and then runs the option.
 */
#include "services/debug/DebugPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "services/debug/DebugOptions.h"

namespace Keldor {

void DebugPanel::Initialize() {
    Instantiate(Resources::Load<Template<DebugPanel>>(Path)).GetObject().Persist();
}

void DebugPanel::OnCreate() {
    _definition.closeButton->Clicks().Subscribe(*this, [this] { _definition.window->SetActive(false); });
    for (const Option& option : _definition.options)
        option.button->Clicks().Subscribe(*this, [this, option] {
            _definition.window->SetActive(!option.closesPanel);
            option.run();
        });
    _definition.window->SetActive(false);
}

void DebugPanel::OnUpdate() {
    // One frame without the press loses the whole count: 0.9 seconds held, a release, and the next
    // press starts at 0.
    _heldSeconds = _definition.opener->IsHeld() ? _heldSeconds + Time::RealDelta() : 0;
    _definition.openerProgress->SetFillAmount(_heldSeconds / HoldSeconds);
    if (_heldSeconds >= HoldSeconds)
        _definition.window->SetActive(true);
    if (_definition.window->IsActiveSelf())
        _definition.dayText->SetNumber(DebugOptions::Day());
}

} // namespace Keldor
