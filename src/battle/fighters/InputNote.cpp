/*
 * Shows on the buttons whether a move is available, and puts up short notices. Started fits the
 * ultra button with the chosen hero's own pictures; after that PlayerControl sets the locks in
 * each frame it runs, and InputManager reads them to refuse commands.
 */
#include "battle/fighters/InputNote.h"

#include "battle/fighters/PlayerControl.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/heroes/HeroDataRecord.h"
#include "engine/data/Fields.h"
#include "engine/input/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {
namespace {

constexpr float NoticeSeconds = 2;

void ReplaceIfNamed(Picture& picture, const std::string& name) {
    if (!name.empty()) picture = Picture::Find(name);
}

}  // namespace

void LockInput::Describe(Fields& f) {
    f("touchButtonSprite", touchButtonSprite);
    f("spriteLock", spriteLock);
    f("normalSprite", normalSprite);
}

void LockInput::SetEnable(bool locked) {
    enable = locked;
    touchButtonSprite->SetPressedLook(!locked);
    // Looked up once and kept, since the locks are set again frame after frame.
    if (!face_) face_ = touchButtonSprite->node->GetInChildren<Image>();
    // A look without a picture leaves the present one on the button.
    if (const Picture look = locked ? spriteLock : normalSprite) face_->SetPicture(look);
}

void InputNote::Describe(Fields& f) {
    f("lockUltra", lockUltra);
    f("lockZobri", lockZobri);
    f("lockKi", lockKi);
    f("lockFlash", lockFlash);
    f("coolDownZobri", coolDownZobri);
    f("coolDownUltra", coolDownUltra);
    f("txtNoti", txtNoti);
}

void InputNote::Started() {
    coolDownZobri.Active(0, false);
    coolDownUltra.Active(0, false);
    const HeroDataRecord::ButtonSkillSprite& own = PlayerControl::Hero().btnUltraSprite;
    // This picks only the picture; the refusal itself rests on unlockUltra.
    const bool showsLevelLock = !PlayerControl::KnowsUltra() && AnalyticsManager::instance().remote.isLock_Skill();
    ReplaceIfNamed(lockUltra.normalSprite, own.normal);
    ReplaceIfNamed(lockUltra.spriteLock, showsLevelLock ? own.locked_LV : own.locked);
}

void InputNote::ShowNoti(std::string_view noti) {
    const Ref<Node> notice = txtNoti ? txtNoti.Instantiate(node) : nullptr;
    if (!notice) return;
    notice->GetInChildren<Text>()->SetText(noti);
    // The closure holds its own reference, so overlapping notices each remove themselves.
    After(NoticeSeconds, [notice] { notice->Destroy(); });
}

GM_COMPONENT(InputNote);

}  // namespace gm
