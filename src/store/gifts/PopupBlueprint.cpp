#include <fmt/core.h>

#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/screens/Panel.h"

namespace gm {
namespace {

constexpr std::string_view Location = "PopupBlueprint";

struct BlueprintItem {
    int id = 0;
    int value = 0;
};

// A card that shows a hero's blueprint and a count.
class BlueprintCard : public Component {
public:
    void Describe(Fields& f) override {
        f("objReward", objReward);
        f("imgRewardIcon", imgRewardIcon);
        f("txtRewardValue", txtRewardValue);
    }

    void Show(const BlueprintItem& item, std::string_view text) {
        imgRewardIcon->SetPicture(ConfigDataManager::Hero(item.id).getSprite2(true));
        txtRewardValue->SetText(text);
        objReward->SetActive(true);
    }

    void Show(const BlueprintItem& item, std::string_view text, Vec2 at) {
        objReward->position = at;
        Show(item, text);
    }

    void Off() { objReward->SetActive(false); }

private:
    Ref<Node> objReward;
    Ref<Image> imgRewardIcon;
    Ref<Text> txtRewardValue;
};

// Face-down cards, of which the player turns one for a hero's blueprint. Ten blueprints of a locked hero offer its
// unlock. Nothing in play opens it.
class PopupBlueprint : public Panel {
public:
    static constexpr int fragToUnlock = 10;

    void Describe(Fields& f) override {
        f("anim", anim);
        f("btnExit", btnExit);
        f("rewardCard", rewardCard);
        f("unlockCard", unlockCard);
        f("cards", cards);
        f.Handler("OpenCard", this, &PopupBlueprint::OpenCard);
        f.Handler("OnEventReward", this, &PopupBlueprint::OnEventReward);
        f.Handler("CheckUnlockCharacter", this, &PopupBlueprint::CheckUnlockCharacter);
        f.Handler("OnUnlockCharacter", this, &PopupBlueprint::OnUnlockCharacter);
        f.Handler("Close", this, &PopupBlueprint::Close);
    }

    void Open() {
        btnExit->SetActive(false);
        rewardCard->Off();
        anim->Play("Start");
        isOpen = false;
    }

    void OpenCard(int card) {
        if (std::exchange(isOpen, true)) return;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        Node& tapped = *cards.at(card);
        tapped.SetActive(false);
        // Only heroes that exist are drawn.
        const BlueprintItem item{Random::Range(0, ConfigDataManager::HeroCount()), 1};
        DataManager::I().AddFragment(item.id, item.value, Location);
        DataManager::I().SaveGameData();
        rewardCard->Show(item, fmt::format("x{}", item.value), tapped.position);
        rewardItems.push_back(item);
        anim->Play("ShowReward");
    }

    void OnEventReward() { btnExit->SetActive(true); }

    // The unlock is offered only for a hero that the player can take now, so that its button never fails.
    void CheckUnlockCharacter() {
        for (const BlueprintItem& item : rewardItems) {
            if (!CanUnlock(item.id)) continue;
            unlockCharId = item.id;
            const int price = ConfigDataManager::Prices().GetFragmentUnlock(item.id).value;
            unlockCard->Show(item, fmt::format("{}/{}", DataManager::GetFragment(item.id), price));
            anim->Play("ShowUnlockCharacter");
            return;
        }
        Close();
    }

    void OnUnlockCharacter() {
        const PaidAction paid;
        if (CanUnlock(unlockCharId)) {
            const Cost& price = ConfigDataManager::Prices().GetFragmentUnlock(unlockCharId);
            DataManager::I().AddFragment(unlockCharId, -price.value, Location);
            DataManager::I().UpdateDailyMission(TypeMission::UNLOCK_HERO, 1);
            DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams(unlockCharId));
        }
        anim->Play("HideUnlockCharacter");
    }

    void Close() { node->Destroy(); }

private:
    // A locked hero, with ten blueprints or more, comes at the hero shop's price once the player has played far enough.
    static bool CanUnlock(int hero) {
        const Cost& price = ConfigDataManager::Prices().GetFragmentUnlock(hero);
        const int held = DataManager::GetFragment(hero);
        return !ConfigDataManager::Hero(hero).getUnlocked() && held >= fragToUnlock && held >= price.value &&
               MatchState::GetTotalLevel() >= price.LevelRequire;
    }

    // Nothing in play opens it: it deals its cards as soon as it is made.
    void Started() override { Open(); }

    Ref<Animator> anim;
    Ref<Node> btnExit;
    Ref<BlueprintCard> rewardCard, unlockCard;
    std::vector<Ref<Node>> cards;
    std::vector<BlueprintItem> rewardItems;
    int unlockCharId = 0;
    bool isOpen = false;
};

GM_COMPONENT(BlueprintCard);
GM_COMPONENT(PopupBlueprint);

}  // namespace
}  // namespace gm
