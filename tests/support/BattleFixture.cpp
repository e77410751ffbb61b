/*
 * Sets up a versus battle for tests and steps it frame by frame: Begin loads the scene, waits for
 * the fight and places the fighters, then tests press buttons and wait on conditions.
 */
#include "support/BattleFixture.h"

#include "engine/input/Controls.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "shell/SceneIndex.h"

namespace gm {

BattleFixture::BattleFixture() {
    Match().gameMode = GameMode::VERSUS;
    CampaignSelection::MapSelected = CampaignSelection::LevelSelected = 0;
    // In melee range, which is everywhere, an AI that never rolls a melee task does nothing.
    Mind() = {.melee_range = 10000};
}

void BattleFixture::Load() {
    Scenes::LoadNow(SceneIndex::Battle);
    RunFrames();
}

// A failed wait ends only this method, leaving the fighters unplaced while the calling test runs
// on.
void BattleFixture::Begin(float distance) {
    Load();
    ASSERT_TRUE(RunUntil([] { return Battle().isFighting; }, 15));
    PlaceApart(distance);
}

// Centred on x = 0: a distance of 300 gives -150 and 150.
void BattleFixture::PlaceApart(float distance) {
    Hero().node->position = {-distance / 2, 60};
    Foe().node->position = {distance / 2, 60};
    RunFrames(2);
}

// The condition is checked before each step and again at the end, so it may be called twice once
// true and must have no side effects.
bool BattleFixture::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (; seconds > 0 && !condition(); seconds -= Time::FrameSeconds) RunFrames();
    return condition();
}

ConfigAIRecord& BattleFixture::Mind() { return ConfigDataManager::configAI->records.at(Match().GetEnemyAILevel()); }

CharacterInfo& BattleFixture::Tuning(const BaseCharacter& fighter) {
    return const_cast<CharacterInfo&>(fighter.currentPowerData());
}

const HitData& BattleFixture::HitOf(const BaseCharacter& fighter, HitDataIndexName index) {
    return *fighter.GetHitData(index);
}

void BattleFixture::Press(std::string_view button) {
    Hold(button);
    RunFrames();
    Hold(button, false);
}

void BattleFixture::Hold(std::string_view button, bool held) { Controls::SetButton(button, held); }

}  // namespace gm
