#pragma once

#include "content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/DesktopKit.h"
#include "platform/Haptics.h"
#include "playtest/driver/Sight.h"
#include "services/SaveData.h"
#include "support/RuntimeTest.h"

namespace Keldor {

/// The real screens in an empty scene, with a rewarded advertisement ready.
class ScreenTest : public RuntimeTest {
protected:
    ScreenTest() {
        RegisterContent();
        Scenes::Add("Empty", [] {});
        LoadEmptyScene();
        Rewarded().isReady = true;
    }

    /// Taps the button once it is in view and uncovered.
    void Press(const std::string& name) {
        ASSERT_TRUE(StepUntil([&] { return Playtest::CanPress(name); })) << name;
        Tap(Playtest::MiddleOf(*Playtest::FindButton(name)));
    }
    /// What the first label on the button reads.
    static std::string TextOf(const std::string& button) {
        return Playtest::FindButton(button)->GetObject().GetComponentInChildren<Label>()->Text();
    }
    static bool IsShown(std::string_view text) {
        for (const Label* label : FindAll<Label>())
            if (label->Text() == text && label->IsVisible())
                return true;
        return false;
    }
    void LoadEmptyScene() {
        Scenes::Load("Empty");
        Step(2);
    }

    static KitSettings::Advertisement& Rewarded() { return Service<DesktopKit>().settings.rewarded; }
    static SaveData::PlayerData& Player() { return SaveData::PlayerData::Data(); }
    static const std::vector<HapticPattern>& Pulses() { return Service<RecordingHaptics>().pulses; }
};

} // namespace Keldor
