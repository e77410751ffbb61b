#include "battle/screens/InGameGUI.h"

#include "battle/fighters/InGameManager.h"
#include "core/match/Selection.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"
#include "shell/audio/AudioManager.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/ViewManager.h"

namespace gm {
void InGameGUI::Describe(Fields& f) {
    f("p1Hub", p1Hub);
    f("p2Hub", p2Hub);
    f("skePlay", skePlay);
    f("winImg", winImg);
    f("loseImg", loseImg);
    f("menuBtn", menuBtn);
    f("pushBtn", pushBtn);
    f("tfControl", tfControl);
    f("tfAllUI", tfAllUI);
    f.Optional("objLuckyCard", objLuckyCard);
    f.Optional("objFreeSpin", objFreeSpin);
    f.Handler("OnPause", this, &InGameGUI::OnPause);
}

void InGameGUI::Started() {
    AudioManager::I().PlayMusic(Random::Value() > 0.5f ? MusicIndex::GAME_2 : MusicIndex::GAME_3);
}

// Under the pause screen the key is the pause screen's, under its help screen nobody's, and pausing under an offer
// would freeze it out of reach.
void InGameGUI::Update() {
    if (!BackKey::ReachesScreen()) return;
    const InGameManager& battle = InGameManager::I();
    if (battle.isFighting && !battle.pause && !IsOfferOpen()) OnPause();
}

bool InGameGUI::IsOfferOpen() const {
    return (objLuckyCard && objLuckyCard->IsActiveInHierarchy()) || (objFreeSpin && objFreeSpin->IsActiveInHierarchy());
}

void InGameGUI::OnPause() {
    if (TutorialState::isTutorial) return;
    // The screen takes a few frames to come, in which a knock-out must not open the revive offer under it.
    Time::SetScale(0);
    ViewManager::SwitchView(ViewIndex::PauseView);
}

void InGameGUI::ScaleUI(float scale) {
    if (TutorialState::isTutorialUI) return;
    for (const Ref<Node> group : tfAllUI) group->scale = Vec2(scale);
}

void InGameGUI::HideAll() {
    winImg->SetActive(false);
    loseImg->SetActive(false);
}

Routine InGameGUI::ReadyFX() {
    AudioManager::I().PlaySound(MenuSoundIndex::FIGHT);
    skePlay->Play("fight");
    co_await NextFrame{};
}

Routine InGameGUI::WinFX() { return ShowVerdict(MenuSoundIndex::YOU_WIN, winImg); }

Routine InGameGUI::LoseFX() { return ShowVerdict(MenuSoundIndex::YOU_LOSE, loseImg); }

// The knock-out banner first; the verdict once the camera has left the loser.
Routine InGameGUI::ShowVerdict(MenuSoundIndex sound, Ref<Node> image) {
    co_await Seconds{1};
    AudioManager::I().PlaySound(MenuSoundIndex::KO);
    skePlay->Play("ok");
    co_await Seconds{2};
    AudioManager::I().PlaySound(sound);
    image->SetActive(true);
}

GM_COMPONENT(InGameGUI);

}  // namespace gm
