#pragma once

#include "battle/screens/Hub.h"
#include "engine/scene/Singleton.h"

namespace gm {

class Animator;
enum class MenuSoundIndex;

// The overlay of a battle: the fighters' bars, the controls and the banners. It also stages the end of the fight.
class InGameGUI : public SingletonMono<InGameGUI> {
public:
    Ref<Hub> p1Hub, p2Hub;
    Ref<Node> menuBtn, pushBtn;
    // Offers that may come before the win and the lose popup. Each opens as its node is activated,
    // and deactivates the node when it is over.
    Ref<Node> objLuckyCard, objFreeSpin;
    // The knocked-out fighter lies on the ground.
    bool startShowDeadOne = false;

    void Describe(Fields& f) override;

    // Opens the pause screen, except in the tutorial fight.
    void OnPause();
    // Clear the screen for a great move, and bring the HUD back. During the lessons it stays.
    void OnHideUI() { ScaleUI(0); }
    void OnShowUI() { ScaleUI(1); }
    // Takes the verdict off the screen.
    void HideAll();

    // The "fight" banner; the knock-out banner and then the verdict.
    Routine ReadyFX();
    Routine WinFX();
    Routine LoseFX();
    void ExcuteReadyFX() { Start(ReadyFX()); }
    void ExcuteWinFX() { Start(WinFX()); }
    void ExcuteLoseFX() { Start(LoseFX()); }

    // Shows the loser, then the winner, and goes on to whatever follows a fight of this mode.
    void ActEndFight(bool isPlayerWin);
    // Brings in the next opponent of a survival chain, once the last one has landed.
    void ActShowNewEnemy();

private:
    void Started() override;
    void Update() override;
    void ScaleUI(float scale);
    bool IsOfferOpen() const;

    Routine ShowVerdict(MenuSoundIndex sound, Ref<Node> image);
    Routine ActResult(bool isPlayerWin);
    Routine ShowCampaignResult(bool isPlayerWin);
    Routine ShowNewEnemy();

    Ref<Animator> skePlay;
    Ref<Node> winImg, loseImg, tfControl;
    std::vector<Ref<Node>> tfAllUI;
};

}  // namespace gm
