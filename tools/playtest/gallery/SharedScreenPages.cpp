/*
 * Plays the shared game screens through their real controllers and photographs them at chosen
 * moments. The pages work like a player: they show a screen, let game time pass with snapAfter,
 * and press buttons by name with click. Times add up from one call to the next, so changing one
 * wait moves the later pictures of the same animation too.
 */
#include "content/island/Island.h"
#include "content/screens/DebugScreens.h"
#include "content/screens/SharedScreens.h"
#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/DesktopKit.h"
#include "playtest/gallery/Gallery.h"
#include "services/debug/DebugPanel.h"
#include "services/debug/Diagnostics.h"
#include "ui/UIManager.h"

namespace Keldor::Playtest {
namespace {

using Type = UICompleteCommonController::Type;

void openOnIsland(Studio& studio) {
    studio.Sheet({.columns = 4, .width = 405, .height = 720});
    Instantiate(BuildIsland);
    studio.View(Sites::Camp.At({0, 5, -13}), Sites::Camp.At({0, 1, 0}));
    // Assigns the whole settings object, so fields not named here go back to their defaults.
    Service<DesktopKit>().settings = {.consentStatus = ConsentStatus::Applies};
}

// Needs the exact name, and presses each button that has it. If none does, nothing is reported and
// the page goes on with the screen unchanged.
void click(std::string_view name) {
    for (Button* button : FindAll<Button>())
        if (button->Name() == name)
            button->Invoke();
}

void snapAfter(Studio& studio, float seconds, const std::string& label) {
    studio.Step(seconds);
    studio.Snap(label);
}

const GalleryPage Complete("ui-complete", [](Studio& studio) {
    openOnIsland(studio);
    UIManager::GetInGameBuilder().SetDay(12).Show();
    UIManager::GetUIConfetti().PlayBig();
    UICompleteCommonController& screen = UIManager::GetUICompleteCommonController();
    // Detach lets the page go on while the screen's task is still running; the page itself must
    // step the time that the task needs. The next three pictures fall 0.25, 1.05 and 3.25 seconds
    // after this call.
    screen.ShowAsync(Type::Wood, UICompleteCommonController::CelebrationTitle, 100).Detach(screen);
    snapAfter(studio, 0.25f, "Opening");
    snapAfter(studio, 0.8f, "Needle");
    snapAfter(studio, 2.2f, "Both ways");
    click("Collect");
    snapAfter(studio, 0.4f, "Burst");
    snapAfter(studio, 0.45f, "Flight");
    snapAfter(studio, 0.75f, "Count");
    // Gives the collecting animation time to end before the same screen is shown again.
    studio.Step(2);
    screen.ShowAsync(Type::Cotton, "丰收!", 100).Detach(screen);
    studio.Step(3);
    click("Multiply");
    snapAfter(studio, 0.3f, "Cotton, no ad ready");
    click("Collect");
    studio.Step(3);
    screen.ShowAsync(Type::None, "Completed!").Detach(screen);
    snapAfter(studio, 1, "No reward");
});

const GalleryPage Gifts("ui-gifts", [](Studio& studio) {
    openOnIsland(studio);
    Day::UIFReward& screen = Instantiate(Screens::BuildFReward);
    for (const FReward::FRewardType type : EnumValues<FReward::FRewardType>()) {
        // The task is held for one round of the loop, so it is gone before the next type is shown.
        // A task already done here means the type offered nothing to wait for, and it gets no
        // picture.
        const Task<> offer = screen.ShowAsync(type);
        if (!offer.IsDone())
            snapAfter(studio, 2.5f, std::string(EnumName(type)));
    }
});

const GalleryPage Panels("ui-panels", [](Studio& studio) {
    openOnIsland(studio);
    UIManager::GetInGameBuilder().SetDay(3).Show();
    snapAfter(studio, 0, "Day label");
    UILevelFailedController& failed = UIManager::GetUILevelFailedController();
    failed.ShowAsync().Detach(failed);
    snapAfter(studio, 0.6f, "Failed");
    click("Retry");
    SceneObject& holder = SceneObject::Create("Holder");
    // The lambda carries the holder into a builder that is called without arguments. Its auto&
    // return type matters: plain auto would return a copy instead of the screen itself.
    Instantiate([&]() -> auto& { return Screens::AddSetting(holder); }).Show();
    snapAfter(studio, 0.6f, "Settings");
    click("About");
    snapAfter(studio, 0.6f, "About");
});

const GalleryPage Debug("ui-debug", [](Studio& studio) {
    studio.Sheet({.columns = 4, .width = 405, .height = 720});
    Screens::RegisterDebugScreens();
    DebugPanel::Initialize();
    Scenes::Load(Ta1::SkinScreenshot::SceneName);
    snapAfter(studio, 0.5f, "Skin scene");
    // Presses 28 pixels in from the left and top edges. The finger stays down until after the next
    // picture, since the panel needs a hold longer than HoldSeconds.
    Service<InputQueue>().Press({28, Screen::Height - 28});
    snapAfter(studio, DebugPanel::HoldSeconds + 0.5f, "Panel");
    Service<InputQueue>().Release();
    // The panel's button carries the name of the scene it opens.
    click(Ta1::Ta1::SceneName);
    snapAfter(studio, 0.5f, "Complete scene");
    Service<InputQueue>().Press(Screen::Center);
    snapAfter(studio, 4, "After a press");
});

} // namespace
} // namespace Keldor::Playtest
