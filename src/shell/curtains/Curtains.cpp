/*
 * Fades covers over the screen and loads scenes behind them. Close fades in, counts the curtain as
 * covering and only then runs its callback, from which a scene curtain starts its load. Open waits
 * for pictures, fades out and deactivates the node, which ends the covering through Disabled. The
 * count of covering curtains is shared by all of them.
 */
#include "shell/curtains/Curtains.h"

#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/SceneIndex.h"

namespace gm {

void Curtain::Describe(Fields& f) {
    f("fadeSeconds", fadeSeconds_);
    f("longestWaitSeconds", longestWaitSeconds_);
}

void Curtain::Cover(bool covering) {
    // Only a real change moves the count; a curtain disabled before it had fully closed would
    // otherwise take it below zero. With two curtains covering, the first to go leaves 1 and
    // loading stays gradual, and the second leaves 0 and ends that.
    if (std::exchange(covering_, covering) == covering) return;
    curtainsCovering_ += covering ? 1 : -1;
    Pictures::LoadGradually(curtainsCovering_ > 0);
}

void Curtain::Close(Callback whenCovered) {
    opening_.Stop();
    closing_.Stop();
    // An idle curtain starts out transparent, while one caught halfway through opening fades back
    // from the opacity it has.
    if (!node->IsActive()) node->opacity = 0;
    SetActive(true);
    closing_ = Tween::Fade(this, node, 1, fadeSeconds_).Unscaled().Then([this, whenCovered = std::move(whenCovered)] {
        Cover(true);
        if (whenCovered) whenCovered();
    });
}

void Curtain::Open(Callback whenClear) {
    if (closing_.IsRunning()) return;
    opening_.Stop();
    // An inactive curtain has nothing to fade, so the callback runs at once.
    if (node->IsActiveInHierarchy()) {
        opening_ = Start(Reveal(std::move(whenClear)));
    } else if (whenClear) {
        whenClear();
    }
}

// What lies behind comes into view whole: the pictures that it still lacks are waited for, though not for ever.
Routine Curtain::Reveal(Callback whenClear) {
    // Unscaled time keeps the limit real when the game is slowed or paused. With a limit of 1 and
    // frames of 0.25 seconds, the wait ends after four frames at the latest.
    for (float waited = 0; Pictures::AreWaiting() && waited < longestWaitSeconds_; waited += Time::UnscaledDelta())
        co_await NextFrame{};
    opening_ = Tween::Fade(this, node, 0, fadeSeconds_).Unscaled().Then([this, whenClear = std::move(whenClear)] {
        SetActive(false);
        if (whenClear) whenClear();
    });
}

void SceneCurtain::Describe(Fields& f) {
    Curtain::Describe(f);
    f("progressTx", progressTx);
    f("textLoading", textLoading);
    f("imgProgress", imgProgress);
}

void SceneCurtain::CloseAndLoad(int sceneIndex, Callback whenLoading) {
    Localize();
    Localization::OnLanguageChanged.Add(this, &SceneCurtain::Localize);
    // Clears the figure of the previous load before the curtain comes into view.
    ShowPercent(0);
    Close([this, sceneIndex, whenLoading = std::move(whenLoading)] {
        Start(Load(sceneIndex));
        if (whenLoading) whenLoading();
    });
}

Routine SceneCurtain::Load(int sceneIndex) {
    Scenes::Load(sceneIndex);
    for (int percent = 0; percent < 100;) {
        // The cast cuts off the fraction: a progress of 0.999 shows 99% and keeps the loop going,
        // so only a full 1 ends it.
        percent = static_cast<int>(Scenes::Progress() * 100);
        ShowPercent(percent);
        co_await NextFrame{};
    }
    if (sceneIndex == SceneIndex::Tutorial) Open();
}

void SceneCurtain::ShowPercent(int percent) {
    progressTx->SetText(fmt::format("{0}%", percent));
    imgProgress->fillAmount = static_cast<float>(percent) / 100;
}

void SceneCurtain::Localize() { textLoading->SetText(Localization::Get("Other.Loading") + "..."); }

void LoadBattle::EnterBattle(Callback callback) { CloseAndLoad(SceneIndex::Battle, std::move(callback)); }

void GlobalGUI::Describe(Fields& f) {
    f("loadBattle", loadBattle);
    f("loadMainMenu", loadMainMenu);
    f("loadUIView", loadUIView);
}

bool GlobalGUI::IsAnyCurtainUp() const {
    return loadBattle->IsLive() || loadMainMenu->IsLive() || loadUIView->IsLive();
}

GM_COMPONENT(LoadBattle);
GM_COMPONENT(LoadMainMenu);
GM_COMPONENT(LoadUIView);
GM_COMPONENT(GlobalGUI);

}  // namespace gm
