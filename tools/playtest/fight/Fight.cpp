// Entering a fight, and looking at it.
#include <nlohmann/json.hpp>

#include "battle/fighters/InGameManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"
#include "playtest/Sample.h"
#include "playtest/fight/Fight.h"
#include "shell/GameManager.h"
#include "shell/SceneIndex.h"

namespace gm::playtest {
namespace {

// Fail does not return, so a caller gets an index that is in range. With a count of 10, 9 passes
// and 10 is refused with "from 0 to 9".
int Index(Arguments& arguments, std::string_view what, int count) {
    const int index = arguments.Integer(what);
    if (index < 0 || index >= count) Fail("expected {} from 0 to {}", what, count - 1);
    return index;
}

void Fight(Arguments& arguments, Json&) {
    // The command is registered as Always, so it can arrive before the game has been started.
    if (!Game::I().HasStarted()) Game::I().Start();
    ClearTheScreen();
    // These four are read in this order and checked before any match setting is written, so a bad
    // one leaves the earlier settings as they were.
    const int hero = Index(arguments, "a hero", ConfigDataManager::HeroCount());
    const int opponent = Index(arguments, "an opponent", ConfigDataManager::configFighterNPC->Count());
    const int chapter = Index(arguments, "a chapter", GameConfig::ChapterCount);
    const int level = Index(arguments, "a level", GameConfig::LevelsPerChapter);

    GameManager& match = GameManager::I();
    match.gameMode = GameMode::VERSUS;
    match.SetPlayer(hero);
    match.npc = opponent;
    CampaignSelection::MapSelected = chapter;
    CampaignSelection::LevelSelected = level;
    // A fifth number puts another row of the AI table against the same figures.
    if (!arguments.Empty()) CampaignSelection::MapSelected = Index(arguments, "an AI row", GameConfig::ChapterCount);
    // The AI is set while MapSelected may hold the fifth number, and the chapter is put back
    // before the scene loads. With "fight 0 3 2 7 5", SetEnemyAI runs under map 5 and the battle
    // loads under map 2.
    match.SetEnemyAI();
    CampaignSelection::MapSelected = chapter;

    Scenes::LoadNow(SceneIndex::Battle);
    Game::I().Step();
}

Json Describe(const BaseCharacter& fighter) {
    return {{"hp", fighter.HP()},       {"maxHp", fighter.MaxHP()},           {"ki", fighter.KI()},
            {"maxKi", fighter.MaxKI()}, {"state", NameOf(fighter.stateID())}, {"x", fighter.Position().x},
            {"y", fighter.Position().y}};
}

Json DescribeFight() {
    const InGameManager* battle = CurrentBattle();
    if (!battle) return nullptr;
    return {{"running", battle->isFighting},
            {"time", battle->fightTime},
            {"timeScale", Time::Scale()},
            {"player", Describe(*battle->Player())},
            {"opponent", Describe(*battle->NPC())}};
}

const Command command("fight", Fight, Command::When::Always);
const StateField field("fight", DescribeFight);
const Condition condition([](std::string_view name) {
    // The null test has to come before isFighting is read; any other name gives false.
    return name == "fighting" && CurrentBattle() && CurrentBattle()->isFighting;
});

}  // namespace

const InGameManager* CurrentBattle() {
    // The instance is tested before I() is called. A battle that has no player yet counts as none,
    // so DescribeFight has a player to dereference.
    return InGameManager::IsInstanceValid() && InGameManager::I().Player() ? &InGameManager::I() : nullptr;
}

}  // namespace gm::playtest
