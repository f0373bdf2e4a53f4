/*
 * Reads the invaders' kind and their opponents from level data, and refuses a list that repeats an
 * opponent or mixes kinds.
 */
#include "levels/encounters/pirateship/PirateShipData.h"

#include "engine/data/DataNode.h"

#include <algorithm>

namespace Keldor::PirateShip {

InvaderType InvaderOf(DrawDuelGame::EnemyType enemy) {
    using enum DrawDuelGame::EnemyType;
    // Relies on the enumerators standing in blocks: pirates, Riche, ghosts. Ghosts are tested
    // first because they would also pass the Riche comparison.
    if (enemy >= Ghost_Skeleton01)
        return InvaderType::Ghost;
    return enemy >= Riche_Gangster ? InvaderType::Riche : InvaderType::Pirate;
}

PirateShipData::PirateShipData(const DataNode& node)
    : settings{.invader = node["Invader"].Enum<InvaderType>(),
               .enemies = node["Enemies"].List<DrawDuelGame::EnemyType>(1)} {
    const DataNode enemies = node["Enemies"];
    for (auto enemy = settings.enemies.begin(); enemy != settings.enemies.end(); ++enemy) {
        // The search returns the first match, so in A, B, A the last entry finds the first instead
        // of itself and is refused.
        enemies.Require(std::find(settings.enemies.begin(), enemy, *enemy) == enemy, "each opponent once");
        enemies.Require(InvaderOf(*enemy) == settings.invader, "opponents of the invaders' own kind");
    }
}

} // namespace Keldor::PirateShip
