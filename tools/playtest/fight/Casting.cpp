// Setting a fight up so that one skill can be looked at.
#include "battle/fighters/InGameManager.h"
#include "core/tables/ConfigDataManager.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"
#include "playtest/fight/Fight.h"
#include "shell/GameManager.h"

namespace gm::playtest {
namespace {

constexpr float StageHeight = 60;
// With melee range everywhere and every rate at zero, the opponent never finds a task.
constexpr float Everywhere = 10000;

// Fails the command unless a fight is running, so callers can use the result without a check.
const InGameManager& RunningBattle() {
    const InGameManager* battle = CurrentBattle();
    if (!battle || !battle->isFighting) Fail("no fight is running");
    return *battle;
}

void Ready(BaseCharacter& fighter, float x) {
    // Going idle first ends whatever the fighter was doing before it is moved and refilled.
    fighter.ChangeState(*fighter.idleState);
    fighter.node->position = {x, StageHeight};
    fighter.SetHP(fighter.MaxHP());
    fighter.SetKI(fighter.MaxKI());
}

void Stage(Arguments& arguments, Json&) {
    const float distance = arguments.Number("a distance");
    // This overwrites the record in the shared table, and nothing here puts it back, so the change
    // outlasts the command.
    ConfigDataManager::configAI->records.at(GameManager::I().GetEnemyAILevel()) = {.melee_range = Everywhere};
    // The two stand evenly about x = 0: a distance of 80 puts the player at -40 and the opponent
    // at 40.
    Ready(*RunningBattle().Player(), -distance / 2);
    Ready(*RunningBattle().NPC(), distance / 2);
    Game::I().Step();
}

void Cast(Arguments& arguments, Json&) {
    BaseCharacter* fighter = RunningBattle().Player();
    if (arguments.Choice({"player", "opponent"}) == 1) fighter = RunningBattle().NPC();
    // The order must match the words below, since Choice gives the position of the word: "ultra"
    // is 2 and picks ultraMoveState.
    const std::array states{&fighter->normalMoveState, &fighter->ultimateMoveState, &fighter->ultraMoveState,
                            &fighter->counterState};
    fighter->ChangeState(**states.at(arguments.Choice({"blast", "ultimate", "ultra", "counter"})));
}

const Command stage("stage", Stage);
const Command cast("cast", Cast);

}  // namespace
}  // namespace gm::playtest
