/*
 * Plays the splash that introduces both fighters and then enters the battle by itself. Setup fills
 * in both sides from MatchState and puts them off stage, WalkedIn starts the sound and the Effect
 * routine, and Effect slides them in and hands over to the battle. MatchState has to hold the
 * player's hero and the opponent before the view is set up.
 */
#include "battle/skills/FxHero.h"
#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/screens/UI2DManager.h"
#include "shell/screens/ViewManager.h"
#include "shell/widgets/HeroUIManager.h"
#include "shell/widgets/NamePlate.h"

namespace gm {
namespace {

// These are for the player's side; the opponent's mirrors it.
constexpr float LandingX = 250;
// The hold counts from the start of the opponent's slide. The hero moves from 0 to 1 s, the
// opponent from 0.5 to 1.5 s, and the battle is entered at 3.5 s, after 2 s of standing still.
constexpr float SlideSeconds = 1, OpponentDelay = 0.5f, HoldSeconds = 3;

// The VS splash before every fight. It takes no input.
class PrepareFightView : public View {
    void Describe(Fields& f) override {
        View::Describe(f);
        f("heroUI", heroUI);
        f("p2Image", p2Image);
        f("fxP2", fxP2);
        f("opponent", opponent_);
        f("heroPlate", heroPlate_);
        f("opponentPlate", opponentPlate_);
        f("offStageX", offStageX_);
    }

    void Setup(const ViewParams* viewParams) override {
        View::Setup(viewParams);
        heroUI->OnShow(MatchState::player());
        heroPlate_->ShowHero(MatchState::player());
        ShowOpponent(ConfigDataManager::Fighter(MatchState::Current().npc));
        // Done before the view walks in, so that neither side is seen at its template position.
        // With an offStageX of 900 the hero slides from 900 to 250 and the opponent from -900 to
        // -250.
        heroUI->node->position.x = offStageX_;
        opponent_->position.x = -offStageX_;
    }

    void ShowOpponent(const ConfigFighterRecord& record) {
        p2Image->SetSkin(record.skin_name);
        fxP2->OnShow(static_cast<int>(record.rank));
        opponentPlate_->Show(record.name_show, record.rank);
    }

    void PreWalkIn() override { UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE); }

    void WalkedIn() override {
        UI2DManager::I().PlayVS();
        AudioManager::I().PlayMusic(MusicIndex::PREPARE);
        Start(Effect());
    }

    void WalkedOut() override { AudioManager::I().StopMusic(); }

    Routine Effect() {
        // The slide isn't awaited, so it runs on while the routine waits out the opponent's delay.
        Tween::MoveX(this, heroUI->node, LandingX, SlideSeconds).With(Ease::OutSine);
        co_await Seconds{OpponentDelay};
        Tween::MoveX(this, opponent_, -LandingX, SlideSeconds).With(Ease::OutSine);
        co_await Seconds{HoldSeconds};
        EnterBattle();
    }

    static void EnterBattle() {
        GlobalGUI::I().loadBattle->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
    }

    Ref<HeroUIManager> heroUI;
    Ref<Skeleton> p2Image;
    Ref<FxHero> fxP2;
    // Holds the opponent's figure and its aura, which slide as one.
    Ref<Node> opponent_;
    Ref<NamePlate> heroPlate_, opponentPlate_;
    float offStageX_ = 0;
};

GM_COMPONENT(PrepareFightView);

}  // namespace
}  // namespace gm
