#pragma once

#include <optional>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace gm {

// Plays one of its clips at a time. Under a canvas it runs on unscaled time unless its template says otherwise,
// so that whatever opens over a frozen fight still moves.
class Animator : public Component {
public:
    // The name of an event that the playhead has passed, and of a clip that has run to its end.
    Notice<std::string_view> OnEvent, OnComplete;
    float speed = 1;

    void Describe(Fields& f) override;

    // Starts the clip over and shows its first frame at once. An unknown name is an error.
    void Play(std::string_view name);
    // Shows the clip's last frame, without its events.
    void SkipTo(std::string_view name);
    void Stop() { playing_ = nullptr; }
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }
    bool HasClip(std::string_view name) const;
    float Length(std::string_view name);

private:
    void Enabled() override;
    void Animate() override;
    void Disabled() override { Stop(); }
    Clip* Find(std::string_view name);
    bool RaiseEvents(float from, float to);
    void Finish();

    std::vector<Clip> clips_;
    // The clip that starts whenever the node is shown.
    std::string play_;
    // Seconds into that clip, which keeps copies of one loop out of step.
    float phase_ = 0;
    std::optional<bool> unscaled_;
    Clip* playing_ = nullptr;
    float time_ = 0, raisedUpTo_ = 0;
    int plays_ = 0;
};

}  // namespace gm
