/*
 * Combines fingers, keys and scripted values into controls that are read by name. Buttons are
 * sampled in BeginFrame, so their held and pressed states stay the same until it runs again, while
 * an axis is summed from the enabled pads whenever it is asked for. Both take the keys as they
 * stand in Input, so Input::BeginFrame has to run first for a new key to count in the same frame.
 */
#include "engine/input/Controls.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/input/Input.h"

namespace gm {
namespace {

struct ButtonState {
    std::string name;
    std::vector<ControlButton*> onScreen;
    bool scripted = false, held = false, pressed = false;
};

struct AxisState {
    std::string name;
    float scripted = 0;
};

std::vector<ButtonState> buttons;
std::vector<AxisState> axes;
std::vector<ControlPad*> pads;

// Makes an entry for a name on first use, so an unknown control reads as released. The reference
// lasts only until the next entry is added, as the vector may move its contents.
template <class State>
State& Named(std::vector<State>& states, std::string_view name) {
    const auto found = std::ranges::find(states, name, &State::name);
    return found != states.end() ? *found : states.emplace_back(State{std::string(name)});
}

bool AnyHeld(const std::vector<std::string>& keys) { return std::ranges::any_of(keys, Input::IsKeyHeld); }

}  // namespace

float Controls::Axis(std::string_view name) {
    float value = Named(axes, name).scripted;
    for (const ControlPad* pad : pads) value += pad->Axis(name);
    return std::clamp(value, -1.f, 1.f);
}

bool Controls::IsHeld(std::string_view name) { return Named(buttons, name).held; }

bool Controls::WasPressed(std::string_view name) { return Named(buttons, name).pressed; }

void Controls::SetButton(std::string_view name, bool held) { Named(buttons, name).scripted = held; }

void Controls::SetAxis(std::string_view name, float value) { Named(axes, name).scripted = value; }

void Controls::ReleaseScripted() {
    for (ButtonState& button : buttons) button.scripted = false;
    for (AxisState& axis : axes) axis.scripted = 0;
}

void Controls::BeginFrame() {
    for (ButtonState& button : buttons) {
        // A control with no button on screen can still be worked by a script.
        const bool reachable = button.onScreen.empty() || std::ranges::any_of(button.onScreen, &Component::IsLive);
        const bool held =
            (button.scripted && reachable) || std::ranges::any_of(button.onScreen, &ControlButton::IsDown);
        // Compares with the previous frame's state, so it must come before held is overwritten.
        button.pressed = held && !button.held;
        button.held = held;
    }
}

void ControlButton::Describe(Fields& f) {
    f("control", control_);
    f("keys", keys_);
    f("pressedScale", pressedScale_);
    f.Optional("keyHint", keyHint_);
}

bool ControlButton::IsDown() const { return IsLive() && (touched_ || AnyHeld(keys_)); }

// Stays registered until Destroyed, even while hidden, because BeginFrame takes an empty list to
// mean that nothing on screen limits the script.
void ControlButton::Created() { Named(buttons, control_).onScreen.push_back(this); }

void ControlButton::Update() {
    look_.Show(*node, hasPressedLook_ && Controls::IsHeld(control_), pressedScale_);
    if (keyHint_) keyHint_->SetActive(Input::IsKeyboardInUse());
}

void ControlButton::Disabled() {
    // Otherwise a button hidden under a finger would come back as touched.
    touched_ = false;
    look_.Show(*node, false, pressedScale_);
}

void ControlButton::Destroyed() { std::erase(Named(buttons, control_).onScreen, this); }

void ControlPad::Describe(Fields& f) {
    f("horizontal", horizontal_);
    f("vertical", vertical_);
    f("leftKeys", leftKeys_);
    f("rightKeys", rightKeys_);
    f("upKeys", upKeys_);
    f("downKeys", downKeys_);
    f("radius", radius_);
    f("deadZone", deadZone_);
    f("knob", knob_);
    f.Optional("keyHint", keyHint_);
}

float ControlPad::Axis(std::string_view name) const {
    if (name == horizontal_) return touch_.x + static_cast<float>(AnyHeld(rightKeys_) - AnyHeld(leftKeys_));
    if (name == vertical_) return touch_.y + static_cast<float>(AnyHeld(upKeys_) - AnyHeld(downKeys_));
    return 0;
}

void ControlPad::PointerMoved(Vec2 position) {
    // Measured from the middle in the node's own space, in units of the radius: with a radius of
    // 50, a finger 25 to the right gives {0.5, 0}.
    const Vec2 tilt = (node->LocalToWorld().Inverse() * position - node->LocalRect().Center()) / radius_;
    touch_ = glm::length(tilt) < deadZone_ ? Vec2{0, 0} : MoveTowards({0, 0}, tilt, 1);
}

// Only enabled pads are listed, so a disabled one adds nothing to an axis.
void ControlPad::Enabled() { pads.push_back(this); }

void ControlPad::Update() {
    // Reads the combined axes, so keys and scripts move the knob as well. Two full axes, {1, 1},
    // are shortened to length 1 to keep it within the radius.
    knob_->position = MoveTowards({0, 0}, {Controls::Axis(horizontal_), Controls::Axis(vertical_)}, 1) * radius_;
    if (keyHint_) keyHint_->SetActive(Input::IsKeyboardInUse());
}

void ControlPad::Disabled() {
    touch_ = {0, 0};
    std::erase(pads, this);
}

GM_COMPONENT(ControlButton);
GM_COMPONENT(ControlPad);

}  // namespace gm
