#pragma once

#include "engine/ui/Button.h"

namespace gm {

class Image;

// A level's place on a chapter's map. A tap chooses the level and calls the `tap` handlers, unless it is locked.
class SelectLevelNode : public Button {
public:
    int levelId = 0;
    // The opponent's row in the opponent table.
    int charId = 0;

    void Describe(Fields& f) override;

    // On the stored difficulty.
    void Show(int mapId);
    int GetIDHero() const;
    bool IsUnlocked() const { return _unlock; }

private:
    void Tapped() override;
    void ShowBoss(bool completed);

    std::vector<Ref<Image>> starRenderers;
    Ref<Image> spriteRenderer, renderBoss;
    Ref<Node> objReward;
    // The boss's frame when locked and when unlocked; its row and its portrait on easy and on hard.
    std::vector<std::string> spriteBoss, spriteHeroes;
    std::vector<int> idHeroes;
    bool isLevelBoss = false, _unlock = false;
};

}  // namespace gm
