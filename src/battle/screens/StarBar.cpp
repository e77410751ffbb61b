/*
 * Flies a win's new stars into the bar one by one and trades a full bar for a chest of cards.
 * Gather comes first: it copies the stored count to shown_ and stores the sum. FlyStar then raises
 * only shown_, and RevealCards takes a full bar off both. With 14 stored and three new stars, the
 * store holds 17 while the bar reads 14/15; the first star fills it, its chest leaves 2 stored and
 * 0 shown, and the other two stars bring shown_ to 2.
 */
#include "battle/screens/StarBar.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/player/CampaignProgress.h"
#include "core/player/PaidAction.h"
#include "core/player/StoredInt.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/RewardParams.h"

namespace gm {
namespace {

// In seconds. A star's flight takes two beats, 1 s; a chest moves for three, 1.5 s, before its lid
// opens.
constexpr float Beat = 0.5f;

// The chest of a full bar.
class FxClaimStarReward : public Component {
public:
    // Ends when the lid has flown open.
    Routine OnShowAnim() {
        Animator& anim = *node->Get<Animator>();
        AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CHEST);
        anim.Play("OPEN");
        while (anim.IsPlaying("OPEN")) co_await NextFrame{};
    }
};

GM_COMPONENT(FxClaimStarReward);

}  // namespace

void StarBar::Describe(Fields& f) {
    f("imgProgressStarReward", imgProgressStarReward);
    f("txtProgressStarReward", txtProgressStarReward);
    f("tfObjReward", tfObjReward);
    f("objx2Button", objx2Button);
    f("tfEffects", tfEffects);
    f("objFxUpStarReward", objFxUpStarReward);
    f("objFxClaimStarReward", objFxClaimStarReward);
}

MenuSoundIndex StarBar::SoundOf(int star) {
    // A star outside 0 to 2 makes at() throw, so one bar can take three flights at most.
    return std::array{MenuSoundIndex::STAR_0, MenuSoundIndex::STAR_1, MenuSoundIndex::STAR_2}.at(star);
}

void StarBar::Gather(int newStars) {
    shown_ = CampaignProgress::StarReward();
    CampaignProgress::SetStarReward(Saturated(int64_t{shown_} + newStars));
    ShowStarReward();
}

void StarBar::ShowStarReward() {
    // An owed chest can put shown_ above 15: a count of 17 is drawn as 15/15.
    const int starsReward = std::min(shown_, starRequiteKey);
    imgProgressStarReward->fillAmount = static_cast<float>(starsReward) / starRequiteKey;
    txtProgressStarReward->SetText(fmt::format("{}/{}", starsReward, starRequiteKey));
}

Node* StarBar::Spawn(const Template& effect, Vec2 at) const {
    Node* instance = effect.Instantiate(tfEffects.Get());
    instance->SetWorldPosition(at);
    instance->scale = {0, 0};
    return instance;
}

Routine StarBar::FlyStar(Vec2 from) {
    const Ref<Node> star = Spawn(objFxUpStarReward, from);
    Tween::Scale(this, star, {2, 2}, Beat).With(Ease::OutBack);
    co_await Seconds{Beat};
    Tween::Scale(this, star, {0.3f, 0.3f}, Beat).With(Ease::InBack);
    Tween::MoveWorld(this, star, txtProgressStarReward->node->WorldPosition(), Beat).With(Ease::InBack);
    co_await Seconds{Beat};
    star->Destroy();
    // Counts landings, not star positions: if only the third star is new, it lands with the first
    // chime.
    AudioManager::I().PlaySound(SoundOf(countStar++));
    ++shown_;
    ShowStarReward();
    node->Get<Animator>()->Play("StarArrived");
}

Routine StarBar::OpenChestIfFull(std::function<bool()> isLeft) {
    if (shown_ < starRequiteKey) co_return;
    const Ref<Node> chest = Spawn(objFxClaimStarReward, tfObjReward->WorldPosition());
    Tween::Scale(this, chest, {2, 2}, Beat).With(Ease::OutBack);
    Tween::MoveWorld(this, chest, txtProgressStarReward->node->WorldPosition(), 2 * Beat).With(Ease::OutBack);
    co_await Seconds{2 * Beat};
    Tween::Scale(this, chest, {3, 3}, Beat).With(Ease::OutBack);
    Tween::MoveWorld(this, chest, objx2Button->WorldPosition(), Beat).With(Ease::OutBack);
    co_await Seconds{Beat};
    Routine opening = chest->Get<FxClaimStarReward>()->OnShowAnim();
    co_await opening;
    // Asked before RevealCards, where the stars are spent, so leaving here changes neither count.
    if (isLeft()) {
        chest->Destroy();
        co_return;
    }
    Routine reveal = RevealCards();
    co_await reveal;
    chest->Destroy();
    ShowStarReward();
}

// The cards are the player's from here on, even after a quit, so the stars are spent in the same commit.
Routine StarBar::RevealCards() {
    shown_ -= starRequiteKey;
    // Declared outside the block, so that the commit ends before the wait for the cards to be
    // closed.
    Ref<BaseDialog> dialog;
    {
        const PaidAction paid;
        RewardParams cards;
        cards.OnGetEpicData2();
        // Starts from the store and not from shown_, which lacks the stars yet to fly: 17 stored
        // with 15 shown leaves 2.
        CampaignProgress::SetStarReward(std::max(CampaignProgress::StarReward() - starRequiteKey, 0));
        dialog = DialogManager::Show(DialogIndex::PopupShowReward, cards);
    }
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    while (dialog && dialog->isShow) co_await NextFrame{};
}

GM_COMPONENT(StarBar);

}  // namespace gm
