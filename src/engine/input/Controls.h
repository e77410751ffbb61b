#pragma once

#include <string_view>

#include "engine/ui/Button.h"

namespace gm {

// The on-screen axes and buttons, read by name. Fingers, keys and scripts all work the same controls.
class Controls {
public:
    // From -1 to 1.
    static float Axis(std::string_view name);
    static bool IsHeld(std::string_view name);
    // True in the frame in which the button went down.
    static bool WasPressed(std::string_view name);

    // For a scripted player, from the next frame on. Like a finger, it cannot hold a button that is hidden.
    static void SetButton(std::string_view name, bool held);
    static void SetAxis(std::string_view name, float value);
    // Lets go of every scripted button and axis.
    static void ReleaseScripted();

    static void BeginFrame();
};

// A button of the controls: `control` is its name, and `keys` hold it down as a finger does.
class ControlButton : public PointerTarget {
public:
    void Describe(Fields& f) override;
    const std::string& Control() const { return control_; }
    bool IsDown() const;
    // Whether it gives way under a finger; it is read all the same.
    void SetPressedLook(bool on) { hasPressedLook_ = on; }

    void PointerDown(Vec2) override { touched_ = true; }
    void PointerUp(bool) override { touched_ = false; }

private:
    void Created() override;
    void Update() override;
    void Disabled() override;
    void Destroyed() override;

    std::string control_;
    std::vector<std::string> keys_;
    // Shown while the keyboard is in use.
    Ref<Node> keyHint_;
    PressedLook look_;
    float pressedScale_ = 0.9f;
    bool touched_ = false, hasPressedLook_ = true;
};

// A movement pad for two axes, whose "knob" follows the finger up to `radius` from the middle.
class ControlPad : public PointerTarget {
public:
    void Describe(Fields& f) override;
    // Zero for an axis that is not one of its own.
    float Axis(std::string_view name) const;

    void PointerDown(Vec2 position) override { PointerMoved(position); }
    void PointerMoved(Vec2 position) override;
    void PointerUp(bool) override { touch_ = {0, 0}; }

private:
    void Enabled() override;
    void Update() override;
    void Disabled() override;

    std::string horizontal_, vertical_;
    std::vector<std::string> leftKeys_, rightKeys_, upKeys_, downKeys_;
    Ref<Node> knob_, keyHint_;
    float radius_ = 50, deadZone_ = 0.2f;
    Vec2 touch_{0, 0};
};

}  // namespace gm
