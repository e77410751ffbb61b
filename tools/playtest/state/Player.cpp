// The live player record, keyed as it is stored.
#include <nlohmann/json.hpp>

#include "core/player/DataManager.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

Json Record() {
    const DataManager* data = World::FindFirst<DataManager>();
    return data ? Json::parse(data->saveData.ToJson()) : Json();
}

const StateField field("record", Record);

}  // namespace
}  // namespace gm::playtest
