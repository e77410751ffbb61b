#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Button;
class Image;
class Text;

// A numbered level button, for listing levels without a map.
class LevelItem : public Component {
public:
    int Level = 0;

    void Describe(Fields& f) override;

    void OnShow(int level, bool unlocked);
    void OnSelected(bool selected);
    void OnPlayLevel();

private:
    Ref<Image> imgSelected;
    Ref<Node> objUnlocked;
    Ref<Text> txtLevel;
    Ref<Button> btnSelected;
    bool isUnlocked = false;
};

}  // namespace gm
