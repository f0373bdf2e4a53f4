/*
 * Shows the desktop kit's banner, ads and dialogs one after another, taking a picture of each and
 * pressing close buttons before the next. The calls share one DesktopKit service, whose settings
 * are filled in before the first of them.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "platform/DesktopKit.h"
#include "platform/NativeCalls.h"
#include "playtest/gallery/Gallery.h"
#include "services/AdManager.h"

namespace Keldor::Playtest {
namespace {

// Matches the end of a button's name, so a prefix before Close is accepted. With no such button
// the picture is still taken and time just passes.
void snapAndClose(Studio& studio, const std::string& label) {
    studio.Step(0.5f);
    studio.Snap(label);
    for (Button* button : FindAll<Button>())
        if (button->Name().ends_with("Close"))
            button->Invoke();
    studio.Step(0.1f);
}

const GalleryPage Publisher("publisher", [](Studio& studio) {
    studio.Sheet({.columns = 4, .width = 360, .height = 640});
    studio.AddFloor();
    studio.View({0, 3, -8}, {0, 1, 0});
    DesktopKit& kit = Service<DesktopKit>();
    kit.settings = {.hasBanner = true, .hasCrossPromo = true};

    AdManager::Instance().ShowBanner();
    const Layout corner = Layout::At(Anchor::Right, {-130, 300}, {200, 200});
    kit.ShowCrossPromo(AddWidget(Canvas::Create("Hud"), "Holder", corner).GetObject());
    snapAndClose(studio, "Banner and tile");
    kit.ShowInterstitial({}, VornKit::NoLevel);
    snapAndClose(studio, "Interstitial");
    kit.ShowReward({}, VornKit::NoLevel);
    // The second picture of this ad comes 1.2 + 2 + 0.5 = 3.7 seconds after the call, the last
    // half second being the step in snapAndClose.
    studio.Step(1.2f);
    studio.Snap("Rewarded");
    studio.Step(2);
    snapAndClose(studio, "Rewarded, paid");
    kit.ShowConsentDialog();
    snapAndClose(studio, "Consent");
    NativeCalls::Current().OpenReviewDialog({.title = "恭喜你学会了!", .cancelText = "好的"});
    snapAndClose(studio, "Review");
    kit.ShowDebugger();
    snapAndClose(studio, "Debugger");
});

} // namespace
} // namespace Keldor::Playtest
