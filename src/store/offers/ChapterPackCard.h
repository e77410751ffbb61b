#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace gm {

class Image;
class PackContents;
class PriceTag;
class Skeleton;
class Text;

// The key pack of one chapter: its scenery and boss, what it holds, and its price.
class ChapterPackCard : public Component {
public:
    void Describe(Fields& f) override;

    void Show(int chapter);
    // Sells the pack on show. Once it is marked as bought the action runs, and then the pack is handed over.
    void Buy(std::string location, Callback onBought);

private:
    Ref<Text> txtTitle, txtChapterName;
    Ref<Image> imgChapter;
    Ref<Skeleton> boss;
    Ref<PackContents> contents;
    Ref<PriceTag> btnBuy;
    std::vector<std::string> bossSkins;
    int chapter_ = 0;
};

}  // namespace gm
