/*
 * Picks the thumb input that the tutorial wants by looking for the lesson whose marker is active.
 */
#include "playtest/fight/Lessons.h"

#include "battle/fighters/PlayerControl.h"
#include "battle/screens/TutorialScene.h"

namespace gm::playtest {

std::optional<Thumbs> FollowLesson(const PlayerControl& hero) {
    using namespace BattleControl;
    // This flag is tested before TutorialScene::I() is touched.
    if (!TutorialScene::isTutorialUI) return std::nullopt;
    const TutorialScene& tutorial = TutorialScene::I();
    // The order matters if two markers are active, since the first match wins. Movement takes its
    // direction from the hero, while the other lessons name a fixed button to tap or hold.
    const std::pair<const TutObj&, Thumbs> lessons[] = {
        {tutorial.objMoveJoystic, {.pad = hero.GetOpDirection()}},
        {tutorial.objATK, {.tapped = Attack}},
        {tutorial.objBlock, {.held = Block}},
        {tutorial.objKi, {.tapped = Ki}},
        {tutorial.objTeleport, {.tapped = Teleport}},
        {tutorial.objCharge, {.held = Charge}},
        {tutorial.objZobri, {.tapped = Zobri}},
        {tutorial.objUltra, {.tapped = Ultra}},
    };
    for (const auto& [gate, thumbs] : lessons)
        if (gate.fxObj->IsActive()) return thumbs;
    return Thumbs{};
}

}  // namespace gm::playtest
