#include "battle/screens/FxSkill.h"

#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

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
        if (sprites_bg.size() != 2) f.Fail("sprites_bg needs the player's sky and the opponent's");
    }

    void OnShowFx(bool isPlayer) {
        skeletonAnimation->Play(isPlayer ? anim : anim_boss);
        Log::Debug("isplayer: {}", isPlayer);
        imgBG->SetPicture(sprites_bg.at(isPlayer ? 0 : 1));
        imgFighter->SetPicture(isPlayer ? ConfigDataManager::Hero(MatchState::player()).getSprite(true)
                                        : ConfigDataManager::Fighter(MatchState::Current().npc).image);
    }

private:
    Ref<Animator> skeletonAnimation;
    std::string anim, anim_boss;
    Ref<Image> imgBG, imgFighter;
    std::vector<Picture> sprites_bg;
};

void FxSkill::Describe(Fields& f) { f("hlSkill", hlSkill); }

void FxSkill::OnShow(bool isPlayer) {
    SetActive(true);
    hlSkill->OnShowFx(isPlayer);
}

GM_COMPONENT(FxSkill);
GM_COMPONENT(HighLightSkill);

}  // namespace gm
