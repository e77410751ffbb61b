#include <algorithm>
#include <functional>
#include <vector>

#include "core/player/DataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Decoration.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/rewards/Fx_ClampItem.h"
#include "shell/rewards/OwedReward.h"

// The part of the dialog manager that flies coins and gems to the top bar.
namespace gm {
namespace {

constexpr int Scatter = 50;
constexpr float FlightSeconds = 1, SecondsApart = 0.05f;

struct FlyIn {
    Template icon;
    std::function<void(int share)> book;
    Vec2 from, to;
    Callback oneDone, allDone;
    int iconsLeft = 0;
};

// A listener that fails must not keep the other icons from landing.
void Tell(const Callback& listener) {
    try {
        if (listener) listener();
    } catch (const std::exception& error) {
        Log::Warning("a fly-in listener failed: {}", error.what());
    }
}

void LaunchIcon(const std::shared_ptr<FlyIn>& flyIn, int share, float delay, Node& layer) {
    const OwedReward owed([flyIn, share] { flyIn->book(share); });
    const auto land = [flyIn, owed] {
        owed.Pay();
        AudioManager::I().PlaySound(MenuSoundIndex::COIN);
        Tell(flyIn->oneDone);
        if (--flyIn->iconsLeft == 0) Tell(flyIn->allDone);
    };
    auto* icon = World::IsQuitting() ? nullptr : flyIn->icon.Instantiate<Fx_ClampItem>(&layer);
    if (!icon) return owed.Pay();
    const Vec2 offset{decoration.Range(-Scatter, Scatter), decoration.Range(-Scatter, Scatter)};
    icon->OnRun(flyIn->from + offset, flyIn->to, FlightSeconds, delay, land, 1);
}

// An icon for each share of the payment.
void Launch(FlyIn plan, int value, Node& layer) {
    const std::vector<int> shares = SharesOf(value);
    plan.iconsLeft = static_cast<int>(shares.size());
    const auto flyIn = std::make_shared<FlyIn>(std::move(plan));
    for (size_t i = 0; i < shares.size(); ++i)
        LaunchIcon(flyIn, shares[i], SecondsApart * static_cast<float>(i), layer);
}

}  // namespace

// The value is stored before anything flies, so that a game killed in mid-flight keeps it, and logged share by share
// as the icons will hand it over; the top bar holds it back until they land. Nothing, or less than nothing, is no
// payment: it neither flies nor touches the balance.
void DialogManager::OnClaimCoin(int value, const std::string& location, Vec2 from, Vec2 to, Callback oneDone,
                                Callback allDone) {
    if (value <= 0) return;
    BookCoin(value, location);
    const auto show = [](int share) { ReleaseHeld(share, 0); };
    Launch({fxClaimCoin, show, from, to, std::move(oneDone), std::move(allDone)}, value, *node);
}

void DialogManager::OnClaimDiamond(int value, const std::string& location, Vec2 from, Vec2 to, Callback oneDone,
                                   Callback allDone) {
    if (value <= 0) return;
    BookDiamond(value, location);
    const auto show = [](int share) { ReleaseHeld(0, share); };
    Launch({fxClaimDiamond, show, from, to, std::move(oneDone), std::move(allDone)}, value, *node);
}

void DialogManager::BookCoin(int value, const std::string& location) {
    if (value <= 0) return;
    coinsToShow += value;
    DataManager::I().AddKrellInShares(value, location);
}

void DialogManager::BookDiamond(int value, const std::string& location) {
    if (value <= 0) return;
    gemsToShow += value;
    DataManager::I().AddDiamondInShares(value, location);
}

void DialogManager::ShowBookedCoin(int value, Vec2 from, Vec2 to) {
    Launch({fxClaimCoin, [](int share) { ReleaseHeld(share, 0); }, from, to, {}, {}}, value, *node);
}

void DialogManager::ShowBookedDiamond(int value, Vec2 from, Vec2 to) {
    Launch({fxClaimDiamond, [](int share) { ReleaseHeld(0, share); }, from, to, {}, {}}, value, *node);
}

// What is still held when the game quits goes with the manager: the stored balance has it already.
void DialogManager::ReleaseHeld(int coins, int gems) {
    DialogManager* dialogs = Existing();
    if (!dialogs) return;
    dialogs->coinsToShow = std::max(dialogs->coinsToShow - coins, 0);
    dialogs->gemsToShow = std::max(dialogs->gemsToShow - gems, 0);
    if (DataManager* data = DataManager::Existing()) data->OnItemChange();
}

}  // namespace gm
