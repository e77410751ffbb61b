/*
 * Builds a hero's rank path as a strip of stages and slides the strip so that one stage stands in
 * focus. Setup reads the hero's record, works out how many stages apply, and fills or hides each
 * one; WalkIn then brings the opening stage into focus. From there the two arrow handlers go
 * through Step to OnGoTo, which is the one place that moves the strip, the focus and the arrows
 * together. Setup has to run first, because OnGoTo relies on the stage count that it leaves
 * behind.
 */
#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/widgets/HeroUIManager.h"

namespace gm {
namespace {

constexpr float GlideSeconds = 0.5f;
constexpr float FocusedFigureScale = 1.2f, FocusedBadgeScale = 1.1f, RestingScale = 0.9f, FocusedBadgeLift = 20;

}  // namespace

// One stage of the rank path: the hero in the look of that rank, above its badge.
class RankStage : public Component {
public:
    void Describe(Fields& f) override;

    void OnShowHero(int hero, ERank rank, int rankUps, bool locked);
    void OnDiableHero() { SetActive(false); }
    void Focus(bool focused);

private:
    Ref<HeroUIManager> heroUI;
    Ref<Image> imgrank;
    Ref<Node> imgLock, objMe, objRank;
};

// A carousel of every rank that a hero can reach.
class InforRankDialog : public BaseDialog {
public:
    void Describe(Fields& f) override;
    void Setup(const DialogParams* dialogParams) override;
    void WalkIn() override { OnGoTo(index_start); }

private:
    void OnGoTo(int stage);
    void Step(int by);
    void OnNext() { Step(1); }
    void OnPrev() { Step(-1); }
    void OnBack();

    std::vector<Ref<RankStage>> heroes;
    Ref<Node> rectTf, btnNext, btnPrev;
    Ref<Text> txtName;
    // index_start begins as the opening stage and then follows the stage in focus, which is why
    // Step can count from it.
    int idHero = 0, totalRank = 1, index_start = 0;
    // The strip's x with each stage in focus.
    std::vector<float> pos{0, -420, -840, -1260, -1680};
};

void RankStage::Describe(Fields& f) {
    f("heroUI", heroUI);
    f("imgrank", imgrank);
    f("imgLock", imgLock);
    f("objMe", objMe);
    f("objRank", objRank);
}

void RankStage::OnShowHero(int hero, ERank rank, int rankUps, bool locked) {
    SetActive(true);
    heroUI->OnShowRank(hero, rank, rankUps);
    imgLock->SetActive(locked);
    imgrank->SetPicture(MatchState::Current().spriteRanks.at(static_cast<int>(rank)));
}

void RankStage::Focus(bool focused) {
    // Glides from an earlier focus change are stopped first, so that quick taps don't leave two
    // tweens pulling one node towards different ends.
    for (const Ref<Node> moved : {objMe, objRank, Ref<Node>(imgrank->node)}) Tween::StopAll(moved.Get());
    Tween::Scale(this, objMe, Vec2(focused ? FocusedFigureScale : RestingScale), GlideSeconds);
    Tween::Scale(this, objRank, Vec2(focused ? FocusedBadgeScale : RestingScale), GlideSeconds);
    Tween::MoveY(this, imgrank->node, focused ? FocusedBadgeLift : 0, GlideSeconds);
}

void InforRankDialog::Describe(Fields& f) {
    BaseDialog::Describe(f);
    f("heroes", heroes);
    f("rectTf", rectTf);
    f("btnNext", btnNext);
    f("btnPrev", btnPrev);
    f("txtName", txtName);
    f("pos", pos);
    f.Handler("OnNext", this, &InforRankDialog::OnNext);
    f.Handler("OnPrev", this, &InforRankDialog::OnPrev);
    f.Handler("OnBack", this, &InforRankDialog::OnBack);
}

void InforRankDialog::Setup(const DialogParams* dialogParams) {
    BaseDialog::Setup(dialogParams);
    if (const auto* params = dynamic_cast<const InforRankParams*>(dialogParams)) idHero = params->ID;
    const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
    txtName->SetText(StringExtensions::ToUpper(hero.name));
    if (hero.getUnlocked()) index_start = hero.getRank_Upped();
    // Levels count from 0 and ten of them make a stage: a MaxLevel_UpRank of 49 gives (49 + 1) /
    // 10 = 5 stages. The division drops any remainder.
    totalRank = (hero.MaxLevel_UpRank + 1) / 10;
    for (int stage = 0; stage < std::ssize(heroes); ++stage) {
        if (stage < totalRank) {
            // A hero with two rank-ups has stages 0 to 2 open and the later ones locked. A hero
            // not yet unlocked has every stage locked, stage 0 included.
            const bool locked = hero.getRank_Upped() < stage || !hero.getUnlocked();
            heroes[stage]->OnShowHero(idHero, hero.ranks.at(stage), stage, locked);
        } else {
            heroes[stage]->OnDiableHero();
        }
    }
}

void InforRankDialog::OnGoTo(int stage) {
    // A locked hero opens where the carousel last stood, which may lie beyond a shorter path.
    index_start = std::clamp(stage, 0, totalRank - 1);
    btnPrev->SetActive(index_start > 0);
    btnNext->SetActive(index_start < totalRank - 1);
    Tween::StopAll(rectTf.Get());
    Tween::MoveX(this, rectTf, pos.at(index_start), GlideSeconds);
    for (int i = 0; i < std::ssize(heroes); ++i) heroes[i]->Focus(i == index_start);
}

void InforRankDialog::Step(int by) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    OnGoTo(index_start + by);
}

void InforRankDialog::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    Close();
}

GM_COMPONENT(RankStage);
GM_COMPONENT(InforRankDialog);

}  // namespace gm
