#pragma once

#include "core/tables/GameEnums.h"
#include "engine/scene/Component.h"

namespace gm {

class Image;
class Text;

// A fighter's name beside its rank badge.
class NamePlate : public Component {
public:
    void Describe(Fields& f) override;

    void Show(std::string_view name, ERank rank);
    // With the hero's level, where the plate has room for it.
    void ShowHero(int hero);

private:
    Ref<Text> txtName, txtLevel;
    Ref<Image> imgRank;
};

}  // namespace gm
