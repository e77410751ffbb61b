#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Button;
class Image;
class Text;

// A hero's slot in the fighter choice screens: its second avatar on a card of its rank, and its lock.
class CharacterItem : public Component {
public:
    int fighterIndex = 0;
    Ref<Button> btnSelect;

    void Describe(Fields& f) override;

    void ShowData(int hero);
    void SetChoosed(bool chosen);
    bool IsLockShown() const { return objLock && objLock->IsActive(); }
    const std::string& Name() const;

private:
    Ref<Image> img_fighter, imgBackground, imgRank;
    Ref<Node> objLock, objActive;
    Ref<Text> _name;
    Color lockedTint;
};

}  // namespace gm
