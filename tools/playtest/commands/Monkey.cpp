// `monkey`: a player with no plan.
#include "engine/base/Random.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "playtest/Game.h"
#include "playtest/Interface.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

// In a fight it mostly fights, or it would spend its time on the pause screen.
constexpr float FightingShare = 0.98f;
constexpr float LongestMenuPause = 0.6f, LongestFightPause = 0.15f;

// Changes shared state while it lives: held controls, tilt, the sandbox's answers and the refusal
// to quit. The destructor undoes this even when a step throws and the exception is handled further
// up. A copy would undo it a second time, so copying is ruled out.
class Monkey {
public:
    Monkey() { Game::I().refusesToQuit = true; }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey() {
        for (const std::string& control : held_) Controls::SetButton(control, false);
        Tilt({0, 0});
        sandbox_.ads.policy = adsBefore_;
        sandbox_.store.policy = storeBefore_;
        Game::I().refusesToQuit = false;
    }

    // Does one thing, and says how many seconds to do nothing after it.
    float Act() {
        std::vector<PointerTarget*> buttons, controls;
        for (PointerTarget* button : VisibleButtons())
            if (ObstacleTo(*button).empty())
                (dynamic_cast<ControlButton*>(button) ? controls : buttons).push_back(button);
        // Reachable controls are the sign of a fight. The list holds only targets that passed the
        // ControlButton cast above, which the static_cast below depends on.
        if (!controls.empty() && random_.Value() < FightingShare) {
            Fight(static_cast<ControlButton&>(AnyOf(controls)).Control());
            return random_.Range(0.f, LongestFightPause);
        }
        Browse(buttons);
        return random_.Range(0.f, LongestMenuPause);
    }

private:
    static void Tilt(Vec2 tilt) {
        Controls::SetAxis("Horizontal", tilt.x);
        Controls::SetAxis("Vertical", tilt.y);
    }

    PointerTarget& AnyOf(const std::vector<PointerTarget*>& buttons) {
        // The upper bound is exclusive, so the index stays in range, but the list must not be
        // empty.
        return *buttons[random_.Range(0, static_cast<int>(buttons.size()))];
    }

    Vec2 AnyPoint() { return ScreenRect().min + ScreenRect().Size() * Vec2{random_.Value(), random_.Value()}; }

    void Fight(const std::string& control) {
        // One time in four the tilt changes. Each axis becomes -1, 0 or 1, so diagonals and a
        // return to rest both occur.
        if (random_.Range(0, 4) == 0) Tilt(Vec2{random_.Range(-1, 2), random_.Range(-1, 2)});
        // Lets go of the newest control with a chance of three in four, and repeats until a draw
        // fails or none is held. What remains is held along with the next one, which gives
        // combinations.
        while (!held_.empty() && random_.Range(0, 4) > 0) {
            Controls::SetButton(held_.back(), false);
            held_.pop_back();
        }
        Controls::SetButton(held_.emplace_back(control), true);
        Game::I().Step();
    }

    void Browse(const std::vector<PointerTarget*>& buttons) {
        // Out of 100 rolls, 8 press back, 4 change the answers, 4 drag, 6 tap at random and 78 tap
        // a button. With no button in reach, those 78 become random taps too.
        const int roll = random_.Range(0, 100);
        if (roll < 8) return PressKey(Input::BackKey);
        if (roll < 12) return ChangeAnswers();
        const Vec2 point = AnyPoint();
        if (roll < 16) return Drag(point, AnyPoint());
        if (roll < 22 || buttons.empty()) return TapAt(point);
        Tap(AnyOf(buttons));
    }

    void ChangeAnswers() {
        using enum SandboxAds::Policy;
        // Reward is listed twice, so it comes up half the time and the other two a quarter each.
        constexpr SandboxAds::Policy AdAnswers[] = {Reward, Reward, Skip, NoAds};
        sandbox_.ads.policy = AdAnswers[random_.Range(0, int{std::ssize(AdAnswers)})];
        sandbox_.store.policy = random_.Range(0, 2) == 0 ? SandboxStore::Policy::Buy : SandboxStore::Policy::Cancel;
    }

    // A stream of its own, so that the game draws the numbers it would draw for a person.
    RandomStream random_{static_cast<uint64_t>(Game::I().options.seed) * 1'000'003 + Time::Frame()};
    // Must stay ahead of the two saved policies, which are initialised from it.
    Sandboxes& sandbox_ = Platform::I().Sandbox();
    SandboxAds::Policy adsBefore_ = sandbox_.ads.policy;
    SandboxStore::Policy storeBefore_ = sandbox_.store.policy;
    std::vector<std::string> held_;
};

void LetLoose(Arguments& arguments, Json&) {
    // The end is a frame number, because Act runs a varying number of frames itself and these
    // count towards the total.
    const int64_t end = Time::Frame() + Game::FramesIn(arguments.Seconds());
    Monkey monkey;
    while (Time::Frame() < end) {
        const int64_t pause = Game::FramesIn(monkey.Act());
        // The extra frame moves time on even after an action that ran none, such as changing the
        // answers; without it a zero pause would not advance the loop. With 3 frames left, a pause
        // of 10 is cut to 3. If a drag has already passed the end, the count is negative and
        // nothing runs.
        for (int64_t left = std::min(pause + 1, end - Time::Frame()); left > 0; --left) Game::I().Step();
    }
}

const Command command("monkey", LetLoose);

}  // namespace
}  // namespace gm::playtest
