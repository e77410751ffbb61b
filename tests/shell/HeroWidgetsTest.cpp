/*
 * Shows heroes in the shell's widgets, all from one template, and checks the texts, pictures and
 * auras they come up with. The tests set stored levels, fragments or ranks, call the widget's show
 * method and read the named child nodes, and they show the widget again after each change of the
 * data.
 */
#include <fmt/core.h>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "shell/widgets/CardHero.h"
#include "shell/widgets/HeroUIManager.h"
#include "shell/widgets/InforHero.h"
#include "shell/widgets/UnlockStats.h"
#include "support/ScreenFixture.h"

namespace gm {
namespace {

constexpr int Cinder = 0, Rime = 1;

// Wraps InforHero in a component so that a template can place it; forwarding Describe lets the
// template fill its fields.
struct StatsPanel : Component {
    InforHero stats;

    void Describe(Fields& f) override { stats.Describe(f); }
};
GM_COMPONENT(StatsPanel);

class HeroWidgets : public ScreenFixture {
protected:
    // Stored levels count from zero: 14 is shown as level 15.
    static void SetLevel(int level) { Prefs().SetInt("cinder.level", level); }
    static std::string TextIn(const Component& widget, std::string_view name) {
        return TextOf(*widget.node->FindDeepChild(name));
    }
    static Image& BarOf(const Component& widget) {
        return *widget.node->FindDeepChild("img_progressFragment")->Get<Image>();
    }

    Node& widgets = *Template::Find(GALEMASK_OWN_ASSETS "/ui/HeroWidgets").Instantiate();
    StatsPanel& panel = *widgets.GetInChildren<StatsPanel>();
};

TEST_F(HeroWidgets, ThePreviewWearsTheRanksSkinAndOnlyItsAura) {
    HeroUIManager& preview = *widgets.GetInChildren<HeroUIManager>();
    const auto look = [&] {
        std::string text = preview.skeleton->Skin();
        for (const auto& aura : preview.node->Child(0).Children())
            if (aura->IsActive()) text += fmt::format(" aura {}", aura->SiblingIndex());
        return text;
    };
    preview.OnShow(Cinder);
    EXPECT_EQ(look(), "cinder_c aura 1");
    preview.OnShowNextRank(Cinder);
    EXPECT_EQ(look(), "cinder_b aura 2");
    // Rank C wears aura 1, so four rank-ups lead to aura 5. No rank follows, and asking for the
    // next one shows SS itself.
    for (int rankUps = 0; rankUps < 4; ++rankUps) ConfigDataManager::Hero(Cinder).OnUpRank();
    preview.OnShowNextRank(Cinder);
    EXPECT_EQ(look(), "cinder_ss aura 5");
}

TEST_F(HeroWidgets, StatsShowTheNextLevelsGainUntilTheLastLevel) {
    const CharacterInfo info = *InforHero::GetCharacterInfor(Cinder);
    SetLevel(14);
    panel.stats.OnShowInfor(Cinder);
    EXPECT_EQ(TextIn(panel, "txtHp"), fmt::format("{} +{}", info.getMaxHP(14), info.getMaxHP(15) - info.getMaxHP(14)));
    EXPECT_EQ(TextIn(panel, "txtLevel"), "Level 15/15");
    EXPECT_EQ(TextIn(panel, "txtRank"), "Rank C");
    EXPECT_EQ(TextIn(panel, "txtKI"), "150");
    EXPECT_TRUE(panel.node->Find("objEffect")->IsActive());

    // 49 is the last stored level: no gain is added, which leaves the space after the number, and
    // objEffect goes off.
    SetLevel(49);
    panel.stats.OnShowInfor(Cinder);
    EXPECT_EQ(TextIn(panel, "txtAttack"), fmt::format("{} ", info.totalDamage(49)));
    EXPECT_FALSE(panel.node->Find("objEffect")->IsActive());
}

TEST_F(HeroWidgets, ALockedHeroShowsWhatItCanReachAndLeavesTheBar) {
    Data().AddFragment(Rime, 3, "test");
    // Cinder first fills the panel, so Rime's texts must replace what is there. The bar is the
    // exception: three fragments are held and it still reads 0/1.
    panel.stats.OnShowInfor(Cinder);
    panel.stats.OnShowInfor(Rime);
    EXPECT_EQ(TextIn(panel, "txtHpTitle"), "Max HP");
    EXPECT_EQ(TextIn(panel, "txtHp"), fmt::format("{} ", InforHero::GetCharacterInfor(Rime)->getMaxHP(15)));
    EXPECT_EQ(TextIn(panel, "txtRank"), "Max rank SS");
    EXPECT_EQ(TextIn(panel, "txtLevel"), "Level 1/15");
    EXPECT_EQ(TextIn(panel, "txt_progress"), "0/1");
}

TEST_F(HeroWidgets, ABonusIsReachedAtItsLevel) {
    const auto rows = widgets.AllInChildren<LevelStats>();
    // Level 4 and level 5 as the player counts them; the lock goes at the fifth.
    for (const int storedLevel : {3, 4}) {
        SetLevel(storedLevel);
        widgets.GetInChildren<UnlockStats>()->OnShow(Cinder);
        EXPECT_EQ(rows[0]->node->Find("objLock")->IsActive(), storedLevel == 3);
    }
    EXPECT_EQ(TextIn(*rows[1], "txtDescNormal"), "Unlock the ultra move");
    EXPECT_EQ(TextIn(*rows[2], "txtDescNormal"), "HP +15%");
    EXPECT_EQ(TextIn(*rows[4], "txtDescAll"), "Damage +10%");
}

TEST_F(HeroWidgets, TheCardsBarChangesColourAtFiveFragments) {
    CardHero& card = *widgets.GetInChildren<CardHero>();
    Data().AddFragment(Rime, 4, "test");
    card.OnShow(Rime);
    // Kept by value to compare with the picture after the fifth fragment. Four of five fill the
    // bar to 0.8.
    const Picture notFull = BarOf(card).GetPicture();
    EXPECT_FLOAT_EQ(BarOf(card).fillAmount, 0.8f);

    Data().AddFragment(Rime, 1, "test");
    card.OnShow(Rime);
    EXPECT_EQ(TextIn(card, "txt_progress"), "5/5");
    EXPECT_FALSE(BarOf(card).GetPicture() == notFull);
}

}  // namespace
}  // namespace gm
