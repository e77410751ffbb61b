#pragma once

#include "battle/fighters/InGameManager.h"
#include "core/heroes/CharacterInfo.h"
#include "core/tables/ConfigRecords.h"
#include "support/ShellFixture.h"

namespace gm {

// A story fight of the first hero. The opponent stands still until a test gives its AI a rate or a task.
class BattleFixture : public ShellFixture {
protected:
    BattleFixture();

    // Loads the battle scene for the match state as it stands, and runs its first frame.
    static void Load();
    // Also runs the start sequence, and puts the fighters that far apart in mid air.
    static void Begin(float distance = 30);
    static void PlaceApart(float distance);
    // False if the condition does not come to hold in that many real seconds.
    static bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    static InGameManager& Battle() { return InGameManager::I(); }
    static PlayerControl& Hero() { return *Battle().Player(); }
    static NpcControl& Foe() { return *Battle().NPC(); }
    // The row that the opponent thinks by.
    static ConfigAIRecord& Mind();
    // The fighter's own copy of its tuning.
    static CharacterInfo& Tuning(const BaseCharacter& fighter);
    static const HitData& HitOf(const BaseCharacter& fighter, HitDataIndexName index);

    // Down for one frame, which it runs; up again from the next.
    static void Press(std::string_view button);
    static void Hold(std::string_view button, bool held = true);
};

}  // namespace gm
