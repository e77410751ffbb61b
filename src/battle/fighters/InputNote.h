#pragma once

#include "battle/screens/CoolDownSkill.h"
#include "engine/render/Picture.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"

namespace gm {

class ControlButton;
class Image;

// The lock of one on-screen button, with the button's two looks.
class LockInput {
public:
    Picture spriteLock, normalSprite;

    void Describe(Fields& f);
    bool Enable() const { return enable; }
    void SetEnable(bool locked);

private:
    // The button, whose first image shows the two looks.
    Ref<ControlButton> touchButtonSprite;
    Ref<Image> face_;
    bool enable = false;
};

// The part of the controls overlay that says why a button will not work: locks, cooldowns and short notices.
class InputNote : public SingletonMono<InputNote> {
public:
    LockInput lockUltra, lockZobri, lockKi, lockFlash;
    CoolDownSkill coolDownZobri, coolDownUltra;

    void Describe(Fields& f) override;
    // Shows for two seconds. Notices that follow each other quickly are shown together.
    void ShowNoti(std::string_view noti);

private:
    void Started() override;

    Template txtNoti;
};

}  // namespace gm
