/*
 * Runs the lessons of the first fight as a chain of routines, each waiting frame by frame for the
 * player's command. A lesson opens the gate of one control, watches the hero's input or state, and
 * shuts the gate again before the next begins. The opponent is kept in training throughout, apart
 * from a spell in the guard lesson, until BeginRealFight opens the gates together and starts the
 * fight proper.
 */
#include "battle/screens/TutorialScene.h"

#include "battle/fighters/InGameManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "engine/data/Fields.h"
#include "engine/services/Platform.h"
#include "engine/storage/Preferences.h"

namespace gm {
namespace {

// The guided overlays and the walk through the campaign, which follow this fight.
constexpr const char* GuidesToCome[] = {"DailyGift",     "SelectModeView", "SelectLevelView",
                                        "StoryModeView", "BoosterDialog",  "SelectMapView",
                                        "Epickey",       "MenuView",       "tutorial_campaign"};

constexpr int AttacksToLearn = 3;
constexpr float KiAfterBlast = 50;
constexpr float ChargeSeconds = 1, GreatMoveSeconds = 2;

// These look the fighters up at each call and dereference them unchecked, so they may be used only
// once the fight has its fighters; StartTutorial waits for isFighting first.
PlayerControl& Player() { return *InGameManager::I().Player(); }
NpcControl& Opponent() { return *InGameManager::I().NPC(); }
InputManager& Commands() { return Player().inputCtr; }

}  // namespace

// A gate may have no highlight, hence the null checks before fxObj is used.
void TutObj::Describe(Fields& f) { f.Optional("fxObj", fxObj); }

void TutorialScene::Describe(Fields& f) {
    f("objMoveJoystic", objMoveJoystic);
    f("objCharge", objCharge);
    f("objATK", objATK);
    f("objKi", objKi);
    f("objZobri", objZobri);
    f("objTeleport", objTeleport);
    f("objBlock", objBlock);
    f("objUltra", objUltra);
    f("objLock", objLock);
    f("objAlert", objAlert);
    f("objTargetNPC", objTargetNPC);
    f("targetMoveDistance", targetMoveDistance);
    f("tfATK", tfATK);
    f("tfKI", tfKI);
    f("tfUltra", tfUltra);
    f("tfZobri", tfZobri);
    f("tfTele", tfTele);
    f("tfBlock", tfBlock);
    f("tfCharge", tfCharge);
}

void TutorialScene::Created() {
    objAlert->SetActive(false);
    // Set before the routine starts. The two flags part later: isTutorialUI falls when the real
    // fight begins, while isTutorial lasts until the scene is disabled, as the win popup still
    // reads it.
    isTutorial = isTutorialUI = true;
    Start(StartTutorial());
    for (const char* guide : GuidesToCome) StoredInt{guide}.Set(1);
    Platform::I().Prefs().Flush();
}

void TutorialScene::Disabled() {
    // Existing may give null; the flags below are cleared either way.
    if (auto* analytics = AnalyticsManager::Existing()) analytics->tutorial_complete();
    isTutorial = isTutorialUI = false;
}

void TutorialScene::UnlockUIObj(TutObj& gate) {
    gate.active = true;
    if (gate.fxObj) gate.fxObj->SetActive(true);
}

void TutorialScene::LockUIObj(TutObj& gate) {
    gate.active = false;
    objAlert->SetActive(false);
    if (gate.fxObj) gate.fxObj->SetActive(false);
}

void TutorialScene::UnlockAll() {
    for (TutObj* gate : {&objMoveJoystic, &objCharge, &objATK, &objKi, &objZobri, &objTeleport, &objBlock, &objUltra})
        gate->active = true;
}

// The button keeps its full size after its lesson, as LockUIObj shuts only the gate and the
// highlight. Moving has no such button and calls UnlockUIObj directly.
void TutorialScene::BeginLesson(TutObj& gate, Node& button) {
    button.scale = {1, 1};
    UnlockUIObj(gate);
}

Routine TutorialScene::StartTutorial() {
    do co_await NextFrame{};
    while (!InGameManager::I().isFighting);
    AnalyticsManager::instance().tutorial_begin();
    Opponent().SetTraining(true);
    // The array sets the order of the lessons. It relies on a Routine not running until it is
    // awaited, or several gates would open at once.
    Routine lessons[] = {TeachMoving(), TeachAttack(),         TeachGuard(),         TeachBlast(),    TeachTeleport(),
                         TeachCharge(), TeachGreatMove(false), TeachGreatMove(true), BeginRealFight()};
    for (Routine& lesson : lessons) co_await lesson;
}

Routine TutorialScene::TeachMoving() {
    UnlockUIObj(objMoveJoystic);
    // The marker is placed once, but the distance below is measured to the opponent itself.
    // Movement is awaited first, so a hero who starts close enough must still use the stick.
    objTargetNPC->SetWorldPosition(Opponent().Position());
    objTargetNPC->SetActive(true);
    while (!Commands().IsMoving()) co_await NextFrame{};
    while (glm::distance(Player().Position(), Opponent().Position()) > targetMoveDistance) co_await NextFrame{};
    // Clears the last direction, which could otherwise stay in the commands after the gate shuts.
    Commands().moveX = Commands().moveY = 0;
    objTargetNPC->SetActive(false);
    LockUIObj(objMoveJoystic);
}

Routine TutorialScene::TeachAttack() {
    BeginLesson(objATK, *tfATK);
    // The command is read after each frame's wait, so a frame without an attack adds nothing, and
    // the third frame with one ends the lesson.
    for (int attacks = 0; attacks < AttacksToLearn; attacks += Commands().attack) co_await NextFrame{};
    LockUIObj(objATK);
}

// The opponent is let loose until it leaves its idle state for a move of its own choosing. One still reeling from the
// attack lesson has not chosen anything yet.
Routine TutorialScene::TeachGuard() {
    using enum StateID;
    BeginLesson(objBlock, *tfBlock);
    while (Player().stateID() != BlockStateID) co_await NextFrame{};
    Opponent().SetTraining(false);
    while (Opponent().stateID() != IdleStateID) co_await NextFrame{};
    while (Opponent().stateID() == IdleStateID) co_await NextFrame{};
    // Training resumes while the opponent's move is under way, but the gate stays open until it is
    // idle again, so the player can go on guarding.
    Opponent().SetTraining(true);
    while (Opponent().stateID() != IdleStateID) co_await NextFrame{};
    LockUIObj(objBlock);
}

// The command alone does not end this lesson: the gate stays open until the hero's KI is at least
// 50. A hero who already has that much passes at once.
Routine TutorialScene::TeachBlast() {
    BeginLesson(objKi, *tfKI);
    while (!Commands().ki) co_await NextFrame{};
    while (Player().KI() < KiAfterBlast) co_await NextFrame{};
    LockUIObj(objKi);
}

Routine TutorialScene::TeachTeleport() {
    BeginLesson(objTeleport, *tfTele);
    while (!Commands().teleport) co_await NextFrame{};
    LockUIObj(objTeleport);
}

Routine TutorialScene::TeachCharge() {
    BeginLesson(objCharge, *tfCharge);
    while (!Commands().charge) co_await NextFrame{};
    // The gate stays open for this second so that the charge can build KI, which the next two
    // lessons spend.
    co_await Seconds{ChargeSeconds};
    LockUIObj(objCharge);
}

// The press ends the lesson; the charge before it has given the hero the KI for both moves.
Routine TutorialScene::TeachGreatMove(bool ultra) {
    TutObj& gate = ultra ? objUltra : objZobri;
    BeginLesson(gate, ultra ? *tfUltra : *tfZobri);
    while (!(ultra ? Commands().ultra : Commands().zobri)) co_await NextFrame{};
    LockUIObj(gate);
    // Gives the move time to play out before the next lesson or the real fight begins.
    co_await Seconds{GreatMoveSeconds};
}

Routine TutorialScene::BeginRealFight() {
    UnlockAll();
    Opponent().SetTraining(false);
    objAlert->SetActive(true);
    Routine start = InGameManager::I().IEStartGame();
    co_await start;
    objAlert->SetActive(false);
    objLock->SetActive(false);
    isTutorialUI = false;
}

GM_COMPONENT(TutorialScene);

}  // namespace gm
