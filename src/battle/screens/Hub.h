#pragma once

#include "core/tables/GameEnums.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace gm {

class Image;
class Text;

// One fighter's corner of the HUD: who it is, its HP with a trail of recent damage, and its KI.
class Hub : public Component {
public:
    void Describe(Fields& f) override;

    // Shows the selected hero, or that row of the opponent table. An unknown fighter changes nothing.
    void SetAvatar(int charId, bool isPlayer);
    void SetAvatar(std::string_view picture);
    // A fighter's HP is only ever given as a share; this is what the figure on the bar is a share of.
    void SetMaxHp(float maxHp);
    void SetHp(float fraction);
    void SetKi(float ki, float maxKi);

private:
    // Seconds for which the trail holds after a change, and the share of the bar that it then drains in a second.
    static constexpr float DelayTime = 0.8f, DrainSpeed = 0.3f;
    // From this share down the bar changes colour.
    static constexpr float LowHp = 0.5f;

    void Update() override;
    void Introduce(std::string_view name, std::string_view portrait, ERank rank);
    void ShowHpFigure();

    Ref<Image> IMG_AVATAR, IMG_HP, IMG_DELAYHP, IMG_KI, imgRank;
    Ref<Text> TXT_KI, txtName, txtHp;
    Picture fullFill_, lowFill_;
    float maxHp_ = 0;
    float mLastTime = 0;
};

}  // namespace gm
