/*
 * Stages a great move's cut-in in two layers: FxSkill switches its node on and hands over to
 * HighLightSkill, which starts the side's animation and fills in sky, likeness and name. Both
 * sides share one set of images, so OnShowFx dresses them anew for whichever fighter is moving.
 * Prepare goes through the same Dress without playing anything.
 */
#include "battle/screens/FxSkill.h"

#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawScene.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

// Plays the cut-in for one side: its sky, and its fighter's likeness sweeping across the screen.
class HighLightSkill : public Component {
public:
    void Describe(Fields& f) override {
        f("skeletonAnimation", skeletonAnimation);
        f("anim", anim);
        f("anim_boss", anim_boss);
        f("imgBG", imgBG);
        f("sprites_bg", sprites_bg);
        f("imgFighter", imgFighter);
        f("txtFighter", txtFighter);
        // Dress takes index 0 for the player and 1 for the opponent, so a list of another length
        // is reported here already.
        if (sprites_bg.size() != 2) f.Fail("sprites_bg needs the player's sky and the opponent's");
    }

    void OnShowFx(bool isPlayer) {
        skeletonAnimation->Play(isPlayer ? anim : anim_boss);
        Log::Debug("isplayer: {}", isPlayer);
        Dress(isPlayer);
    }

    // Looks up both records whichever side is shown, so the current npc matters even when Prepare
    // dresses the hero's side.
    void Dress(bool isPlayer) {
        imgBG->SetPicture(sprites_bg.at(isPlayer ? 0 : 1));
        const HeroDataRecord& hero = ConfigDataManager::Hero(MatchState::player());
        const ConfigFighterRecord& opponent = ConfigDataManager::Fighter(MatchState::Current().npc);
        imgFighter->SetPicture(isPlayer ? hero.getSprite(true) : opponent.image);
        txtFighter->SetText(StringExtensions::ToUpper(isPlayer ? hero.name : opponent.name_show));
    }

private:
    Ref<Animator> skeletonAnimation;
    std::string anim, anim_boss;
    Ref<Image> imgBG, imgFighter;
    Ref<Text> txtFighter;
    std::vector<Picture> sprites_bg;
};

void FxSkill::Describe(Fields& f) { f("hlSkill", hlSkill); }

void FxSkill::OnShow(bool isPlayer) {
    SetActive(true);
    hlSkill->OnShowFx(isPlayer);
}

void FxSkill::Prepare() {
    hlSkill->Dress(true);
    KeepReady(*node);
}

GM_COMPONENT(FxSkill);
GM_COMPONENT(HighLightSkill);

}  // namespace gm
