/*
 * Shows a hero's present rank beside the next one and carries out the rank-up. Two InforRankup
 * columns are filled from the same stats, and each picks its own side of the comparison by its
 * isCurrentRank flag. PopupRankup fixes the price in Setup, recolours it whenever the player's
 * items change, and checks it again in OnRankup before spending. A successful rank-up is saved,
 * and then this dialog gives way to the celebration.
 */
#include "campaign/heroes/Refusals.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/widgets/HeroUIManager.h"
#include "shell/widgets/InforHero.h"

namespace gm {

// One column of the rank-up dialog: the hero at its present rank, or at the next with the gains.
class InforRankup : public Component {
public:
    void Describe(Fields& f) override;
    // Fills one column. Both columns show the same level, while the rank picture, its colour and
    // the level cap come from the column's own rank.
    void OnShow(int hero, const CharacterInfo& stats) const;

private:
    void ShowStat(Text& text, int current, int next) const;

    Ref<HeroUIManager> heroui;
    Ref<Image> imgRank;
    Ref<Text> txtLevel, txtDamage, txtKI, txtHP, txtSpeed;
    // Set per column by the template; it decides between plain numbers for the present rank and
    // numbers with gains for the next.
    bool isCurrentRank = false;
};

// Compares a hero's rank with the next, and sells the step for stones and gems.
class PopupRankup : public BaseDialog {
public:
    void Describe(Fields& f) override;
    void Setup(const DialogParams* dialogParams) override;
    void WalkIn() override;
    void WalkOut() override { DataManager::I().OnItemChange.Remove(this); }

private:
    const HeroDataRecord& Hero() const { return ConfigDataManager::Hero(IDHero); }
    // The colour of the price and the purchase itself both ask this, so what the label shows and
    // what OnRankup accepts follow one rule.
    bool HasStones() const { return DataManager::I().GetStone(Hero().IDStoneRequire()) >= Hero().ValueStoneRequire(); }
    void OnShowTextPriceColor();
    void OnRankup();
    void OnBack();

    Ref<InforRankup> heroCurrent, heroNext;
    Ref<Image> imgStoneRequire;
    Ref<Text> txtStoneRequire, txtGemRequire;
    int IDHero = 0;
    // The gems of a rank-up: the base, and a hundred more for each level of the stone that it takes.
    static constexpr int GemsPerStoneLevel = 100;
    int baseGems = 100;
    // The price of this showing's rank-up, taken as the dialog is set up.
    int gemRequire = 100;
};

void InforRankup::Describe(Fields& f) {
    f("heroui", heroui);
    f("imgRank", imgRank);
    f("txtLevel", txtLevel);
    f("txtDamage", txtDamage);
    f("txtKI", txtKI);
    f("txtHP", txtHP);
    f("txtSpeed", txtSpeed);
    f("isCurrentRank", isCurrentRank);
}

void InforRankup::OnShow(int hero, const CharacterInfo& stats) const {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    const int level = record.getLevel();
    const int grade = static_cast<int>(isCurrentRank ? record.getRank() : record.getRankNext());
    const int top = isCurrentRank ? record.getTopLevel_RankCurrent() : record.getTopLevel_RankNext();
    isCurrentRank ? heroui->OnShow(hero) : heroui->OnShowNextRank(hero);
    imgRank->SetPicture(MatchState::Current().spriteRanks.at(grade));
    txtLevel->SetColor(MatchState::Current().color_Rank.at(grade));
    // Levels are stored from 0 and shown from 1: a stored level of 9 under a cap of 10 reads
    // 10/10.
    txtLevel->SetText(fmt::format("{} {}/{}", Localization::Get("Heroes.Level"), level + 1, top));
    // Speed has no figure for the next rank, so both columns show the same number.
    txtSpeed->SetNumber(stats.totalMoveSpeed(level));
    ShowStat(*txtDamage, stats.totalDamage(level), stats.totalDamage_NextRank(level));
    ShowStat(*txtKI, record.GetKI_RankCurrent(), record.GetKI_RankNext());
    ShowStat(*txtHP, stats.getMaxHP(level), stats.getMaxHP_NextRank(level));
}

// The next-rank column writes the new value and then the difference: going from 120 to 150 reads
// 150 +30.
void InforRankup::ShowStat(Text& text, int current, int next) const {
    if (isCurrentRank) return text.SetNumber(current);
    text.SetText(fmt::format("<color=#00e4fe>{}</color> <color=#75FA59>+{} </color>", next, next - current));
}

void PopupRankup::Describe(Fields& f) {
    BaseDialog::Describe(f);
    f("heroCurrent", heroCurrent);
    f("heroNext", heroNext);
    f("imgStoneRequire", imgStoneRequire);
    f("txtStoneRequire", txtStoneRequire);
    f("txtGemRequire", txtGemRequire);
    f("baseGems", baseGems);
    f.Handler("OnRankup", this, &PopupRankup::OnRankup);
    f.Handler("OnBack", this, &PopupRankup::OnBack);
}

void PopupRankup::Setup(const DialogParams* dialogParams) {
    BaseDialog::Setup(dialogParams);
    if (const auto* params = dynamic_cast<const PopupRankupParams*>(dialogParams)) IDHero = params->idHero;
    const std::optional<CharacterInfo> stats = InforHero::GetCharacterInfor(IDHero);
    // Without stats neither column can be filled, so the dialog closes before touching them.
    if (!stats) return Close();
    heroCurrent->OnShow(IDHero, *stats);
    heroNext->OnShow(IDHero, *stats);
    imgStoneRequire->SetPicture(MatchState::Current().spritesStone.at(Hero().IDStoneRequire()));
    txtStoneRequire->SetNumber(Hero().ValueStoneRequire());
    // With the default base of 100, a hero who needs stones of level 2 pays 100 + 100 * 2 = 300
    // gems. The label, its colour, the check and the spending all use this one stored figure.
    gemRequire = baseGems + GemsPerStoneLevel * Hero().IDStoneRequire();
    txtGemRequire->SetNumber(gemRequire);
}

void PopupRankup::WalkIn() {
    // The colours are set once by hand, because the notice added next only reports later changes.
    OnShowTextPriceColor();
    DataManager::I().OnItemChange.Add(this, &PopupRankup::OnShowTextPriceColor);
}

void PopupRankup::OnShowTextPriceColor() {
    txtGemRequire->SetColor(PriceColor(CanAfford(CurrencyType::GEM, gemRequire)));
    txtStoneRequire->SetColor(PriceColor(HasStones()));
}

void PopupRankup::OnRankup() {
    const PaidAction paid;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    const HeroDataRecord& hero = Hero();
    // The top rank is ruled out first, so a hero with no further step is never asked about gems or
    // stones. Gems come next and stones last, and nothing has been spent until all three checks
    // pass.
    if (hero.getRank_Upped() == hero.getMaxRank_Upped()) return ShowRefusal("Heroes.TopRank");
    if (!RequireCurrency(CurrencyType::GEM, gemRequire)) return AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (!HasStones()) return ShowRefusal("Other.NotEnoughSoul");

    DataManager& data = DataManager::I();
    // The stones' level and number are read from the record before OnUpRank changes the hero.
    // Saving comes after both payments and the rank-up, so that this save holds the price and the
    // gain together.
    data.SpendStone(hero.IDStoneRequire(), hero.ValueStoneRequire(), "PopupRankup");
    data.SpendDiamond(gemRequire, "PopupRankup");
    hero.OnUpRank();
    data.SaveGameData();
    Close();
    // The true marks a rank-up, which makes PopupUnlock change only its title and skip the
    // unlocking and choosing of the hero.
    DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams(IDHero, true));
}

void PopupRankup::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    Close();
}

GM_COMPONENT(InforRankup);
GM_COMPONENT(PopupRankup);

}  // namespace gm
