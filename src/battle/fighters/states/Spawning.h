#pragma once

#include <span>

#include "core/heroes/CharacterInfo.h"

// How states take the effects and skills of their tuning records from the pool.
namespace gm {

class BaseCharacter;
class BaseSkill;
class Node;

// Makes a few instances ahead of the fight.
void Preload(BaseCharacter& fighter, const SpawnData& entry, int count = 1);
void Preload(BaseCharacter& fighter, std::span<const SpawnData> entries);

// An instance at the entry's offset, turned along the aim if there is one. Null for an entry without a template.
Node* Spawn(BaseCharacter& fighter, const SpawnData& entry, std::optional<Vec2> aim);
// Starts the skill that the instance carries, if any.
BaseSkill* Launch(BaseCharacter& fighter, Node* instance);

// Walks through a list of entries, in ascending time, as a state's clock passes them.
class TimeTable {
public:
    void Rewind() { spawned_ = 0; }

    template <class Action>
    void ForEachDue(std::span<const SpawnData> entries, float time, Action spawn) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (time <= entries[i].timeCreate || i < spawned_) continue;
            spawn(entries[i]);
            ++spawned_;
        }
    }

private:
    size_t spawned_ = 0;
};

}  // namespace gm
