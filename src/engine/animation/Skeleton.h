#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonTimeline.h"
#include "engine/render/Drawable.h"
#include "engine/render/Paint.h"

namespace gm {

// A cut-out figure: a rig, dressed in a skin and moved by named animations. It is drawn in rig units around its
// node's origin. Naming a skin, an animation or a bone that does not exist logs an error and changes nothing.
class Skeleton : public Drawable {
public:
    // Each gives the animation's name. A loop completes at the end of every lap; a replaced animation never does.
    Notice<std::string_view> started, completed;
    // The animation's name, then the event's.
    Notice<std::string_view, std::string_view> eventRaised;

    float speed = 1;
    bool unscaled = false;
    Color color;
    Material material = Material::Normal;
    Color afterimageColor = Color::Hex(0x7fc8ff);
    // Set on a figure that flashes or leaves afterimages, whose white copy of the skin is then read ahead and kept
    // while it is drawn: loaded at the first blow, it would stop that frame.
    bool flashes = false;

    void Describe(Fields& f) override;

    // The rig is a folder of the assets. This takes off the skin and stops the animation.
    void SetRig(std::string_view folder);
    // The new look shows at once, and the animation carries on.
    void SetSkin(std::string_view skin);
    const std::string& Skin() const { return skin_; }

    // Starts from the beginning, fading out of the present pose, and forgets what was queued. An animation that
    // does not loop holds its last pose.
    void Play(std::string_view animation, bool loop = false);
    void Queue(std::string_view animation, bool loop = false);
    // Stops all animation.
    void SetToSetupPose() { timeline_.Clear(); }

    // The one last started, even when it has completed. Empty in the setup pose.
    std::string_view CurrentAnimation() const;
    bool IsComplete() const { return timeline_.IsComplete(); }
    bool HasAnimation(std::string_view animation) const { return rig_ && rig_->FindAnimation(animation); }
    // In seconds, at speed 1.
    float Duration(std::string_view animation) const;
    Vec2 BoneWorldPosition(std::string_view bone) const;

    // Covers the figure with a colour that fades in real time, so that it also clears during a freeze.
    void Flash(Color flash = {}, float seconds = 0.12f);
    // While on, the figure leaves fading copies of itself behind.
    void SetAfterimages(bool on) { leavesAfterimages_ = on; }

    void Draw(Painter& painter, const Affine& toScreen, float opacity) override;

private:
    struct Afterimage {
        Affine toWorld;
        double time = -1;
    };

    void Animate() override;
    bool Wear(std::string_view skin);
    const SkeletonAnimation* Require(std::string_view animation) const;
    void Announce(const SkeletonTimeline::Signal& signal);
    void LeaveAfterimage();
    void DrawAfterimages(Painter& painter, const Affine& toScreen, float opacity) const;

    const SkeletonRig* rig_ = nullptr;
    std::string skin_;
    std::vector<Picture> parts_;
    SkeletonTimeline timeline_;
    Color flash_;
    float flashSeconds_ = 0, flashLeft_ = 0;
    std::array<Afterimage, 4> afterimages_;  // the latest last
    bool leavesAfterimages_ = false;
};

}  // namespace gm
