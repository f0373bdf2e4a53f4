#pragma once

#include "content/screens/Kit.h"
#include "day/UIFReward.h"
#include "ui/UIAcquired.h"
#include "ui/UISetting.h"

namespace Keldor::Screens {

/// Adds the templates that UIManager loads.
void RegisterSharedScreens();

/// The flying icons, on a canvas of their own over the screens.
UIAcquired& AddAcquired(WidgetParent parent);
/// The settings panel, on a canvas of its own over the HUD.
UISetting& AddSetting(WidgetParent parent);
/// Paints the panel's switches on a worker, ahead of the first camp.
void PaintSettingAhead();
UIMenu& AddMenu(WidgetParent parent, const Layout& layout);
/// Hidden until it is shown. The tile looks best at about 200 by 200.
UICrossPromo& AddCrossPromo(WidgetParent parent, const Layout& layout);
/// A root, hidden until its first offer.
Day::UIFReward& BuildFReward();

} // namespace Keldor::Screens
