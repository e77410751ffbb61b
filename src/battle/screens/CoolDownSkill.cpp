/*
 * Runs a cooldown frame by frame: Active sets the full length and shows the overlay, and OnUpdate
 * lowers the figure and the fill until it calls Active again to stop.
 */
#include "battle/screens/CoolDownSkill.h"

#include <fmt/core.h>

#include "core/match/Selection.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void CoolDownSkill::Describe(Fields& f) {
    f("objCoolDown", objCoolDown);
    f("imgCoolDown", imgCoolDown);
    f("txtCoolDown", txtCoolDown);
}

void CoolDownSkill::Active(float time, bool enable) {
    if (TutorialState::isTutorial) return;
    _enable = enable;
    _coolDown = _time = time;
    objCoolDown->SetActive(enable);
    imgCoolDown->fillAmount = enable ? 1 : 0;
    txtCoolDown->SetText(fmt::format("{}", time));
}

void CoolDownSkill::OnUpdate(float deltaTime) {
    if (!_enable) return;
    _coolDown -= deltaTime;
    // Returns before the division below, so a cooldown of 0 seconds never divides by zero.
    if (_coolDown <= 0) return Active(0, false);
    txtCoolDown->SetText(fmt::format("{:.1f}", _coolDown));
    imgCoolDown->fillAmount = _coolDown / _time;
}

}  // namespace gm
