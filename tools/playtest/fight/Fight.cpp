// Entering a fight, and looking at it.
#include <nlohmann/json.hpp>

#include "battle/fighters/InGameManager.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"
#include "playtest/fight/Fight.h"
#include "shell/GameManager.h"
#include "shell/SceneIndex.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/screens/ViewManager.h"

namespace gm::playtest {
namespace {

constexpr double PatienceSeconds = 30;

int Index(Arguments& arguments, std::string_view what, int count) {
    const int index = arguments.Integer(what);
    if (index < 0 || index >= count) Fail("expected {} from 0 to {}", what, count - 1);
    return index;
}

// The short cut leaves a player who has never played before in the menus too, not in the tutorial fight.
void FinishBooting() {
    Game& game = Game::I();
    if (!game.HasStarted()) game.Start();
    if (Scenes::Current() == SceneIndex::BootScene) StoredInt{"qwix.first"}.Set(1);
    const auto hasArrived = [] { return Scenes::Current() != SceneIndex::BootScene && !GlobalGUI::I().IsAnyCurtainUp(); };
    if (!game.RunUntil(hasArrived, PatienceSeconds)) Fail("the game never got past its loading screen");
}

void Fight(Arguments& arguments, Json&) {
    FinishBooting();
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
    match.SetEnemyAI();

    ViewManager::I().BackEmptyWithView(ViewIndex::EmptyView);
    Game::I().Step();
    while (BaseDialog* dialog = DialogManager::CurrentDialog()) dialog->Close();
    Scenes::LoadNow(SceneIndex::Battle);
    Game::I().Step();
}

Json Describe(const BaseCharacter& fighter) {
    return {{"hp", fighter.HP()},
            {"maxHp", fighter.MaxHP()},
            {"ki", fighter.KI()},
            {"maxKi", fighter.MaxKI()},
            {"state", NameOf(fighter.stateID())},
            {"x", fighter.Position().x},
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
    return name == "fighting" && CurrentBattle() && CurrentBattle()->isFighting;
});

}  // namespace

const InGameManager* CurrentBattle() {
    return InGameManager::IsInstanceValid() && InGameManager::I().Player() ? &InGameManager::I() : nullptr;
}

}  // namespace gm::playtest
