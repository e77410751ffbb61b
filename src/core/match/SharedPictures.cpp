/*
 * Fills the shared picture lists from a JSON file and then adds the portraits from the opponent
 * table.
 */
#include "core/match/SharedPictures.h"

#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"

namespace gm {

// The assignment replaces the whole object, so the portraits must be added after it. Describe does
// not name spriteChars, so that list starts empty and a second call does not double it.
void SharedPictures::LoadPictures() {
    *this = LoadRecord<SharedPictures>("data/SharedPictures.json").value_or(SharedPictures{});
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighterNPC->records)
        spriteChars.push_back("portrait/" + fighter.skin_name);
}

void SharedPictures::Describe(Fields& f) {
    f("spriteRanks", spriteRanks);
    f("spriteBluprintCardBg", spriteBluprintCardBg);
    f("spritesBG1", spritesBG1);
    f("spritesBG1_Locked", spritesBG1_Locked);
    f("spritesBG2", spritesBG2);
    f("spritesBG2_Locked", spritesBG2_Locked);
    f("spritesStone", spritesStone);
    f("color_Rank", color_Rank);
}

}  // namespace gm
