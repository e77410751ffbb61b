#include <fmt/core.h>

#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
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

// Face-down cards, of which the player turns one for a hero's blueprint. More than nine blueprints of a locked hero
// show its unlock offer. Nothing in play opens it.
class PopupBlueprint : public Panel {
public:
    static constexpr int fragToUnlock = 10;

    void Describe(Fields& f) override {
        f("anim", anim);
        f("btnExit", btnExit);
        f("btnVideoAds", btnVideoAds);
        f("rewardCard", rewardCard);
        f("unlockCard", unlockCard);
        f("cards", cards);
        f.Handler("OpenCard", this, &PopupBlueprint::OpenCard);
        f.Handler("OnEventReward", this, &PopupBlueprint::OnEventReward);
        f.Handler("CheckUnlockCharacter", this, &PopupBlueprint::CheckUnlockCharacter);
        f.Handler("OnUnlockCharacter", this, &PopupBlueprint::OnUnlockCharacter);
        f.Handler("OnExit", this, &PopupBlueprint::OnExit);
        f.Handler("OnVideoAds", this, &PopupBlueprint::OnVideoAds);
        f.Handler("Close", this, &PopupBlueprint::Close);
    }

    void Open() {
        btnExit->SetActive(false);
        btnVideoAds->SetActive(false);
        rewardCard->Off();
        anim->Play("Start");
        isOpen = false;
    }

    // One commit, so that the journal has the fragment only once it is stored.
    void OpenCard(int card) {
        const PaidAction paid;
        if (std::exchange(isOpen, true)) return;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        Node& tapped = *cards.at(card);
        tapped.SetActive(false);
        // Only heroes that exist are drawn.
        const BlueprintItem item{Random::Range(0, ConfigDataManager::HeroCount()), 1};
        DataManager::I().AddFragment(item.id, item.value, Location);
        DataManager::I().SaveGameData();
        rewardCard->Show(item, std::to_string(item.value), tapped.position);
        rewardItems.push_back(item);
        anim->Play("ShowReward");
    }

    void OnEventReward() {
        btnExit->SetActive(true);
        btnVideoAds->SetActive(true);
    }

    void CheckUnlockCharacter() {
        for (const BlueprintItem& item : rewardItems) {
            const int held = DataManager::GetFragment(item.id);
            if (ConfigDataManager::Hero(item.id).getUnlocked() || held < fragToUnlock) continue;
            unlockCharId = item.id;
            unlockCard->Show(item, fmt::format("{}/{}", held, fragToUnlock));
            anim->Play("ShowUnlockCharacter");
            return;
        }
        Close();
    }

    // The offer is only shown: its button takes nothing and unlocks nothing.
    void OnUnlockCharacter() { anim->Play("HideUnlockCharacter"); }

    void OnExit() {}

    void OnVideoAds() { Log::Debug("Blueprint video"); }

    void Close() { node->Destroy(); }

private:
    // Nothing in play opens it: it deals its cards as soon as it is made.
    void Started() override { Open(); }

    Ref<Animator> anim;
    Ref<Node> btnExit, btnVideoAds;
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
