/*
 * Builds and drives what the fighter choice screens share: the roster, the difficulty list, the
 * reward label and the stage choice. A screen first calls InitFighterList, then CheckUnlockData
 * with its answers to a tap, then MarkChosen for the current hero. The shown difficulty and the
 * stage counter are held here, while the stage and the hero for the fight go to GameManager and
 * the last hero goes to the save data.
 */
#include "campaign/modes/FighterChoice.h"

#include <algorithm>

#include "campaign/modes/CharacterItem.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/screens/UI2DManager.h"

namespace gm {
void FighterChoice::Describe(Fields& f) {
    View::Describe(f);
    f("fighterListContent", fighterListContent);
    f("fighterScroll", fighterScroll);
    f("characterItem", characterItem);
    f("btnSelectMode", btnSelectMode);
    f("txtMode", txtMode);
    f("objSelectMode", objSelectMode);
    f.Optional("objModeActive", objModeActive);
    f.Optional("txtReward", txtReward);
    f.Optional("txtTitleMode", txtTitleMode);
    f.Optional("btnShowIAP", btnShowIAP);
    f.Handler("OnChangeDifficult", this, &FighterChoice::OnChangeDifficult);
    f.Handler("OnSelectDifficult", this, &FighterChoice::OnSelectDifficult);
}

void FighterChoice::Created() {
    btnSelectMode->OnTap.Add(this, [this] { OnChangeDifficult(); });
}

void FighterChoice::PreWalkIn() { UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE); }

void FighterChoice::InitFighterList() {
    if (!fighterList.empty()) return;
    for (int hero = 0; hero < ConfigDataManager::HeroCount(); ++hero) {
        auto* slot = characterItem.Instantiate<CharacterItem>(fighterListContent.Get());
        slot->node->scale = {1, 1};
        fighterList.push_back(slot);
    }
}

void FighterChoice::CheckUnlockData(const Choose& choose, const Refuse& refuse) {
    for (int hero = 0; hero < std::ssize(fighterList); ++hero) {
        CharacterItem& slot = *fighterList[hero];
        // The slot may have served another hero until now, as the list was reordered at the end of
        // the last call. With hero 1 of four locked, the order became 0, 2, 3, 1, so the second
        // slot changes from hero 2 to hero 1. Without the removal a tap would answer for both.
        slot.btnSelect->OnTap.Remove(this);
        slot.SetChoosed(false);
        slot.ShowData(hero);
        if (ConfigDataManager::Hero(hero).getUnlocked()) {
            slot.btnSelect->OnTap.Add(this, [choose, hero] { choose(hero); });
        } else {
            // Refers to the item itself and not to its place in fighterList, so the reordering
            // below does not change which slot is passed.
            slot.btnSelect->OnTap.Add(this, [refuse, &slot] { refuse(slot); });
        }
    }
    std::stable_partition(fighterList.begin(), fighterList.end(),
                          [](const Ref<CharacterItem>& slot) { return !slot->IsLockShown(); });
    // Sorting the list moves nothing on screen; the nodes take their new order here.
    for (int place = 0; place < std::ssize(fighterList); ++place) fighterList[place]->node->SetSiblingIndex(place);
}

void FighterChoice::MarkChosen(int hero) {
    for (const Ref<CharacterItem>& slot : fighterList) {
        slot->SetChoosed(slot->fighterIndex == hero);
        if (slot->fighterIndex == hero) fighterScroll->ScrollIntoView(*slot->node);
    }
}

int FighterChoice::LastHero() {
    const int last = DataManager::I().saveData.lastHeroChoose;
    // With seven heroes the valid numbers are 0 to 6, so a stored 7 or -1 gives hero 0.
    return last >= 0 && last < ConfigDataManager::HeroCount() ? last : 0;
}

// Changes the save data in memory; this call does not write it out.
void FighterChoice::RememberHero(int hero) { DataManager::I().saveData.lastHeroChoose = hero; }

void FighterChoice::SendToFight(int hero) {
    if (ConfigDataManager::Hero(hero).getUnlocked()) GameManager::I().SetPlayer(hero);
}

void FighterChoice::ShowDifficulty() {
    txtMode->SetText(Localization::Get(fmt::format("Modes.Difficulty.{}", NameOf(currentDifficult))));
}

void FighterChoice::OnShowReward() {
    const GameManager& match = GameManager::I();
    // Returns before the table lookup, since the label is fixed for survival.
    if (match.gameMode == GameMode::SURVIVAL) return txtReward->SetText("x???");
    const auto* mode =
        ConfigDataManager::configGameMode->GetRecord(ConfigGameModeRecord::IdOf(match.gameMode, currentDifficult));
    // A mode and difficulty without a record show "x 0".
    txtReward->SetText(fmt::format("x {}", mode ? mode->reward : 0));
}

void FighterChoice::ShowModeList() {
    objSelectMode->SetActive(true);
    // The marks stand in the order of GameDifficult. A screen without them has an empty list, and
    // the loop does nothing.
    for (int dif = 0; dif < std::ssize(objModeActive); ++dif)
        objModeActive[dif]->SetActive(dif == static_cast<int>(currentDifficult));
}

void FighterChoice::PickMode(int dif) {
    currentDifficult = static_cast<GameDifficult>(dif);
    ShowDifficulty();
    objSelectMode->SetActive(false);
    // Looks the reward up by currentDifficult, so it has to follow the assignment above.
    OnShowReward();
}

void FighterChoice::NextStage() {
    // With three maps the presses give 1, 2, 0, 1.
    if (++currentMap >= ConfigDataManager::configBattleMap->Count()) currentMap = 0;
    GameManager::I().map = currentMap;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

std::string FighterChoice::StageName(int map) {
    return Localization::Get("Stage." + ConfigDataManager::configBattleMap->records.at(map).prefab);
}

}  // namespace gm
