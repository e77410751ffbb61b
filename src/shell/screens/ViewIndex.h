#pragma once

namespace gm {

// The full screens. Each is made from the template of its name in assets/ui/View/.
enum class ViewIndex {
    None = -1,
    EmptyView,
    MenuView,
    ArcadeView,
    VersusView,
    PrepareFightView,
    UnlockFighterView,
    CreditView,
    PauseView,
    HelpView,
    SelectModeView,
    ShopView,
    RewardView,
    IAPShopView,
    TutorialView,
    CasinoView,
    SelectLevelView,
    StoryModeView,
    SelectMapView,
    TournamentView,
};

}  // namespace gm
