/*
 * Turns the pointer calls of a touch into a pressed look and a tap. A press shrinks the node
 * through PressedLook, a release restores it and, if it was a tap, runs the virtual Tapped, which
 * Toggle replaces to flip its state before the handlers hear of it.
 */
#include "engine/ui/Button.h"

#include "engine/data/Fields.h"

namespace gm {

void PressedLook::Show(Node& node, bool pressed, float factor) {
    // A repeated state does nothing, so resting_ is not overwritten with a scale that is already
    // shrunken.
    if (pressed == std::exchange(shown_, pressed)) return;
    if (pressed) {
        resting_ = node.scale;
        node.scale = pressed_ = resting_ * factor;
    } else if (node.scale == pressed_) {
        node.scale = resting_;
    }
}

void Button::Describe(Fields& f) {
    f("tap", tap_);
    f("interactable", interactable_);
    f("pressedScale", pressedScale_);
    f("disabledOpacity", disabledOpacity_);
}

void Button::Created() {
    if (!interactable_) node->opacity = disabledOpacity_;
}

void Button::SetInteractable(bool interactable) {
    if (interactable != std::exchange(interactable_, interactable)) node->opacity = interactable ? 1 : disabledOpacity_;
}

void Button::PointerDown(Vec2) { look_.Show(*node, interactable_, pressedScale_); }

void Button::PointerUp(bool isTap) {
    look_.Show(*node, false, pressedScale_);
    // Asked again on release, because the button may have been switched off while it was held.
    if (isTap && interactable_) Tapped();
}

void Button::Tapped() {
    tap_();
    OnTap();
}

void Toggle::Describe(Fields& f) {
    Button::Describe(f);
    f("isOn", isOn_);
    f.Optional("whenOn", whenOn_);
    f.Optional("whenOff", whenOff_);
}

void Toggle::Created() {
    Button::Created();
    // Brings the nodes of both lists in line with the state from the template.
    SetOn(isOn_);
}

void Toggle::SetOn(bool on) {
    isOn_ = on;
    for (const Ref<Node> shown : whenOn_) shown->SetActive(on);
    for (const Ref<Node> shown : whenOff_) shown->SetActive(!on);
}

void Toggle::Tapped() {
    SetOn(!isOn_);
    tap_(isOn_);
    OnChanged(isOn_);
}

GM_COMPONENT(Button);
GM_COMPONENT(Toggle);

}  // namespace gm
