#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Image;
class SelectLevelNode;

// A chapter's map, with its level nodes and the marker on the one to play next. It is the root of ui/Map/Map<n>.
class SelectLevelGroup : public Component {
public:
    // The steps of the lesson that points a new player at the first node.
    enum class Lesson { None, Due, Pointing, Done };

    int mapId = 0;
    // By level.
    std::vector<Ref<SelectLevelNode>> levelNodes;

    static Lesson LessonStep();

    void Describe(Fields& f) override;

    // Names the opponent, and opens the booster dialog.
    void OnSelectLevel(const SelectLevelNode& level);

private:
    void Started() override;
    void OnNodeTapped(int level) { OnSelectLevel(*levelNodes.at(level)); }
    void PlaceMarker();
    void StartLesson();
    void ShowLesson(bool shown);

    Ref<Node> objFxTarget, objTutorial, objHandTutorial, tfLevelParent;
    Ref<Image> imgMarkerHero;
};

}  // namespace gm
