#pragma once

#include "engine/data/Parse.h"
#include "engine/scene/Component.h"

namespace gm {

// Places its node's active children by their sizes, every frame while it is enabled.
// Templates use it as Row (left to right), Column (top to bottom) and Grid (rows of `columns` equal cells).
class LayoutGroup : public Component {
public:
    void Describe(Fields& f) override;
    // For code that needs the places before the frame ends.
    void Arrange();
    // The space between neighbours; negative to overlap them.
    void SetGap(Vec2 gap) { gap_ = gap; }
    Vec2 Gap() const { return gap_; }

protected:
    enum class Align { Start, Center, End };

    void Enabled() override { Arrange(); }
    // The size of all the children together.
    virtual Vec2 Measure() const = 0;
    virtual void Fill(const Rect& area) = 0;
    static void Place(Node& child, Vec2 center);
    static float ShareOf(Align align) { return static_cast<float>(align) / 2; }

    Vec2 gap_{0, 0};
    // Where the children sit in a rectangle wider or taller than they are. Start is left and top.
    Align alignX_ = Align::Center, alignY_ = Align::Center;

private:
    void LateUpdate() override { Arrange(); }

    Insets padding_;
    // Whether the node takes the size of its children along the axes in which it does not stretch.
    bool fit_ = false;
};

}  // namespace gm
