#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Image;
class LayoutGroup;

// The guided overlay of a screen: it darkens everything but one element at a time, with a message and a hand.
// Its stored flag is 0 while it is not due, 1 when it is, and 2 from its first step on.
class TutorialView1 : public Component {
public:
    std::string viewname;
    bool isTutorialRunning = false;
    // The hosting screen raises this when the player has used the highlighted element.
    Notice<> OnNextTutorial;

    void Describe(Fields& f) override;

    // Starts the overlay if it is due, and hides it otherwise.
    void OnShow();
    // The first element is the first child of that node, for a screen that makes it at run time.
    void OnShowTutIndex0(Node& holder);
    // Raises OnNextTutorial while the overlay runs.
    void Advance();
    void NextTutorial() { Start(IENextTutorial()); }
    float GetTimeDelay() const;
    void OnTutorialComplete();

private:
    // The highlighted element, and the place that it was taken from.
    struct Lifted {
        int step = 0;
        Ref<Node> element, parent;
        int siblingIndex = 0;
    };

    void Enabled() override;
    void LateUpdate() override { FollowParent(); }
    void Disabled() override;

    Routine IENextTutorial();
    void Lift(int step);
    void Restore();
    void FollowParent();
    void EnableLayouts(bool enabled);

    std::vector<Ref<Node>> tfShowTuts, objMessages, tfhands;
    std::vector<Ref<LayoutGroup>> layouts;
    std::vector<float> timeDelay;
    Ref<Node> tfParent;
    Ref<Image> imgRoot;
    bool isHandChild = true;
    int idTutorial = 0;
    Lifted lifted_;
};

}  // namespace gm
