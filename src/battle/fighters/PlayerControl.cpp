/*
 * Steers the hero by the player's commands. Each frame refreshes the button locks, reads the input
 * and then runs the current state; the locks must come first because InputManager drops commands
 * by them. Changes of state are passed on to the opponent's AI. The first knock-out opens the
 * revive offer, and a later one loses the battle.
 */
#include "battle/fighters/PlayerControl.h"

#include "battle/fighters/InGameManager.h"
#include "battle/fighters/InputNote.h"
#include "battle/screens/Hub.h"
#include "battle/screens/InGameGUI.h"
#include "core/heroes/CharacterInfo.h"
#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "shell/screens/ViewManager.h"

namespace gm {
namespace {

constexpr float BoostedHP = 1.5f, StartingKiShare = 0.5f;
constexpr int BoostedCarriedHP = 2;

}  // namespace

const HeroDataRecord& PlayerControl::Hero() { return ConfigDataManager::Hero(MatchState::player()); }

bool PlayerControl::KnowsUltra() { return Hero().getLevel() >= UltraLevel; }

// A rank beyond the table gives the default color; a negative one becomes a huge index and does
// the same.
Color PlayerControl::RankColor() {
    const std::vector<Color>& colors = MatchState::Current().color_Rank;
    const size_t rank = static_cast<size_t>(Hero().getRank());
    return rank < colors.size() ? colors[rank] : Color{};
}

void PlayerControl::Describe(Fields& f) {
    BaseCharacter::Describe(f);
    f("isPause", _isPause);
}

void PlayerControl::InitFighter(std::vector<CharacterInfo> lvPowerInfo) {
    // Set before anything else, because the maximum HP and the move speed are worked out from
    // Level.
    Level = Hero().getLevel();
    MakeFighter(std::move(lvPowerInfo), "Player_", *InGameGUI::I().p1Hub);
    MakeFSM();
    LoadLevelPower();
    inputCtr.unlockUltra = KnowsUltra();
}

// The boosters are spent on this one fighter.
void PlayerControl::LoadLevelPower() {
    MatchState& match = MatchState::Current();
    ChangeAnimationController(Hero().getSkin());
    LoadPowerLevel();
    SetKI(match.BoostKi ? MaxKI() : MaxKI() * StartingKiShare);
    if (match.BoostHp) maxHP = static_cast<int>(maxHP * BoostedHP);
    // In a survival chain the hero keeps the HP left from before; zero means there is none to
    // carry, and the hero starts full. With a maximum of 1000, 300 carried and the HP booster,
    // maxHP becomes 1500 and the hero starts at 600.
    const bool carriesHP = match.gameMode == GameMode::SURVIVAL && match.currentHP > 0;
    SetHP(carriesHP ? match.currentHP * (match.BoostHp ? BoostedCarriedHP : 1) : maxHP);

    match.BoostKi = match.BoostHp = false;
    match.StoreBoosters();
    match.playerLevel = Level;
    match.playerMaxHP = maxHP;
}

void PlayerControl::Update() {
    if (_isPause || !currentState || InGameManager::I().IsFrozen()) return;
    UpdateInputNote();
    inputCtr.UpdateInput();
    RunCurrentState();
}

void PlayerControl::UpdateInputNote() {
    InputNote& note = InputNote::I();
    note.lockUltra.SetEnable(!ultraMoveState->CanEnterState() || !inputCtr.unlockUltra);
    note.lockKi.SetEnable(!normalMoveState->CanEnterState());
    note.lockZobri.SetEnable(!ultimateMoveState->CanEnterState());
    note.lockFlash.SetEnable(!dashState->CanEnterState());
}

void PlayerControl::ChangeState(BasicState& nextState) {
    // A dead hero stays in the present state, and the opponent hears of no change.
    if (isDead()) return;
    BaseCharacter::ChangeState(nextState);
    _oppenent->AlertAI(nextState.ID());
}

void PlayerControl::OnGetHit(const HitData& hit, Vec2 position) {
    BaseCharacter::OnGetHit(hit, position);
    if (hit.hitDirection != HitDirection::None) InputManager::Vibrate();
}

Vec2 PlayerControl::MoveSpeed() const {
    return {currentPowerData().getMoveSpeed_X(Level), currentPowerData().getMoveSpeed_Y(Level)};
}

int PlayerControl::MaxHPAt(const CharacterInfo& level) const { return level.getMaxHP(Level); }

float PlayerControl::MaxKIAt(const CharacterInfo& level) const { return level.getMaxKI(); }

// The first fight cannot be lost.
std::optional<float> PlayerControl::DamageOf(const HitData& hit, float share) const {
    // The HP is tested before the blow: with a maximum of 1000, a hit at 500 still counts, and one
    // at 499 yields no damage.
    if (TutorialState::isTutorial && HP() < MaxHP() / 2) return std::nullopt;
    return share * hit.getDamage_NPC();
}

// Whether the revive offer opens or the fight is lost, the controls are done with.
void PlayerControl::OnDead() {
    InGameManager& battle = InGameManager::I();
    battle.EndFightingPhase();
    if (battle.RebornCounter < InGameManager::sMaxReborn) {
        // Counted when the offer opens, whether or not it is taken. With sMaxReborn at 1, the
        // first death finds 0 and opens it, and the second finds 1 and loses the fight.
        ++battle.RebornCounter;
        ViewManager::I().ShowRevive();
    } else {
        battle.BattleEnd(false);
        InGameGUI::I().ActEndFight(false);
        _oppenent->OnWin();
    }
    BaseCharacter::OnDead();
}

GM_COMPONENT(PlayerControl);

}  // namespace gm
