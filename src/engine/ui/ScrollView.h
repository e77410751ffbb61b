#pragma once

#include "engine/ui/PointerRouter.h"

namespace gm {

// A window on its child "content", which a finger drags along one axis and flings. It clips what lies outside.
class ScrollView : public PointerTarget {
public:
    void Describe(Fields& f) override;
    Node& Content() const { return *content_; }

    // 0 shows the left or top end, 1 the other.
    void SetScroll(float share);
    // Brings a node of the content to the middle of the window at once, as far as the ends allow.
    virtual void ScrollIntoView(const Node& item);

    void PointerDown(Vec2 position) override;
    void PointerMoved(Vec2 position) override;
    void PointerUp(bool isTap) override;
    bool TakesDrag(Vec2 offset) const override { return std::abs(offset[axis_]) > std::abs(offset[1 - axis_]); }

protected:
    struct Range {
        float low, high;
    };

    void Created() override;
    void Disabled() override { dragging_ = false; }
    // The offsets between which the content may come to rest.
    virtual Range Limits() const;
    // Moves the content for one frame in which no finger holds it.
    virtual void Coast(float seconds);
    virtual void Dragged() {}

    float& Offset() const { return content_->position[axis_]; }
    // The offset at which the node lies in the middle of the window.
    float OffsetCentering(const Node& item) const;
    void ArrangeContent() const;

    float velocity_ = 0;

private:
    void LateUpdate() override;
    float Along(Vec2 position) const;

    Ref<Node> content_;
    int axis_ = 0;
    bool dragging_ = false;
    float grip_ = 0, lastOffset_ = 0;
};

// A scroll view that comes to rest with one child of its content in the middle: the selected one.
class SnapList : public ScrollView {
public:
    Notice<int> OnSelectionChanged;

    int SelectedIndex() const { return selected_; }
    // Selects the child, clamped to those there are, and glides to it.
    void ScrollTo(int index);
    void JumpTo(int index);
    void ScrollIntoView(const Node& item) override;
    void PointerUp(bool isTap) override;

private:
    Range Limits() const override;
    void Coast(float seconds) override;
    void Dragged() override { ScrollTo(NearestTo(Offset())); }
    int NearestTo(float offset) const;

    int selected_ = 0;
};

}  // namespace gm
