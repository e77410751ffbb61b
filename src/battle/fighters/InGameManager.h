#pragma once

#include "battle/fighters/NpcControl.h"
#include "battle/fighters/PlayerControl.h"
#include "engine/scene/Singleton.h"

namespace gm {

class FxSkill;
class MapInfo;

// Runs one battle: builds the map and the fighters, stages the start, revives the player, brings in the next
// opponent of a survival chain, and reports the end.
class InGameManager : public SingletonMono<InGameManager> {
public:
    static constexpr int sMaxReborn = 1;
    static constexpr std::string_view EffectPoolName = "InGameEffect";

    Ref<MapInfo> currentMap;
    int RebornCounter = 0;
    // From the end of the start sequence until a popup or a revive clears it. It outlasts the fighting phase, so
    // that the back key still pauses the show of the knock-out.
    bool isFighting = false;
    // The loading curtain has been asked to go.
    bool hideLoading = false;
    bool pause = false;
    // Seconds of fighting, without the pauses.
    float fightTime = 0;

    void Describe(Fields& f) override;

    // Both are null until the battle's first frame.
    PlayerControl* Player() const { return playerP1.Get(); }
    NpcControl* NPC() const { return npcP2.Get(); }

    // The charge-up and the "fight" banner; the fight is on when it ends.
    Routine IEStartGame();
    void Reborn();
    void CreateNewNpcEnemy();
    void BattleEnd(bool isWin);
    // Leaves for the main scene.
    void ChangeScene();
    void OnPause();
    void OnResume();
    // Shows or hides the cut-in of a great move.
    void OnHightLightSkill(bool isPlayer, bool isShow);

    // From a knock-out until the fight goes on, nobody loses HP.
    void OnKnockOut() { isKnockOutPending_ = true; }
    bool IsKnockOutPending() const { return isKnockOutPending_; }
    // The hero's controls answer only in the fighting phase. A knock-out ends it, unless a survival chain brings in
    // the next opponent; after a revive the start sequence begins it again.
    bool IsFightingPhase() const { return isFighting && !isFightingOver_; }
    void EndFightingPhase() { isFightingOver_ = true; }
    // Under the pause screen or the revive offer.
    bool IsFrozen() const;
    // Slow motion and back. Moves use this rather than the time scale, so that they never thaw a frozen game.
    static void SetFightSpeed(float scale);

private:
    void Created() override;
    void Started() override;
    void Update() override;
    void Disabled() override;

    void Setup();
    void ReadyWhatShowsLater();
    void CreateMap();
    void CreatePlayer();
    void CreateNpc();
    void LinkFighters();
    void GlideToCorners();
    Routine StartFight();
    Routine ShowRankUps();
    Routine BringInNextOpponent();

    Ref<PlayerControl> playerP1;
    Ref<NpcControl> npcP2;
    Ref<FxSkill> fxSkill;
    bool isKnockOutPending_ = false;
    bool isFightingOver_ = false;
};

}  // namespace gm
