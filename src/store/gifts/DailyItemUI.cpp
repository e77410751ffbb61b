/*
 * Draws one calendar cell and passes its taps on, leaving it to the caller to choose the state and
 * the handler. Show registers the handler with the cell as its key, and Claimed removes it by that
 * same key, so Show has to come first.
 */
#include "store/gifts/DailyItemUI.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void DailyItemUI::Describe(Fields& f) {
    f("typeItem", typeItem);
    f("value", value);
    f("btnGet", btnGet);
    f("imgIcon", imgIcon);
    f("txtValue", txtValue);
    f("txtTimer", txtTimer);
    f("objTarget", objTarget);
    f("objDone", objDone);
    f("anim", anim);
}

void DailyItemUI::Show(State state, const Picture* icon, Callback onTap) {
    btnGet->OnTap.Add(this, std::move(onTap));
    if (icon) imgIcon->SetPicture(*icon);
    txtValue->SetText(fmt::format("x{}", value));
    // At most one of the two marks is on; a Future cell shows neither.
    objDone->SetActive(state == Taken);
    objTarget->SetActive(state == Today);
}

void DailyItemUI::Claimed() {
    objDone->SetActive(true);
    objTarget->SetActive(false);
    btnGet->OnTap.Remove(this);
    anim->Play("Claim");
}

void DailyItemUI::ShowLabel(std::string_view text, Color color) {
    txtTimer->SetText(text);
    txtTimer->SetColor(color);
}

GM_COMPONENT(DailyItemUI);

}  // namespace gm
