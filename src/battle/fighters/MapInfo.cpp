/*
 * Exposes a map's bounds and start points to the scene data, and finds them by the map's tag,
 * giving null when no node carries it.
 */
#include "battle/fighters/MapInfo.h"

#include "battle/fighters/BattleTags.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"

namespace gm {

MapInfo* MapInfo::Find() {
    const Node* map = World::FindWithTag(BattleTag::Map);
    return map ? map->Get<MapInfo>() : nullptr;
}

void MapInfo::Describe(Fields& f) {
    f("left", left);
    f("right", right);
    f("sky", sky);
    f("ground", ground);
    f("wallInset", wallInset);
    f("p1SpawmPoint", p1SpawmPoint);
    f("p2SpawmPoint", p2SpawmPoint);
}

GM_COMPONENT(MapInfo);

}  // namespace gm
