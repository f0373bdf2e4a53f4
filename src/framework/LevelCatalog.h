#pragma once

#include "engine/data/DataNode.h"
#include "framework/LevelDataBase.h"

/// The kinds of level that the content adds, and the level assets, Levels/<name>.json, whose field "Type" names the
/// kind.
namespace Keldor::LevelCatalog {

using Reader = std::function<std::shared_ptr<LevelDataBase>(const DataNode&)>;

void AddKind(std::string typeName, Reader read);

/// Adds a kind: `Add<CuttingDownData>("CuttingDownData", BuildCuttingDown)`. Data is constructed from a DataNode.
/// A template that differs from asset to asset may take the `const Data&`. `prepareAhead`, when given, builds the
/// kind's shared models on a worker before a day plays it.
template <class Data, class Build>
void Add(std::string typeName, Build build, void (*prepareAhead)() = nullptr) {
    AddKind(std::move(typeName), [build, prepareAhead](const DataNode& node) {
        auto data = std::make_shared<Data>(node);
        if constexpr (std::is_invocable_v<Build, const Data&>)
            data->LevelControllerTemplate = [build, own = data.get()]() -> auto& { return build(*own); };
        else
            data->LevelControllerTemplate = build;
        if (prepareAhead)
            data->prepareAhead = prepareAhead;
        return data;
    });
}

/// Reads the asset on first use, and then keeps it for the run. A missing or faulty one throws a DataError.
LevelDataPtr Load(std::string_view name);
/// The asset that a field of another asset names; when there is no such asset, the error names that field.
LevelDataPtr LoadNamedBy(const DataNode& field);
/// Of all level assets, sorted.
std::vector<std::string> Names();
/// Reads every level asset, so that a faulty one stops the start even before a day names it.
void CheckAll();

} // namespace Keldor::LevelCatalog
