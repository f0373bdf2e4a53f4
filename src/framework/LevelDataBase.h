#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Keldor {

class DataNode;
class LevelControllerBase;

/// A level asset. Each kind of level derives its own settings from it, and reads them from a DataNode.
struct LevelDataBase {
    virtual ~LevelDataBase() = default;

    Template<LevelControllerBase> LevelControllerTemplate;
    /// Builds on a worker, while the camp is shown, the shared models that the template would otherwise build in the
    /// level's first frame; empty for a kind whose models are quick to build. It touches no scene and no service.
    std::function<void()> prepareAhead;
    /// The asset's name and that of its data class, as the catalogue found them.
    std::string assetName, typeName;
};

using LevelDataPtr = std::shared_ptr<const LevelDataBase>;

} // namespace Keldor
