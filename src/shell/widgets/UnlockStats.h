#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Image;
class Text;

// One row of the bonus list.
class LevelStats : public Component {
public:
    void Describe(Fields& f) override;

    void SetData(std::string_view description, int level, bool locked, bool allHeroes, std::string_view background);

private:
    Ref<Text> txtDescNormal, txtDescAll, txtLevel, txtAllHeroes;
    Ref<Node> objLock, objUnlock, objTextNormal, objTextAll;
    Ref<Image> imgBG;
};

// Lists the bonuses that a hero's levels unlock.
class UnlockStats : public Component {
public:
    int idHero = 0;

    void Describe(Fields& f) override;

    void OnShow(int hero);
    void OnShow() { OnShow(idHero); }

private:
    // Not yet reached, and reached.
    std::vector<std::string> spriteBG;
    std::vector<Ref<LevelStats>> levelStats;
};

}  // namespace gm
