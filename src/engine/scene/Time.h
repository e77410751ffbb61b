#pragma once

#include <algorithm>
#include <cstdint>

namespace gm {

// The time of the running frame, in seconds. Game time slows and stops with the time scale; unscaled time does not.
class Time {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    static float Delta() { return static_cast<float>(delta_); }
    static float UnscaledDelta() { return static_cast<float>(unscaledDelta_); }
    static float Delta(bool unscaled) { return unscaled ? UnscaledDelta() : Delta(); }
    // Unscaled frame time at full precision, for a frame that spans days away from the game.
    static double ExactUnscaledDelta() { return unscaledDelta_; }
    static double Now() { return now_; }
    static double UnscaledNow() { return unscaledNow_; }
    static int64_t Frame() { return frame_; }

    static float Scale() { return scale_; }
    // Takes effect with the next frame.
    static void SetScale(float scale) { scale_ = scale; }

    // Back to how a run starts: frame 0 at time 0, at the usual pace.
    static void Reset() {
        delta_ = unscaledDelta_ = now_ = unscaledNow_ = 0;
        scale_ = 1;
        frame_ = 0;
    }

    static void BeginFrame(double seconds) {
        ++frame_;
        unscaledDelta_ = seconds;
        delta_ = std::min(seconds, LongestGameStep) * scale_;
        unscaledNow_ += unscaledDelta_;
        now_ += delta_;
    }

private:
    static constexpr double LongestGameStep = 0.1;

    static inline double delta_ = 0, unscaledDelta_ = 0, now_ = 0, unscaledNow_ = 0;
    static inline float scale_ = 1;
    static inline int64_t frame_ = 0;
};

}  // namespace gm
