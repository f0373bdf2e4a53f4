/*
 * Makes the scenes and other content known in one pass. The loading and day scenes are registered
 * under the names their controllers use, with a function that builds them, so this call does not
 * build them itself.
 */
#include "content/Content.h"

#include "content/camp/DayScene.h"
#include "content/camp/LoadingScene.h"
#include "content/characters/People.h"
#include "content/levels/Levels.h"
#include "content/screens/PublisherPanels.h"
#include "content/screens/SharedScreens.h"
#include "content/screens/Sprites.h"
#include "day/DayController.h"
#include "day/LoadingMain.h"
#include "engine/scene/Scenes.h"

namespace Keldor {

void RegisterContent() {
    Scenes::Add(Loading::LoadingMain::SceneName, BuildLoadingScene);
    Scenes::Add(Day::DayController::SceneName, BuildDayScene);
    Levels::RegisterAll();
    Screens::RegisterEmoji();
    Screens::RegisterPublisherPanels();
    Screens::RegisterSharedScreens();
    RegisterSkins();
}

} // namespace Keldor
