/*
 * Runs the merging and splitting of stones for gems, with one Recipe for each direction and one
 * set of methods for both. A tap on a card arrives through OnSelected and fills the current
 * recipe's cards, and the input cards then hold the choice: Trade reads the level back from the
 * first of them. Trade checks the choice, takes the price and hands the result to a claim dialog,
 * whose closing either offers the same level again or empties the recipe.
 */
#include "campaign/heroes/MergeSplitStone.h"

#include <fmt/core.h>

#include "campaign/heroes/Refusals.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/ClaimParams.h"

namespace gm {
namespace {

constexpr int TopStoneLevel = 6, GemsPerLevel = 10;

}  // namespace

// The members of both recipes are bound under flat keys of their own, so a key here need not match
// the member's name.
void MergeSplitStone::Describe(Fields& f) {
    f("itemStones", itemStones);
    f("groupObjects", groupObjects);
    f("baseGem", baseGem);
    f("mergeItems", merge_.inputs);
    f("mergeItemTarget", merge_.results);
    f("txtGemMerge", merge_.txtGem);
    f("skeletonMerge", merge_.skeleton);
    f("splitItem", split_.inputs);
    f("splitItemsTarget", split_.results);
    f("txtGemSplit", split_.txtGem);
    f("skeletonSplit", split_.skeleton);
    f.Handler("OnMerge", this, &MergeSplitStone::OnMerge);
    f.Handler("OnSplit", this, &MergeSplitStone::OnSplit);
}

void MergeSplitStone::Enabled() {
    // Refreshing comes first because changes made while the panel was disabled were not heard.
    OnRefreshStone();
    DataManager::I().OnItemChange.Add(this, &MergeSplitStone::OnRefreshStone);
    OnSelected.Add(this, &MergeSplitStone::OnSelectStone);
}

void MergeSplitStone::Disabled() {
    DataManager::I().OnItemChange.Remove(this);
    OnSelected.Remove(this);
}

void MergeSplitStone::OnShow(bool merge) {
    SetActive(true);
    isMerge = merge;
    groupObjects.at(0)->SetActive(merge);
    groupObjects.at(1)->SetActive(!merge);
    for (const Ref<ItemStone> card : itemStones) card->OnSelectedCard(false);
    Clear(merge_);
    Clear(split_);
}

// With the default base of 30, a stone of level 2 costs 30 + 10 * 2 = 50 gems. The level is that
// of the stone put in, not of the result.
int MergeSplitStone::GemPrice(int level) const { return baseGem + GemsPerLevel * level; }

void MergeSplitStone::OnRefreshStone() {
    for (const Ref<ItemStone> card : itemStones) card->OnShow();
}

void MergeSplitStone::OnSelectStone(int level) {
    if (level == ItemStone::Empty) return;
    for (const Ref<ItemStone> card : itemStones) card->OnSelectedCard(card->ID == level);
    const Recipe& recipe = Current();
    const int resultLevel = level + recipe.step;
    // Merging level 6 would give 7 and splitting level 0 would give -1. Clearing the recipe here
    // also keeps such a level out of Trade, which doesn't check the range itself.
    if (resultLevel < 0 || resultLevel > TopStoneLevel) {
        Clear(recipe);
        return ShowRefusal(recipe.limitMessage);
    }
    recipe.skeleton->Play("update");
    recipe.txtGem->SetNumber(GemPrice(level));
    const int held = DataManager::I().GetStone(level);
    // Each input card stands for one stone: with one held and two needed, the cards show 1 and 0.
    // Both still carry the level, so Trade can tell a shortage from no choice at all.
    for (int i = 0; i < std::ssize(recipe.inputs); ++i) recipe.inputs[i]->OnShow(level, held > i ? 1 : 0);
    for (const Ref<ItemStone> card : recipe.results) card->OnShow(resultLevel, 1);
}

void MergeSplitStone::Clear(const Recipe& recipe) const {
    for (const Ref<ItemStone> card : recipe.inputs) card->OnReset();
    for (const Ref<ItemStone> card : recipe.results) card->OnReset();
    recipe.txtGem->SetText("-");
    recipe.skeleton->Play("off");
}

bool MergeSplitStone::HasStonesFor(const Recipe& recipe, int level) {
    return DataManager::I().GetStone(level) >= std::ssize(recipe.inputs);
}

std::string_view MergeSplitStone::Obstacle(const Recipe& recipe, int level) const {
    // This comes first, since Empty is no level to count stones or work out a price for.
    if (level == ItemStone::Empty) return "Other.ChooseSoul";
    if (!HasStonesFor(recipe, level)) return "Other.NotEnoughSoul";
    if (!CanAfford(CurrencyType::GEM, GemPrice(level))) return "Other.NotEnoughGem";
    return {};
}

void MergeSplitStone::Trade(const Recipe& recipe) {
    const PaidAction paid;
    const int level = recipe.inputs.front()->ID, resultLevel = level + recipe.step;
    if (const std::string_view obstacle = Obstacle(recipe, level); !obstacle.empty()) {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        return ShowRefusal(obstacle);
    }

    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    const auto locationOf = [&](int stoneLevel) { return fmt::format("{}{}", recipe.location, stoneLevel); };
    DataManager::I().SpendDiamond(GemPrice(level), locationOf(level));
    DataManager::I().SpendStone(level, static_cast<int>(recipe.inputs.size()), locationOf(level));
    const StoneDialogParams reward(static_cast<int>(recipe.results.size()), resultLevel, locationOf(resultLevel));
    BaseDialog* claim = DialogManager::Show(DialogIndex::BuyKrellDialog, reward);
    if (!claim) return;
    // Both the count and the mode are read at closing time. Merging two of four stones leaves two,
    // so the level is offered again; merging two of three leaves one, and the recipe is cleared.
    claim->onClose.AddOnce(this,
                           [this, level] { HasStonesFor(Current(), level) ? OnSelectStone(level) : Clear(Current()); });
}

GM_COMPONENT(MergeSplitStone);

}  // namespace gm
