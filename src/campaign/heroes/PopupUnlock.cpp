/*
 * Celebrates a new or improved hero with a burst that first hides and then reveals the figure.
 * WalkIn shows the hero as a silhouette, starts the effect and fills in title and stats; an event
 * from the effect restores the normal look and brings in the info, and the end of the clip "end"
 * allows the player to leave. For an unlock, the dialog also changes and saves the player's data,
 * whereas a rank-up arrives here already applied.
 */
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/widgets/HeroUIManager.h"
#include "shell/widgets/InforHero.h"

namespace gm {

// The celebration of an unlock or a rank-up. Whoever gives the player a hero opens it, for it stores the unlock.
// The back key waits for the burst to end only as long as the template's isSkipDevice holds: the end clears it and
// nothing sets it again, so a celebration shown again by the same pooled dialog may be left at once.
class PopupUnlock : public BaseDialog {
public:
    void Describe(Fields& f) override;
    void Setup(const DialogParams* dialogParams) override;
    void WalkIn() override;

private:
    void OnShowUnlock();
    void OnShowRankup() { ShowTitle("Other.EvolveFor"); }
    void ShowTitle(std::string_view key);
    void ShowStats();
    void OnEventFxUpgrade(std::string_view event);
    void OnComplete(std::string_view clip);
    void OnBack();

    Ref<HeroUIManager> heroUI;
    Ref<Animator> skeletonFx, anim_showinfo;
    Ref<Node> btnBack;
    Ref<Text> txtName, txtDmg, txtHp, txtKI, txtSpeed, txtRank, txtLevel;
    Ref<Image> imgRank;
    // Light that takes the colour of the hero's rank.
    std::vector<Ref<Image>> rankLight;
    int ID = 0;
    bool isRankup = false;
};

void PopupUnlock::Describe(Fields& f) {
    BaseDialog::Describe(f);
    f("heroUI", heroUI);
    f("skeletonFx", skeletonFx);
    f("anim_showinfo", anim_showinfo);
    f("btnBack", btnBack);
    f("txtName", txtName);
    f("txtDmg", txtDmg);
    f("txtHp", txtHp);
    f("txtKI", txtKI);
    f("txtSpeed", txtSpeed);
    f("txtRank", txtRank);
    f("txtLevel", txtLevel);
    f("imgRank", imgRank);
    f("rankLight", rankLight);
    f.Handler("OnBack", this, &PopupUnlock::OnBack);
}

void PopupUnlock::Setup(const DialogParams* dialogParams) {
    const auto* params = dynamic_cast<const PopupUnlockParams*>(dialogParams);
    if (!params) return Close();
    BaseDialog::Setup(dialogParams);
    ID = params->ID;
    isRankup = params->isRankup;
    // The listeners are in place before WalkIn starts the effect that they follow.
    skeletonFx->OnEvent.Add(this, &PopupUnlock::OnEventFxUpgrade);
    skeletonFx->OnComplete.Add(this, &PopupUnlock::OnComplete);
}

void PopupUnlock::WalkIn() {
    // Coming back to an open dialog must not replay the burst or store the unlock a second time.
    if (!IsFirstWalkIn()) return;
    AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK);
    heroUI->OnShow(ID);
    // The material is set after OnShow has put up the hero, and the same order is kept when the
    // silhouette is lifted.
    heroUI->skeleton->material = Material::Silhouette;
    skeletonFx->Play("uprank");
    anim_showinfo->Play("waiting");
    btnBack->SetActive(false);
    // The unlock is applied before the stats are read, so they describe the hero as the player now
    // has it.
    isRankup ? OnShowRankup() : OnShowUnlock();
    ShowStats();
}

// Stores the result at the start of the burst, so it doesn't depend on the player watching to the
// end. The hero also becomes the player's current one, and the save follows both changes.
void PopupUnlock::OnShowUnlock() {
    ShowTitle("Other.YouUnlock");
    ConfigDataManager::Hero(ID).setUnlocked();
    MatchState::SetPlayer(ID);
    DataManager::I().SaveGameData();
}

void PopupUnlock::ShowTitle(std::string_view key) {
    txtName->SetText(Localization::Get(key) + " " + StringExtensions::ToUpper(ConfigDataManager::Hero(ID).name));
}

void PopupUnlock::ShowStats() {
    const std::optional<CharacterInfo> stats = InforHero::GetCharacterInfor(ID);
    // A hero without stats keeps the celebration and its title; just the figures, the rank picture
    // and the lights are left as they were.
    if (!stats) return;
    const HeroDataRecord& hero = ConfigDataManager::Hero(ID);
    const int level = hero.getLevel(), grade = static_cast<int>(hero.getRank());
    txtDmg->SetNumber(stats->totalDamage(level));
    txtHp->SetNumber(stats->getMaxHP(level));
    txtKI->SetNumber(hero.GetKI_RankCurrent());
    txtSpeed->SetNumber(stats->totalMoveSpeed(level));
    txtLevel->SetText(fmt::format("Level {}/{}", level + 1, hero.getTopLevel_RankCurrent()));
    txtRank->SetText(fmt::format("<color=#00e4fe>Rank</color> <color=#75FA59> {} </color>", NameOf(hero.getRank())));
    imgRank->SetPicture(MatchState::Current().spriteRanks.at(grade));
    for (const Ref<Image> light : rankLight) light->SetColor(MatchState::Current().color_Rank.at(grade));
}

// The event's name is not looked at: whichever event the effect sends lifts the silhouette and
// plays the info.
void PopupUnlock::OnEventFxUpgrade(std::string_view) {
    heroUI->OnShow(ID);
    heroUI->skeleton->material = Material::Normal;
    anim_showinfo->Play("showinfo");
}

void PopupUnlock::OnComplete(std::string_view clip) {
    // WalkIn starts "uprank", but it is the clip called "end" that opens the way out; the
    // completion of other clips is ignored.
    if (clip != "end") return;
    btnBack->SetActive(true);
    isSkipDevice = false;
}

void PopupUnlock::OnBack() {
    // The same flag that holds the back key also holds this handler, so the two open together.
    if (isSkipDevice) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    Close();
}

GM_COMPONENT(PopupUnlock);

}  // namespace gm
