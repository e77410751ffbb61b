#pragma once

#include "core/match/MatchState.h"
#include "engine/base/Callback.h"
#include "engine/scene/Singleton.h"
#include "shell/screens/ViewIndex.h"
#include "shell/screens/ViewParams.h"

namespace gm {

// The match state, and which screen follows: now, or when the main scene is next loaded.
class GameManager : public SingletonMono<GameManager>, public MatchState {
public:
    ViewIndex defaultViewIndex = ViewIndex::MenuView;

    void Describe(Fields&) override {}

    void Init(const Callback& callback = {});
    // Settles the opponent for the mode, and opens the VS splash.
    void OnPlay();

    // Each of these three leads to the VS splash after the next load.
    void NextEnemy();
    void ResetNewMatch();
    void ResetVernusMatch();

    void ClearToMenu() { ClearToMenu(ViewIndex::SelectMapView, viewParams); }
    void ClearToMenu(ViewIndex viewIndex, std::shared_ptr<const ViewParams> params = {});

private:
    void Created() override;
    void OnLevelFinishedLoading(int sceneIndex);

    std::shared_ptr<const ViewParams> viewParams;
};

}  // namespace gm
