/*
 * Opens the desktop kit's ad cards, dialogs and cross-promotion tile and works them through their
 * buttons, as a player would. The constructor registers the panels and marks both kinds of ad as
 * ready before a test asks for one. Showing an ad gives a task that stays unfinished while the
 * card is up, so the tests press a button first and look at the task afterwards.
 */
#include "content/screens/PublisherPanels.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "platform/DesktopKit.h"
#include "platform/KitPanels.h"
#include "services/AdManager.h"
#include "support/RuntimeTest.h"

namespace Keldor {
namespace {

class PublisherPanels : public RuntimeTest {
protected:
    PublisherPanels() {
        Screens::RegisterPublisherPanels();
        _kit.settings = {.interstitial = {.isReady = true}, .rewarded = {.isReady = true}, .hasCrossPromo = true};
    }

    // Taps the centre of the first button with that name. A missing button fails the test without
    // ending it, so the checks that follow still run.
    void press(const std::string& name) {
        for (const Button* button : FindAll<Button>()) {
            if (button->Name() == name) {
                Tap(button->GetWidget().ScreenRect().Center());
                return Step(2);
            }
        }
        ADD_FAILURE() << "No button " << name;
    }
    // Queues a press and reports whether Input, which levels read, lets it through. It is read
    // right after the first step, before two more steps let the press pass, so that it can't leak
    // into the next check.
    bool doLevelsSeeAPress() {
        Service<InputQueue>().Press(Screen::Center);
        Service<InputQueue>().Release();
        Step();
        const bool isSeen = Input::IsPressed();
        Step(2);
        return isSeen;
    }

    DesktopKit& _kit = Service<DesktopKit>();
};

TEST_F(PublisherPanels, ACardSwallowsInputAndOutlivesTheSceneUntilItIsClosed) {
    // The task is kept and not awaited, so the test can change the scene while the card is still
    // up.
    const Task<> showing = AdManager::Instance().ShowInterstitialAsync();
    Scenes::Add("Next", [] {});
    Scenes::Load("Next");
    Step(2);
    EXPECT_FALSE(doLevelsSeeAPress());
    // A point near the corner, which shows that the card blocks more than its own middle.
    EXPECT_TRUE(Pointer::IsOverWidget({5, 5}));
    EXPECT_FALSE(showing.IsDone());
    press("AdClose");
    EXPECT_TRUE(showing.IsDone());
    EXPECT_TRUE(doLevelsSeeAPress());
}

TEST_F(PublisherPanels, TheInterstitialCardEndsCloseBelowItsText) {
    // No more than the room beside its picture.
    constexpr float Room = 60;
    const Task<> showing = AdManager::Instance().ShowInterstitialAsync();
    Step(2);
    const Widget* panel = nullptr;
    const Label* text = nullptr;
    for (const Widget* widget : FindAll<Widget>())
        if (widget->Name() == "Panel" && widget->IsVisible())
            panel = widget;
    for (const Label* label : FindAll<Label>())
        if (label->IsVisible() && label->Text().starts_with("Stretch"))
            text = label;
    ASSERT_TRUE(panel && text);
    // Values of y grow upwards, so min.y is the lower edge of both and the difference is the strip
    // below the text.
    const float below = text->ScreenRect().min.y - panel->ScreenRect().min.y;
    EXPECT_GT(below, 0);
    EXPECT_LT(below, Room);
    press("AdClose");
}

TEST_F(PublisherPanels, ARewardedCardPaysOnlyAfterThreeSeconds) {
    // The limit must lie between 2.8 and 3.1 seconds. Before it, closing pays nothing; after it,
    // closing pays just as collecting does.
    const std::tuple<float, const char*, bool> cases[] = {
        {2.8f, "AdClose", false}, {3.1f, "AdClose", true}, {3.1f, "AdCollect", true}};
    for (const auto& [seconds, button, pays] : cases) {
        Task<bool> showing = AdManager::Instance().ShowRewardAsync("chest");
        StepSeconds(seconds);
        press(button);
        ASSERT_TRUE(showing.IsDone());
        // The task is already done, so this only fetches its result.
        EXPECT_EQ(showing.await_resume(), pays) << seconds;
    }
}

TEST_F(PublisherPanels, ADialogGivesItsAnswerAndGoes) {
    for (const bool confirms : {false, true}) {
        // Empty until onClose runs, so a dialog that gives no answer is told apart from one that
        // answers false.
        std::optional<bool> answer;
        NativeCalls::Current().OpenReviewDialog(
            {.confirmText = confirms ? "Yes" : "", .cancelText = "No", .onClose = [&](bool given) { answer = given; }});
        Step();
        // An empty confirm text leaves that button out, so only the cancelling one remains.
        EXPECT_EQ(FindAll<Button>().size(), confirms ? 2 : 1);
        press(confirms ? "ReviewConfirm" : "ReviewClose");
        EXPECT_EQ(answer, confirms);
        EXPECT_FALSE(FindLast<KitDialog>());
    }
}

TEST_F(PublisherPanels, TheTileIsAddedOnceAndLeadsToTheHomePage) {
    SceneObject& holder = AddWidget(Canvas::Create("Hud"), "Holder", {{300, 300}, {200, 200}}).GetObject();
    _kit.ShowCrossPromo(holder);
    _kit.ShowCrossPromo(holder);
    Step();
    // The second call must find the first tile in place and add no other.
    EXPECT_EQ(holder.GetTransform().Children().size(), 1);
    press("CrossPromo");
    EXPECT_EQ(Service<RecordingBrowser>().addresses, std::vector{Links::AddressOf(Link::Home)});
}

} // namespace
} // namespace Keldor
