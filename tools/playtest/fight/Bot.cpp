/*
 * Plays the hero of a running fight through the controls alone. While the bot is switched on, a
 * frame hook calls Play, which asks Fight for one set of thumbs and passes it to Apply. Fight puts
 * a lesson first, then the hero's own state, and otherwise leaves the choice to Answer, which goes
 * by what the opponent was doing some frames ago, and to Press, which looks for an opening. Apply
 * sets both axes and its whole list of buttons each time, so whatever the new answer leaves out is
 * let go.
 */
#include "playtest/fight/Bot.h"

#include <optional>

#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/InGameManager.h"
#include "battle/fighters/InputNote.h"
#include "engine/input/Controls.h"
#include "playtest/Registry.h"
#include "playtest/fight/Fight.h"
#include "playtest/fight/Lessons.h"

namespace gm::playtest {
namespace {

using namespace BattleControl;
using enum StateID;

constexpr float ComboRange = 50, ThreatRange = 70, DashRange = 110;
constexpr float LeadSeconds = 0.15f;
// KI beyond this is not needed for the ultimate.
constexpr float SpareKi = 75;

float Distance(const PlayerControl& hero) { return glm::distance(hero.Position(), hero._oppenent->Position()); }

// The button of the best great move that is ready, if any.
std::string_view ReadyGreatMove() {
    // A move is ready when neither its lock nor its cooldown is on. Ultra is looked at first and
    // so wins when both are ready.
    const InputNote& note = InputNote::I();
    if (!note.lockUltra.Enable() && !note.coolDownUltra.Enable()) return Ultra;
    return !note.lockZobri.Enable() && !note.coolDownZobri.Enable() ? Zobri : "";
}

Thumbs Approach(const PlayerControl& hero) { return {.pad = hero.GetOpDirection()}; }

// Charge is held from the start, but the button is tapped only once the hero has really entered
// the charge; before that it would count as an ordinary press.
Thumbs FromCharge(const PlayerControl& hero, std::string_view button) {
    return {.held = Charge, .tapped = hero.stateID() == ChargeEnergyStateID ? button : ""};
}

// In the charge, the attack button would start a strong attack instead.
Thumbs Combo(const PlayerControl& hero) { return {.tapped = hero.stateID() == ChargeEnergyStateID ? "" : Attack}; }

std::optional<Bot> bot;

void Switch(Arguments& arguments, Json&) {
    // Switching on builds a new Bot even if one was playing, so its memory and tap timing start
    // afresh.
    bot = arguments.Choice({"off", "on"}) == 1 ? std::optional(Bot()) : std::nullopt;
    // Once the bot is gone the hook sets no more controls, so a button it was holding would
    // otherwise stay down.
    Bot::LetGo();
}

const Command command("bot", Switch, Command::When::Always);
const FrameHook hook([] {
    if (bot) bot->Play();
});

}  // namespace

void Bot::Play() {
    const InGameManager* battle = CurrentBattle();
    const bool isOn = battle && battle->isFighting && !battle->NPC()->isDead();
    ++frame_;
    // Outside a running fight, or once the opponent is dead, empty thumbs are applied, which
    // releases everything.
    const Thumbs thumbs = isOn ? Fight(*battle->Player()) : Thumbs{};
    // A tap is down for one frame and then up for at least seven: after one in frame 8, the next
    // can come in frame 16.
    const bool taps = !thumbs.tapped.empty() && frame_ - lastTap_ >= FramesPerTap;
    if (taps) lastTap_ = frame_;
    Apply(thumbs, taps);
}

void Bot::Apply(const Thumbs& thumbs, bool isTapDown) {
    Controls::SetAxis(Horizontal, thumbs.pad.x);
    Controls::SetAxis(Vertical, thumbs.pad.y);
    for (const std::string_view button : {Attack, Ki, Zobri, Ultra, Teleport, Block, Charge, ScreenTab})
        Controls::SetButton(button, button == thumbs.held || (isTapDown && button == thumbs.tapped));
}

Thumbs Bot::Fight(const PlayerControl& hero) {
    if (const auto lesson = FollowLesson(hero)) return *lesson;
    // The array is a ring. The slot for this frame gives up the state stored 12 frames ago and
    // takes the present one: frame 25 uses slot 1, last filled in frame 13. Frames spent on a
    // lesson store nothing, so what is read after one can be older.
    const StateID seen = std::exchange(memory_[frame_ % ReactionFrames], hero._oppenent->stateID());
    switch (hero.stateID()) {
        case UltimateMoveStateID:
        case UlTraMoveStateID: return {.tapped = ScreenTab};
        // A combo is broken off once the opponent is seen to block.
        case AtkComboStateID: return {.tapped = seen == BlockStateID ? "" : Attack};
        case HitNormalStateID:
        case HitHardStateID: return {.held = Block};
        default: return Answer(hero, seen);
    }
}

Thumbs Bot::Answer(const PlayerControl& hero, StateID seen) const {
    const float distance = Distance(hero);
    switch (seen) {
        case UltimateMoveStateID:
        case UlTraMoveStateID:
        case NormalMoveStateID: return {.held = Block};
        case AtkComboStateID: return distance < ThreatRange ? Thumbs{.held = Block} : Press(hero);
        case SuperMoveStateID: return Combo(hero);
        case BlockStateID:
        // A guard is met with an attack out of the charge when the opponent is nearer than
        // DashRange; from further off the hero closes in first.
        case CounterStateID: return distance < DashRange ? FromCharge(hero, Attack) : Approach(hero);
        default: return Press(hero);
    }
}

Thumbs Bot::Press(const PlayerControl& hero) const {
    const BaseCharacter& opponent = *hero._oppenent;
    // Unlike Answer, this goes by the opponent's present state, not the remembered one.
    const bool isFlying = opponent.stateID() == HitHardStateID;
    const bool isOpen = isFlying || opponent.stateID() == ChargeEnergyStateID;
    // An opponent who comes flying in will be within reach by the time the first blow strikes.
    const float closing = opponent.stateID() == MoveStateID ? glm::length(opponent.moveHandler->velocity) : 0;
    // An opponent closing at 200 units a second adds 200 * 0.15 = 30 to the range, so the combo
    // starts from under 80 units instead of 50.
    if (!isFlying && Distance(hero) < ComboRange + closing * LeadSeconds) return Combo(hero);
    if (isOpen && !ReadyGreatMove().empty()) return {.tapped = ReadyGreatMove()};
    // The checks run from the strongest use of an opening to the weakest: a great move, then spare
    // KI, then charging up from a distance. With none of them possible, the hero walks closer.
    if (hero.KI() > SpareKi && isOpen) return {.tapped = isFlying ? Teleport : Ki};
    if (hero.KI() < hero.MaxKI() && Distance(hero) > DashRange && isOpen) return {.held = Charge};
    return Approach(hero);
}

}  // namespace gm::playtest
