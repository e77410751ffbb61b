#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/PointerRouter.h"

namespace gm {

// Shrinks a node while it is held, and gives it back its size unless something else has resized it meanwhile.
class PressedLook {
public:
    void Show(Node& node, bool pressed, float factor);

private:
    Vec2 resting_{1, 1}, pressed_{1, 1};
    bool shown_ = false;
};

// Calls its template's `tap` handlers, then those added by code, when its node's rectangle is tapped.
class Button : public PointerTarget {
public:
    Notice<> OnTap;

    void Describe(Fields& f) override;
    const Action& TapAction() const { return tap_; }

    // A button that is not interactable is dimmed, and swallows its taps.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return interactable_; }

    void PointerDown(Vec2) override;
    void PointerUp(bool isTap) override;

protected:
    virtual void Tapped();
    void Created() override;
    void Disabled() override { look_.Show(*node, false, pressedScale_); }

    Action tap_;

private:
    PressedLook look_;
    float pressedScale_ = 0.94f, disabledOpacity_ = 0.6f;
    bool interactable_ = true;
};

// A button that each tap switches on or off. Its `tap` handlers receive the new state.
class Toggle : public Button {
public:
    Notice<bool> OnChanged;

    void Describe(Fields& f) override;
    bool IsOn() const { return isOn_; }
    // Shows the state without telling any handler.
    void SetOn(bool on);

private:
    void Created() override;
    void Tapped() override;

    std::vector<Ref<Node>> whenOn_, whenOff_;
    bool isOn_ = false;
};

}  // namespace gm
