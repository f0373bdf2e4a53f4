/*
 * Turns a level's name into shared, cached data. On a cache miss the JSON is loaded, the reader
 * registered for its "Type" is looked up, and that reader builds the data; it may load further
 * levels on the way. A kind must therefore be added before the first asset of that kind is loaded.
 */
#include "framework/LevelCatalog.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <set>

namespace Keldor::LevelCatalog {
namespace {

struct Catalog {
    std::map<std::string, Reader> kinds;
    std::map<std::string, LevelDataPtr> assets;
    /// An asset may name others, so reads nest.
    std::set<std::string> beingRead;
};

std::string pathOf(std::string_view name) {
    return fmt::format("Levels/{}.json", name);
}

LevelDataPtr read(const std::string& name) {
    Catalog& catalog = Service<Catalog>();
    const DataNode node = DataNode::Load(pathOf(name));
    const auto kind = catalog.kinds.find(node["Type"].String());
    node["Type"].Require(kind != catalog.kinds.end(), "the data class of a kind of level");

    // Inserting a name twice fails, which stops a cycle: if A names B and B names A, the second
    // read of A finds it still in the set.
    node.Require(catalog.beingRead.insert(name).second, "a level that does not contain itself");
    // Runs on an exception too, so a failed read does not leave the name marked as being read.
    const Finally done([&] { catalog.beingRead.erase(name); });
    const std::shared_ptr<LevelDataBase> data = kind->second(node);
    data->assetName = name;
    data->typeName = kind->first;
    return data;
}

} // namespace

void AddKind(std::string typeName, Reader read) {
    Service<Catalog>().kinds[std::move(typeName)] = std::move(read);
}

LevelDataPtr Load(std::string_view name) {
    // The reference survives nested loads that add entries, because std::map does not move its
    // elements.
    LevelDataPtr& data = Service<Catalog>().assets[std::string(name)];
    if (!data)
        data = read(std::string(name));
    return data;
}

LevelDataPtr LoadNamedBy(const DataNode& field) {
    const std::string name = field.String();
    field.Require(Resources::ReadFile(pathOf(name)).has_value(),
                  fmt::format("the name of a level asset (there is no {})", pathOf(name)));
    return Load(name);
}

std::vector<std::string> Names() {
    return Resources::ListFiles("Levels", ".json");
}

void CheckAll() {
    for (const std::string& name : Names())
        Load(name);
}

} // namespace Keldor::LevelCatalog
