#pragma once

#include <array>

namespace gm {

// A won level of the campaign, and what it changes in the stored progress.
struct CampaignWin {
    // For winning, for winning quickly, and for keeping over half the HP.
    using Stars = std::array<bool, 3>;

    int level = 0, chapter = 0, dif = 0;
    Stars isStars{};

    static Stars JudgeStars(float fightSeconds, int hp, int maxHP);

    bool IsFirstWin() const;
    // Earned now, and not stored from an earlier win.
    bool IsNewStar(int star) const;
    // The chapter screen comes next, in place of another level.
    bool EndsChapter() const;

    // Selects and unlocks the following level, and moves the campaign's target there if it lies further on.
    void Advance() const;
    // Stores the stars and the completion. A worse win takes no star away.
    void Store() const;
};

}  // namespace gm
