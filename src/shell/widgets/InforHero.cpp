/*
 * Fills a hero's information panel with stats, rank and level. OnShowInfor checks the index and
 * then takes one of two paths: an unlocked hero appears at its present level, with its fragments,
 * and a locked one with its maximum figures under matching captions. Both paths end in ShowStats
 * and ShowRank, which do the shared formatting.
 */
#include "shell/widgets/InforHero.h"

#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {
namespace {

std::string HexDigits(Color color) {
    // Rounds to the nearest byte, so 0.5 gives 127.5, then 128, written 80. Shares must lie
    // between 0 and 1: a share of 2 would come out as 1FE and spoil the eight-digit form.
    const auto byte = [](float share) { return std::lround(share * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The second colour comes without its leading hash sign, which is the form HexDigits returns.
std::string TwoTone(std::string_view first, std::string_view secondColor, std::string_view second) {
    return fmt::format("<color=#00e4fe>{}</color> <color=#{}>{}</color>", first, secondColor, second);
}

}  // namespace

void InforHero::Describe(Fields& f) {
    f("txtHp", txtHp);
    f("txtSpeed", txtSpeed);
    f("txtAttack", txtAttack);
    f("txtLevel", txtLevel);
    f("txtRank", txtRank);
    f("txtKI", txtKI);
    f("txtHpTitle", txtHpTitle);
    f("txtSpeedTitle", txtSpeedTitle);
    f("txtAttackTitle", txtAttackTitle);
    f("txtKITitle", txtKITitle);
    f("imgRank", imgRank);
    f.Optional("objEffect", objEffect);
    fragments_.Describe(f);
}

std::optional<CharacterInfo> InforHero::GetCharacterInfor(int hero) {
    // The range is checked before the table is read. For an index outside it OnShowInfor returns
    // early and leaves the panel as it was.
    if (hero < 0 || hero >= ConfigDataManager::HeroCount()) return std::nullopt;
    return CharacterInfo::LoadHero(ConfigDataManager::Hero(hero).levelData);
}

void InforHero::OnShowInfor(int hero) const {
    const std::optional<CharacterInfo> stats = GetCharacterInfor(hero);
    if (!stats) return;
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    for (const Ref<Node> effect : objEffect) effect->SetActive(record.isShowUpgrade());
    if (record.getUnlocked()) {
        ShowUnlocked(hero, *stats);
    } else {
        ShowLocked(record, *stats);
    }
}

void InforHero::ShowUnlocked(int hero, const CharacterInfo& stats) const {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    const int level = record.getLevel();
    // The bar's goal here is the fragment cost of this hero's upgrade, so it differs from the
    // fixed goal on the small card.
    fragments_.Show(DataManager::GetFragment(hero),
                    ConfigDataManager::Prices().GetCostUpgrade(hero).GetFragment().value);
    txtHpTitle->SetText("HP");
    txtSpeedTitle->SetKey("Heroes.Speed");
    txtAttackTitle->SetKey("Heroes.Damage");
    txtKITitle->SetText("KI");
    // Gains are left out at the top level, where there is no next level to compare with.
    ShowStats(stats, level, level < record.MaxLevel);
    txtKI->SetText(fmt::format("{}", stats.getMaxKI()));
    ShowRank(record, "Heroes.Rank", record.getRank(), level);
}

void InforHero::ShowLocked(const HeroDataRecord& record, const CharacterInfo& stats) const {
    txtHpTitle->SetKey("Heroes.MaxHP");
    txtSpeedTitle->SetKey("Heroes.MaxSpeed");
    txtAttackTitle->SetKey("Heroes.MaxDamage");
    txtKITitle->SetKey("Heroes.MaxKI");
    // No gains here, since the figures shown are already maximums.
    ShowStats(stats, record.getMaxLevel_RankCurrent(), false);
    txtKI->SetNumber(record.rankup.MAX_KI.front());
    ShowRank(record, "Heroes.MaxRank", record.getMaxRank(), 0);
}

void InforHero::ShowStats(const CharacterInfo& stats, int level, bool withGains) const {
    // One lambda serves all three stats by taking the getter as a member pointer. The gain is the
    // next level's value less this one's: 120 now and 132 next reads 120 +12. Without gains the
    // second part is an empty string.
    const auto show = [&](Text& text, int (CharacterInfo::*statAt)(int) const) {
        const int value = (stats.*statAt)(level);
        const std::string gain = withGains ? fmt::format("+{}", (stats.*statAt)(level + 1) - value) : "";
        text.SetText(TwoTone(std::to_string(value), "75FA59", gain));
    };
    show(*txtHp, &CharacterInfo::getMaxHP);
    show(*txtAttack, &CharacterInfo::totalDamage);
    show(*txtSpeed, &CharacterInfo::totalMoveSpeed);
}

void InforHero::ShowRank(const HeroDataRecord& record, std::string_view captionKey, ERank rank, int level) const {
    const MatchState& match = MatchState::Current();
    const Color color = match.color_Rank.at(static_cast<int>(rank));
    imgRank->SetPicture(match.spriteRanks.at(static_cast<int>(rank)));
    txtRank->SetText(TwoTone(Localization::Get(captionKey), HexDigits(color), NameOf(rank)));
    // Levels count from zero inside and from one on screen: level 4 with a top level of 10 reads
    // 5/10, and the 0 passed for a locked hero reads as 1.
    txtLevel->SetText(
        fmt::format("{} {}/{}", Localization::Get("Heroes.Level"), level + 1, record.getTopLevel_RankCurrent()));
    txtLevel->SetColor(color);
}

}  // namespace gm
