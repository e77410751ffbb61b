#pragma once

#include "engine/base/Ref.h"

namespace gm {

class Fields;
class Text;

// A screen's coin and gem labels, kept on the player's balances while the screen is in.
struct Balances {
    Ref<Text> coin, gem;

    // The labels are the screen's "txtCoin" and "txtGem".
    void Describe(Fields& f);
    // Shows the balances now, and again at every change until the screen ends or stops following.
    void Follow(const Tracked& screen);
    void StopFollowing(const Tracked& screen) const;

private:
    void Show() const;
};

}  // namespace gm
