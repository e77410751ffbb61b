#include "core/player/CampaignProgress.h"
#include "core/tables/GameConfig.h"
#include "engine/data/Fields.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {
namespace {

// Stands further right the wider the screen is.
class MenuIcon : public Component {
    static constexpr float UnitsPerAspect = 125;

    void Started() override { Place(); }
    void Reshaped() override { Place(); }
    void Place() { node->position.x = Screen::Aspect() * UnitsPerAspect; }
};

// Names the chapter that the player has reached, beside its boss.
class ChapterTeaser : public Component {
    void Describe(Fields& f) override {
        f("txtChapter", txtChapter);
        f("imgBoss", imgBoss);
        f("bosses", bosses_);
    }

    void Enabled() override {
        const int chapter = std::clamp(CampaignProgress::MapCurrent(), 0, GameConfig::ChapterCount - 1);
        txtChapter->SetKey("Chapter.Name." + std::to_string(chapter));
        imgBoss->SetPicture("bust/" + bosses_.at(chapter));
    }

    Ref<Text> txtChapter;
    Ref<Image> imgBoss;
    // A skin for each chapter.
    std::vector<std::string> bosses_;
};

GM_COMPONENT(MenuIcon);
GM_COMPONENT(ChapterTeaser);

}  // namespace
}  // namespace gm
