#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Image;
class Text;

// A chapter's card in the chapter list.
class MapScrollItem : public Component {
public:
    int mapId = 0;

    void Describe(Fields& f) override;

    // An empty progress leaves the one on show.
    void Show(std::string_view progress);
    void ShowLock() { SetLocked(true); }
    bool isLocked() const { return locked_; }

private:
    void SetLocked(bool locked);

    Ref<Image> imgIcon, imgInfo;
    Ref<Node> objSelect, objLock;
    Ref<Text> txtProgress;
    bool locked_ = false;
};

}  // namespace gm
