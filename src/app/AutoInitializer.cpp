/*
 * Brings up the UI manager, hands the haptic switch kept by DataManager to the platform, and adds
 * the debug screens and panel in debug builds.
 */
#include "app/AutoInitializer.h"

#include "content/screens/DebugScreens.h"
#include "engine/core/Build.h"
#include "platform/Haptics.h"
#include "services/DataManager.h"
#include "services/debug/DebugPanel.h"
#include "ui/UIManager.h"

namespace Keldor::AutoInitializer {

void OnLoad() {
    UIManager::Initialize();
    Haptics::SetEnabled(DataManager::IsHapticOn());
    if (Build::IsDebug()) {
        Screens::RegisterDebugScreens();
        DebugPanel::Initialize();
    }
}

} // namespace Keldor::AutoInitializer
