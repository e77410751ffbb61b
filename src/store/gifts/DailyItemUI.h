#pragma once

#include "engine/base/Callback.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace gm {

class Animator;
class Button;
class Image;
class Text;

// One day of the gift calendar: what it gives, and whether it is still to come, due today or taken.
class DailyItemUI : public Component {
public:
    enum class TypeItem { COIN, GEM, COMMON_KEY, EPIC_KEY, HERO_0, RANDOM_HERO };
    enum State { Future = 0, Today = 1, Taken = 2 };

    // The day's gift, as the template gives it.
    TypeItem typeItem = TypeItem::COIN;
    int value = 0;

    void Describe(Fields& f) override;

    // A null icon keeps the cell's own picture. The handler runs when the cell is tapped.
    void Show(State state, const Picture* icon, Callback onTap);
    // Stamps the cell, and stops listening to taps.
    void Claimed();
    void ShowLabel(std::string_view text, Color color);

private:
    Ref<Button> btnGet;
    Ref<Image> imgIcon;
    Ref<Text> txtValue, txtTimer;
    Ref<Node> objTarget, objDone;
    Ref<Animator> anim;
};

}  // namespace gm
