#pragma once

#include "campaign/heroes/ItemStone.h"
#include "engine/base/Notice.h"

namespace gm {

class Animator;

// The panel that merges two stones into one of the next level, or splits one into two of the level below.
class MergeSplitStone : public Component {
public:
    // A card of that stone level was tapped.
    static inline Notice<int> OnSelected;

    void Describe(Fields& f) override;

    // Shows the panel in one of its two modes, with nothing chosen.
    void OnShow(bool merge);

private:
    // Each input card takes one stone of the chosen level, and each result card gives one `step` levels away.
    struct Recipe {
        int step;
        std::string_view location, limitMessage;
        std::vector<Ref<ItemStone>> inputs{}, results{};
        Ref<Text> txtGem{};
        Ref<Animator> skeleton{};
    };

    void Enabled() override;
    void Disabled() override;
    const Recipe& Current() const { return isMerge ? merge_ : split_; }
    int GemPrice(int level) const;
    void OnRefreshStone();
    void OnSelectStone(int level);
    void Clear(const Recipe& recipe) const;
    void OnMerge() { Trade(merge_); }
    void OnSplit() { Trade(split_); }
    void Trade(const Recipe& recipe);
    // The text key of what stands in the way, or nothing.
    std::string_view Obstacle(const Recipe& recipe, int level) const;
    static bool HasStonesFor(const Recipe& recipe, int level);

    bool isMerge = false;
    std::vector<Ref<ItemStone>> itemStones;
    // The merge group, and the split group.
    std::vector<Ref<Node>> groupObjects;
    Recipe merge_{1, "Merge_Stone_", "Other.WarningSoulMaximum"};
    Recipe split_{-1, "Split_Stone_", "Other.WarningSoulMinimum"};
    int baseGem = 30;
};

}  // namespace gm
